// SPDX-License-Identifier: GPL-3.0-or-later
#include "solveur/recherche.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>

namespace {
// Remembers the positions a walk has met, in a hash table of power-of-two size probed over a
// window of 16 consecutive slots. A key enters through `inserer` as in progress, gets its cost
// from `finir` and may be marked lost by `prouver`; `placer` picks the slot of a new entry. Slots
// are overwritten but not emptied, so a lookup may stop at the first empty one.
constexpr Cle vide{~0ull, ~0ull};

// A large table is read at random places: on pages of 2 MB (where the system gives them on
// request) it spends less time looking its pages up. Asked before its memory is first written.
template <class T>
void grandes_pages(const std::vector<T>& v)
{
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t page = 2u << 20;
    // Only whole pages inside the buffer are named: a buffer from 3 MB to 9 MB gives 4 to 8, and
    // one too small to hold a page gives none.
    const auto debut = (reinterpret_cast<std::uintptr_t>(v.data()) + page - 1) & ~(page - 1);
    const auto fin = reinterpret_cast<std::uintptr_t>(v.data() + v.capacity()) & ~(page - 1);
    if (fin > debut) madvise(reinterpret_cast<void*>(debut), fin - debut, MADV_HUGEPAGE);
#else
    (void)v;
#endif
}
}

Vus::Vus(std::size_t plafond)
    : cases_(1 << 10, Case{vide, 0}), plafond_(std::max<std::size_t>(plafond, 1 << 10))
{
}

bool Vus::inserer(const Cle& c)
{
    if (c == vide) {
        const bool nouveau = !vide_vu_;
        vide_vu_ = true;
        // The bits above 40 match no table size, since that is a power of two, so `finir` does not
        // take this for a slot.
        place_ = ~0ull;
        return nouveau;
    }
    const std::size_t masque = cases_.size() - 1;
    const std::size_t debut = melanger(c.a ^ melanger(c.b)) & masque;
    for (std::size_t k = 0; k < fenetre; ++k) {
        const Cle& x = cases_[(debut + k) & masque].cle;
        if (x == c) return false;
        if (x == vide) break;
    }
    // Searched even after an empty slot was met: growth can open room in the window of a key that
    // stays in `debord_`.
    if (!debord_.empty() && std::find(debord_.begin(), debord_.end(), c) != debord_.end()) return false;
    // Grows past half full, before placing, so that `place_` refers to the new table: with 1024
    // slots, the 513th key doubles it.
    if ((nombre_ + 1) * 2 > cases_.size() && cases_.size() < plafond_) agrandir();
    if (!placer(c, en_cours)) {
        debord_.push_back(c);
        place_ = ~0ull;
    }
    return true;
}

bool Vus::ouverte(const Cle& c) const
{
    if (c == vide) return true;   // not known: taken as on the path, which proves nothing
    const std::size_t masque = cases_.size() - 1;
    const std::size_t debut = melanger(c.a ^ melanger(c.b)) & masque;
    for (std::size_t k = 0; k < fenetre; ++k) {
        const Case& x = cases_[(debut + k) & masque];
        if (x.cle == c) return x.poids == en_cours;
        if (x.cle == vide) break;
    }
    return !debord_.empty() && std::find(debord_.begin(), debord_.end(), c) != debord_.end();
}

bool Vus::placer(const Cle& c, std::uint32_t poids)
{
    const std::size_t masque = cases_.size() - 1;
    const std::size_t debut = melanger(c.a ^ melanger(c.b)) & masque;
    std::size_t moindre = cases_.size();
    for (std::size_t k = 0; k < fenetre; ++k) {
        const std::size_t i = (debut + k) & masque;
        Case& x = cases_[i];
        if (x.cle == vide) {
            x = Case{c, poids};
            ++nombre_;
            place_ = static_cast<std::uint64_t>(cases_.size()) << 40 | i;
            return true;
        }
        // Proven losses carry bit 31, so they outweigh every other finished entry and go last.
        if (x.poids != en_cours && (moindre == cases_.size() || x.poids < cases_[moindre].poids)) moindre = i;
    }
    if (moindre == cases_.size()) return false;
    cases_[moindre] = Case{c, poids};
    ++oublies_;
    place_ = static_cast<std::uint64_t>(cases_.size()) << 40 | moindre;
    return true;
}

