// SPDX-License-Identifier: GPL-3.0-or-later
// Solitaire (game 3): seven tableau piles of one to seven cards with only the last one face up, a
// stock turned three cards at a time onto a fanned waste, and four foundations built up by suit
// from any ace. Onto a tableau pile goes a card one rank lower of the other colour, or the whole
// face-up run whose base fits; onto an empty pile only a king or a king-based run.
//
// Deck positions: pile k (0-6) owns the positions s(k) to s(k) + k, s(k) = k(k+1)/2; the last one
// is dealt face up, the others face down. The face-down card at position q of pile k stays hidden
// under back q - k + 1 (pile 1: dos(1); pile 6: dos(16) to dos(21)); it is turned up when the card
// at position q + 1 leaves the pile as its base. Positions 28-51 are the stock.
// Piles: `tas[k]` holds only the face-up cards of pile k, its base in cell 0. Stock: `marques`
// cells 0-23 in turning order, cell 24 the index of the last one (100: stock and waste finished for
// the rest of the game); `pioche` the next card to turn. Waste: `retournees`, fanned at `libre(1)`.
// Foundations: `rangement[0..3]` their top card, 52 when empty, at `libre(2)` to `libre(5)`; the
// piles' slots are `libre(6)` to `libre(12)`, the stock's `libre(0)`.
// Card states: 0 face down, covered in its pile, or a waste card under the top one; 1 the top of a
// pile; 2 the top of the waste; 3 on a foundation.
// Move record: `dernier_coup` 0 = cards turned from the stock, 1 = a tableau move. `memo_coup`:
// 0 the number of cards turned, or the card moved onto (left alone by a move onto an empty pile);
// 1 the card moved (a run's top); 2 the source pile (100: the waste); 3 the destination pile;
// 4 1 = one card, 2 = a run; 5 0 = the move turned a card up, 255 = it did not; 6 a run's
// destination count before the move; 7 undo's scratch: the back a run goes back onto; 8 a probe's
// answer (0 = a card would be turned up); 9 the card the hint last proposed from pile to pile.
#pragma once

class Table;

void distribuer_solitaire(Table& t);
// Card c has left its pile as its base: the card face down under it, if any, is turned up and
// becomes the pile's one face-up card (`memo_coup[5]` 0, else 255). With `sonde` nothing changes:
// `memo_coup[8]` tells whether it would (0) or not (255).
void decouvrir_carte(Table& t, int c, bool sonde);
// Undo of a move that turned a card up: c goes back as the base of its own pile and the card under
// it is turned down again; for a run (`memo_coup[4]` = 2) only the back is shown and its number left
// in `memo_coup[7]`.
void recouvrir_carte(Table& t, int c);
// bouton 1 = left, anything else asks for the hint. origine_clic 0: card image `index`; 1: the stock
// back; 2: the empty stock slot; 3: the empty foundation slot `index` (2-5); 4: the empty tableau
// slot `index` (6-12).
void clic_solitaire(Table& t, int index, int bouton, int origine_clic);
// Moves the selected card, or the face-up run it tops, onto card p: a pile's top or a foundation's.
void deplacer_solitaire(Table& t, int p);
// 0 wrong card for the foundation, 1 not an ace on an empty foundation, 2 card not free, 3 the end
// question, 4 not a king on an empty pile, 5 wrong card for the pile, 6 a card onto the waste,
// 7 victory.
void signaler_solitaire(Table& t, int code);
void annuler_solitaire(Table& t);
// The move search. mode 0 shows a hint and gives false; mode 1 shows nothing and tells whether a
// move is left, looking ahead into the stock.
bool conseil_solitaire(Table& t, int mode);
// The hint shown: the right press, the points frame and "&Conseil...".
void conseil_solitaire(Table& t);
// A free card goes up to its foundation.
void double_clic_solitaire(Table& t, int code);
