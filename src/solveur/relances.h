// SPDX-License-Identifier: GPL-3.0-or-later
// Several walks of one deal, each with its own order of moves. A depth-first walk that takes a
// wrong turn early can spend its whole budget in a dead part of the positions before it comes back
// to that turn, while many short walks in other orders often find a win at once. Each walk is exact
// all the same: one that wins has its line of play, one that ends within its share of the budget
// has met every position the deal can reach (lost).
//
// The walks: first one in the game's own order with a share `premiere` of the budget; then walks in
// shuffled orders whose shares follow Luby's sequence (1 1 2 1 1 2 4 1 1 2 …) times `unite`
// positions, until they have spent a share `relances` of the budget; then, with what is left, a
// last walk in the game's own order, which can still prove a deal lost.
//
// J gives, beside what `chercher` wants, a member `mutable std::uint64_t ordre` (0: its own order;
// any other value: a shuffle of it, with `melanger_coups`).
#pragma once

#include <algorithm>
#include <chrono>

#include "solveur/recherche.h"

struct Relances {
    double premiere;        // of the budget, for the first walk
    std::uint64_t unite;    // positions
    double relances;        // of the budget, for the shuffled walks
};

// Shuffles v[debut, end) by the walk's `ordre`, a running draw (the walk is the same at every run).
template <class Coup>
void melanger_coups(std::vector<Coup>& v, std::size_t debut, std::uint64_t& ordre)
{
    for (std::size_t i = v.size(); i > debut + 1; --i) {
        ordre = melanger(ordre + 0x9e3779b97f4a7c15ull);
        std::swap(v[i - 1], v[debut + ordre % (i - debut)]);
    }
}

// Luby's sequence, i from 1: 1 1 2 1 1 2 4 1 1 2 1 1 2 4 8 …
inline std::uint64_t luby(std::uint64_t i)
{
    for (;;) {
        int k = 1;
        while ((1ull << k) - 1 < i) ++k;
        if (i == (1ull << k) - 1) return 1ull << (k - 1);
        i -= (1ull << (k - 1)) - 1;
    }
}

template <class J>
Resultat chercher_en_relances(J jeu, const Budget& budget, const Relances& plan)
{
    const auto debut = std::chrono::steady_clock::now();
    auto ecoule = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count(); };
    const auto part = [&](double f) { return static_cast<std::uint64_t>(f * static_cast<double>(budget.etats)); };
    Resultat meilleur;
    std::uint64_t etats = 0;
    // One walk; true when it decided the deal.
    auto marcher = [&](std::uint64_t ordre, std::uint64_t etats_ici, double secondes) {
        jeu.ordre = ordre;
        Resultat r = chercher(jeu, Budget{std::max<std::uint64_t>(etats_ici, 1), secondes});
        etats += r.etats;
        const bool decide = r.issue != Issue::inconnue;
        if (decide || r.meilleur > meilleur.meilleur || meilleur.gain.empty()) meilleur = std::move(r);
        return decide;
    };
    auto reste = [&] { return budget.etats > etats ? budget.etats - etats : 0; };
    auto temps_pour = [&](std::uint64_t n) {
        const double t = budget.secondes - ecoule();
        return reste() ? t * static_cast<double>(std::min(n, reste())) / static_cast<double>(reste()) : t;
    };

    bool decide = plan.premiere > 0 && marcher(0, std::min(part(plan.premiere), reste()), temps_pour(part(plan.premiere)));
    const std::uint64_t fin_relances = etats + part(plan.relances);
    for (std::uint64_t i = 1; !decide && etats < fin_relances && reste() && ecoule() < budget.secondes; ++i) {
        const std::uint64_t n = std::min({plan.unite * luby(i), fin_relances - etats, reste()});
        decide = marcher(melanger(i), n, temps_pour(n));
    }
    if (!decide && reste() && ecoule() < budget.secondes) marcher(0, reste(), budget.secondes - ecoule());
    meilleur.etats = etats;
    return meilleur;
}
