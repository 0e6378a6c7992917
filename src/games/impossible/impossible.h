#pragma once

class Table;

void distribuer_impossible(Table& t);
void clic_impossible(Table& t, int index, int bouton, int origine_clic);
void conseil_impossible(Table& t);
// The report of a refused move or of the game's end, by its code.
void signaler_impossible(Table& t, int code);
void annuler_impossible(Table& t);
void double_clic_impossible(Table& t, int code);
