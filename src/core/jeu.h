// SPDX-License-Identifier: GPL-3.0-or-later
// What the table and the program's dispatch know of a game: its routines, and how the presses on
// its table reach them. Each game gives one row of this kind (games/jeux.cpp); nothing here names
// a game.
#pragma once

class Table;

struct RoutinesJeu {
    // The game's name in the abandon question: "Réussite <nom> en cours, voulez-vous".
    const char* nom;
    void (*distribuer)(Table&);
    // index: a card code (origine_clic 0), a back number or a slot marker by the origin.
    void (*clic)(Table&, int index, int bouton, int origine_clic);
    void (*double_clic)(Table&, int code);   // nullptr: a double click does nothing
    void (*signaler)(Table&, int code);      // the report of a refused move or of the game's end
    void (*conseil)(Table&);                 // the move search in its showing mode: the hint
    bool conseil_au_menu;                    // "&Conseil..." reaches the hint
    void (*annuler)(Table&);
    void (*bouton)(Table&, int numero);      // `choisirb` (1) and `melangerb` (2); nullptr if unused
    // The origin a press with `bouton` on back k gives to `clic`, or -1 when the press does
    // nothing; nullptr: presses on backs do nothing.
    int (*origine_dos)(int k, int bouton);
    // The origin a left press on slot marker i (0-12) gives to `clic`, or -1 when the game has no
    // use for it; nullptr: a left press on the bare table does nothing.
    int (*origine_libre)(int i);
    // False where `choisie` is not a selection (Golf keeps its pile's top card there): repaints
    // and dialogs then leave it alone.
    bool choisie_selection;
};

// The games by number, 1 to 8.
using RegistreJeux = const RoutinesJeu& (*)(int k);
