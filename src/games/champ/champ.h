#pragma once

class Table;

void distribuer_champ(Table& t);
void clic_champ(Table& t, int index, int bouton, int origine_clic);
void conseil_champ(Table& t);
// The report of a refused move or of the game's end, by its code.
void signaler_champ(Table& t, int code);
void annuler_champ(Table& t);
void double_clic_champ(Table& t, int code);
