// SPDX-License-Identifier: GPL-3.0-or-later
// The waiting-pile rule shared by Solitaire's tableau, Champ and Impossible.
#pragma once

#include "core/cartes.h"

// Card y may go onto card x: one rank lower and of the other colour. Nothing goes onto an ace.
constexpr bool descend_alterne(int x, int y)
{
    return rang_carte(x) != 0 && rang_carte(y) == rang_carte(x) - 1 && carte_rouge(x) != carte_rouge(y);
}
