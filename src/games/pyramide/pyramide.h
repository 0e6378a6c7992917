// SPDX-License-Identifier: GPL-3.0-or-later
// Pyramide (game 1): pairs of cards adding up to 13 are taken off a pyramid of 28 cards, kings
// alone; a stock of 24 cards is turned one at a time and may be put onto a waste.
//
// Deck positions: 0-27 the pyramid (row r starts at r(r+1)/2; row 6 is the bottom row, free at the
// start), 28-51 the stock in turning order. `pioche` is the stock card lying turned on the stock or
// to be turned next; it never goes past 51.
// Card states: 0 covered (or a waste card under the top, or a stock card not turned yet), 1 one of
// its two covering cards gone, 2 free. `dos(0)`: 2 = a click turns a card, 0 = a card lies on it.
// Move record: `memo_coup` 0 and 1 the two cards taken (the king twice), 2-5 the cards whose state
// the removal raised (100 when unused), 6 the turned stock card was used, 7 the waste's top card was
// used; `dernier_coup` = one past the last of cells 2-5 in use.
#pragma once

class Table;

void distribuer_pyramide(Table& t);
// origine_clic 0: index is a card code. Origin 1: index 0 the stock (its back or its empty marker),
// index 1 the empty waste marker, anything else nothing.
void clic_pyramide(Table& t, int index, int bouton, int origine_clic);
// Takes `carte` off with the selected card, or alone (a king) when nothing is selected.
void retirer_pyramide(Table& t, int carte);
// 0 = a move remains, 1 = cards remain but no move, 2 = no card left. Mode 1 also shows the move.
int chercher_coup_pyramide(Table& t, int mode);
// 0 pair not adding to 13, 1 card not free, 2 no move left, 3 all cards taken.
void signaler_pyramide(Table& t, int code);
void annuler_pyramide(Table& t);
void conseil_pyramide(Table& t);
