// The tournament: the eight games in their order, their points added up, then the best scores.
#pragma once

#include <vector>

#include "core/plateforme.h"

class Table;

void commencer_tournoi(Table& t);
void suivante_tournoi(Table& t);
void terminer_tournoi(Table& t);
// The points of the game in play go into the tournament record (done at every game's end).
void inscrire_partie(Table& t);
// After game k ended in a tournament: the score sheet, then game k + 1 (or the end after game 8).
void partie_suivante(Table& t, int k);
// A game's end once its report is shown: the next tournament game, or no game in play.
void finir_partie(Table& t);

// The score sheet (a game in play) or the best scores (`jeu_en_cours` = 0).
std::vector<LigneFeuille> lignes_feuille(const Table& t);
void afficher_feuille(Table& t);
void inscrire_meilleur_score(Table& t);
// The greeting of the status bar.
void saluer_joueur(Table& t);
