// SPDX-License-Identifier: GPL-3.0-or-later
// Impossible (game 8), the tournament's last game: Champ's table and rules (champ_commun.h) with a
// reserve of fourteen cards and a stock of 34 turned one card at a time onto the stock itself. The
// turned card must be played, or thrown onto the waste, before the next can be turned; the stock is
// never redealt, and once it is used up a game with no move left ends by itself.
//
// Impossible's own cells: stock in `marques` 0-33 (deck positions 18-51), `fin_pioche` in cell 34
// (100 once the last card has been turned); reserve cells 0-12 of pile 4, `sommet_seconde_pioche`
// 52, then 0-12, 13 once used up; `dos(1)` hidden from index 12. `memo_coup[10]` is
// `carte_retournee`, the card lying turned on the stock (state 5; 52 when none); `dos(0)` has state 1
// while the stock may be turned, 0 while a turned card waits.
// Move record: `dernier_coup` 0 the turned card thrown onto the waste's top card; 1 a move onto a
// waiting pile's top as in Champ, with `memo_coup[5]` 100 from the waste, 1 from the reserve, 2
// the turned card.
#pragma once

class Table;

void distribuer_impossible(Table& t);
// bouton 1 = left (any other asks for the hint). origine_clic: 0 a card image (index its code),
// 1 a back (index 0 the stock), 2 the empty waste slot, 3 an empty foundation slot (index 2-5),
// 4 an empty waiting-pile slot (index 7-10).
void clic_impossible(Table& t, int index, int bouton, int origine_clic);
// The selected card (or its whole waiting pile) onto card p: a waiting pile's top, the waste's top
// or a foundation's top.
void poser_impossible(Table& t, int p);
// The hint.
void conseil_impossible(Table& t);
// mode 0 shows a hint (and gives false); mode 1 only searches: true when a move is left.
bool conseil_impossible(Table& t, int mode);
// 0 not for that foundation, 1 not an ace on an empty foundation, 2 card not free, 3 the game is
// over, 4 refused by an empty waiting pile, 5 not for that waiting pile, 6 onto the waste, the
// reserve or the turned card, 7 victory, 8 onto a card that is not free.
void signaler_impossible(Table& t, int code);
void annuler_impossible(Table& t);
void double_clic_impossible(Table& t, int code);
