#pragma once

#include <string>

#include "core/plateforme.h"

class Table;

// Looks for Solvane.hlp in the program's directory; when it is missing, warns once and greys the
// three help items for the run.
void chercher_aide(Table& t, const std::string& repertoire_programme);
void ouvrir_aide(Table& t, OuvertureAide ou);
