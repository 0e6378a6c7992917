// SPDX-License-Identifier: GPL-3.0-or-later
// The options the program adds to its designed ones (the card size, winnable deals only, the last
// deal numbers…), kept in a file of their own in the user's configuration directory, so that
// Solvane.ini keeps its 196 bytes. The file is text: a first line "# Solvane options 1", then one
// "key=value" a line; keys this version does not know are kept as they are.
#pragma once

#include <cstdint>
#include <map>
#include <string>

constexpr const char* nom_fichier_options = "Solvane-options.conf";

class FichierOptions {
public:
    // repertoire: where the file lives (~/.config/Solvane), created when first written; "" keeps
    // the options in memory only.
    explicit FichierOptions(std::string repertoire = "");

    // Reads the file. A missing file gives the defaults. One that exists but cannot be read (no
    // right, not a regular file, too long) or is not an options file gives the defaults too, and
    // is never replaced: the options then live in memory for the run, and illisible() names it.
    void lire();

    // The value of `cle`, or `defaut` when it is absent.
    std::string valeur(const std::string& cle, const std::string& defaut = "") const;
    // A whole number within [minimum, maximum], or `defaut` when absent or anything else.
    std::int64_t entier(const std::string& cle, std::int64_t defaut, std::int64_t minimum, std::int64_t maximum) const;
    bool oui(const std::string& cle, bool defaut = false) const;

    // Sets `cle` (letters, digits, '_' and '.') to `valeur` (one line) and writes the whole file
    // at once, atomically. False when it could not be kept on disk (the value holds in memory).
    bool changer(const std::string& cle, const std::string& valeur);
    bool changer(const std::string& cle, std::int64_t valeur) { return changer(cle, std::to_string(valeur)); }

    // The file's full path ("" when in memory only), and the one that could not be read at start.
    const std::string& chemin() const { return chemin_; }
    const std::string& illisible() const { return illisible_; }

    // The text the file holds for these values.
    static std::string coder(const std::map<std::string, std::string>& valeurs);
    // The values of such a text; false when it is not one.
    static bool decoder(const std::string& texte, std::map<std::string, std::string>& valeurs);

private:
    std::string repertoire_;
    std::string chemin_;
    std::string illisible_;
    std::map<std::string, std::string> valeurs_;
};
