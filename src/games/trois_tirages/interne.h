// SPDX-License-Identifier: GPL-3.0-or-later
// What the parts of Trois tirages et une pioche share: the piles' tops, the waiting picked card,
// the buttons' counts and the ends of the game.
#pragma once

class Table;
class BoutonTable;

namespace trois_tirages {

constexpr int aucun_tas = 100;

// `dernier_coup`
constexpr int coup_tas = 0;
constexpr int coup_rangement = 1;
// `memo_coup` cells: [2] says the move played the waiting picked card; [9] the pile the picked card
// came from, [10] the cell it had there. The game keeps the pile itself: `tas_choisi` is only what
// the picker is shown, and the card-back chooser sets it to 100 when it opens while a pick waits.
constexpr int memo_piochee = 2;
constexpr int memo_tas_piochee = 9;
constexpr int memo_cellule_piochee = 10;

int sommet(const Table& t, int i);        // pile i's top card, or -1 when it is empty
int tas_de(const Table& t, int carte);    // the pile whose top card this is, or -1
// The picked card waiting to be played, or -1 when no pick waits.
int carte_piochee(const Table& t);

int compte(const BoutonTable& b);         // the uses left that the caption shows: "(2)" ... "(0)"
void regler_compte(BoutonTable& b, int n);
// Both buttons and the points frame, hidden while a pick waits.
void montrer_commandes(Table& t, bool montrer);
// The picked card played: the buttons come back, "&Piocher..." used up, undo enabled.
void pioche_utilisee(Table& t);
// The card takes its foundation's place and state; it leaves its pile, the picked card excepted.
// The move is recorded for undo.
void monter(Table& t, int carte, int fondation);

// The game is blocked: the message, then the next tournament game or no game in play.
void finir_sans_coup(Table& t);
// After a move: the end when both buttons are used up, no move is left and detection is on.
void verifier_fin(Table& t);
void gagner(Table& t);

}  // namespace trois_tirages
