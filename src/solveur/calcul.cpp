// SPDX-License-Identifier: GPL-3.0-or-later
// Calcul's search: a beam over the lines a good player would weigh, taking turns with short walks;
// the game itself, its moves and its cuts, are in calcul_regles.h.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "core/cartes.h"
#include "solveur/calcul_regles.h"
#include "solveur/faisceau.h"
#include "solveur/position.h"
#include "solveur/relances.h"
#include "solveur/solveur.h"

namespace {

using namespace calcul_solveur;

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
        std::vector<Coup> v;
        for (std::size_t i = premier; i < pas.size(); ++i) {
            v.clear();
            jeu.coups(pas[i].etat, v);
            for (const Coup& c : v) {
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
            // One word each: the note (above -2048, below 2048) highest, then 20 bits of the draw,
            // then the step.
            std::vector<std::uint64_t> rangs(candidats.size());
            for (std::size_t i = 0; i < candidats.size(); ++i)
                rangs[i] = static_cast<std::uint64_t>(2047 - std::max(-2047, std::min(candidats[i].note, 2047))) << 52 |
                           static_cast<std::uint64_t>(candidats[i].tirage & 0xfffff) << 32 |
                           static_cast<std::uint32_t>(candidats[i].pas);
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
        static constexpr std::pair<bool, int> plan[] = {{false, 4}, {true, 4}, {true, 2}};
        paires = plan[k % 3].first;
        poids_points = plan[k % 3].second;
        sel = static_cast<std::uint64_t>(k);
        return chercher(250 << (k / 3), etats_max, secondes, points);
    }
};

// Calcul from a table in play: the lines start from its position. The answer carries no line of
// play (it starts from the table, not from the deal); each line is played here through the rules
// instead, every move checked allowed where it is made: the script is empty for a line that plays
// to a win, one line saying what fails otherwise.
struct CalculDepuis : Calcul {
    Etat position;
    CalculDepuis(const Jeu52& j, const Etat& e) : Calcul(j), position(e) {}
    Etat depart() const { return position; }
    std::vector<std::string> script(const std::vector<Coup>& ligne) const
    {
        Etat e = position;
        for (std::size_t i = 0; i < ligne.size(); ++i) {
            if (!permis(e, ligne[i])) return {"coup " + std::to_string(i + 1) + " interdit"};
            e = jouer(e, ligne[i]);
        }
        if (!gagne(e)) return {"pas de victoire"};
        return {};
    }
};

// The beam's tries from J's start, on its first `part` positions, taking turns with short walks
// each in an order of its own (`Calcul::ordre`), their sizes 150 positions times Luby's sequence: a
// try is begun whenever the walks have met at least `part_marches` times the beam's positions, a
// walk otherwise (and once the beam's share is spent). Every turn follows from the positions met
// alone: a larger budget takes the same turns, and further. A start with cards that can never go
// up (a table's; the deal's has none in its piles) is given up at once by the walk in the game's
// own order.
template <class J>
Resultat faisceau_et_marches(const J& calcul, const Budget& budget, std::uint64_t part, double part_marches)
{
    if (calcul.impasse(calcul.depart())) return chercher(calcul, budget);
    const Horloge::time_point echeance = echeance_dans(budget.secondes);
    const auto debut = Horloge::now();
    Faisceau f{calcul, calcul.depart()};
    int meilleur = 0;   // the beam's best points, and their line
    std::vector<Calcul::Coup> meilleure;
    Resultat r;   // the best walk's
    std::uint64_t marches = 0;   // positions met by the walks
    auto reste = [&] { return budget.etats - std::min(budget.etats, f.etats + marches); };
    int essai = 0;
    for (std::uint64_t i = 1; reste() > 0 && meilleur < 52 && Horloge::now() <= echeance;) {
        if (essai < Faisceau::essais && f.etats < part &&
            static_cast<double>(marches) >= part_marches * static_cast<double>(f.etats)) {
            int points = 0;
            const double secondes = budget.secondes - std::chrono::duration<double>(Horloge::now() - debut).count();
            std::vector<Calcul::Coup> ligne = f.essai(essai++, std::min(part, f.etats + reste()), secondes, points);
            if (points > meilleur) {
                meilleur = points;
                meilleure = std::move(ligne);
            }
            continue;
        }
        J melange = calcul;
        melange.ordre = melanger(i);
        Marche<J> m(melange);
        m.avancer(std::min(150 * luby(i++), reste()) - 1, echeance);
        marches += m.etats();
        if (m.issue() != Issue::inconnue || m.meilleur() > r.meilleur) r = m.resultat();
        if (m.issue() != Issue::inconnue) break;
    }
    r.etats = f.etats + marches;
    garder_ligne_faisceau(r, calcul, meilleur, meilleure);
    return r;
}

// The walks' share against the beam's: half as many positions as it meets.
constexpr double part_marches = 0.5;

}  // namespace

Resultat resoudre_calcul(const Jeu52& jeu, const Budget& budget)
{
    // The beam's tries, on its first 2 000 000 positions (half the default budget), each width
    // tried three ways (`Faisceau::essai`), taking turns with short walks each in an order of its
    // own (the order of `coups` with one move in four swapped with the next: near the good
    // player's order, which a full shuffle loses), which meet half as many positions as the beam
    // and then all the rest: many deals the beam needs wide tries for, one of them wins at once.
    // Every share is counted in positions: a larger budget only goes further.
    return faisceau_et_marches(Calcul{jeu}, budget, 2'000'000, part_marches);
}

// The table of a Calcul in play: a foundation's count follows from the rank of its top
// (`rangement`); the waiting piles are `tas` 0-3, bottom first; `pioche` is the next stock card to
// turn, the last one turned while the stock's back shows no more; the turned card waits in
// `memo_coup[10]` (52: none).
std::function<Resultat()> recherche_calcul_depuis(const VueTable& t, const Budget& b)
{
    Calcul::Etat e;
    for (int f = 0; f < 4; ++f)
        for (int m = 0; m < 13; ++m)
            if ((f + m * (f + 1)) % 13 == rang_carte(t.rangement[f])) e.fondations[f] = static_cast<std::int8_t>(m);
    for (int k = 0; k < 4; ++k) {
        e.n[k] = static_cast<std::int8_t>(std::min(t.tas[k][52], places_tas));
        for (int i = 0; i < e.n[k]; ++i) e.tas[k] = e.tas[k] << 4 | static_cast<std::uint64_t>(rang_carte(t.tas[k][i]));
    }
    e.pioche = static_cast<std::int8_t>(t.dos[0].visible ? t.pioche : 48);
    e.attente = t.memo_coup[10] != 52;
    // The deal's own search from there: straight after the deal it walks the very positions the
    // deal's does. A win whose line the rules do not play from the table is not one.
    return [jeu = t.jeu, e, b] {
        const CalculDepuis calcul{jeu, e};
        Resultat r = faisceau_et_marches(calcul, b, 2'000'000, part_marches);
        if (r.issue == Issue::gagnee && !r.gain.empty()) {
            r.issue = Issue::inconnue;
            r.meilleur = calcul.points(e);
            r.coups = 0;
        }
        r.gain.clear();
        return r;
    };
}
