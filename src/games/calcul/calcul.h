// SPDX-License-Identifier: GPL-3.0-or-later
// Calcul (game 6): four foundations started with the ace of hearts, the two of clubs, the three of
// diamonds and the four of spades, built up by one, two, three and four ranks at a time whatever
// the suit, from king round to ace; a stock of 48 cards turned one at a time, each turned card put
// on a foundation or on one of four waiting piles before the next; the waiting piles' top cards go
// only to the foundations.
//
// Foundations: `rangement` 0-3, the top card of each (never empty). Waiting piles: piles 0-3 of
// `tas`, at most 13 cards each; pile 4 is the hint's scratch list. Stock: `marques` 0-47 in turning
// order, `marques[48]` = 47, `pioche` the next card to turn (it stays on 47 once the last is
// turned). The turned card waiting to be placed: `memo_coup[10]`, 52 when none.
// Card states: 0 on a foundation, 1 a waiting pile's top card, 2 a covered waiting-pile card, 3 the
// turned card. `dos(0)`: 1 = a card may be turned, 0 = the turned card must be placed first.
// Move record (`dernier_coup`, `memo_coup`): 0 = the turned card put on a waiting pile (cell 0 the
// pile, 1 the card); 1 = a card put on a foundation (0 the foundation, 1 its previous top card, 2
// the card, 3 1 if it was the turned card and 0 if it came from a waiting pile, 4 that pile).
// Turning a card disables undo.
#pragma once

class Table;

void distribuer_calcul(Table& t);
// bouton 1 = left (anything else asks for the hint). origine_clic 0: index is a card code; 1: the
// stock back; 2: an empty waiting pile, index its marker 1-4 (waiting pile index - 1).
void clic_calcul(Table& t, int index, int bouton, int origine_clic);
// Moves the selected card onto card p: a waiting pile's top (state 1) or a foundation's top
// (state 0).
void deplacer_calcul(Table& t, int p);
// 2 card not free, 3 no move left, 4 waiting pile full, 6 a card on the turned card, 7 victory,
// 20-23 the card does not follow on foundation 0-3.
void signaler_calcul(Table& t, int code);
void annuler_calcul(Table& t);
// mode 0: shows a card that can go on a foundation, with that foundation's top; always false.
// mode 1: whether some card can go on a foundation, showing nothing.
bool conseil_calcul(Table& t, int mode);
// The hint (mode 0).
void conseil_calcul(Table& t);
