// SPDX-License-Identifier: GPL-3.0-or-later
// Watches the table from one event to the next: the checks of every game and of the game in play
// after each event; the table before the last move, to compare it with what the undo gives back;
// the tournament's hand-over from one game to the next.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "constats.h"

class MoteurRejeu;

class Verificateur {
public:
    // `toujours`: every move's table is kept for its undo (else only when an undo is planned).
    explicit Verificateur(bool toujours) : toujours_(toujours) {}

    void avant(const MoteurRejeu& m, const std::string& ligne, bool annulation_prevue);
    // The faults after the event `ligne`, one per line; "" when none.
    std::string apres(const MoteurRejeu& m, const std::string& ligne);

    long annulations() const { return annulations_; }   // undos compared with the table before their move
    long passages() const { return passages_; }         // tournament hand-overs checked
    long conseils() const { return conseils_; }         // hints whose move was played

private:
    bool toujours_;
    long annulations_ = 0, passages_ = 0;
    bool mesure_ = false, annuler_permis_ = false, coup_connu_ = false, attend_annulation_ = false;
    bool partie_vue_ = false;   // a game has been dealt since the window started
    Vue vue_avant_, vue_coup_;
    std::array<int, 11> memo_avant_{};
    int dernier_avant_ = 0;
    // The tournament before the event.
    bool tournoi_avant_ = false;
    int jeu_avant_ = 0, score_avant_ = 0, points_avant_ = 0;
    std::size_t messages_avant_ = 0;

    // The last hint shown: the cards and slots it showed, the table then, and the presses made on
    // them since, in which order. Shown again on the same table after its move was tried every way
    // round, it shows a move the game refuses.
    struct Conseil {
        std::string cle;
        std::uint64_t empreinte = 0;   // the table then
        std::vector<int> cartes;      // the cards shown, then
        std::vector<int> libres;      // the slots shown
        std::vector<std::pair<int, int>> essais;   // (first, second) shown things pressed one after the other
        int dernier = -1;             // the shown thing pressed last, or -1
        bool actif = false;
    } conseil_;
    int touche_ = -1;                 // the shown thing the event about to be played presses, or -1
    bool sans_choix_avant_ = true;    // no card selected before the event
    std::size_t pauses_avant_ = 0;
    long conseils_ = 0;

    void verifier_passage(const MoteurRejeu& m, const std::string& ligne, Constats& c);
    void verifier_conseil(const MoteurRejeu& m, const std::string& ligne, Constats& c);
};
