// SPDX-License-Identifier: GPL-3.0-or-later
// Card codes 0-51: suit = code / 13 (clubs, diamonds, hearts, spades), rank = code % 13 (ace ... king).
#pragma once

#include <string>

inline constexpr int couleur_carte(int code) { return code / 13; }   // suit: 0 trèfle, 1 carreau, 2 coeur, 3 pique
inline constexpr int rang_carte(int code) { return code % 13; }      // 0 as ... 12 roi
inline constexpr bool carte_rouge(int code) { return code >= 13 && code <= 38; }
inline bool est_roi(int code) { return code % 13 == 12; }
inline int valeur_carte(int code) { return code % 13 + 1; }
std::string nom_de_carte(int code);   // "un as" ... "une dame", "un roi"
