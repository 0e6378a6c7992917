// SPDX-License-Identifier: GPL-3.0-or-later
// Trois tirages et une pioche (game 7): the four aces on their foundations, built up by suit to the
// king; the 48 other cards face up in sixteen piles of three. A pile's top card goes onto its
// foundation, or onto the top card of another pile of its suit one rank higher; nothing goes onto
// an empty pile. Two redeals ("&Tirage") gather, shuffle and deal again in threes what is left in
// the piles; one pick ("&Piocher...") takes a card from anywhere in a pile.
//
// Piles: `tas[i]` on slot marker `libre[i]`, cell 0 the bottom card. Foundations: `rangement[s]` the
// top card of suit s. `marques`: scratch of the deal and the redeals.
// Card states: 0 on a foundation, 1 free (a pile's top card, or the picked card while it waits),
// 2 in a pile under its top card.
// The pick: while the picked card waits to be played it stands at the place of `melangerb`, in no
// pile, with both buttons and the points frame hidden; a pick waits exactly while `melangerb` is
// hidden. Its pile is `memo_coup[9]` (copied from `tas_choisi`, which the card-back chooser
// overwrites), the cell it had there `memo_coup[10]`.
// Move record: `dernier_coup` 0 a card put on a pile (`memo_coup[0]` the source pile, [1] the
// destination pile), 1 a card put on a foundation ([0] the foundation, [1] the source pile); the
// waiting picked card has no source pile, which is then 100, and [2] is 1 for it (0 otherwise).
#pragma once

class Table;

void distribuer_trois_tirages(Table& t);
// A press on a card (origine_clic 0); any button but the left one shows the hint.
void clic_trois_tirages(Table& t, int index, int bouton, int origine_clic);
// mode 0 shows the first move found (and answers false); mode 1 only tells whether there is one.
// Only the piles' top cards and the foundations are looked at.
bool conseil_trois_tirages(Table& t, int mode);
void conseil_trois_tirages(Table& t);   // the hint: mode 0
// 0 card refused on a foundation, 1 foundation card pressed with nothing selected, 2 card not free,
// 3 no move left (the end), 6 card refused on a pile, 7 all cards on the foundations.
void signaler_trois_tirages(Table& t, int code);
void annuler_trois_tirages(Table& t);
// `choisirb` (1): the pick; `melangerb` (2): a redeal.
void bouton_trois_tirages(Table& t, int numero);
void double_clic_trois_tirages(Table& t, int code);

namespace trois_tirages {
// Lays pile i out again from its cells: at most three cards seen, fanned by a fifth of a card, the
// lower ones under the third from the top at the slot. Not for an empty pile.
void etaler_tas(Table& t, int i);
// Gathers the cards left in the piles, shuffles them and deals them again in piles of three.
void redistribuer(Table& t);
// The selected pile top's pile is shown in the card picker; the card chosen there waits to be played.
void piocher(Table& t);
}  // namespace trois_tirages
