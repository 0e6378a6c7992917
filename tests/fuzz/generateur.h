// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzzer's events: random but legal to send, written as lines of the replay tool's script so
// that any run can be replayed and shrunk.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/table.h"
#include "fake_plateforme.h"
#include "rejeu.h"

// splitmix64: small, fast, and the same everywhere.
class Hasard {
public:
    explicit Hasard(std::uint64_t graine) : etat_(graine) {}
    std::uint64_t suivant();
    int entier(int n);            // 0 .. n-1
    bool chance(double p);        // true with probability p
    double reel();                // [0, 1)

private:
    std::uint64_t etat_;
};

// One step of a run: the lines that queue what the coming dialogs will answer (answers, decks,
// picker and chooser), then the event lines themselves (a real double click is two).
struct Pas {
    std::vector<std::string> lignes;
    // Set when the next step must be the undo of this one (its table is compared afterwards).
    bool annulation_prevue = false;
};

// Two ways of playing, chosen by the seed: at random (presses anywhere, every command), or as a
// player who asks for the hint, plays the move it shows, turns the stock, redeals, picks, throws
// the turned card away when nothing else is shown -- which takes the games to their ends -- with
// random events mixed in.
class GenerateurEvenements {
public:
    GenerateurEvenements(std::uint64_t graine, int jeu);
    // The set-up lines before the first event (switches), then the first event (the game under
    // test, or a tournament).
    std::vector<std::string> depart();
    // The next step, seeing the table as it stands and what the replay has queued. The replay's
    // record holds only the last step's dialogs and pauses (the driver forgets them before each).
    Pas suivant(const MoteurRejeu& m);

    bool joueur() const { return joueur_; }

private:
    Hasard h_;
    int jeu_;
    bool joueur_ = false;                   // the player's way, or at random
    bool annuler_ensuite_ = false;          // the last step is to be undone now
    bool conseil_demande_ = false;          // the player's last step asked for the hint
    std::vector<std::string> conseil_;      // presses that follow the last hint shown
    // The hints shown lately, by the cards and slots they showed: a hint shown again right after its
    // move was played had its two cards the wrong way round (the hint does not say which one
    // moves); one shown over and over sends the player elsewhere (two piles trading a card).
    std::vector<std::string> conseils_vus_;
    bool a_l_envers_ = false;

    std::string jeu_au_hasard();
    std::string appui_sur_image(const Table& t, const Image& im, const char* bouton);
    std::string appui_table(const Table& t, double x, double y, const char* bouton);
    std::string appui_centre(const Table& t, const Image& im);
    void file_d_attente(const MoteurRejeu& m, Pas& pas);
    // A step at random; `rare` the chance of the commands that leave the game in play.
    void au_hasard(const MoteurRejeu& m, Pas& pas, double rare);
    // The player's step when the hint showed nothing: the stock, a redeal, the pick, the turned
    // card thrown away. False when there is none.
    bool sans_conseil(const MoteurRejeu& m, Pas& pas);
    std::string demander_conseil(const Table& t);
};

// The cards shown whole enough to be pressed in their middle: the tops of piles, of the waste, of
// the foundations, the turned card.
std::vector<int> cartes_dessus(const Table& t);
