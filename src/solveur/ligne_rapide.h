// SPDX-License-Identifier: GPL-3.0-or-later
// What the nested searches share: the positions of a quick line of play, and of the line that led
// to where it starts, in a table stamped anew for each line (nothing to empty between lines), and
// the look along the line from the start.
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
};
