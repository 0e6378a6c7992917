// SPDX-License-Identifier: GPL-3.0-or-later
// The generator behind the shuffles: splitmix64, the top 53 bits of each word as a real in [0, 1).
// A seed names every draw that follows it, so a deal is named by the seed its shuffle started from.
#pragma once

#include <array>
#include <cstdint>

struct Generateur {
    std::uint64_t etat = 1;

    double reel()
    {
        std::uint64_t z = (etat += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
    }
};

// The deck the table's shuffle deals from these draws (each code taken the first time it comes
// up, deck position 0 first); the generator is left as the shuffle leaves it.
inline std::array<int, 52> melanger_avec(Generateur& g)
{
    std::array<int, 52> jeu{};
    std::array<bool, 52> pris{};
    for (int n = 0; n < 52;) {
        const int a = static_cast<int>(g.reel() * 52);
        if (a < 0 || a > 51 || pris[a]) continue;
        pris[a] = true;
        jeu[n++] = a;
    }
    return jeu;
}
