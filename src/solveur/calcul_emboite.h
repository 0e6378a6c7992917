// SPDX-License-Identifier: GPL-3.0-or-later
// Calcul's nested rollouts, over the beam's levels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "solveur/calcul_faisceau.h"
#include "solveur/calcul_regles.h"
#include "solveur/faisceau.h"
#include "solveur/ligne_rapide.h"
#include "solveur/recherche.h"

namespace calcul_solveur {

// Nested rollouts over the beam's levels: a position's children are the positions the next card
// turned can leave (`Faisceau::suivants`), those with cards that can never go up left out. A
// playout of level 0 follows, from a position, the child the beam ranks first each time; one of
// level n + 1 tries each child of the position it stands on with a playout of level n, keeps the
// best line met so far (the most points at its end) and steps to that line's next child. A
// playout of level 0 may also be a small beam (`largeur` positions wide, `Faisceau::chercher`):
// dearer, but its lines go further. Each level costs some fifty to a hundred times the one
// below: a search is taken up child by child (`avancer`), so that it takes turns with the other
// searches.
//
// A playout of a given level, kind and width from a given position, in a given way of the beam's,
// always ends the same: the points it ends on are kept for each position it passes (a greedy
// playout of level 0) or starts from (the others), by a word of the position's key, the level,
// the width and the way, and a playout that meets a position kept stops there, its line cut short
// (`Ligne::entiere` false) until that line is the best met, played out again then without stopping
// at its start. The searches in one way thus share what they learn. Two positions of the same
// word would only misjudge a playout (it proves nothing): a line is judged again once played out.
struct Emboite {
    using Etat = Calcul::Etat;
    using Coup = Calcul::Coup;
    struct Enfant {
        Etat etat;
        std::vector<Coup> coups;   // from the parent
    };
    struct Ligne {
        int points = 0;
        std::vector<Enfant> pas;   // level by level
        bool entiere = true;       // false: cut where it met a position kept (only the points are right)
    };
    Faisceau f;
    std::uint64_t etats_max = 0;
    Horloge::time_point echeance = Horloge::time_point::max();
    bool epuise = false;   // the budget ran out: every search stops where it stands
    int largeur = 1;       // of the playouts of level 0
    // The greedy playouts follow the child ranked first even when it holds cards that can never go
    // up (it ends where it ends, on its points): they judge lines otherwise, and win other deals.
    bool jusqu_au_bout = false;

    Emboite(const Calcul& c, const Etat& depart) : f(c, depart) {}

    // The children of e, best first by the beam's order; none at the end of a game, nor once the
    // budget has run out.
    std::vector<Enfant> enfants(const Etat& e)
    {
        std::vector<Enfant> v;
        enfants(e, v, false);
        return v;
    }
    // The same after v's own, or, `premier`, only the first of them.
    void enfants(const Etat& e, std::vector<Enfant>& v, bool premier)
    {
        if (epuise || (epuise = Horloge::now() > echeance)) return;
        noeuds_.assign(1, {e, -1, {}});
        pas_.clear();
        candidats_.clear();
        vus_.vider();
        if (!f.suivants(noeuds_, 0, pas_, candidats_, vus_, etats_max)) {
            epuise = true;
            return;
        }
        // The ranks are all different (a step each): the first of them is the least, sorted or not.
        rangs_.clear();
        for (const auto& c : candidats_) rangs_.push_back(Faisceau::rang(c));
        if (premier && jusqu_au_bout && !rangs_.empty())
            std::iter_swap(rangs_.begin(), std::min_element(rangs_.begin(), rangs_.end()));
        else
            std::sort(rangs_.begin(), rangs_.end());
        for (const std::uint64_t r : rangs_) {
            const int j0 = static_cast<int>(r & 0xffffffffu);
            const Faisceau::Pas& dernier = pas_[static_cast<std::size_t>(j0)];
            if ((!premier || !jusqu_au_bout) && f.jeu.impasse(dernier.etat)) continue;
            Enfant n{dernier.etat, {}};
            for (int j = j0; j >= 0; j = pas_[static_cast<std::size_t>(j)].avant)
                if (pas_[static_cast<std::size_t>(j)].joue) n.coups.push_back(pas_[static_cast<std::size_t>(j)].coup);
            std::reverse(n.coups.begin(), n.coups.end());
            v.push_back(std::move(n));
            if (premier) break;
        }
    }

    // The best line from e met by a playout of that level, with the points it ends on.
    // The best line from e met by a playout of that level, with the points it ends on; `memoire`
    // false: not cut short at e itself.
    Ligne jouer(const Etat& e, int niveau, bool memoire = true)
    {
        const std::uint64_t mot = mot_memo(e, niveau);
        if (niveau > 0 && memoire) {
            const int connu = memo_.trouver(mot);
            if (connu >= 0) return {connu, {}, false};
        }
        Recherche r(e, niveau, f.jeu.points(e));
        while (avancer(r)) {}
        if (niveau > 0 && !epuise) memo_.poser(mot | static_cast<std::uint64_t>(r.meilleure.points));
        return std::move(r.meilleure);
    }

