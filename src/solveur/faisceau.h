// SPDX-License-Identifier: GPL-3.0-or-later
// What the beams share: the table of a level's positions, and the kept positions level by level,
// each with the kept position it was reached from and the moves that led there; a line of play
// runs from the deal's position (the first, which has none) down to one of them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "solveur/recherche.h"

// The positions met in one level of a beam, each by one word drawn from its key's two (made odd:
// 0 marks an empty slot), by open addressing, emptied at each level and kept from level to level
// (no table made anew each time; a level of few positions empties only their slots). Two positions of the same word would count as one: the beam
// would only lose a position (it proves nothing), which 63 bits of a hash make all but impossible.
class ClesDuNiveau {
public:
    void vider()
    {
        if (n_ <= poses_.size())
            for (std::size_t i : poses_) cases_[i] = 0;
        else
            std::fill(cases_.begin(), cases_.end(), 0);
        n_ = 0;
        poses_.clear();
    }
    bool inserer(const Cle& c)   // false when it was there already
    {
        if (2 * (n_ + 1) > cases_.size()) agrandir();
        return placer((c.a ^ (c.b * 0x9E3779B97F4A7C15ull)) | 1);
    }

private:
    std::vector<std::uint64_t> cases_;
    std::size_t n_ = 0;
    std::vector<std::size_t> poses_;   // the slots filled, the first 256 of them
    bool placer(std::uint64_t mot)
    {
        const std::size_t masque = cases_.size() - 1;
        for (std::size_t i = (mot >> 1) & masque;; i = (i + 1) & masque) {
            if (cases_[i] == 0) {
                cases_[i] = mot;
                ++n_;
                if (poses_.size() < 256) poses_.push_back(i);
                return true;
            }
            if (cases_[i] == mot) return false;
        }
    }
    void agrandir()
    {
        std::vector<std::uint64_t> anciennes(std::max<std::size_t>(1024, 2 * cases_.size()), 0);
        anciennes.swap(cases_);
        n_ = 0;
        poses_.clear();
        for (std::uint64_t mot : anciennes)
            if (mot != 0) placer(mot);
    }
};

template <class Etat, class Coup>
struct NoeudFaisceau {
    Etat etat;
    int parent;               // -1 for the deal's position
    std::vector<Coup> coups;  // from the parent's position
};

// The moves from the deal's position to node n, followed by `fin`.
template <class Etat, class Coup>
std::vector<Coup> ligne_faisceau(const std::vector<NoeudFaisceau<Etat, Coup>>& noeuds, int n, std::vector<Coup> fin = {})
{
    for (; n > 0; n = noeuds[n].parent) fin.insert(fin.begin(), noeuds[n].coups.begin(), noeuds[n].coups.end());
    return fin;
}

// The beam's best line (`points` its points) in place of the walks' result `r` when it goes
// further, or wins where they did not; the positions looked at stay those of `r`.
template <class J, class Coup>
void garder_ligne_faisceau(Resultat& r, const J& jeu, int points, const std::vector<Coup>& ligne)
{
    if (points > r.meilleur || (points == 52 && r.issue != Issue::gagnee)) {
        if (points == 52) r.issue = Issue::gagnee;
        r.meilleur = points;
        r.coups = static_cast<int>(ligne.size());
        r.gain = jeu.script(ligne);
    }
}
