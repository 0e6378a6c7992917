// SPDX-License-Identifier: GPL-3.0-or-later
// The settings record the table plays with (player's name, card back, the three option switches,
// the start counter, the ten best scores), and where it is kept between runs. How it is stored on
// disk belongs to the settings file; the table only asks for it to be written.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

constexpr std::size_t longueur_champ = 15;   // characters in a name field

// In memory, text fields are UTF-8 std::string of exactly 15 characters (code points), blank-padded.
struct Reglages {
    std::string joueur = std::string(longueur_champ, ' ');
    std::uint8_t dos_choisi = 1;
    std::int16_t sons = -1, erreurs = -1, detection = -1;
    std::int32_t lancements = 1;
    std::array<std::string, 10> noms_scores;   // best first
    std::array<std::int16_t, 10> meilleurs_scores{};
};

Reglages reglages_par_defaut();

// Blanks trimmed on both sides.
std::string sans_blancs(const std::string& s);
// A switch is on only when it holds -1.
inline bool interrupteur_actif(std::int16_t v) { return v == -1; }

// Where the record is kept from one run to the next.
class DepotReglages {
public:
    virtual ~DepotReglages() = default;
    // Writes the whole record; false when it could not be kept (the previous copy stays whole).
    virtual bool ecrire_reglages(const Reglages& r) = 0;
    // Where it is kept, for the player and the tests ("" when nowhere).
    virtual const std::string& chemin() const = 0;
};
