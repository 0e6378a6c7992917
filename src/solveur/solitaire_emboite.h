// SPDX-License-Identifier: GPL-3.0-or-later
// Solitaire's nested search for wins. A quick line of play from a position plays, again and
// again, a move that sends a card up if there is one, else one that turns a face-down card up,
// else any other, drawn among those of its kind, never back to a position of the line; it ends
// where no move is left. A line is worth its points where it ends, then the fewer face-down cards
// the better. The search of level 1 weighs every move from its position by a quick line from where
// it leads, plays the first move of the best line met so far (that line is followed for as long as
// no move does better), and so on to the end; level 2 does the same with a search of level 1 in
// place of each quick line. Each start draws anew; the top level is walked one move's weighing at
// a time (`avancer`), so that it takes turns with the walks. It proves nothing: a win it meets is
// a line like any other, replayed.
//
// Within a start, what a quick line or a search of level 1 is worth from a position is kept, by a
// word of the position's key, the level and the start: one that meets a position kept stops there,
// with its worth. The line it gives is then cut short there; the search follows such a line as far
// as it goes, then weighs the moves from where it stands afresh. Two positions of one word would
// only misjudge a line: that proves nothing either.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "solveur/ligne_rapide.h"
#include "solveur/recherche.h"
#include "solveur/relances.h"

template <class J>
class EmboiteSolitaire : public RechercheEmboitee<EmboiteSolitaire<J>, typename J::Etat, typename J::Coup> {
    using Base = RechercheEmboitee<EmboiteSolitaire<J>, typename J::Etat, typename J::Coup>;
    friend Base;

public:
    using Etat = typename J::Etat;
    using Coup = typename J::Coup;
    using Genre = typename J::Genre;

    EmboiteSolitaire(const J& j, const Etat& depart) : Base(12), jeu_(j), depart_(depart), vite_(j) { vite_.ordre = 1; }

    using Base::gagne;
    int niveau = 2;   // of the top level, 1 or 2

private:
    using Base::arret, Base::chemin_, Base::coups_chemin_, Base::echeance_, Base::en_route_, Base::essais_,
        Base::etats_, Base::gain_, Base::haut_coups_, Base::haut_etat_, Base::haut_suite_, Base::haut_suivant_,
        Base::etats_max_, Base::sur_chemin, Base::tirage_, Base::vus_, Base::debuter, Base::jouer_le_premier, Base::placer_haut,
        Base::suivre;
    static constexpr int rien = -1;
    const J& jeu_;
    const Etat depart_;
    // The game in a shuffled order, whose moves the quick lines take: it does not look for cards
    // that can never move (the walk in the game's own order does), a look that costs a quick line
    // more than the moves it saves (the line draws its moves anew anyway).
    J vite_;
    int haut_valeur_ = rien;   // the worth of the best line known from the top level

    static int cachees(const Etat& e)
    {
        int d = 0;
        for (const auto& p : e.piles) d += p.d;
        return d;
    }
    int valeur(const Etat& e) const { return jeu_.points(e) * 32 + 21 - cachees(e); }
    // 0: up; 1: turns a face-down card up; 2: any other.
    static int sorte(const Etat& e, const Coup& c)
    {
        if (c.genre == Genre::talon_fondation || c.genre == Genre::sommet_fondation) return 0;
        if (c.genre == Genre::sommet_pile || c.genre == Genre::suite_pile) {
            const auto& p = e.piles[c.de];
            if (p.d > 0 && (c.genre == Genre::suite_pile || p.n == 1)) return 1;
        }
        return 2;
    }

    // A position met, reached by `coups_chemin_` then `fin`: true when the search stops there
    // (a win, the budget or the time run out).
    bool compter(const Etat& e, const std::vector<Coup>& fin)
    {
        ++etats_;
        if ((etats_ & 1023) == 0 && Horloge::now() > echeance_) etats_max_ = etats_;
        if (jeu_.gagne(e)) {
            gain_ = coups_chemin_;
            gain_.insert(gain_.end(), fin.begin(), fin.end());
        }
        return gagne() || arret();
    }

    // The memory of worths: words with twelve low bits of their own, from 16 K slots.
    MemoireDesValeurs memo_{12, 14};
    std::uint64_t mot(const Cle& k, int niveau) const
    {
        return melanger((k.a ^ (k.b * 0x9E3779B97F4A7C15ull)) + static_cast<std::uint64_t>(niveau) + (essais_ << 4)) &
               ~std::uint64_t(4095);
    }

    // The quick line from e (reached by `coups_chemin_`), its moves appended to `ligne`; its worth.
    int rapide(Etat e, std::vector<Coup>& ligne)
    {
        vus_.nouvelle();
        for (const Cle& k : chemin_) vus_.inserer(k);
        std::vector<std::uint64_t> mots;
        std::vector<Coup> v;
        std::array<std::vector<Coup>, 3> sortes;
        int fin = rien;
        for (std::size_t n = chemin_.size(); n < vus_.places() / 2; ++n) {
            const Cle k = jeu_.cle(e);
            vus_.inserer(k);
            const std::uint64_t m = mot(k, 0);
            if (const int connu = memo_.trouver(m); connu != rien) {
                fin = connu;
                break;
            }
            mots.push_back(m);
            v.clear();
            vite_.coups(e, v);
            for (auto& s : sortes) s.clear();
            for (const Coup& c : v) sortes[static_cast<std::size_t>(sorte(e, c))].push_back(c);
            int joue = 0;
            for (auto& s : sortes) {
                melanger_coups(s, 0, tirage_);
                if ((joue = jouer_le_premier(jeu_, e, s, ligne)) != 0) break;
            }
            if (joue < 0) return valeur(e);
            if (joue == 0) break;
        }
        if (fin == rien) fin = valeur(e);
        for (std::uint64_t m : mots) memo_.poser(m | static_cast<std::uint64_t>(fin));
        return fin;
    }

