// SPDX-License-Identifier: GPL-3.0-or-later
// Solitaire's and Champ's stocks alike: the stock and the waste are the stock cards not played yet,
// in their first order, turned three at a time and put back as often as wanted. What that allows
// when looking for cards that can never move (the positions' `figee`).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The stock cards `talon[0, n)`, in turning order, that can move first among the set `s` (bit c:
// card c) leave it; `ailleurs(c)` says whether card c, once on top of the waste, could go anywhere.
// `a_portee` has bit k set when turns and put-backs can bring the k-th card on top. A card comes on
// top when a card before it is out of the set (its leaving shifts the rounds of three), or when a
// turn can bring on top it or a card after it with none of the set between them (those played off
// the waste one by one uncover it). True when a card left the set.
template <std::size_t N, class Ailleurs>
bool liberer_talon(const std::array<int, N>& talon, int n, std::uint64_t a_portee, std::uint64_t& s, Ailleurs ailleurs)
{
    auto dans = [&](int c) { return (s >> c & 1) != 0; };
    std::array<bool, N> fenetre{};   // a turn can bring on top this card or one after it with none of the set between
    for (int i = n - 1; i >= 0; --i)
        fenetre[i] = (a_portee >> (i + 1) & 1) || (i + 1 < n && !dans(talon[i + 1]) && fenetre[i + 1]);
    bool change = false, avant_libre = false;   // a card before this one is out of the set
    for (int i = 0; i < n; ++i) {
        const int c = talon[i];
        if (dans(c) && (avant_libre || fenetre[i]) && ailleurs(c)) {
            s &= ~(1ull << c);
            change = true;
        }
        avant_libre = avant_libre || !dans(c);
    }
    return change;
}

// The same, faster, with the set's stock cards also given by their places: bit i of `d` stands
// for `talon[i]`, kept in step with `s`. Every card of the set after the first card out of it
// comes on top; of those before it (all in the set), a card comes on top when a turn can bring it
// there, and the last of them also when a turn can bring there a card after it before the next
// card of the set. What leaves the set is what `liberer_talon` lets leave, once either is taken up
// until nothing more leaves.
template <std::size_t N, class Ailleurs>
bool liberer_talon_places(const std::array<int, N>& talon, int n, std::uint64_t a_portee, std::uint64_t& d,
                          std::uint64_t& s, Ailleurs ailleurs)
{
    using u64 = std::uint64_t;
    const u64 d0 = d, dessus = a_portee >> 1;   // bit i: a turn can bring the i-th card on top
    const int z = __builtin_ctzll(~d0);         // the first card out of the set (or n)
    u64 candidats = z + 1 < 64 ? d0 >> (z + 1) << (z + 1) : 0;
    if (z > 0) {
        candidats |= dessus & ((1ull << (z - 1)) - 1);
        const u64 apres = d0 >> z;   // the next card of the set after the first out of it
        const int suivant = apres ? z + __builtin_ctzll(apres) : n;
        if ((dessus & ((1ull << suivant) - 1) & ~((1ull << (z - 1)) - 1)) != 0) candidats |= 1ull << (z - 1);
    }
    for (u64 m = candidats; m; m &= m - 1) {
        const int i = __builtin_ctzll(m);
        const int c = talon[i];
        if (ailleurs(c)) {
            d &= ~(1ull << i);
            s &= ~(1ull << c);
        }
    }
    return d != d0;
}
