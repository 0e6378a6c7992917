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

class Generateur {
public:
    Generateur(std::uint64_t graine, int jeu) : h_(graine), jeu_(jeu) {}
    // The set-up lines before the first event (switches), then the first event (the game).
    std::vector<std::string> depart();
    // The next step, seeing the table as it stands and what the replay has queued. The replay's
    // record holds only the last step's dialogs and pauses (the driver forgets them after each).
    Pas suivant(const MoteurRejeu& m);

private:
    Hasard h_;
    int jeu_;
    bool annuler_ensuite_ = false;          // the last step is to be undone now
    std::vector<std::string> conseil_;      // presses that follow the last hint shown

    std::string jeu_au_hasard();
    std::string appui_sur_image(const Table& t, const Image& im, const char* bouton);
    std::string appui_table(const Table& t, double x, double y, const char* bouton);
    void file_d_attente(const MoteurRejeu& m, Pas& pas);
};