    // The move c from e weighed by a quick line (or a search of level `niveau` - 1) from where it
    // leads; `suite` gets c and that line's moves when it beats `meilleure`, or when `suite` is
    // spent and it is the best of this round (`manche`).
    void peser_coup(const Etat& e, const Coup& c, int niveau, int& meilleure, std::vector<Coup>& suite, int& manche,
                    std::vector<Coup>& suite_manche)
    {
        const Etat f = jeu_.jouer(e, c);
        const Cle k = jeu_.cle(f);
        if (sur_chemin(k)) return;
        coups_chemin_.push_back(c);
        std::vector<Coup> essai;
        int v = valeur(f);
        if (!compter(f, {})) v = niveau <= 1 ? rapide(f, essai) : niveau_1(f, essai);
        coups_chemin_.pop_back();
        if (v > manche) {
            manche = v;
            suite_manche.assign(1, c);
            suite_manche.insert(suite_manche.end(), essai.begin(), essai.end());
        }
        if (v > meilleure) {
            meilleure = v;
            suite.assign(1, c);
            suite.insert(suite.end(), essai.begin(), essai.end());
        }
    }

    // The search of level 1 from e (reached by `coups_chemin_`), its moves appended to `ligne`.
    int niveau_1(Etat e, std::vector<Coup>& ligne)
    {
        const std::uint64_t m = mot(jeu_.cle(e), 1);
        if (const int connu = memo_.trouver(m); connu != rien) return connu;
        const std::size_t chemin_avant = chemin_.size(), coups_avant = coups_chemin_.size();
        int meilleure = rien;
        std::vector<Coup> suite, v, suite_manche;
        while (!gagne() && !arret()) {
            v.clear();
            jeu_.coups(e, v);
            chemin_.push_back(jeu_.cle(e));
            int manche = rien;
            suite_manche.clear();
            for (const Coup& c : v) {
                peser_coup(e, c, 1, meilleure, suite, manche, suite_manche);
                if (gagne() || arret()) break;
            }
            if (gagne() || arret()) break;
            if (suite.empty()) suite.swap(suite_manche);
            if (suite.empty()) break;
            e = jeu_.jouer(e, suite.front());
            ligne.push_back(suite.front());
            coups_chemin_.push_back(suite.front());
            suite.erase(suite.begin());
        }
        chemin_.resize(chemin_avant);
        coups_chemin_.resize(coups_avant);
        const int fin = meilleure == rien ? valeur(e) : std::max(meilleure, valeur(e));
        if (!arret() && !gagne()) memo_.poser(m | static_cast<std::uint64_t>(fin));
        return fin;
    }

    // One step of the top level: the next move weighed, or, all weighed, the best one played.
    int haut_manche_ = rien;
    std::vector<Coup> haut_suite_manche_;
    void peser()
    {
        if (!en_route_) {
            debuter(depart_);
            haut_valeur_ = rien;
            poser_haut();
        }
        if (haut_suivant_ < haut_coups_.size()) {
            peser_coup(haut_etat_, haut_coups_[haut_suivant_++], niveau, haut_valeur_, haut_suite_, haut_manche_,
                       haut_suite_manche_);
            return;
        }
        if (haut_suite_.empty()) haut_suite_.swap(haut_suite_manche_);
        if (suivre(jeu_)) poser_haut();
    }
    void poser_haut()
    {
        placer_haut(jeu_);
        haut_manche_ = rien;
        haut_suite_manche_.clear();
    }
};

// The nested search beside the walks' other searches `autre`: after each of their turns it weighs
// moves until it has met `part` times the positions all the others met (the walks' and `autre`'s).
template <class J, class Autre>
struct AvecEmboite {
    Autre autre;
    EmboiteSolitaire<J>& emboite;
    const J& jeu;
    double part;
    std::uint64_t operator()(std::uint64_t etats, std::uint64_t reste, Horloge::time_point echeance, Resultat& r)
    {
        const std::uint64_t siens = emboite.etats();
        std::uint64_t pris = autre(etats - siens, reste, echeance, r);
        if (r.issue != Issue::inconnue || pris >= reste) return pris;
        const std::uint64_t but = static_cast<std::uint64_t>(static_cast<double>(etats - siens + pris) * part);
        if (but > siens && Horloge::now() <= echeance) {
            if (emboite.avancer(but - siens, siens + reste - pris, echeance)) {
                r.issue = Issue::gagnee;
                r.meilleur = 52;
                r.coups = static_cast<int>(emboite.gain().size());
                r.gain = jeu.script(emboite.gain());
            }
            pris += emboite.etats() - siens;
        }
        return pris;
    }
};
