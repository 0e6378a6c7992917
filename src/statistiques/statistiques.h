// SPDX-License-Identifier: GPL-3.0-or-later
// The player's record, game by game: how many games were played and won, the best and the average
// points, the runs of wins and the points of the last fifty games; the same for whole tournaments,
// and apart, for each game, the deals dealt as winnable ones. The record is kept as a small text
// file (statistiques.txt): a first line "# Solvane statistiques 1", then one line a row.
#pragma once

#include <array>
#include <string>
#include <vector>

constexpr int nombre_derniers = 50;   // the games whose points the chart shows
constexpr int rang_tournois = 8;      // the row of tournaments, after the eight games
constexpr int nombre_rangs = 9;

// The most a game of row `rang` can bring: 52 points, a tournament 416.
int maximum_rang(int rang);
// The row's name in the dialog ("Pyramide" … "Impossible", "Tournois").
const char* nom_rang(int rang);

struct BilanRang {
    int jouees = 0;
    int gagnees = 0;
    int meilleur = 0;
    long long total = 0;        // the points of every game played, added up
    int serie = 0;              // the wins in a row up to the last game
    int plus_longue_serie = 0;
    std::vector<int> derniers;  // the points of the last games played, oldest first

    // A game played, with its points; won or not.
    void inscrire(int points, bool gagnee);
    bool operator==(const BilanRang& b) const;
};

struct Statistiques {
    std::array<BilanRang, nombre_rangs> bilans;   // by row: the eight games, then tournaments
    std::array<BilanRang, 8> gagnables;           // by game: the deals dealt as winnable ones
    bool operator==(const Statistiques& s) const { return bilans == s.bilans && gagnables == s.gagnables; }
};

// The file's text for a record, and the record of a text.
std::string coder_statistiques(const Statistiques& s);
enum class Decodage { bon, version_plus_recente, abime };
// Anything but a whole record of this version leaves `s` untouched: a newer version says so by its
// first line; any other text (another file, a cut or changed one) is abime.
Decodage decoder_statistiques(const std::string& texte, Statistiques& s);

// The dialog's table as text: a row of headings, then one row of cells per row of the record.
std::vector<std::vector<std::string>> tableau_statistiques(const Statistiques& s);
