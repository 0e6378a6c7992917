// SPDX-License-Identifier: GPL-3.0-or-later
// Deal numbers: every deal is shuffled from a 32-bit number, the seed of the generator the shuffle
// draws from, and the game goes on drawing from the same generator (Trois tirages' redeals), so a
// number names the whole game. The desktop's platform holds one and seeds it before each shuffle:
// with the number asked for, if any, else with a fresh one.
#pragma once

#include <cstdint>
#include <optional>

#include "core/generateur.h"

class Numerotation {
public:
    // The coming shuffles deal number n, until lever().
    void imposer(std::uint32_t n) { impose_ = n; }
    void lever() { impose_.reset(); }

    // Before a shuffle, in the program: the number asked for, else `au_hasard`.
    void semer(std::uint32_t au_hasard);
    // Before a shuffle, in the replay tool: the number asked for; else the generator goes on as its
    // script seeded it, and the deal has a number only when nothing was drawn since that seed.
    void semer_suite();
    // Before a shuffle that takes queued draws (a deck given in advance): no number.
    void semer_sans_numero();
    // The replay tool's `seed N`.
    void reensemencer(std::uint64_t graine);

    double reel()
    {
        frais_ = false;
        return generateur_.reel();
    }

    // The last shuffle: whether it had a number, and which; how many shuffles so far.
    bool numerote() const { return numerote_; }
    std::uint32_t numero() const { return numero_; }
    std::uint64_t melanges() const { return melanges_; }
    // The generator as the game's next draw will find it.
    std::uint64_t etat() const { return generateur_.etat; }

private:
    Generateur generateur_;
    std::optional<std::uint32_t> impose_;
    std::uint64_t graine_ = 1;
    bool frais_ = true;
    bool numerote_ = false;
    std::uint32_t numero_ = 0;
    std::uint64_t melanges_ = 0;
    void numeroter(std::uint32_t n);
};

// The deck deal number n shuffles to, and the generator as the shuffle leaves it (where the game's
// later draws go on from).
std::array<int, 52> jeu_du_numero(std::uint32_t n, std::uint64_t* suite = nullptr);
