#pragma once

class Table;

void distribuer_calcul(Table& t);
void clic_calcul(Table& t, int index, int bouton, int origine_clic);
void conseil_calcul(Table& t);
void annuler_calcul(Table& t);
