#pragma once

class Table;

void distribuer_impossible(Table& t);
void clic_impossible(Table& t, int index, int bouton, int origine_clic);
void conseil_impossible(Table& t);
void annuler_impossible(Table& t);
void double_clic_impossible(Table& t, int code);
