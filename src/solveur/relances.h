// SPDX-License-Identifier: GPL-3.0-or-later
// Several walks of one deal, each with its own order of moves. A depth-first walk that takes a
// wrong turn early can spend its whole budget in a dead part of the positions before it comes back
// to that turn, while many short walks in other orders often find a win at once. Each walk is exact
// all the same: one that wins has its line of play, one that ends within its share of the budget
// has met every position the deal can reach (lost).
//
// The walks: one in the game's own order, taken up again and again; between its steps, walks in
// shuffled orders, each new and short, their sizes following Luby's sequence (1 1 2 1 1 2 4 1 1 2 …)
// times `unite` positions. The walk in the game's own order has a first step of `premiere` times
// 4 000 000 positions, then, after each shuffled walk of n positions, a step of n (1 - relances) /
// relances positions (none when `relances` is 1), `relances_ensuite` taking the place of
// `relances` once `seuil` positions are met: it alone can still prove a deal lost however large it
// grows, while the shuffled walks find the wins an early wrong turn hides from it.
//
// The whole schedule is a function of the positions met so far, never of the budget: a budget of
// positions or of time only cuts it short, so a larger budget walks the same walks, in the same
// steps, and more, and every answer found under one budget is found under any larger one.
//
// J gives, beside what `chercher` wants, a member `mutable std::uint64_t ordre` (0: its own order;
// any other value: a shuffle of it, with `melanger_coups`).
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>

#include "solveur/recherche.h"

struct Relances {
    double premiere;        // the first step, as a share of 4 000 000 positions
    std::uint64_t unite;    // positions
    double relances;        // the shuffled walks' share of the positions met after the first step
    // Once `seuil` positions are met in all, the shuffled walks' share becomes `relances_ensuite`
    // (by default it stays what it was): in some games they win early or not at all.
    std::uint64_t seuil = ~0ull;
    double relances_ensuite = 0;
    bool partage = false;   // the walks share the positions they prove lost (`Marche::partager`)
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

// Stirs v[debut, end) by the walk's `ordre`: each move keeps its place give or take a few (its
// rank plus a draw below `portee`), so that the shuffled walk still tries the moves the game's own
// order puts first before the ones it puts last.
template <class Coup>
void remuer_coups(std::vector<Coup>& v, std::size_t debut, std::uint64_t& ordre, std::uint64_t portee)
{
    const std::size_t n = v.size() - debut;
    if (n < 2) return;
    std::array<std::pair<std::uint64_t, Coup>, 128> cles;
    if (n > cles.size()) {
        melanger_coups(v, debut, ordre);
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        ordre = melanger(ordre + 0x9e3779b97f4a7c15ull);
        cles[i] = {(i << 8) + ordre % (portee << 8), v[debut + i]};
    }
    std::sort(cles.begin(), cles.begin() + static_cast<std::ptrdiff_t>(n),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < n; ++i) v[debut + i] = cles[i].second;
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

// Other searches of the deal beside the walks (by default none): `aussi(etats, reste, echeance, r)`
// is called after the first step and after each further step of the walk in the game's own order,
// with the positions met so far and those left; it may walk up to `reste` positions and gives back
// how many it met. When it decides the deal it says so in `r`: won, with the line of play, or
// lost (the answer is then the walks' best line, lost). Its steps must depend on the positions met
// alone, as the walks' do.
struct AucuneAutre {
    std::uint64_t operator()(std::uint64_t, std::uint64_t, Horloge::time_point, Resultat&) const { return 0; }
};

template <class J, class Aussi = AucuneAutre>
Resultat chercher_en_relances(J jeu, const Budget& budget, const Relances& plan, Aussi aussi = {})
{
    const Horloge::time_point echeance = echeance_dans(budget.secondes);
    jeu.ordre = 0;
    Marche<J> principale(jeu);
    Vus* perdues = plan.partage ? principale.partager() : nullptr;
    std::uint64_t etats = principale.etats();
    auto reste = [&] { return budget.etats > etats ? budget.etats - etats : 0; };
    auto fini = [&] { return reste() == 0 || Horloge::now() > echeance; };
    // A step of the walk in the game's own order; true when it decided the deal.
    auto avancer = [&](std::uint64_t n) {
        const std::uint64_t avant = principale.etats();
        const Issue i = principale.avancer(std::min(n, reste()), echeance);
        etats += principale.etats() - avant;
        return i != Issue::inconnue;
    };
    if (principale.issue() != Issue::inconnue || avancer(static_cast<std::uint64_t>(plan.premiere * 4'000'000))) {
        Resultat r = principale.resultat();
        r.etats = etats;
        return r;
    }
    Resultat meilleur;   // the best shuffled walk so far, when it beats the other
    Resultat autres;   // the other searches' answer, once they decide
    auto autre = [&] {   // true when the other searches decided the deal
        if (fini()) return false;
        etats += aussi(etats, reste(), echeance, autres);
        return autres.issue != Issue::inconnue;
    };
    bool decidee = autre();
    for (std::uint64_t i = 1; !decidee && !fini(); ++i) {
        const std::uint64_t n = plan.unite * luby(i);
        J melange = jeu;
        melange.ordre = melanger(i);
        Marche<J> m(melange);
        if (perdues) m.partager(perdues);
        m.avancer(std::min(n, reste()) - 1, echeance);
        etats += m.etats();
        if (m.issue() != Issue::inconnue) {
            Resultat r = m.resultat();
            r.etats = etats;
            return r;
        }
        if (m.meilleur() > std::max(meilleur.meilleur, principale.meilleur())) meilleur = m.resultat();
        const double part = etats < plan.seuil || plan.relances_ensuite <= 0 ? plan.relances : plan.relances_ensuite;
        if (part < 1 && !fini() && avancer(static_cast<std::uint64_t>(static_cast<double>(n) * (1 - part) / part)))
            break;
        decidee = autre();
    }
    if (autres.issue == Issue::gagnee) {
        autres.etats = etats;
        return autres;
    }
    Resultat r = principale.issue() != Issue::inconnue || principale.meilleur() >= meilleur.meilleur ? principale.resultat()
                                                                                                    : std::move(meilleur);
    if (decidee) r.issue = Issue::perdue;
    r.etats = etats;
    return r;
}
