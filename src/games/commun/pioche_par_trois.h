// SPDX-License-Identifier: GPL-3.0-or-later
// The stock turned three cards at a time onto the waste fan and put back, shared by Solitaire and
// Champ: the stock lies in `marques` from cell 0, `pioche` the cell of the next card to turn, the
// waste in `retournees`.
#pragma once

#include "core/table.h"

// How a game hides a card going into the stock.
using CacherCarte = void (*)(Table& t, int carte);

// Up to three stock cards onto the waste, `memo_coup[0]` counting them; the stock's back goes with
// the last card, in cell `derniere`. The three cards fanned before are hidden first.
void tourner_par_trois(Table& t, int derniere, CacherCarte cacher);

// The waste back into the stock in the order it was turned, the stock's back shown again. Returns
// the cell of the stock's new last card, or -1 when the waste was empty (nothing changes).
int remettre_en_pioche(Table& t, CacherCarte cacher);
