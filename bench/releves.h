// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the responsiveness benchmark: the times gathered for each game, their summary and
// the table printed and written to a file.
#pragma once

#include <string>
#include <vector>

// Targets per press (milliseconds) and for the victory animation (share of one core).
constexpr double cible_mediane_ms = 2.0;
constexpr double cible_p99_ms = 8.0;
constexpr double cible_animation = 0.10;

// Nearest-rank percentile q (0 to 1) of `v`; 0 for no value.
double centile(std::vector<double> v, double q);

// Timed events of one kind: wall time from the press to the end of the repaint, and the processor
// time the program's thread spent on it.
struct Serie {
    std::vector<double> ms;
    std::vector<double> cpu_ms;
    void ajouter(double m, double c)
    {
        ms.push_back(m);
        cpu_ms.push_back(c);
    }
    std::size_t nombre() const { return ms.size(); }
};

// Everything measured for one game over all the rounds.
struct ReleveJeu {
    std::string nom;
    bool construit = false;   // its deal puts something on the table
    Serie appuis;             // presses that play: what the targets are about
    Serie conseils;           // presses that showed a hint, its pause left out
    int deplacements = 0;     // presses after which an image moved, appeared or went
    int selections = 0;       // presses that only changed the highlight
    int dialogues = 0;        // presses that opened a dialog (answered, kept out of the figures)
    int sans_peinture = 0;    // presses that caused no repaint
    int donnes = 0;           // deals played
    std::vector<double> medianes_par_tour, p99_par_tour;

    bool tient() const;   // the press targets hold (true when not built)
};

struct ReleveAnimation {
    std::vector<double> duree_s;   // wall time of each full animation
    std::vector<double> part;      // processor time over wall time, all threads
    std::vector<double> ms_par_pas;   // processor time per timer tick
    bool tient() const;
};

struct RelevePause {
    std::vector<double> duree_s;
    std::vector<double> cpu_ms;
};

struct EnTete {
    std::string date;
    std::string plateforme;   // the Qt platform the window ran on
    int processeurs = 0;
    double charge_debut = 0, charge_fin = 0;   // load average over one minute
    int tours = 0, appuis_par_tour = 0;
    int taille = 100;   // the card size, in percent
};

// The table: one line per game (presses), one per game (hints), the animation, the hint pause, the
// targets; and the figures of each round.
std::string tableau(const EnTete& e, const std::vector<ReleveJeu>& jeux, const ReleveAnimation& a,
                    const RelevePause& p);
