// SPDX-License-Identifier: GPL-3.0-or-later
// Quatre coins' search: its walks and a beam over the whole deal, taking turns; the game itself,
// its moves and its cuts, are in quatre_coins_regles.h.
#include <algorithm>
#include <cstdio>

#include "core/cartes.h"
#include "solveur/faisceau.h"
#include "solveur/position.h"
#include "solveur/quatre_coins_emboite.h"
#include "solveur/quatre_coins_regles.h"
#include "solveur/relances.h"
#include "solveur/solveur.h"

namespace {

using namespace quatre_coins_solveur;

// A beam over the whole deal, one stock card at a time: from each position kept, the next card
// turned, then every position reachable without turning again (each by its shortest way); of the
// positions reached that may turn the next card, the best `largeur` are kept (`note`). It finds
// many wins fast but proves nothing.
struct FaisceauCoins {
    using Etat = QuatreCoins::Etat;
    using Coup = CoupCoins;
    using Noeud = NoeudFaisceau<Etat, Coup>;
    struct Pas {
        Etat etat;
        int avant;   // the step before in the level's steps, -1 for the kept position `racine`
        int racine;
        Coup coup;
        bool joue;   // the move `coup` led here (the deal's first position has none)
    };

    const QuatreCoins& jeu;
    Etat depart;   // the first level's position: the deal's, or a table's
    std::uint64_t etats = 0;
    int poids_points = 4;   // a point against one card lying over a card wanted before it
    int par_racine = 200;   // positions met from each kept position, at most, in a level
    ClesDuNiveau vus;

    FaisceauCoins(const QuatreCoins& j, const Etat& d) : jeu(j), depart(d) {}

    int note(const Etat& e) const { return jeu.note(e, poids_points); }

    static bool tourne(const std::vector<Coup>& v)
    {
        for (const Coup& c : v)
            if (c.genre == Genre::tourner) return true;
        return false;
    }

