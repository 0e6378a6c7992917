// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/plateforme.h"

class Table;

// The help file beside the program, and the context number of its topic on the rules of the games.
constexpr const char* nom_fichier_aide = "Solvane.hlp";
constexpr int contexte_regles = 100;

// Looks for Solvane.hlp in the program's directory; when it is missing, or is no help file the
// viewer can open, warns once and greys the three help items for the run.
void chercher_aide(Table& t, const std::string& repertoire_programme);
// "&Index" (the contents), "&Règles des réussites" (the contents, then the topic of context 100)
// and "R&echercher de l'aide sur..." (the keyword index with an empty key).
void ouvrir_aide(Table& t, OuvertureAide ou);
