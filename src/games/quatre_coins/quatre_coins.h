// SPDX-License-Identifier: GPL-3.0-or-later
// Quatre coins (game 5): four corner foundations round a cross of five waiting piles, on a
// three-by-three grid. The corners are built up by suit from the rank of the deck's first card,
// wrapping from the king to the ace; the cross piles are built down whatever the suits, every king
// going on every ace. A stock of 46 cards is turned one card at a time; the turned card must be
// played (on the grid or on the waste beside the stock) before the next one can be turned.
//
// Deck positions: 0 the first card of the top-left corner (it fixes the base rank), 1-5 the cross
// piles 0-4, 6-51 the stock in turning order (copied into `marques` 0-45, `marques[46]` = 45).
// Slots: 0 the stock, 1 the waste, 2-10 the grid row by row (corners 2, 4, 10, 8 for `rangement`
// 0-3; cross piles 3, 5, 6, 7, 9 for `tas` 0-4). `tas[5]` rows 0-3: the base card of each suit.
// Card states: 0 on a corner, under the waste's top, or in the stock; 1 on a cross pile; 2 the
// waste's top card; 3 the turned card. `dos(0)`: 1 = a card may be turned, 0 = a turned card waits.
// Move record: `dernier_coup` 0 the turned card laid on the waste, 1 a card put on a cross pile,
// 2 a card put on a corner's top card; `memo_coup` 0 the source (1 a cross pile, 2 the waste, 3 the
// turned card), 1 the source pile, 2 the destination pile or corner, 3 the corner's previous top,
// 10 the turned card waiting (52: none).
#pragma once

class Table;

void distribuer_quatre_coins(Table& t);
// bouton 1 = left; any other button on a card or the stock asks for the hint. origine_clic: 0 a card
// (index its code), 1 the stock, 2 an empty cross slot, 3 an empty corner slot, 4 the empty waste
// slot (index the slot number).
void clic_quatre_coins(Table& t, int index, int bouton, int origine_clic);
// Moves the selected card onto card p: the top card of a corner or of a cross pile.
void poser_quatre_coins(Table& t, int p);
// mode 0 shows the first move found and answers false; mode 1 answers whether a move is left (the
// moves between cross piles do not count then).
bool conseil_quatre_coins(Table& t, int mode);
void conseil_quatre_coins(Table& t);   // the hint, as the menu and the right button ask for it
// 0 refused on a corner, 1 not a base card on an empty corner, 2 card not free, 3 the end question,
// 4 not the turned card on the empty waste, 5 refused on a cross pile, 6 nothing goes there,
// 7 the game won.
void signaler_quatre_coins(Table& t, int code);
void annuler_quatre_coins(Table& t);
// The selected card to a corner: a base card to the first empty one, any other onto the first
// corner it follows.
void double_clic_quatre_coins(Table& t, int code);
