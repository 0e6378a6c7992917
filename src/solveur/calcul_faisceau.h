// SPDX-License-Identifier: GPL-3.0-or-later
// Calcul's beam: level by level, each card turned, the positions the best-placed piles leave.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "solveur/calcul_regles.h"
#include "solveur/faisceau.h"
#include "solveur/recherche.h"

namespace calcul_solveur {

// A first look for a win, along the lines a good player would think of: level by level (each card
// turned, placed, and the moves up around it), only the `largeur` most promising positions kept, by
// their points and by how well their piles are ordered (a card over one wanted before it blocks
// it). It finds most wins fast but proves nothing: the exhaustive search comes after it.
struct Faisceau {
    using Etat = Calcul::Etat;
    using Coup = Calcul::Coup;
    using Noeud = NoeudFaisceau<Etat, Coup>;
    // A position met in a level: the beam's node it comes from, the step before it (-1: none, the
    // node's position turned), the move that led to it.
    struct Pas {
        Etat etat;
        int noeud, avant;
        Coup coup;
        bool joue = true;   // false: the node's own position, reached by no move (a table's first level)
    };
    struct Candidat {
        int note;
        std::uint32_t tirage;   // between equal notes: a draw from the position's key and the try (not the order met)
        int pas;
    };

    Calcul jeu;   // without the cut: only the positions it keeps are looked at for it
    Etat depart;  // where the lines start: the deal's position, or a table's
    std::uint64_t etats = 0;
    bool paires = false;      // which count of the cards badly placed (below)
    std::uint64_t sel = 0;    // of the draws between equal notes, one for each try
    int poids_points = 4;     // a point against so many of them

    Faisceau(const Calcul& c, const Etat& d) : jeu(c), depart(d)
    {
        jeu.coupe = false;
        jeu.ordonner = false;
    }

    // Its points, so many times, less the cards badly placed in its piles, counted one of two ways:
    // each card under one wanted later, in turns to come (`besoins`); or, `paires`, each pair of
    // cards of a pile the upper one wanted later than the lower one, in cards a foundation takes
    // first (`urgence`). Each wins deals the other misses.
    int note(const Etat& e) const
    {
        int mal_placees = 0;
        if (paires) {
            std::array<std::int8_t, 13> besoin;   // `urgence`, 0 to 13
            besoin.fill(13);
            for (int f = 0; f < 4; ++f) {
                const std::array<std::int8_t, 13>& d = delais[f][e.fondations[f]];
                for (int r = 0; r < 13; ++r) besoin[r] = std::min(besoin[r], d[r]);
            }
            for (int k = 0; k < 4; ++k) {
                // From the bottom up, the cards under this one counted by how soon each is
                // wanted, four bits a count (twelve at most): those under it wanted sooner.
                std::uint64_t dessous = 0;
                for (int d = e.n[k] - 1; d >= 0; --d) {
                    const int b = besoin[Calcul::rang_tas(e, k, d)];
                    const std::uint64_t plus_tot = dessous & ((std::uint64_t(1) << (4 * b)) - 1);
                    mal_placees += static_cast<int>(plus_tot * 0x1111111111111111ull >> 60);
                    dessous += std::uint64_t(1) << (4 * b);
                }
            }
        } else {
            const std::array<int, 13> besoin = jeu.besoins(e);
            for (int k = 0; k < 4; ++k) {
                int plus_tard = -1;   // the latest wanted of the cards over this one
                for (int d = 0; d < e.n[k]; ++d) {
                    const int b = besoin[Calcul::rang_tas(e, k, d)];
                    mal_placees += plus_tard > b;
                    plus_tard = std::max(plus_tard, b);
                }
            }
        }
        const int points = e.fondations[0] + e.fondations[1] + e.fondations[2] + e.fondations[3];
        return poids_points * points - mal_placees;
    }

    // Every position the next card turned can leave, once placed, with the moves up around it, each
    // by its shortest way, into `pas`; false when the budget ran out. From a position whose turned
    // card waits, or whose stock is used up (only a table's can be so), the card is not turned:
    // what it leaves is looked at from the position itself.
    bool suivants(const std::vector<Noeud>& noeuds, int parent, std::vector<Pas>& pas, std::vector<Candidat>& candidats,
                  ClesDuNiveau& vus, std::uint64_t etats_max)
    {
        const Coup tourner{Calcul::Genre::tourner};
        const std::size_t premier = pas.size();
        const Etat& e0 = noeuds[parent].etat;
        if (e0.attente || e0.pioche >= 48)
            pas.push_back({e0, parent, -1, tourner, false});
        else
            pas.push_back({jeu.jouer(e0, tourner), parent, -1, tourner});
        for (std::size_t i = premier; i < pas.size(); ++i) {
            coups_.clear();
            jeu.coups(pas[i].etat, coups_);
            for (const Coup& c : coups_) {
                if (c.genre == Calcul::Genre::tourner) continue;
                Etat e = jeu.jouer(pas[i].etat, c);
                const Cle cle = jeu.cle(e);
                if (!vus.inserer(cle)) continue;
                if (++etats >= etats_max) return false;
                if (!e.attente) candidats.push_back({note(e), static_cast<std::uint32_t>(melanger(cle.b + sel)), static_cast<int>(pas.size())});
                pas.push_back({e, parent, static_cast<int>(i), c});
            }
        }
        return true;
    }

