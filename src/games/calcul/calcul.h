#pragma once

class Table;

void distribuer_calcul(Table& t);
void clic_calcul(Table& t, int index, int bouton, int origine_clic);
void conseil_calcul(Table& t);
// The report of a refused move or of the game's end, by its code.
void signaler_calcul(Table& t, int code);
void annuler_calcul(Table& t);
