// The routines of the eight games, reached by game number through `routines_jeu`.
#pragma once

class Table;

struct RoutinesJeu {
    void (*distribuer)(Table&);
    void (*clic)(Table&, int index, int bouton, int origine_clic);
    void (*double_clic)(Table&, int code);   // nullptr in the games without one
    void (*conseil)(Table&);                 // the move search in its showing mode (the hint)
    void (*annuler)(Table&);
    void (*bouton)(Table&, int numero);      // `choisirb` (1) and `melangerb` (2); nullptr if unused
};

// k from 1 to 8.
const RoutinesJeu& routines_jeu(int k);
