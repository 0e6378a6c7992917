// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/plateforme.h"

#include <chrono>

// Supplies the default random source: semer sets the state that hasard then advances.
void Plateforme::semer()
{
    auto t = std::chrono::steady_clock::now().time_since_epoch().count()
             ^ std::chrono::system_clock::now().time_since_epoch().count();
    // The low bit keeps the state non-zero; from zero, xorshift would yield only zeros.
    graine_ = static_cast<unsigned long long>(t) | 1ull;
}

double Plateforme::hasard()
{
    // xorshift64*: plenty for shuffling cards.
    graine_ ^= graine_ >> 12;
    graine_ ^= graine_ << 25;
    graine_ ^= graine_ >> 27;
    unsigned long long x = graine_ * 2685821657736338717ull;
    return static_cast<double>(x >> 11) * (1.0 / 9007199254740992.0);
}