    // The best line met with this width (a win when its points are 52), within the budget.
    std::vector<Coup> chercher(int largeur, std::uint64_t etats_max, Horloge::time_point echeance, int& meilleur)
    {
        std::vector<Noeud> noeuds{{depart, -1, {}}};
        std::vector<int> niveau{0};
        int meilleur_noeud = 0;
        meilleur = jeu.points(noeuds[0].etat);
        std::vector<Pas> file;
        std::vector<std::pair<int, int>> candidats;   // note, step (the earlier of two alike: fewer moves)
        std::vector<int> compte;   // positions met from each kept one in this level (kept one after the other)
        std::vector<Coup> v;
        auto ligne = [&](int pas) {
            std::vector<Coup> l;
            for (; pas >= 0; pas = file[pas].avant)
                if (file[pas].joue) l.insert(l.begin(), file[pas].coup);
            return l;
        };
        for (int tour = 0; !niveau.empty(); ++tour) {
            vus.vider();
            file.clear();
            candidats.clear();
            compte.assign(niveau.size(), 0);
            const int premier = niveau.front();
            for (int racine : niveau) {
                const Etat& e = noeuds[racine].etat;
                if (tour == 0)
                    file.push_back({e, -1, racine, Coup{}, false});
                else
                    file.push_back({jeu.jouer(e, Coup{Genre::tourner}), -1, racine, Coup{Genre::tourner}, true});
            }
            for (std::size_t i = 0; i < file.size(); ++i) {
                v.clear();
                jeu.coups(file[i].etat, v);
                if (tourne(v)) candidats.push_back({note(file[i].etat), static_cast<int>(i)});
                int& venus = compte[static_cast<std::size_t>(file[i].racine - premier)];
                for (const Coup& c : v) {
                    if (c.genre == Genre::tourner || venus >= par_racine) continue;
                    Etat e = jeu.jouer(file[i].etat, c);
                    if (!vus.inserer(jeu.cle(e))) continue;
                    if (++etats >= etats_max || ((etats & 1023) == 0 && Horloge::now() > echeance)) niveau.clear();
                    ++venus;
                    file.push_back({e, static_cast<int>(i), file[i].racine, c, true});
                    if (jeu.gagne(e)) {
                        meilleur = 52;
                        return ligne_faisceau(noeuds, file.back().racine, ligne(static_cast<int>(file.size()) - 1));
                    }
                    if (niveau.empty()) break;
                }
                if (niveau.empty()) break;
            }
            if (niveau.empty()) break;
            const std::size_t garder = std::min(candidats.size(), static_cast<std::size_t>(largeur));
            std::partial_sort(candidats.begin(), candidats.begin() + static_cast<std::ptrdiff_t>(garder), candidats.end(),
                              [](const auto& x, const auto& y) { return x.first > y.first || (x.first == y.first && x.second < y.second); });
            niveau.clear();
            for (std::size_t k = 0; k < garder; ++k) {
                const Pas& p = file[candidats[k].second];
                noeuds.push_back({p.etat, p.racine, ligne(candidats[k].second)});
                const int n = static_cast<int>(noeuds.size()) - 1;
                niveau.push_back(n);
                if (jeu.points(p.etat) > meilleur) {
                    meilleur = jeu.points(p.etat);
                    meilleur_noeud = n;
                }
            }
        }
        return ligne_faisceau(noeuds, meilleur_noeud);
    }
};

// The walk in the order above on its first 40 000 positions; then, in turn, a beam (widths 20, 40,
// 80 …, each tried twice: points weighed four times, then twice, the cards badly placed) and short
// walks in shuffled orders, their sizes 600 positions times Luby's sequence, a beam begun whenever
// the beams have met no more positions than the walks and fewer than 300 000 (the beam wins early
// or not at all; the walks win on later). Every share is counted in positions: a larger budget
// walks the same steps, and further.
template <class J>
Resultat chercher_coins(const J& coins, const Budget& budget)
{
    constexpr std::uint64_t part_faisceau = 300'000;
    const Horloge::time_point echeance = echeance_dans(budget.secondes);
    Marche<J> principale(coins);
    std::uint64_t etats = principale.etats();
    auto reste = [&] { return budget.etats > etats ? budget.etats - etats : 0; };
    auto fini = [&] { return reste() == 0 || Horloge::now() > echeance; };
    if (principale.issue() == Issue::inconnue) principale.avancer(std::min<std::uint64_t>(40'000, reste()), echeance);
    etats = principale.etats();
    if (principale.issue() != Issue::inconnue) return principale.resultat();

    FaisceauCoins f{coins, coins.depart()};
    int points_faisceau = 0;
    std::vector<CoupCoins> meilleure_ligne;
    Resultat meilleur = principale.resultat();
    std::uint64_t marches = 0;   // positions met by the shuffled walks
    EmboiteeCoins emboitee(coins, coins.depart());
    constexpr std::uint64_t part_emboitee = 7;
    for (std::uint64_t i = 1, essai = 0; !fini(); ) {
        if (emboitee.etats() <= part_emboitee * (f.etats + marches)) {
            const std::uint64_t avant = emboitee.etats();
            const bool gagne = emboitee.avancer(10'000, emboitee.etats() + reste(), echeance);
            etats += emboitee.etats() - avant;
            if (gagne) break;
            continue;
        }
        if (f.etats <= marches && f.etats < part_faisceau) {
            f.poids_points = essai % 2 ? 2 : 4;
            const std::uint64_t avant = f.etats;
            int points = 0;
            std::vector<CoupCoins> ligne = f.chercher(20 << (essai++ / 2), f.etats + reste(), echeance, points);
            etats += f.etats - avant;
            if (points > points_faisceau) {
                points_faisceau = points;
                meilleure_ligne = std::move(ligne);
            }
            if (points_faisceau == 52) break;
            continue;
        }
        J melange = coins;
        melange.ordre = melanger(i);
        Marche<J> m(melange);
        m.avancer(std::min(600 * luby(i++), reste()) - 1, echeance);
        etats += m.etats();
        marches += m.etats();
        if (m.issue() != Issue::inconnue) {
            meilleur = m.resultat();
            break;
        }
        if (m.meilleur() > meilleur.meilleur) meilleur = m.resultat();
    }
    garder_ligne_faisceau(meilleur, coins, points_faisceau, meilleure_ligne);
    garder_ligne_faisceau(meilleur, coins, emboitee.meilleur(), emboitee.gagne() ? emboitee.gain() : emboitee.meilleure());
    meilleur.etats = etats;
    return meilleur;
}

}  // namespace

Resultat resoudre_quatre_coins(const Jeu52& jeu, const Budget& budget)
{
    return chercher_coins(QuatreCoins{jeu}, budget);
}

// The table of a Quatre coins in play: the cross piles are `tas` 0-4, bottom first; a corner's top
// is in `rangement` (52: empty), its height following from the base rank; the waste lies in
// `retournees`; `pioche` is the next stock card to turn, the last one turned while the stock's
// back shows no more; the turned card waits in `memo_coup[10]` (52: none).
std::function<Resultat()> recherche_quatre_coins_depuis(const VueTable& t, const Budget& b)
{
    const int base = rang_carte(t.jeu[0]);
    std::array<int, 52> position{};
    for (int p = 0; p < 52; ++p) position[t.jeu[p]] = p;
    QuatreCoins::Etat e;
    e.dessous.fill(-1);
    for (int j = 0; j < piles; ++j) {
        const int n = std::min(t.tas[j][52], 52);
        e.nombre[j] = static_cast<std::int8_t>(n);
        e.sommet[j] = static_cast<std::int8_t>(n > 0 ? t.tas[j][n - 1] : -1);
        for (int i = 0; i < n; ++i) {
            const int c = t.tas[j][i];
            e.dessous[c] = static_cast<std::int8_t>(i > 0 ? t.tas[j][i - 1] : -1);
            e.croix ^= liens(c, e.dessous[c]);
        }
    }
    for (int top : t.rangement)
        if (top >= 0 && top < 52)
            e.hauteur[couleur_carte(top)] = static_cast<std::int8_t>((rang_carte(top) - base + 13) % 13 + 1);
    for (int i = 0; i < t.nb_retournees && i < 52; ++i) e.talon |= 1ull << (position[t.retournees[i]] - debut_pioche);
    e.pioche = static_cast<std::int8_t>(t.dos[0].visible ? t.pioche : taille_pioche);
    e.retournee = t.memo_coup[10] != 52;
    // The deal's own search from there, its beam too: straight after the deal it walks the very
    // positions the deal's does.
    return [jeu = t.jeu, e, b] { return chercher_coins(DepuisPosition<QuatreCoins>{QuatreCoins{jeu}, e}, b); };
}
