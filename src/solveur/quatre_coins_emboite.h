// SPDX-License-Identifier: GPL-3.0-or-later
// Quatre coins' nested search. A quick line of play from a position draws its moves (a card that
// can go up first, then any other move), and ends where no move is left or leads to a position new
// to the line; its worth is the beam's note where it ends, a point there weighed eight times a
// card lying over one wanted before it (points alone say little of the early game). The search of
// level 1 weighs every move from its position by a quick line from where it leads, plays the move
// of the best line met so far (that line is followed for as long as no move does better), and so
// on to the end; level 2 does the same with a search of level 1 in place of each quick line. The
// search starts ten times at level 1, then once at level 2, and so on, each time with draws of its
// own; it is walked one move's weighing at a time (`avancer`), so that it takes turns with the
// walks. It proves nothing: a win it meets is a line like any other, replayed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "solveur/quatre_coins_regles.h"
#include "solveur/ligne_rapide.h"
#include "solveur/relances.h"

namespace quatre_coins_solveur {

class EmboiteeCoins : public RechercheEmboitee<EmboiteeCoins, QuatreCoins::Etat, CoupCoins> {
public:
    using Etat = QuatreCoins::Etat;
    using Coup = CoupCoins;

    // From `depart`: the deal's first position, or a table in play.
    EmboiteeCoins(const QuatreCoins& j, const Etat& depart) : RechercheEmboitee(13), jeu_(j), depart_(depart) {}

    int meilleur() const { return meilleur_; }
    const std::vector<Coup>& meilleure() const { return meilleure_; }   // the line to the best points met

private:
    friend class RechercheEmboitee<EmboiteeCoins, Etat, Coup>;
    static constexpr long long rien = -(1ll << 60);
    const QuatreCoins& jeu_;
    const Etat depart_;
    std::vector<Coup> meilleure_;
    int meilleur_ = 0;
    long long haut_valeur_ = rien;   // the worth of the best line known from the top level

    long long valeur(const Etat& e) const { return jeu_.note(e, 16) * 64ll + jeu_.points(e); }
    // A position met, reached by `coups_chemin_` then `fin`: true when the search stops there
    // (a win, the budget or the time run out).
    bool compter(const Etat& e, const std::vector<Coup>& fin)
    {
        ++etats_;
        if ((etats_ & 1023) == 0 && Horloge::now() > echeance_) etats_max_ = etats_;
        if (const int p = jeu_.points(e); p > meilleur_) {
            meilleur_ = p;
            meilleure_ = coups_chemin_;
            meilleure_.insert(meilleure_.end(), fin.begin(), fin.end());
            if (jeu_.gagne(e)) gain_ = meilleure_;
        }
        return gagne() || arret();
    }

    // The quick line from e, its moves appended to `ligne`; its worth.
    long long rapide(Etat e, std::vector<Coup>& ligne)
    {
        vus_.nouvelle();
        for (const Cle& k : chemin_) vus_.inserer(k);
        std::vector<Coup> v;
        // At most half the table's slots (a line that long is long gone round the cross).
        for (std::size_t n = chemin_.size(); n < vus_.places() / 2; ++n) {
            v.clear();
            jeu_.coups(e, v);
            std::size_t k = 0;   // the moves up first, each group in a drawn order
            while (k < v.size() && v[k].genre == Genre::vers_coin) ++k;
            melanger_coups(v, k, tirage_);
            if (k > 1) {
                std::vector<Coup> haut(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k));
                melanger_coups(haut, 0, tirage_);
                std::copy(haut.begin(), haut.end(), v.begin());
            }
            const int joue = jouer_le_premier(jeu_, e, v, ligne);
            if (joue < 0) return valeur(e);
            if (joue == 0) break;
        }
        return valeur(e);
    }

    // The move c from e weighed by a quick line (level 2: a search of level 1) from where it
    // leads; `suite` gets c and that line's moves when it beats `meilleure`.
    void peser_coup(const Etat& e, const Coup& c, int niveau, long long& meilleure, std::vector<Coup>& suite)
    {
        const Etat f = jeu_.jouer(e, c);
        const Cle k = jeu_.cle(f);
        if (sur_chemin(k)) return;
        coups_chemin_.push_back(c);
        std::vector<Coup> essai;
        long long v = valeur(f);
        if (!compter(f, {})) v = niveau <= 1 ? rapide(f, essai) : niveau_1(f, essai);
        coups_chemin_.pop_back();
        if (v > meilleure) {
            meilleure = v;
            suite.assign(1, c);
            suite.insert(suite.end(), essai.begin(), essai.end());
        }
    }

    // The search of level 1 from e (reached by `coups_chemin_`), its moves appended to `ligne`.
    long long niveau_1(Etat e, std::vector<Coup>& ligne)
    {
        const std::size_t chemin_avant = chemin_.size(), coups_avant = coups_chemin_.size();
        long long meilleure = rien;
        std::vector<Coup> suite, v;
        while (!gagne() && !arret()) {
            v.clear();
            jeu_.coups(e, v);
            chemin_.push_back(jeu_.cle(e));
            if (v.size() == 1) {   // a single move: nothing to weigh (the best line known takes it too)
                const Etat f = jeu_.jouer(e, v[0]);
                if (sur_chemin(jeu_.cle(f))) break;
                if (!suite.empty()) suite.erase(suite.begin());
                coups_chemin_.push_back(v[0]);
                ligne.push_back(v[0]);
                e = f;
                if (compter(f, {})) break;
                continue;
            }
            for (const Coup& c : v) {
                peser_coup(e, c, 1, meilleure, suite);
                if (gagne() || arret()) break;
            }
            if (gagne() || arret() || suite.empty()) break;
            e = jeu_.jouer(e, suite.front());
            ligne.push_back(suite.front());
            coups_chemin_.push_back(suite.front());
            suite.erase(suite.begin());
        }
        chemin_.resize(chemin_avant);
        coups_chemin_.resize(coups_avant);
        return meilleure == rien ? valeur(e) : meilleure;
    }

    // One step of the top level: the next move weighed, or, all weighed, the best one played.
    void peser()
    {
        if (!en_route_) {
            debuter(depart_);
            haut_valeur_ = rien;
            placer_haut(jeu_);
        }
        if (haut_coups_.size() == 1) {   // a single move: nothing to weigh (the best line known takes it too)
            const Etat f = jeu_.jouer(haut_etat_, haut_coups_[0]);
            if (sur_chemin(jeu_.cle(f))) {
                en_route_ = false;
                return;
            }
            if (!haut_suite_.empty()) haut_suite_.erase(haut_suite_.begin());
            coups_chemin_.push_back(haut_coups_[0]);
            haut_etat_ = f;
            compter(f, {});
            placer_haut(jeu_);
            return;
        }
        if (haut_suivant_ < haut_coups_.size()) {
            peser_coup(haut_etat_, haut_coups_[haut_suivant_++], essais_ % 11 == 0 ? 2 : 1, haut_valeur_, haut_suite_);
            return;
        }
        if (suivre(jeu_)) placer_haut(jeu_);
    }
};

}  // namespace quatre_coins_solveur
