// SPDX-License-Identifier: GPL-3.0-or-later
#include "solveur/recherche.h"

#include <sys/mman.h>

#include <cstdint>

namespace {
constexpr Cle vide{~0ull, ~0ull};

// A large table is read at random places: on pages of 2 MB (where the system gives them on
// request) it spends less time looking its pages up. Asked before its memory is first written.
void grandes_pages(const std::vector<Cle>& v)
{
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t page = 2u << 20;
    const auto debut = (reinterpret_cast<std::uintptr_t>(v.data()) + page - 1) & ~(page - 1);
    const auto fin = reinterpret_cast<std::uintptr_t>(v.data() + v.capacity()) & ~(page - 1);
    if (fin > debut) madvise(reinterpret_cast<void*>(debut), fin - debut, MADV_HUGEPAGE);
#else
    (void)v;
#endif
}
}

Vus::Vus() : cases_(1 << 16, vide) {}

bool Vus::inserer(const Cle& c)
{
    if (c == vide) {
        const bool nouveau = !vide_vu_;
        vide_vu_ = true;
        return nouveau;
    }
    if ((nombre_ + 1) * 2 > cases_.size()) agrandir();
    const std::size_t masque = cases_.size() - 1;
    for (std::size_t i = melanger(c.a ^ melanger(c.b)) & masque;; i = (i + 1) & masque) {
        if (cases_[i] == vide) {
            cases_[i] = c;
            ++nombre_;
            return true;
        }
        if (cases_[i] == c) return false;
    }
}

void Vus::agrandir()
{
    std::vector<Cle> anciennes;
    anciennes.swap(cases_);
    cases_.reserve(anciennes.size() * 2);
    grandes_pages(cases_);
    cases_.assign(anciennes.size() * 2, vide);
    nombre_ = 0;
    for (const Cle& c : anciennes)
        if (!(c == vide)) inserer(c);
}
