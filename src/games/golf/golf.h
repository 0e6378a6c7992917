// SPDX-License-Identifier: GPL-3.0-or-later
// Golf (game 2): seven columns of five played onto one pile, one rank up or down, nothing on a
// king; a stock of sixteen cards turned one at a time onto the same pile.
//
// Deck positions: 0-34 the columns (column k % 7, row k / 7, row 4 uncovered at the start), 35 the
// first pile card, 36-51 the stock in turning order. `choisie` is always the pile's top card.
// Card states: 1 = uncovered column card, 0 = every other card.
#pragma once

class Table;

void distribuer_golf(Table& t);
// bouton 1 = left (anything else asks for the hint); origine_clic 0 = a card image, 2 = the stock.
void clic_golf(Table& t, int index, int bouton, int origine_clic);
// mode 0: 0 = a move remains, 1 = cards remain but none can be played, 2 = the columns are empty.
// mode 1: shows the playable free card with the smallest code, if any; always 0.
int conseil_golf(Table& t, int mode);
// 0 wrong rank, 1 king on the pile, 2 card not free, 3 no move left, 4 all cards on the pile.
void signaler_golf(Table& t, int code);
void annuler_golf(Table& t);
