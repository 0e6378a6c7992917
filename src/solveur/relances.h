// Several walks of one deal, each with its own order of moves. A depth-first walk that takes a
// wrong turn early can spend its whole budget in a dead part of the positions before it comes back
// to that turn; another order often wins at once. Each walk is exact all the same: one that wins
// has its line of play, one that ends within its share of the budget has met every position the
// deal can reach (lost). The first walk keeps the game's own order; the shares grow twice at each
// walk, and the last walk takes what is left, so that the budget can still prove a deal lost.
//
// J gives, beside what `chercher` wants, a member `std::uint64_t ordre` (0: its own order; any
// other value: a shuffle of it, with `melanger_coups`).
#pragma once

#include <algorithm>
#include <chrono>

#include "solveur/recherche.h"

// Shuffles v[debut, end) by the walk's `ordre` (a running draw, so the walk stays the same from
// run to run).
template <class Coup>
void melanger_coups(std::vector<Coup>& v, std::size_t debut, std::uint64_t& ordre)
{
    for (std::size_t i = v.size(); i > debut + 1; --i) {
        ordre = melanger(ordre + 0x9e3779b97f4a7c15ull);
        std::swap(v[i - 1], v[debut + ordre % (i - debut)]);
    }
}

template <class J>
Resultat chercher_en_relances(J jeu, const Budget& budget, int premieres_parts = 32)
{
    const auto debut = std::chrono::steady_clock::now();
    auto ecoule = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count(); };
    Resultat meilleur;
    std::uint64_t etats = 0;
    std::uint64_t part = std::max<std::uint64_t>(budget.etats / static_cast<std::uint64_t>(premieres_parts), 1);
    for (std::uint64_t tour = 0;; ++tour) {
        const std::uint64_t reste = budget.etats > etats ? budget.etats - etats : 0;
        const double reste_s = budget.secondes - ecoule();
        if (reste == 0 || reste_s <= 0) break;
        const bool derniere = part * 2 > reste;
        const std::uint64_t ici = derniere ? reste : part;
        jeu.ordre = tour == 0 ? 0 : melanger(tour);
        Resultat r = chercher(jeu, Budget{ici, derniere ? reste_s : reste_s * static_cast<double>(ici) / static_cast<double>(reste)});
        etats += r.etats;
        if (r.issue != Issue::inconnue || tour == 0 || r.meilleur > meilleur.meilleur) {
            const bool fini = r.issue != Issue::inconnue;
            meilleur = std::move(r);
            if (fini) break;
        }
        if (derniere) break;
        part *= 2;
    }
    meilleur.etats = etats;
    return meilleur;
}
