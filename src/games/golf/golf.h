#pragma once

class Table;

void distribuer_golf(Table& t);
void clic_golf(Table& t, int index, int bouton, int origine_clic);
void conseil_golf(Table& t);
void annuler_golf(Table& t);
