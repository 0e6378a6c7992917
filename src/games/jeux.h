// SPDX-License-Identifier: GPL-3.0-or-later
// The eight games, one row each, reached by game number.
#pragma once

#include "core/jeu.h"

// k from 1 to 8.
const RoutinesJeu& routines_jeu(int k);
