// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs around the games, shown modally over the main window. Their contents and logic come
// from the table core; these only show them and pass the player's choices back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/plateforme.h"

class QWidget;
class Dosf;
class ImagesCartes;

// "Feuille de points": the score sheet or the best scores, line by line.
void montrer_feuille(QWidget* fenetre, const std::vector<LigneFeuille>& lignes);
// The welcome dialog `bienvenue`; false when the player chose "&Quitter".
bool montrer_bienvenue(QWidget* fenetre, const std::string& nom_initial,
                       const std::function<bool(const std::string&)>& accepter, std::string& nom);
// The dialog `dosf`, chooser or picker.
void montrer_dosf(QWidget* fenetre, Dosf& d, const ImagesCartes& images);
// The help viewer, a window of the program.
void ouvrir_aide_qt(QWidget* fenetre, const std::string& fichier, OuvertureAide ou);
void fermer_aide_qt();
