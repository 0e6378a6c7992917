// SPDX-License-Identifier: GPL-3.0-or-later
// What the nested searches share: the positions of a quick line of play, and of the line that led
// to where it starts, in a table stamped anew for each line (nothing to empty between lines); the
// look along the line from the start; the memory of the worths met; the frame of the search.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "solveur/recherche.h"

class PositionsDeLigne {
public:
    // A table of 2^bits slots: a line stops before it fills half of it.
    explicit PositionsDeLigne(int bits) : cases_(std::size_t(1) << bits) {}

    // Forgets the line before.
    void nouvelle()
    {
        if (++marque_ == 0) {
            for (Case& c : cases_) c.marque = 0;
            marque_ = 1;
        }
    }
    // Adds c; false when the line met it already.
    bool inserer(const Cle& c)
    {
        const std::size_t masque = cases_.size() - 1;
        for (std::size_t i = (c.a * 0x9E3779B97F4A7C15ull ^ c.b) >> 20 & masque;; i = (i + 1) & masque) {
            if (cases_[i].marque != marque_) {
                cases_[i] = {c, marque_};
                return true;
            }
            if (cases_[i].cle == c) return false;
        }
    }
    std::size_t places() const { return cases_.size(); }

private:
    struct Case {
        Cle cle;
        std::uint32_t marque = 0;
    };
    std::vector<Case> cases_;
    std::uint32_t marque_ = 0;
};

// The memory of the worths a nested search met: words whose `bits` low bits hold a worth and the
// others what it is the worth of (a hash of a position and of how it was weighed), by open
// addressing, from 2^bits_depart slots grown up to 4 M (32 MB), emptied when half full then. Two
// positions of one word only misjudge a line, which proves nothing.
class MemoireDesValeurs {
public:
    MemoireDesValeurs(int bits, int bits_depart) : bas_((std::uint64_t(1) << bits) - 1), bits_(bits), depart_(std::size_t(1) << bits_depart) {}

    // The worth kept with `mot` (its low bits clear), -1 when none is.
    int trouver(std::uint64_t mot) const
    {
        if (cases_.empty()) return -1;
        const std::size_t masque = cases_.size() - 1;
        for (std::size_t i = (mot >> bits_) & masque; cases_[i] != 0; i = (i + 1) & masque)
            if ((cases_[i] & ~bas_) == mot) return static_cast<int>(cases_[i] & bas_);
        return -1;
    }
    // Keeps `mot`, its worth in its low bits, unless its word is kept already.
    void poser(std::uint64_t mot)
    {
        if (2 * (n_ + 1) > cases_.size()) {
            if (cases_.size() >= (std::size_t(1) << 22)) {
                std::fill(cases_.begin(), cases_.end(), 0);
                n_ = 0;
            } else {
                std::vector<std::uint64_t> anciennes(std::max(depart_, 2 * cases_.size()), 0);
                anciennes.swap(cases_);
                n_ = 0;
                for (std::uint64_t m : anciennes)
                    if (m != 0) poser(m);
            }
        }
        const std::size_t masque = cases_.size() - 1;
        std::size_t i = (mot >> bits_) & masque;
        for (; cases_[i] != 0; i = (i + 1) & masque)
            if ((cases_[i] & ~bas_) == (mot & ~bas_)) return;
        cases_[i] = mot;
        ++n_;
    }

private:
    std::uint64_t bas_;
    int bits_;
    std::size_t depart_;
    std::vector<std::uint64_t> cases_;
    std::size_t n_ = 0;
};

// Whether c lies on the line `chemin` (the line from the start, a few dozen positions).
inline bool sur_le_chemin(const std::vector<Cle>& chemin, const Cle& c)
{
    return std::find(chemin.begin(), chemin.end(), c) != chemin.end();
}

// The frame of a nested search (`Fille` gives its `peser`, one step of its top level): the line
// from the start to the position being weighed, the top level where it stands, the positions met
// and the win. Walked one move's weighing at a time, so that it takes turns with the walks.
template <class Fille, class Etat, class Coup>
class RechercheEmboitee {
public:
    explicit RechercheEmboitee(int bits_ligne) : vus_(bits_ligne) {}

    // Weighs the top level's moves until `n` more positions are met (the weighing under way is
    // finished first, unless the whole budget `etats_max` or the time runs out); true on a win.
    bool avancer(std::uint64_t n, std::uint64_t etats_max, Horloge::time_point echeance)
    {
        etats_max_ = etats_max;
        echeance_ = echeance;
        const std::uint64_t limite = etats_ + n;
        while (!gagne() && !arret() && etats_ < limite) static_cast<Fille*>(this)->peser();
        return gagne();
    }

    std::uint64_t etats() const { return etats_; }   // positions met
    bool gagne() const { return !gain_.empty(); }
    const std::vector<Coup>& gain() const { return gain_; }

protected:
    std::uint64_t etats_ = 0, etats_max_ = 0;
    Horloge::time_point echeance_{};
    std::uint64_t tirage_ = 0;   // the quick lines' draw
    std::uint64_t essais_ = 0;   // the starts
    std::vector<Coup> gain_;

    // The line from the start to the position being weighed: its positions and its moves.
    std::vector<Cle> chemin_;
    std::vector<Coup> coups_chemin_;

    // The top level where it stands: its position (the last of `chemin_`), its moves, the next to
    // weigh, the best line known from it.
    bool en_route_ = false;
    Etat haut_etat_{};
    std::vector<Coup> haut_coups_;
    std::size_t haut_suivant_ = 0;
    std::vector<Coup> haut_suite_;

    // The positions of a quick line and of the line before it.
    PositionsDeLigne vus_;

    bool arret() const { return etats_ >= etats_max_; }
    bool sur_chemin(const Cle& c) const { return sur_le_chemin(chemin_, c); }

    // A quick line from e plays the first of `coups` that leads to a position new to it, e then
    // where it leads and the move added to `ligne`: 1 when one did, 0 when none does, -1 when the
    // search stops there (`Fille::compter`: a win, the budget or the time run out).
    template <class Jeu, class Coups>
    int jouer_le_premier(const Jeu& jeu, Etat& e, const Coups& coups, std::vector<Coup>& ligne)
    {
        for (const Coup& c : coups) {
            Etat f = jeu.jouer(e, c);
            if (!vus_.inserer(jeu.cle(f))) continue;
            ligne.push_back(c);
            e = f;
            return static_cast<Fille*>(this)->compter(e, ligne) ? -1 : 1;
        }
        return 0;
    }

    // A start from `depart`, with draws of its own.
    void debuter(const Etat& depart)
    {
        tirage_ = melanger(++essais_);
        chemin_.clear();
        coups_chemin_.clear();
        haut_etat_ = depart;
        haut_suite_.clear();
        en_route_ = true;
    }
    // The top level where it now stands: its position on the line, its moves, none weighed yet.
    template <class Jeu>
    void placer_haut(const Jeu& jeu)
    {
        chemin_.push_back(jeu.cle(haut_etat_));
        haut_coups_.clear();
        jeu.coups(haut_etat_, haut_coups_);
        haut_suivant_ = 0;
    }
    // The top level plays the first move of the best line known; false, the start over, when
    // there is none.
    template <class Jeu>
    bool suivre(const Jeu& jeu)
    {
        if (haut_suite_.empty()) {
            en_route_ = false;
            return false;
        }
        haut_etat_ = jeu.jouer(haut_etat_, haut_suite_.front());
        coups_chemin_.push_back(haut_suite_.front());
        haut_suite_.erase(haut_suite_.begin());
        return true;
    }
};
