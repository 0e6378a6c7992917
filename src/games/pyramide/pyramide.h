#pragma once

class Table;

void distribuer_pyramide(Table& t);
void clic_pyramide(Table& t, int index, int bouton, int origine_clic);
void conseil_pyramide(Table& t);
void annuler_pyramide(Table& t);
