// SPDX-License-Identifier: GPL-3.0-or-later
// Quatre coins tests: the table, the decks the tests choose, and the presses a player makes on it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "games/quatre_coins/plateau.h"
#include "games/quatre_coins/quatre_coins.h"
#include "table_espion.h"

using Lignes = std::vector<std::string>;

constexpr int trefle = 0, carreau = 13, coeur = 26, pique = 39;
constexpr int as = 0, deux = 1, trois = 2, quatre = 3, cinq = 4, six = 5, sept = 6, huit = 7, neuf = 8,
              dix = 9, valet = 10, dame = 11, roi = 12;

constexpr int croix[5] = {3, 5, 6, 7, 9};

struct QuatreCoins : ::testing::Test {
    TableEspion e;
    Table& t = e.table;
    PlateformeEspion& p = e.plateforme;
    const double W = t.largeur_carte, H = t.hauteur_carte;

    // Deals a deck starting with these codes (corner 0, the five cross piles, then the stock), the
    // other codes following in increasing order.
    void donner(const std::vector<int>& debut)
    {
        e.jouer(5, jeu_commencant_par(debut));
        ASSERT_EQ(t.jeu_en_cours, 5);
        oublier();
    }
    void oublier()
    {
        p.messages.clear();
        p.aux_messages.clear();
        p.pauses.clear();
        p.bips = 0;
    }
    void clic(int code, int bouton = bouton_gauche)
    {
        const Image& c = t.carte[code];
        ASSERT_TRUE(c.visible) << "carte " << code;
        const Cible cible = t.cible_en(c.left + 4, c.top + 4);
        ASSERT_TRUE(cible.genre == Genre::carte && cible.index == code) << "carte " << code << " recouverte";
        e.clic_carte(code, bouton);
    }
    void clic_case(int s) { e.clic_libre(s); }
    void piocher(int bouton = bouton_gauche) { e.clic_pioche(bouton); }
    // The press of the double click, then the double click itself.
    void double_clic(int code)
    {
        const double x = t.carte[code].left + 4, y = t.carte[code].top + 4;
        appuyer(t, x, y, bouton_gauche);
        double_cliquer(t, x, y);
    }
    int retournee() const { return t.memo_coup[10]; }
    int sommet_talon() const { return t.nb_retournees ? t.retournees[t.nb_retournees - 1] : -1; }
    // The turned card onto the waste, by its empty slot or onto its top card.
    void sur_le_talon()
    {
        const int c = retournee();
        const int sommet = sommet_talon();
        clic(c);
        if (sommet < 0)
            clic_case(1);
        else
            clic(sommet);
        ASSERT_EQ(sommet_talon(), c);
    }
    void piocher_sur_le_talon(int fois)
    {
        for (int i = 0; i < fois; ++i) {
            piocher();
            sur_le_talon();
        }
    }
    void expect_en(int code, double x, double y)
    {
        EXPECT_DOUBLE_EQ(t.carte[code].left, x) << "carte " << code;
        EXPECT_DOUBLE_EQ(t.carte[code].top, y) << "carte " << code;
    }
    Lignes labels(int retrait, const Lignes& lignes) const
    {
        const std::string blancs(static_cast<std::size_t>(retrait), ' ');
        Lignes r = {blancs};
        for (const auto& l : lignes) r.push_back(blancs + l);
        return r;
    }
    // Everything a move can change, as text, so that a difference shows where it lies.
    std::string etat_table() const
    {
        std::ostringstream o;
        for (int c = 0; c < 52; ++c) {
            const Image& i = t.carte[c];
            if (i.visible) o << "carte " << c << " " << i.left << " " << i.top << " etat " << i.etat_carte << "\n";
        }
        o << "dos " << t.dos[0].visible << " " << t.dos[0].etat_carte << "\n";
        o << "points " << t.compte_points << " " << t.cadre_points.val_points << "\n";
        o << "coins";
        for (int r : t.rangement) o << " " << r;
        o << "\n";
        for (int j = 0; j < 5; ++j) {
            o << "croix " << j << ":";
            for (int k = 0; k < t.tas[j].nombre; ++k) o << " " << t.tas[j].cellules[k];
            o << "\n";
        }
        o << "talon";
        for (int k = 0; k < t.nb_retournees; ++k) o << " " << t.retournees[k];
        o << "\nretournee " << retournee() << " pioche " << t.pioche << " choisie " << t.choisie << "\n";
        return o.str();
    }
};
