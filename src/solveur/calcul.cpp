// SPDX-License-Identifier: GPL-3.0-or-later
// Calcul's search: a beam over the lines a good player would weigh (calcul_faisceau.h) and nested
// rollouts over its levels (calcul_emboite.h), taking turns with short walks; the game itself, its
// moves and its cuts, are in calcul_regles.h.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "core/cartes.h"
#include "solveur/calcul_emboite.h"
#include "solveur/calcul_faisceau.h"
#include "solveur/calcul_regles.h"
#include "solveur/faisceau.h"
#include "solveur/position.h"
#include "solveur/relances.h"
#include "solveur/solveur.h"

namespace {

using namespace calcul_solveur;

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
// walk otherwise (and once the beam's share is spent); both take turns with the nested rollouts
// (`Emboite`), a step of which is taken whenever they have met at most `part_emboite` times the
// positions the beam and the walks have met together (first of all, then). Every turn follows
// from the positions met alone: a larger budget takes the same turns, and further. A start with
// cards that can never go up (a table's; the deal's has none in its piles) is given up at once by
// the walk in the game's own order.
// The nested searches in turn: their level, the width of their playouts of level 0, the beam's
// way, and whether the greedy playouts go on past the cut (`Emboite::jusqu_au_bout`). Level 1 in
// the beam's first four ways and level 2 in its first two, over greedy playouts; then level 2 over
// small beams three wide, in one way after the other.
struct PlanEmboite {
    int niveau, largeur, facon;
    bool jusqu_au_bout;
};
constexpr PlanEmboite plan_emboite[] = {{1, 1, 0, true}, {1, 1, 1, true}, {1, 1, 2, true}, {1, 1, 3, true},
                                        {2, 1, 0, true}, {2, 1, 0, false}, {2, 1, 1, true}};

template <class J>
Resultat faisceau_et_marches(const J& calcul, const Budget& budget, std::uint64_t part, double part_marches,
                             double part_emboite)
{
    if (calcul.impasse(calcul.depart())) return chercher(calcul, budget);
    const Horloge::time_point echeance = echeance_dans(budget.secondes);
    const auto debut = Horloge::now();
    Faisceau f{calcul, calcul.depart()};
    int meilleur = 0;   // the beam's best points, and their line
    std::vector<Calcul::Coup> meilleure;
    Resultat r;   // the best walk's
    std::uint64_t marches = 0;   // positions met by the walks
    int essai = 0;
    Emboite em(calcul, calcul.depart());
    em.echeance = echeance;
    Emboite::Recherche emboitee(calcul.depart(), 0, 0);
    emboitee.finie = true;
    int emboitees = 0;   // nested searches begun
    std::uint64_t debut_emboitee = 0;   // positions they had met when the last one began
    bool emboiter = part_emboite > 0;   // false once one of them met no position (no child to try)
    auto reste = [&] { return budget.etats - std::min(budget.etats, f.etats + marches + em.f.etats); };
    for (std::uint64_t i = 1; reste() > 0 && meilleur < 52 && Horloge::now() <= echeance;) {
        if (emboiter && static_cast<double>(em.f.etats) <= part_emboite * static_cast<double>(f.etats + marches)) {
            if (emboitee.finie && emboitees > 0 && em.f.etats == debut_emboitee) {
                emboiter = false;
                continue;
            }
            if (emboitee.finie) {
                const int k = emboitees++;
                const PlanEmboite p = k < 7 ? plan_emboite[k] : PlanEmboite{2, 3, k - 7, false};
                em.largeur = p.largeur;
                em.jusqu_au_bout = p.jusqu_au_bout;
                em.regler(p.facon);
                const int niveau = p.niveau;
                debut_emboitee = em.f.etats;
                emboitee = Emboite::Recherche(calcul.depart(), niveau, calcul.points(calcul.depart()));
            }
            em.etats_max = em.f.etats + reste();
            em.avancer(emboitee);
            if (emboitee.meilleure.points > meilleur) {
                meilleur = emboitee.meilleure.points;
                meilleure.clear();
                for (const auto& p : emboitee.meilleure.pas) meilleure.insert(meilleure.end(), p.coups.begin(), p.coups.end());
            }
            continue;
        }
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
    r.etats = f.etats + marches + em.f.etats;
    garder_ligne_faisceau(r, calcul, meilleur, meilleure);
    return r;
}

// The walks' share against the beam's: half as many positions as it meets; the nested searches'
// against both: three times as many as they meet together.
constexpr double part_marches = 0.5;
constexpr double part_emboite = 3;

}  // namespace

Resultat resoudre_calcul(const Jeu52& jeu, const Budget& budget)
{
    // The beam's tries, on its first 2 000 000 positions (half the default budget), each width
    // tried three ways (`Faisceau::essai`), taking turns with short walks each in an order of its
    // own (the order of `coups` with one move in four swapped with the next: near the good
    // player's order, which a full shuffle loses), which meet half as many positions as the beam
    // and then all the rest: many deals the beam needs wide tries for, one of them wins at once.
    // With them, the nested rollouts, on three times as many positions as both together: they win
    // most of the deals the other two take long over, and the hardest of all. Every share is
    // counted in positions: a larger budget only goes further.
    return faisceau_et_marches(Calcul{jeu}, budget, 2'000'000, part_marches, part_emboite);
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
        Resultat r = faisceau_et_marches(calcul, b, 2'000'000, part_marches, part_emboite);
        if (r.issue == Issue::gagnee && !r.gain.empty()) {
            r.issue = Issue::inconnue;
            r.meilleur = calcul.points(e);
            r.coups = 0;
        }
        r.gain.clear();
        return r;
    };
}
