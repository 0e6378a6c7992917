// SPDX-License-Identifier: GPL-3.0-or-later
// Quatre coins: the rules on card codes, the places of the grid, and the moves shared by the click,
// the undo and the double click.
#pragma once

#include "core/table.h"

namespace quatre_coins {

constexpr int aucune = 52;            // an empty corner in `rangement`; no turned card
constexpr int nombre_coins = 4;
constexpr int nombre_croix = 5;
constexpr int tas_base = 5;           // `tas[5]` rows 0-3: the base card of each suit
constexpr int case_pioche = 0;
constexpr int case_talon = 1;
constexpr int cases_coins[nombre_coins] = {2, 4, 10, 8};      // by `rangement` entry
constexpr int cases_croix[nombre_croix] = {3, 5, 6, 7, 9};    // by cross pile
constexpr int derniere_pioche = 46;   // the `marques` cell holding the index of the last stock card

// `etat_carte`
constexpr int sur_coin = 0;
constexpr int sur_croix = 1;
constexpr int sommet_talon = 2;
constexpr int retournee = 3;

// `dernier_coup`
constexpr int coup_talon = 0;
constexpr int coup_croix = 1;
constexpr int coup_coin = 2;

// `memo_coup[0]`: where the card came from
constexpr int depuis_croix = 1;
constexpr int depuis_talon = 2;
constexpr int depuis_retournee = 3;

// `dos(0)`'s state
constexpr int pioche_prete = 1;
constexpr int pioche_bloquee = 0;

inline int& carte_retournee(Table& t) { return t.memo_coup[10]; }
inline int carte_retournee(const Table& t) { return t.memo_coup[10]; }

// Card c goes on the corner whose top is `sommet`: the next card of the same suit, the ace after
// the king. Nothing follows an empty corner.
inline bool suit_coin(int c, int sommet)
{
    if (sommet == aucune) return false;
    if (rang_carte(c) == 0) return sommet == c + 12;
    return c == sommet + 1;
}

// Card c goes on the cross pile whose top is `sommet`: one rank lower whatever the suits, every
// king on every ace.
inline bool va_sur_croix(int c, int sommet)
{
    if (rang_carte(sommet) == 0) return est_roi(c);
    return rang_carte(c) == rang_carte(sommet) - 1;
}

inline bool est_base(const Table& t, int c) { return rang_carte(c) == rang_carte(t.tas[tas_base].cellules[0]); }

// The cross pile whose top card is c, or -1.
int croix_de(const Table& t, int c);
// The corner whose top card is c, or -1.
int coin_de(const Table& t, int c);
// The first empty corner in the order 1, 2, 3, or -1.
int premier_coin_vide(const Table& t);
// The first corner, in the order 0 to 3, that card c follows, or -1.
int premier_coin_suivi(const Table& t, int c);
int sommet_croix(const Table& t, int j);   // -1 when the pile is empty

// Where the turned card lies: over the stock, a quarter of a card to the right.
void placer_retournee(Table& t, int c);
// Card c leaves the place its state says (a cross pile's top, the waste's top, the turned card),
// and the move record notes where it came from.
void quitter_source(Table& t, int c);
// The selected card to the empty slot s (a cross slot or a corner slot), end check included.
void poser_sur_case(Table& t, int s);
// All 52 cards on the corners.
void victoire(Table& t);
// Once the stock is exhausted: whether a move is left, else the end question.
void verifier_fin(Table& t);

// Sets `fenetre_inactive` for the length of a handler, whichever way it leaves.
struct ClicEnCours {
    Table& t;
    explicit ClicEnCours(Table& table) : t(table) { t.fenetre_inactive = true; }
    ~ClicEnCours() { t.fenetre_inactive = false; }
    ClicEnCours(const ClicEnCours&) = delete;
    ClicEnCours& operator=(const ClicEnCours&) = delete;
};

}  // namespace quatre_coins
