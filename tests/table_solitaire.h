// SPDX-License-Identifier: GPL-3.0-or-later
// The Solitaire test table: a deal from chosen deck positions, the places of the piles, presses as
// the player makes them, and a tableau where nothing can move.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/solitaire/solitaire.h"
#include "table_espion.h"

namespace solitaire_test {

using Lignes = std::vector<std::string>;
using Places = std::vector<std::pair<int, int>>;

constexpr int trefle = 0, carreau = 13, coeur = 26, pique = 39;
constexpr int as = 0, deux = 1, trois = 2, quatre = 3, cinq = 4, six = 5, sept = 6, huit = 7, neuf = 8, dix = 9,
              valet = 10, dame = 11, roi = 12;

// The deck position of the face-up card of pile k at the deal.
constexpr int visible_pile(int k) { return k * (k + 1) / 2 + k; }

// The seven face-up cards black, none a rank from another, no ace, no king: nothing can move.
const Places tableau_bloque = {{0, trefle + trois},  {2, trefle + cinq}, {5, trefle + sept}, {9, trefle + neuf},
                               {14, trefle + valet}, {20, pique + trois}, {27, pique + cinq}};

struct Solitaire : ::testing::Test {
    TableEspion e;
    Table& t = e.table;
    PlateformeEspion& p = e.plateforme;
    const double W = t.largeur_carte, H = t.hauteur_carte, L = t.largeur_tapis, T = t.hauteur_tapis;

    void donner(const Places& places)
    {
        e.jouer(3, jeu_par_positions(places));
        ASSERT_EQ(t.jeu_en_cours, 3);
        p.messages.clear();
        p.pauses.clear();
        p.bips = 0;
    }
    double x_pile(int k) const { return W / 10 + k * 11 * W / 10; }
    double y_pile() const { return T / 100 + 11 * H / 10; }
    double x_fondation(int f) const { return W / 10 + 11 * W / 10 + 22 * W / 10 + f * 11 * W / 10; }
    std::vector<int> pile(int k) const
    {
        return std::vector<int>(t.tas[k].cellules.begin(), t.tas[k].cellules.begin() + t.tas[k].nombre);
    }
    std::vector<int> talon() const
    {
        return std::vector<int>(t.retournees.begin(), t.retournees.begin() + t.nb_retournees);
    }
    void expect_en(const Image& i, double x, double y) const
    {
        EXPECT_DOUBLE_EQ(i.left, x);
        EXPECT_DOUBLE_EQ(i.top, y);
    }
    // The hand moves card a onto card b: a press on each.
    void poser(int a, int b)
    {
        e.clic_carte(a);
        e.clic_carte(b);
    }
    void poser_sur_libre(int a, int marqueur)
    {
        e.clic_carte(a);
        e.clic_libre(marqueur);
    }
    Lignes labels(int retrait, const Lignes& lignes) const
    {
        const std::string blancs(static_cast<std::size_t>(retrait), ' ');
        Lignes r = {blancs};
        for (const auto& l : lignes) r.push_back(blancs + l);
        return r;
    }
    // The stock and the waste played out: what is left of the game lies on the tableau.
    void epuiser_pioche()
    {
        t.dos[0].cacher();
        t.nb_retournees = 0;
    }
};

}  // namespace solitaire_test
