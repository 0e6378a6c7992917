#pragma once

class Table;

void distribuer_quatre_coins(Table& t);
void clic_quatre_coins(Table& t, int index, int bouton, int origine_clic);
void conseil_quatre_coins(Table& t);
// The report of a refused move or of the game's end, by its code.
void signaler_quatre_coins(Table& t, int code);
void annuler_quatre_coins(Table& t);
void double_clic_quatre_coins(Table& t, int code);
