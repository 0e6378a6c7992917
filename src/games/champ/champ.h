// SPDX-License-Identifier: GPL-3.0-or-later
// Champ (game 4): four foundations built up by suit from the ace, four waiting piles built down in
// alternating colours, a reserve of twelve cards that alone may fill an empty waiting pile (then,
// once it is used up, a king from the waste), and a stock of 36 turned three at a time onto the
// waste and redealt as often as wanted. The table, its deck positions, card states and the move
// record onto a waiting pile are those of champ_commun.h, which Impossible shares.
//
// Champ's own cells: stock in `marques` 0-35, `fin_pioche` in cell 36; reserve cells 0-10 of pile
// 4, `sommet_seconde_pioche` 52, then 0-10, 11 once used up; `dos(1)` hidden from index 10.
// Move record of a stock turn (`dernier_coup` 0): `memo_coup[0]` the number of cards turned.
#pragma once

class Table;

void distribuer_champ(Table& t);
// bouton 1 = left (any other asks for the hint). origine_clic: 0 a card image (index its code),
// 1 the stock's back, 2 the empty stock slot, 3 an empty foundation slot (index 2-5), 4 an empty
// waiting-pile slot (index 7-10).
void clic_champ(Table& t, int index, int bouton, int origine_clic);
// The selected card (or its whole waiting pile) onto card p, a waiting pile's top or a foundation's.
void poser_champ(Table& t, int p);
// The hint.
void conseil_champ(Table& t);
// mode 0 shows a hint (and gives false); mode 1 only searches: true when a move is left.
bool conseil_champ(Table& t, int mode);
// 0 not for that foundation, 1 not an ace on an empty foundation, 2 card not free, 3 the end
// question, 4 refused by an empty waiting pile, 5 not for that waiting pile, 6 onto the waste or
// the reserve, 7 victory.
void signaler_champ(Table& t, int code);
void annuler_champ(Table& t);
void double_clic_champ(Table& t, int code);
