// SPDX-License-Identifier: GPL-3.0-or-later
// The welcome dialog `bienvenue` and the player's name.
#pragma once

#include <string>

class Table;

// What "&Ok" does with the text box: an empty box is refused with a beep and the stop message
// "Vous devez entrer un nom pour jouer" (false, the dialog stays open); any other text is accepted.
bool accepter_nom(Table& t, const std::string& texte);
// The name kept from the box's text: its first 15 characters, blanks trimmed on both sides.
std::string nom_saisi(const std::string& texte);

// The welcome sequence of the window's first activation: the player's name asked, stored, the
// greeting in the status bar, the settings written. "&Quitter" ends the program at once.
void accueillir_joueur(Table& t);
