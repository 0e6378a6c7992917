// SPDX-License-Identifier: GPL-3.0-or-later
// The card size the player chooses under "&Taille des cartes": a percentage of the cards' own
// size (100, 125, 150, 175, 200), or `taille_adaptee` for the largest of them whose window fits
// the screen. The choice is kept in the options file under `taille` ("100" … "200", "ecran"); a
// size given on the command line holds for its run only. The window takes the size at once.
#pragma once

#include <string>

#include "ajouts/commandes_ajoutees.h"
#include "ajouts/options.h"

constexpr int taille_adaptee = 0;

// One of 100, 125, 150, 175, 200 or taille_adaptee.
bool taille_valide(int pourcent);
// The text a size is kept as, and the size such a text names (-1 for none).
std::string texte_taille(int pourcent);
int lire_taille(const std::string& texte);

// The size kept in the options; 100 when none, or anything else, is kept.
int taille_enregistree(const FichierOptions& o);

// The item of a size, and the six items of the submenu.
Ajout item_taille(int pourcent);
extern const Ajout items_taille[6];

// Keeps the size chosen in the options.
void garder_taille(FichierOptions& o, int pourcent);
