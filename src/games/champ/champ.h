#pragma once

class Table;

void distribuer_champ(Table& t);
void clic_champ(Table& t, int index, int bouton, int origine_clic);
void conseil_champ(Table& t);
void annuler_champ(Table& t);
void double_clic_champ(Table& t, int code);