    // A candidate's place in the beam's order, the best lowest: its note (above -2048, below 2048)
    // highest, then 20 bits of its draw, then its step.
    static std::uint64_t rang(const Candidat& c)
    {
        return static_cast<std::uint64_t>(2047 - std::max(-2047, std::min(c.note, 2047))) << 52 |
               static_cast<std::uint64_t>(c.tirage & 0xfffff) << 32 | static_cast<std::uint32_t>(c.pas);
    }

    // The best line met with this width (a win when its points are 52), within the budget.
    std::vector<Coup> chercher(int largeur, std::uint64_t etats_max, double secondes, int& meilleur)
    {
        const auto debut = std::chrono::steady_clock::now();
        std::vector<Noeud> noeuds{{depart, -1, {}}};
        std::vector<int> niveau{0};
        std::vector<Pas> pas;
        std::vector<Candidat> candidats;
        ClesDuNiveau vus;
        int meilleur_noeud = 0;
        meilleur = jeu.points(depart);
        // A level for each card left to turn, and one first for the turned card waiting or the
        // moves up of a used-up stock; the nodes of a level all have as many cards turned.
        const bool sur_place = depart.attente || depart.pioche >= 48;
        const int tours = 48 - depart.pioche + (sur_place ? 1 : 0);
        for (int tour = 0; tour < tours && !niveau.empty() && meilleur < 52; ++tour) {
            pas.clear();
            candidats.clear();
            vus.vider();
            bool epuise = false;
            for (int i : niveau) {
                epuise = !suivants(noeuds, i, pas, candidats, vus, etats_max) ||
                         std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count() > secondes;
                if (epuise) break;
            }
            if (epuise) break;
            // The best first, by note then by draw, less those with cards that can never
            // go up: sorted by pieces, as few are looked at beyond the width.
            std::vector<std::uint64_t> rangs(candidats.size());
            for (std::size_t i = 0; i < candidats.size(); ++i) rangs[i] = rang(candidats[i]);
            niveau.clear();
            const std::size_t garder = static_cast<std::size_t>(largeur);
            for (std::size_t i = 0, trie = 0; i < rangs.size() && niveau.size() < garder; ++i) {
                if (i == trie) {
                    trie = std::min(rangs.size(), i + garder - niveau.size() + 16);
                    const auto a = rangs.begin() + static_cast<std::ptrdiff_t>(i), b = rangs.begin() + static_cast<std::ptrdiff_t>(trie);
                    if (b != rangs.end()) std::nth_element(a, b, rangs.end());
                    std::sort(a, b);
                }
                const int j0 = static_cast<int>(rangs[i] & 0xffffffffu);
                const Pas& dernier = pas[static_cast<std::size_t>(j0)];
                if (jeu.impasse(dernier.etat)) continue;
                Noeud n{dernier.etat, dernier.noeud, {}};
                for (int j = j0; j >= 0; j = pas[static_cast<std::size_t>(j)].avant)
                    if (pas[static_cast<std::size_t>(j)].joue) n.coups.push_back(pas[static_cast<std::size_t>(j)].coup);
                std::reverse(n.coups.begin(), n.coups.end());
                noeuds.push_back(std::move(n));
                niveau.push_back(static_cast<int>(noeuds.size()) - 1);
                const int p = jeu.points(noeuds.back().etat);
                if (p > meilleur) {
                    meilleur = p;
                    meilleur_noeud = static_cast<int>(noeuds.size()) - 1;
                }
            }
        }
        return ligne_faisceau(noeuds, meilleur_noeud);
    }

    // Try k of the beam, within `etats_max` positions met by the beam in all: each width tried three
    // ways, the width doubled every three tries (250, 500, 1000 …); its best line, with its points.
    // The ways: by the first count, then by pairs with the points weighed four times, then only
    // twice (a line that keeps its piles in order at the cost of a few points now wins many deals
    // the others miss, and the other way round).
    static constexpr int essais = 3 * 17;
    std::vector<Coup> essai(int k, std::uint64_t etats_max, double secondes, int& points)
    {
        regler(k);
        return chercher(250 << (k / 3), etats_max, secondes, points);
    }
    void regler(int k)   // the k-th way (the draws of each k their own)
    {
        static constexpr std::pair<bool, int> plan[] = {{false, 4}, {true, 4}, {true, 2}};
        paires = plan[k % 3].first;
        poids_points = plan[k % 3].second;
        sel = static_cast<std::uint64_t>(k);
    }

private:
    std::vector<Coup> coups_;   // `suivants`' moves of a position, kept from one to the next
};

}  // namespace calcul_solveur
