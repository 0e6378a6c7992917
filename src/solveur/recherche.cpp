#include "solveur/recherche.h"

namespace {
constexpr Cle vide{~0ull, ~0ull};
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
    cases_.assign(anciennes.size() * 2, vide);
    nombre_ = 0;
    for (const Cle& c : anciennes)
        if (!(c == vide)) inserer(c);
}
