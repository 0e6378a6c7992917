// SPDX-License-Identifier: GPL-3.0-or-later
#include "solveur/recherche.h"

#include <sys/mman.h>

#include <algorithm>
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

Vus::Vus(std::size_t plafond) : cases_(1 << 10, vide), poids_(1 << 10, 0), plafond_(std::max<std::size_t>(plafond, 1 << 10)) {}

bool Vus::inserer(const Cle& c)
{
    if (c == vide) {
        const bool nouveau = !vide_vu_;
        vide_vu_ = true;
        return nouveau;
    }
    const std::size_t masque = cases_.size() - 1;
    const std::size_t debut = melanger(c.a ^ melanger(c.b)) & masque;
    for (std::size_t k = 0; k < fenetre; ++k) {
        const std::size_t i = (debut + k) & masque;
        if (cases_[i] == c) return false;
        if (cases_[i] == vide) break;
    }
    if (!debord_.empty() && std::find(debord_.begin(), debord_.end(), c) != debord_.end()) return false;
    if ((nombre_ + 1) * 2 > cases_.size() && cases_.size() < plafond_) agrandir();
    if (!placer(c, en_cours)) debord_.push_back(c);
    return true;
}

bool Vus::placer(const Cle& c, std::uint32_t poids)
{
    const std::size_t masque = cases_.size() - 1;
    const std::size_t debut = melanger(c.a ^ melanger(c.b)) & masque;
    std::size_t moindre = cases_.size();
    for (std::size_t k = 0; k < fenetre; ++k) {
        const std::size_t i = (debut + k) & masque;
        if (cases_[i] == vide) {
            cases_[i] = c;
            poids_[i] = poids;
            ++nombre_;
            return true;
        }
        if (poids_[i] != en_cours && (moindre == cases_.size() || poids_[i] < poids_[moindre])) moindre = i;
    }
    if (moindre == cases_.size()) return false;
    cases_[moindre] = c;
    poids_[moindre] = poids;
    ++oublies_;
    return true;
}

void Vus::finir(const Cle& c, std::uint64_t travail)
{
    const std::size_t masque = cases_.size() - 1;
    const std::size_t debut = melanger(c.a ^ melanger(c.b)) & masque;
    for (std::size_t k = 0; k < fenetre; ++k) {
        const std::size_t i = (debut + k) & masque;
        if (cases_[i] == vide) return;
        if (cases_[i] == c) {
            poids_[i] = static_cast<std::uint32_t>(std::min<std::uint64_t>(travail, en_cours - 1));
            return;
        }
    }
}

void Vus::agrandir()
{
    std::vector<Cle> anciennes;
    std::vector<std::uint32_t> poids;
    anciennes.swap(cases_);
    poids.swap(poids_);
    cases_.reserve(anciennes.size() * 2);
    grandes_pages(cases_);
    cases_.assign(anciennes.size() * 2, vide);
    poids_.assign(anciennes.size() * 2, 0);
    nombre_ = 0;
    for (std::size_t i = 0; i < anciennes.size(); ++i)
        if (!(anciennes[i] == vide) && !placer(anciennes[i], poids[i]) && poids[i] == en_cours) debord_.push_back(anciennes[i]);
}
