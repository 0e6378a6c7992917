#pragma once

class Table;

void distribuer_solitaire(Table& t);
void clic_solitaire(Table& t, int index, int bouton, int origine_clic);
void conseil_solitaire(Table& t);
void annuler_solitaire(Table& t);
void double_clic_solitaire(Table& t, int code);
