// SPDX-License-Identifier: GPL-3.0-or-later
// Solitaire's search: the rules and cuts are in solitaire_regles.h, the nested search for wins in
// solitaire_emboite.h; here the line of play as the player makes it, and how the searches take turns.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/cartes.h"
#include "games/commun/descend_alterne.h"
#include "solveur/position.h"
#include "solveur/relances.h"
#include "solveur/solitaire_emboite.h"
#include "solveur/solitaire_regles.h"
#include "solveur/solveur.h"

using solitaire_solveur::Solitaire;
using solitaire_solveur::debut_pile;

namespace {

int pile_de_position(int i)
{
    int k = 0;
    while (debut_pile(k + 1) <= i) ++k;
    return k;
}

// The replay's table, 575 x 440 with 71 x 96 cards: the centres of the empty slots.
constexpr double W = 71, H = 96, T0 = 440.0 / 100;
std::string presser_case(double gauche, double haut)
{
    char l[64];
    std::snprintf(l, sizeof l, "press left table %.2f %.2f", gauche + W / 2, haut + H / 2);
    return l;
}
std::string case_pioche() { return presser_case(W / 10, T0); }
std::string case_fondation(int f) { return presser_case(W / 10 + 11 * W / 10 + 22 * W / 10 + f * 11 * W / 10, T0); }
std::string case_pile(int q) { return presser_case(W / 10 + q * 11 * W / 10, T0 + 11 * H / 10); }
std::string presser(int carte) { return "press left carte " + std::to_string(carte); }

}  // namespace

bool Solitaire::coup_vu(const Etat& e, int& memo) const
{
    auto decouvrirait = [&](int c) {
        for (int i = 0; i < 28; ++i)
            if (jeu[i] == c) {
                const int k = pile_de_position(i);
                return i != debut_pile(k) && i - 1 < debut_pile(k) + e.piles[k].d;
            }
        return false;
    };
    for (int k = 0; k < 7; ++k)
        if (e.piles[k].n > 0 && monte(e, sommet(e.piles[k]))) return true;
    std::vector<int> a_venir;
    const int derniere = restants(e) - 1;
    for (int i = 2; i < derniere; i += 3) a_venir.push_back(jeu[28 + bit_talon(e, i)]);
    a_venir.push_back(jeu[28 + bit_talon(e, derniere)]);
    for (int c : a_venir)
        if (monte(e, c)) return true;
    const int vide = premiere_vide(e);
    for (int l = 0; l < 7; ++l) {
        if (e.piles[l].n == 0) continue;
        const int haut_l = sommet(e.piles[l]);
        if (est_roi(haut_l) && vide >= 0 && decouvrirait(haut_l)) return true;
        for (int m = 0; m < 7; ++m) {
            if (m == l || e.piles[m].n == 0) continue;
            const int haut_m = sommet(e.piles[m]);
            if (descend_alterne(haut_l, haut_m) && haut_m != memo) {
                memo = haut_m;
                return true;
            }
        }
    }
    for (int i = 0; i < 7; ++i) {
        if (e.piles[i].n < 2) continue;
        const int base = e.piles[i].cartes[0];
        if (est_roi(base) && vide >= 0 && decouvrirait(base)) return true;
        for (int j = 0; j < 7; ++j)
            if (j != i && e.piles[j].n > 0 && descend_alterne(sommet(e.piles[j]), base)) return true;
    }
    for (int c : a_venir) {
        if (est_roi(c) && vide >= 0) return true;
        for (int k = 0; k < 7; ++k)
            if (e.piles[k].n > 0 && descend_alterne(sommet(e.piles[k]), c)) return true;
    }
    return false;
}

std::vector<std::string> Solitaire::script(const std::vector<Coup>& ligne) const
{
    std::vector<std::string> s = debut_script(jeu, "solitaire");
    Etat e = depart();
    std::array<int, 4> place{-1, -1, -1, -1};   // each suit's foundation slot
    int memo = 52;
    auto vers_fondation = [&](int c) {
        const int suit = couleur_carte(c);
        if (rang_carte(c) > 0) {
            s.push_back(presser(c - 1));
            return;
        }
        int f = 0;
        while (f < 4 && std::find(place.begin(), place.end(), f) != place.end()) ++f;
        place[suit] = f;
        s.push_back(case_fondation(f));
    };
    // The stock turned three at a time, and the waste put back when the stock is empty, until p
    // cards lie on the waste.
    auto tourner = [&](int p) {
        const int n = restants(e);
        const bool ce_tour = p == n || (p >= e.w && (p - e.w) % 3 == 0);
        if (!ce_tour) {
            for (; e.w < n; e.w = static_cast<std::int8_t>(std::min(e.w + 3, n))) s.push_back("press left dos 0");
            e.w = 0;
            if (!coup_vu(e, memo)) s.push_back("answer non");
            s.push_back(case_pioche());
        }
        for (; e.w < p; e.w = static_cast<std::int8_t>(std::min(e.w + 3, n))) s.push_back("press left dos 0");
    };
    auto vers_pile = [&](int q) {
        const Pile& p = e.piles[q];
        s.push_back(p.n > 0 ? presser(sommet(p)) : case_pile(q));
    };
    for (const Coup& c : ligne) {
        switch (c.genre) {
        case Genre::talon_fondation:
        case Genre::talon_pile: {
            tourner(c.de);
            const int x = carte_talon(e, c.de - 1);
            s.push_back(presser(x));
            if (c.genre == Genre::talon_fondation)
                vers_fondation(x);
            else
                vers_pile(c.vers);
            break;
        }
        case Genre::sommet_fondation:
            s.push_back(presser(sommet(e.piles[c.de])));
            vers_fondation(sommet(e.piles[c.de]));
            break;
        case Genre::sommet_pile:
        case Genre::suite_pile:
            s.push_back(presser(sommet(e.piles[c.de])));
            vers_pile(c.vers);
            break;
        case Genre::fondation_pile:
            s.push_back(presser(c.de * 13 + e.fondations[c.de] - 1));
            vers_pile(c.vers);
            if (e.fondations[c.de] == 1) place[c.de] = -1;
            break;
        }
        e = jouer(e, c);
    }
    return s;
}