void Vus::finir(const Cle& c, std::uint64_t place, std::uint64_t travail)
{
    // Capped below bit 31, which is kept for proven losses.
    const auto poids = static_cast<std::uint32_t>(std::min<std::uint64_t>(travail, perdue_ - 1));
    if (place >> 40 == cases_.size()) {
        Case& x = cases_[place & ((1ull << 40) - 1)];
        if (x.cle == c) x.poids = poids;
        return;   // else forgotten already, or kept apart
    }
    const std::size_t masque = cases_.size() - 1;
    const std::size_t debut = melanger(c.a ^ melanger(c.b)) & masque;
    for (std::size_t k = 0; k < fenetre; ++k) {
        Case& x = cases_[(debut + k) & masque];
        if (x.cle == vide) return;
        if (x.cle == c) {
            x.poids = poids;
            return;
        }
    }
}

void Vus::prouver(const Cle& c, std::uint64_t travail)
{
    // The cap of 2^31 - 2 keeps the marked cost at most 0xfffffffe, one short of `en_cours`.
    const auto poids = perdue_ | static_cast<std::uint32_t>(std::min<std::uint64_t>(travail, perdue_ - 2));
    if (c == vide) return;
    const std::uint64_t h = melanger(c.a ^ melanger(c.b));
    if (filtre_.empty()) filtre_.assign(std::size_t(1) << (bits_filtre - 6), 0);
    // The hash's top 17 bits choose the word and the next 6 the bit, while its low bits choose the
    // slot.
    filtre_[h >> (64 - bits_filtre + 6)] |= 1ull << (h >> (64 - bits_filtre) & 63);
    const std::size_t masque = cases_.size() - 1;
    const std::size_t debut = h & masque;
    for (std::size_t k = 0; k < fenetre; ++k) {
        Case& x = cases_[(debut + k) & masque];
        if (x.cle == c) {
            if (x.poids != en_cours) x.poids = poids;
            return;
        }
        if (x.cle == vide) break;
    }
    if (!debord_.empty() && std::find(debord_.begin(), debord_.end(), c) != debord_.end()) return;
    if ((nombre_ + 1) * 2 > cases_.size() && cases_.size() < plafond_) agrandir();
    // If this fails the proof is dropped, and the position is merely walked again. `placer` also
    // changes `place_`, so `place()` must be read before any call here.
    placer(c, poids);
}

bool Vus::prouvee(const Cle& c) const
{
    if (c == vide || filtre_.empty()) return false;
    const std::uint64_t h = melanger(c.a ^ melanger(c.b));
    // A set bit may come from another key, so the slots still decide.
    if ((filtre_[h >> (64 - bits_filtre + 6)] >> (h >> (64 - bits_filtre) & 63) & 1) == 0) return false;
    const std::size_t masque = cases_.size() - 1;
    const std::size_t debut = h & masque;
    for (std::size_t k = 0; k < fenetre; ++k) {
        const Case& x = cases_[(debut + k) & masque];
        if (x.cle == c) return x.poids != en_cours && (x.poids & perdue_) != 0;
        if (x.cle == vide) break;
    }
    return false;
}

void Vus::agrandir()
{
    std::vector<Case> anciennes;
    anciennes.swap(cases_);
    // Reserving allocates without writing, which lets the advice come before `assign` fills the
    // memory.
    cases_.reserve(anciennes.size() * 2);
    grandes_pages(cases_);
    cases_.assign(anciennes.size() * 2, Case{vide, 0});
    // `placer` counts the entries again as it rehashes them under the wider mask.
    nombre_ = 0;
    // A finished entry without room is dropped; one in progress must be kept apart, or the walk
    // could enter it again and loop.
    for (const Case& x : anciennes)
        if (!(x.cle == vide) && !placer(x.cle, x.poids) && x.poids == en_cours) debord_.push_back(x.cle);
}
