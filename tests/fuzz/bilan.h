// SPDX-License-Identifier: GPL-3.0-or-later
// How far the runs get: what each run of a game reached at least once (its stock used up, a
// redeal, the reserve used up, the pick...), and how often the end of a game came (won, the end
// question answered either way, a game declared over).
#pragma once

#include <map>
#include <set>
#include <string>

class MoteurRejeu;

struct Bilan {
    std::map<std::string, long> nombres;
    void ajouter(const std::string& cle, long n = 1) { nombres[cle] += n; }
    void fusionner(const Bilan& b);
    // One line: the counts, then each milestone with the share of runs that reached it.
    std::string resume(long courses) const;
};

// Watches one run of the game under test from step to step.
class Observateur {
public:
    explicit Observateur(int jeu) : jeu_(jeu) {}
    // After each step, before the replay forgets what the player saw during it.
    void apres(const MoteurRejeu& m);
    // The run's figures: every milestone reached counts once.
    Bilan fin() const;
    void compter(const std::string& cle, long n = 1) { evenements_.ajouter(cle, n); }

private:
    int jeu_;
    std::set<std::string> atteints_;
    Bilan evenements_;
    bool pioche_vue_vide_ = false;   // Solitaire and Champ: the stock's back seen gone (for a redeal)
    bool pick_en_attente_ = false;   // Trois tirages: a pick seen waiting
    void atteint(const char* jalon) { atteints_.insert(jalon); }
};
