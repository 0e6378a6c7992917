// SPDX-License-Identifier: GPL-3.0-or-later
// The kept positions of a beam search, level by level: each with the kept position it was reached
// from and the moves that led there; a line of play runs from the deal's position (the first,
// which has none) down to one of them.
#pragma once

#include <vector>

#include "solveur/recherche.h"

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
