#pragma once

class Table;

void distribuer_solitaire(Table& t);
void clic_solitaire(Table& t, int index, int bouton, int origine_clic);
void conseil_solitaire(Table& t);
// The report of a refused move or of the game's end, by its code.
void signaler_solitaire(Table& t, int code);
void annuler_solitaire(Table& t);
void double_clic_solitaire(Table& t, int code);
