// SPDX-License-Identifier: GPL-3.0-or-later
// The settings that last from one run to the next (player's name, card back, the three option
// switches, the start counter, the ten best scores) and their 196-byte file Solvane.ini.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/reglages.h"

// Offsets of the fields in the file, all little-endian.
constexpr std::size_t position_joueur = 0;
constexpr std::size_t position_dos = 15;
constexpr std::size_t position_sons = 16;
constexpr std::size_t position_erreurs = 18;
constexpr std::size_t position_detection = 20;
constexpr std::size_t position_lancements = 22;
constexpr std::size_t position_noms_scores = 26;
constexpr std::size_t position_meilleurs_scores = 176;
constexpr std::size_t taille_reglages = 196;

// Cut to 15 characters or pad with blanks on the right. Malformed UTF-8 bytes count as "?".
std::string champ_fixe(const std::string& utf8);
// The field as the file will keep it: champ_fixe, then every character Windows-1252 cannot hold
// turned into "?". Use it when storing a name so that memory and file say the same.
std::string champ_enregistrable(const std::string& utf8);

std::vector<std::uint8_t> coder_reglages(const Reglages& r);                 // the 196 bytes
bool decoder_reglages(const std::vector<std::uint8_t>& octets, Reglages& r);  // false unless 196 bytes

// UTF-8 to Windows-1252, one byte per character; a character it cannot represent (or a malformed
// UTF-8 byte) becomes '?'.
std::string vers_windows_1252(const std::string& utf8);
// Windows-1252 to UTF-8. The five bytes 1252 leaves undefined (81 8D 8F 90 9D) come back as the
// control characters of the same code point, so that any file reads and writes back unchanged.
std::string depuis_windows_1252(const std::string& octets);

// Which directory keeps the file. A program run from its built tree keeps it beside itself, as it
// always has; an installed program never writes under its installation, whoever runs it (root may
// write there, but the file would then outlive the package and carry one user's name and scores
// over to every other user's first start).
enum class PlaceReglages {
    programme,       // the program's directory if a file can be created in it, else the configuration
    configuration,   // the configuration directory only; the program's Solvane.ini is only read
};

// Where the file lives and how it is read and written.
class FichierReglages : public DepotReglages {
public:
    // repertoire_programme: the program's directory (installed: its data directory);
    // repertoire_configuration: the user's configuration directory for Solvane (e.g.
    // ~/.config/Solvane), created if needed. The place is chosen here as `place` says; when the
    // one it names cannot take the file there is none, and the settings live in memory only, read
    // from the configuration directory's Solvane.ini when there is one, else from the program
    // directory's. When the configuration directory is used, its first start begins from the
    // program directory's Solvane.ini (for an installed program, defaults a packager or an
    // administrator put there), which is never written.
    // A Solvane.ini that is a link to a file is written through to it, whose directory must then
    // take new files. One that is not a file (a directory, a pipe, a device, a dangling link) is
    // left as it is: the place is used but nothing is written, as for a file that cannot be read.
    FichierReglages(std::string repertoire_programme, std::string repertoire_configuration,
                    PlaceReglages place = PlaceReglages::programme);

    // Reads the file (or the defaults when it is missing or not exactly 196 bytes), raises
    // lancements, writes the file back (over a wrong one). In the configuration directory a first
    // start begins from the program directory's Solvane.ini when there is one. A file that exists but
    // cannot be read, or is not a file, gives the defaults and is never replaced: nothing is written
    // for the rest of the run, and fichier_illisible() names it. Never throws, never fails the start.
    Reglages lire_reglages();
    // Writes the whole record, atomically: a temporary file beside it (made new, never one found
    // under its name), flushed, then renamed over it. A failure (unwritable directory, full disk)
    // leaves the previous file whole and returns false; so does every write after a file that could
    // not be read, and every write when there is no place.
    bool ecrire_reglages(const Reglages& r) override;
    // Full path of Solvane.ini in use ("" if none could be used).
    const std::string& chemin() const override;
    // The settings file that exists but could not be read at start, "" when there was none.
    const std::string& fichier_illisible() const { return illisible_; }

    // Test hook: called after the temporary file is written and before the rename; returning false
    // simulates a crash/kill at that point (the rename is not done and the temporary is left).
    std::function<bool()> avant_renommage;

private:
    bool choisir(const std::string& repertoire);
    void effacer_temporaires_abandonnes() const;
    std::string repertoire_;   // directory of the file written, "" if none
    std::string chemin_;       // Solvane.ini in the place chosen
    std::string cible_;        // the file written: chemin_, or the file its links lead to
    std::string depart_;       // read when the place has no file of its own, or when there is no place
    std::string illisible_;
    bool pas_un_fichier_ = false;   // chemin_ is there but is not a file to read
    bool depart_facultatif_ = false;   // depart_ is a packager's defaults: passed over if unreadable
};
