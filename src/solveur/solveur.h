// SPDX-License-Identifier: GPL-3.0-or-later
// The solver: can this deal of this game be won under the program's own rules? Each game has its
// own compact position and moves; the replay of the line of play through the real game is what
// keeps the two in step.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "solveur/recherche.h"

using Jeu52 = std::array<int, 52>;

// Game k (1-8) dealt from this deck (deck position 0 first, as the shuffle leaves it). What the
// game draws after its deal (Trois tirages' redeals) comes from the replay tool's generator seeded
// by `graine` (its `seed` line).
Resultat resoudre(int k, const Jeu52& jeu, const Budget& budget, std::uint64_t graine = 1);
// False for a game the solver does not know yet.
bool jeu_connu(int k);

// The replay tool's generator after its `seed` line: splitmix64, the top 53 bits as a real in
// [0, 1). The draws a game makes after its deal, and the decks of `--graine`, come from it.
double tirage_rejeu(std::uint64_t& graine);

// The lines every script starts with: the deck queued, then the game chosen from the menu.
std::vector<std::string> debut_script(const Jeu52& jeu, const char* menu);

Resultat resoudre_pyramide(const Jeu52& jeu, const Budget& budget);
Resultat resoudre_golf(const Jeu52& jeu, const Budget& budget);
Resultat resoudre_solitaire(const Jeu52& jeu, const Budget& budget);
Resultat resoudre_calcul(const Jeu52& jeu, const Budget& budget);
Resultat resoudre_trois_tirages(const Jeu52& jeu, const Budget& budget, std::uint64_t graine = 1);
Resultat resoudre_champ(const Jeu52& jeu, const Budget& budget);
Resultat resoudre_quatre_coins(const Jeu52& jeu, const Budget& budget);
Resultat resoudre_impossible(const Jeu52& jeu, const Budget& budget);