// The relaxed game's walk, beside the others: when it ends with no win the deal is lost. Every
// line of play of the game is one of the relaxed game (where every stock card not played yet can
// be played at any time). Once it meets a win, which may not be one of the game, it is not taken
// up again: its end would prove nothing.
struct CoteRelache {
    Marche<Solitaire>& marche;
    // After each step of the others, it walks on until it has met a fourth of the positions they
    // met past the first step of the walk in its own order: as many as each later step of that.
    std::uint64_t premiere;
    std::uint64_t operator()(std::uint64_t etats, std::uint64_t reste, Horloge::time_point echeance, Resultat& r)
    {
        const std::uint64_t autres = etats - marche.etats();
        const std::uint64_t but = autres > premiere ? (autres - premiere) / 4 : 0;
        if (marche.issue() == Issue::gagnee || but <= marche.etats()) return 0;
        const std::uint64_t avant = marche.etats();
        if (marche.avancer(std::min(but - avant, reste), echeance) == Issue::perdue) r.issue = Issue::perdue;
        return marche.etats() - avant;
    }
};

// The nested search's share: after each turn of the others it catches up with half as many positions
// as they met in all.
constexpr double part_emboitee = 0.5;

// A short first step of the walk in the order above, then short walks in shuffled orders (the
// moves after those up) taking turns with further steps of it, a third as long as each: a walk in
// one order can spend millions of positions behind an early wrong turn that another order never
// takes, while the walk in the order above, taken up again and again, proves the lost deals. The
// relaxed game's walk is taken up after each later step of it, for as many positions; the nested
// search for wins (`EmboiteSolitaire`, level 2) after those, for half as many as all the others.
Resultat resoudre_solitaire(const Jeu52& jeu, const Budget& budget)
{
    Solitaire relache{jeu};
    relache.relache = true;
    Marche<Solitaire> marche(relache);
    Relances plan{0.05, 150, 0.75};
    plan.partage = true;
    const CoteRelache cote{marche, static_cast<std::uint64_t>(plan.premiere * 4'000'000)};
    const Solitaire exact{jeu};
    EmboiteSolitaire<Solitaire> emboite(exact, exact.depart());
    return chercher_en_relances(exact, budget, plan, AvecEmboite<Solitaire, CoteRelache>{cote, emboite, exact, part_emboitee});
}

// The table of a Solitaire in play: pile k's face-up run is `tas` k, base first, over as many
// face-down cards as its backs still shown (dos k(k-1)/2 + 1 onwards); a foundation's top is in
// `rangement` (52: empty); the stock cards neither up nor on a pile are the stock and the waste,
// `nb_retournees` of them on the waste. The walks and the nested search start from there.
std::function<Resultat()> recherche_solitaire_depuis(const VueTable& t, const Budget& b)
{
    Solitaire::Etat e;
    std::array<bool, 52> sur_pile{};
    for (int k = 0; k < 7; ++k) {
        Solitaire::Pile& p = e.piles[k];
        for (int m = 0; m < k; ++m)
            if (t.dos[k * (k - 1) / 2 + 1 + m].visible) ++p.d;
        p.n = static_cast<std::int8_t>(std::min(t.tas[k][52], 13));
        for (int i = 0; i < p.n; ++i) {
            p.cartes[i] = static_cast<std::int8_t>(t.tas[k][i]);
            sur_pile[t.tas[k][i]] = true;
        }
        Solitaire::coder(p, k);
    }
    for (int f = 0; f < 4; ++f)
        if (t.rangement[f] >= 0 && t.rangement[f] < 52)
            e.fondations[couleur_carte(t.rangement[f])] = static_cast<std::int8_t>(rang_carte(t.rangement[f]) + 1);
    for (int i = 0; i < 24; ++i) {
        const int c = t.jeu[28 + i];
        if (!sur_pile[c] && rang_carte(c) >= e.fondations[couleur_carte(c)]) e.talon |= 1u << i;
    }
    e.w = static_cast<std::int8_t>(t.nb_retournees);
    const Jeu52 jeu = t.jeu;
    return [jeu, e, b] {
        const DepuisPosition<Solitaire> depuis{Solitaire{jeu}, e};
        EmboiteSolitaire<DepuisPosition<Solitaire>> emboite(depuis, e);
        return chercher_en_relances(depuis, b, Relances{0.05, 150, 0.25},
                                    AvecEmboite<DepuisPosition<Solitaire>, AucuneAutre>{{}, emboite, depuis, part_emboitee});
    };
}