    // A playout under way: the best line met, the line followed so far, the children of where it
    // stands and the next one to try.
    struct Recherche {
        Recherche(const Etat& e, int n, int points) : racine(e), niveau(n), meilleure{points, {}, true} {}
        Etat racine;
        int niveau;
        Ligne meilleure;
        std::vector<Enfant> suite, enfants;
        std::size_t suivant = 0;
        bool finie = false;
    };
    // One step of r: a playout of level 0 to its end, or, above, one child tried; false once r is
    // over (a win met, no child left, or the budget spent).
    bool avancer(Recherche& r)
    {
        if (r.finie) return false;
        if (r.niveau == 0) {
            jouer_0(r.racine, r.meilleure, true);
            r.finie = true;
            return false;
        }
        if (r.enfants.empty()) {
            r.enfants = enfants(r.suite.empty() ? r.racine : r.suite.back().etat);
            r.suivant = 0;
            if (r.enfants.empty()) return !(r.finie = true);
        }
        const Enfant& c = r.enfants[r.suivant++];
        Ligne l = jouer(c.etat, r.niveau - 1);
        if (l.points > r.meilleure.points || r.meilleure.pas.size() <= r.suite.size()) {
            if (!l.entiere) {
                if (r.niveau == 1)
                    jouer_0(c.etat, l, false);
                else
                    l = jouer(c.etat, r.niveau - 1, false);
                if (epuise) return !(r.finie = true);
            }
            r.meilleure.points = l.points;
            r.meilleure.pas.assign(r.suite.begin(), r.suite.end());
            r.meilleure.pas.push_back(c);
            r.meilleure.pas.insert(r.meilleure.pas.end(), std::make_move_iterator(l.pas.begin()), std::make_move_iterator(l.pas.end()));
        }
        if (r.meilleure.points == 52 || epuise) return !(r.finie = true);
        if (r.suivant == r.enfants.size()) {
            r.suite.push_back(r.meilleure.pas[r.suite.size()]);
            r.enfants.clear();
        }
        return true;
    }

    // The way of the beam's its searches take (`Faisceau::regler`).
    void regler(int k)
    {
        f.regler(k);
        facon_ = k;
    }

private:
    // The word of e's key, a level, the kind and width of the playouts and the way in the memory
    // of the playouts, its six low bits clear (the points go there).
    std::uint64_t mot_memo(const Etat& e, int niveau) const
    {
        const Cle k = f.jeu.cle(e);
        return melanger((k.a ^ (k.b * 0x9E3779B97F4A7C15ull)) + static_cast<std::uint64_t>(niveau) +
                        (static_cast<std::uint64_t>(facon_) << 8) + (static_cast<std::uint64_t>(largeur) << 20) + (static_cast<std::uint64_t>(jusqu_au_bout) << 30)) &
               ~std::uint64_t(63);
    }

    // A playout of level 0: the child ranked first, again and again.

    // A playout of level 0 into l: the child ranked first, again and again; or, `largeur` above 1,
    // the best line of a small beam of that width (`Faisceau::chercher`), cut level by level.
    void jouer_0(const Etat& e, Ligne& l, bool memoire)
    {
        l.pas.clear();
        l.entiere = true;
        if (largeur > 1) {
            jouer_0_faisceau(e, l, memoire);
            return;
        }
        chemin_.clear();
        int fin = -1;
        for (const Etat* p = &e;;) {
            if (memoire) {
                const std::uint64_t mot = mot_memo(*p, 0);
                const int connu = memo_.trouver(mot);
                if (connu >= 0) {
                    fin = connu;
                    l.entiere = false;
                    break;
                }
                chemin_.push_back(mot);
            }
            const Etat x = *p;   // l.pas may move as it grows
            const std::size_t avant = l.pas.size();
            enfants(x, l.pas, true);
            if (l.pas.size() == avant) {
                fin = f.jeu.points(x);
                break;
            }
            p = &l.pas.back().etat;
        }
        if (epuise) return;
        l.points = fin;
        for (std::uint64_t mot : chemin_) memo_.poser(mot | static_cast<std::uint64_t>(fin));
    }
    void jouer_0_faisceau(const Etat& e, Ligne& l, bool memoire)
    {
        const std::uint64_t mot = mot_memo(e, 0);
        const int connu = memoire ? memo_.trouver(mot) : -1;
        if (connu >= 0) {
            l.points = connu;
            l.entiere = false;
            return;
        }
        if (epuise || (epuise = Horloge::now() > echeance)) return;
        f.depart = e;
        int points = 0;
        const std::vector<Coup> coups = f.chercher(largeur, etats_max, 1e9, points);
        if (f.etats >= etats_max) {
            epuise = true;
            return;
        }
        Etat x = e;
        for (const Coup& c : coups) {   // a level begins with each card turned
            if (c.genre == Calcul::Genre::tourner || l.pas.empty()) l.pas.push_back({x, {}});
            x = f.jeu.jouer(x, c);
            l.pas.back().coups.push_back(c);
            l.pas.back().etat = x;
        }
        l.points = points;
        memo_.poser(mot | static_cast<std::uint64_t>(points));
    }

    // The memory: words with six low bits of their own (the points), from 64 K slots.
    MemoireDesValeurs memo_{6, 16};
    int facon_ = 0;
    std::vector<std::uint64_t> chemin_;
    std::vector<Faisceau::Noeud> noeuds_;
    std::vector<Faisceau::Pas> pas_;
    std::vector<Faisceau::Candidat> candidats_;
    std::vector<std::uint64_t> rangs_;
    ClesDuNiveau vus_;
};

}  // namespace calcul_solveur
