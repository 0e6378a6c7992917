#pragma once

class Table;

void distribuer_trois_tirages(Table& t);
void clic_trois_tirages(Table& t, int index, int bouton, int origine_clic);
void conseil_trois_tirages(Table& t);
// The report of a refused move or of the game's end, by its code.
void signaler_trois_tirages(Table& t, int code);
void annuler_trois_tirages(Table& t);
// `choisirb` (1) and `melangerb` (2).
void bouton_trois_tirages(Table& t, int numero);
void double_clic_trois_tirages(Table& t, int code);
