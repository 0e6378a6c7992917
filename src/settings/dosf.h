// The dialog `dosf`: the card-back chooser, and the card picker of Trois tirages et une pioche.
#pragma once

class Table;

class Dosf {
public:
    explicit Dosf(Table& t) : table(t) {}
    Table& table;
};

// The menu command "&Dos des cartes...".
void choisir_dos(Table& t);
