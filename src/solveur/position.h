// SPDX-License-Identifier: GPL-3.0-or-later
// "Can I still win?": the search from the position on the table rather than from the deal. Each
// game turns its table into its compact position (at the end of its own file); the search then runs
// on a copy, on any thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "solveur/relances.h"
#include "solveur/solveur.h"

class Table;

// What a game's position is read from: the table as the game in play left it, copied.
struct VueCarte {
    bool visible = false;
    double left = 0, top = 0;
    int etat_carte = 0;
};
struct VueTable {
    std::array<int, 52> jeu{};
    std::array<VueCarte, 52> carte{};
    std::array<VueCarte, 22> dos{};
    std::array<std::array<int, 53>, 16> tas{};   // each pile's cells, then its count in cell 52
    std::array<int, 4> rangement{};
    std::array<int, 52> retournees{};
    int nb_retournees = 0;
    int pioche = 0;
    int choisie = 100;
    std::array<int, 11> memo_coup{};
    int compte_points = 0;
    std::string libelle_choisirb, libelle_melangerb;   // Trois tirages' buttons' captions
    double largeur_carte = 71, hauteur_carte = 96;
};
VueTable vue_table(const Table& t);

// The search of game k from the table as it stands, ready to run on another thread (it holds its
// own copy of the position); empty when the table does not hold a game in play. `graine`: the
// generator as the game will draw from it next (Trois tirages' redeals). The answer's line of play
// is left empty: it starts from the table, not from the deal.
std::function<Resultat()> recherche_depuis_table(int k, const Table& t, const Budget& b, std::uint64_t graine);
// Whether the table holds a position the solver knows: a game in play, between two moves (in Trois
// tirages, not while a picked card waits to be played, the buttons hidden).
bool position_connue(const Table& t);

// Each game's, at the end of its own file.
std::function<Resultat()> recherche_pyramide_depuis(const VueTable& t, const Budget& b);
std::function<Resultat()> recherche_golf_depuis(const VueTable& t, const Budget& b);
std::function<Resultat()> recherche_solitaire_depuis(const VueTable& t, const Budget& b);
std::function<Resultat()> recherche_champ_depuis(const VueTable& t, const Budget& b);
std::function<Resultat()> recherche_quatre_coins_depuis(const VueTable& t, const Budget& b);
std::function<Resultat()> recherche_calcul_depuis(const VueTable& t, const Budget& b);
std::function<Resultat()> recherche_trois_tirages_depuis(const VueTable& t, const Budget& b, std::uint64_t graine);
std::function<Resultat()> recherche_impossible_depuis(const VueTable& t, const Budget& b);

// A game's walk started from a given position.
template <class J>
struct DepuisPosition : J {
    typename J::Etat position;
    typename J::Etat depart() const { return position; }
    std::vector<std::string> script(const std::vector<typename J::Coup>&) const { return {}; }
};

template <class J>
std::function<Resultat()> recherche_depuis(const Jeu52& jeu, const typename J::Etat& position, const Budget& b)
{
    return [jeu, position, b] { return chercher(DepuisPosition<J>{J{jeu}, position}, b); };
}

// The same, in walks of several orders (for the games whose own search walks so).
template <class J>
std::function<Resultat()> recherche_depuis(const Jeu52& jeu, const typename J::Etat& position, const Budget& b,
                                           const Relances& plan)
{
    return [jeu, position, b, plan] { return chercher_en_relances(DepuisPosition<J>{J{jeu}, position}, b, plan); };
}
