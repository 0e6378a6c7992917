// SPDX-License-Identifier: GPL-3.0-or-later
// Per card, as sets of cards (bit x: card x): the lower cards of its suit, and the two cards it
// could lie on in a pile built down in alternating colours (one rank higher, the other colour;
// none for a king), as the games' `descend_alterne` says. For the solvers of the games whose piles
// are built so (Solitaire, Champ, Impossible).
#pragma once

#include <array>
#include <cstdint>

#include "games/commun/descend_alterne.h"

struct TablesCartes {
    std::array<std::uint64_t, 52> dessous_couleur{}, porteurs{};
    constexpr TablesCartes()
    {
        for (int c = 0; c < 52; ++c) {
            const int r = c % 13, f = c - r;
            dessous_couleur[c] = (1ull << c) - (1ull << f);
            for (int x = 0; x < 52; ++x)
                if (::descend_alterne(x, c)) porteurs[c] |= 1ull << x;
        }
    }
};
inline constexpr TablesCartes tables_cartes;
inline constexpr const std::array<std::uint64_t, 52>& dessous_couleur = tables_cartes.dessous_couleur;
inline constexpr const std::array<std::uint64_t, 52>& porteurs = tables_cartes.porteurs;
