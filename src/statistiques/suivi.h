// SPDX-License-Identifier: GPL-3.0-or-later
// Counting the games as they are played. The table is looked at from outside, at moments the
// program gives: after every event (and whenever the window brings its menus in line), before
// every dialog the table opens, just before every shuffle (the table then still holds the points
// of the game the shuffle ends), and when the program quits.
//
// The rules: a game counts once it has been dealt and a card has moved (or it ended by itself);
// its points are those on the table when it ends, when it is abandoned (a new game, a tournament
// command) or when the program quits; it is won with 52 points. A tournament counts once one of
// its games does; its points are those of its games, added up, won with all eight games won. A
// deal dealt as a winnable one is counted apart.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "statistiques/fichier_statistiques.h"
#include "statistiques/statistiques.h"

class Table;

class SuiviStatistiques {
public:
    // Reads the record from the data directory ("": in memory only); returns what the player
    // must be told about the file, "" when nothing.
    std::string ouvrir(const std::string& repertoire_donnees);

    // The table as it stands now. `donne_gagnable`: the deal in play was dealt as a winnable one.
    void observer(const Table& t, bool donne_gagnable);
    // A shuffle is about to clear the table.
    void avant_melange(const Table& t);
    // The program quits: the game in play, and the tournament, end there.
    void quitter(const Table& t);
    // Every row back to nothing, written at once; the game in play still counts when it ends.
    void remettre_a_zero();

    const Statistiques& statistiques() const { return stats_; }
    const FichierStatistiques& fichier() const { return fichier_; }
    // The row of the last game or tournament counted in this run (the first row before any).
    int dernier_rang() const { return dernier_rang_; }

private:
    struct Partie {
        int jeu = 0;
        bool tournoi = false;
        bool gagnable = false;
        int points_au_depart = 0;
        bool touchee = false;   // a card has moved, or the points changed, since the deal
        std::array<double, 3 * (52 + 22)> images{};
    };
    struct Tournoi {
        int points = 0;
        int gagnees = 0;
        bool joue = false;
    };

    void regarder(const Table& t);
    void clore_partie(const Table& t, bool finie_seule);
    void suivre_tournoi(const Table& t);
    void clore_tournoi();

    Statistiques stats_;
    FichierStatistiques fichier_;
    std::optional<Partie> partie_;
    std::optional<Tournoi> tournoi_;
    bool donne_attendue_ = false;
    int dernier_rang_ = 0;   // a shuffle went by: the next game in play is a new deal
};
