// SPDX-License-Identifier: GPL-3.0-or-later
// The tournament: the eight games in their order, their points added up, then the best scores.
#pragma once

#include <string>
#include <vector>

#include "core/plateforme.h"

class Table;

// Menu "T&ournoi".
void commencer_tournoi(Table& t);
void suivante_tournoi(Table& t);
void terminer_tournoi(Table& t);
// The points of the game in play go into the tournament record (done at every game's end).
void inscrire_partie(Table& t);
// After game k ended in a tournament: the score sheet, then game k + 1 (or the end after game 8).
void partie_suivante(Table& t, int k);
// A game's end once its report is shown: the next tournament game, or no game in play.
void finir_partie(Table& t);

// The highest total reachable once game k is over: 52, 104, ... 416.
inline int maximum_tournoi(int k) { return 52 * k; }
// What the deal of game k appends to its status-bar line during a tournament (" Option tournoi,
// score: 35/104" and so on; Trois tirages has its own wording); "" outside a tournament.
std::string marque_tournoi(const Table& t, int k);
// The last line of an end-of-game message in a tournament, for a total `score` after game k:
// "Option tournoi en cours, score: 35/104." ("score final" after Impossible).
std::string ligne_fin_tournoi(int score, int k);

// The score sheet (a game in play) or the best scores (`jeu_en_cours` = 0), line by line from the
// top of the dialog, the three empty lines at its head included.
std::vector<LigneFeuille> lignes_feuille(const Table& t);
void afficher_feuille(Table& t);
// A finished tournament's total into the ten best scores; writes the settings and shows the table
// when it enters.
void inscrire_meilleur_score(Table& t);
// The greeting of the status bar.
void saluer_joueur(Table& t);
