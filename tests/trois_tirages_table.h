// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the Trois tirages et une pioche tests: decks laid out pile by pile, presses on the
// cards and the buttons as the player makes them, the picker played by a script, and a check that
// no card is ever lost or found twice.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "games/trois_tirages/trois_tirages.h"
#include "settings/dosf.h"
#include "table_espion.h"

constexpr int trefle = 0, carreau = 13, coeur = 26, pique = 39;

// A deck dealing these piles, pile 0 first, each of three cards given bottom first; the aces come
// first in the deck, and the other cards fill the remaining piles in increasing order.
inline std::array<int, 52> jeu_en_tas(const std::vector<std::array<int, 3>>& tas)
{
    std::vector<int> debut = {trefle, carreau, coeur, pique};
    for (const auto& p : tas) debut.insert(debut.end(), p.begin(), p.end());
    return jeu_commencant_par(debut);
}

// Every suit in four piles of three, the lowest card on top: (4 3 2) (7 6 5) (10 9 8) (K Q J). The
// foundations take the piles' tops one after the other to the end.
inline std::array<int, 52> jeu_descendant()
{
    std::vector<std::array<int, 3>> tas;
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r < 13; r += 3) tas.push_back({13 * s + r + 2, 13 * s + r + 1, 13 * s + r});
    return jeu_en_tas(tas);
}

// The deck in increasing order: every pile holds three non-aces in increasing order (pile 0 the 2,
// 3 and 4 of clubs), and nothing can be played.
inline std::array<int, 52> jeu_montant() { return jeu_par_positions({}); }

class TroisTirages : public ::testing::Test {
protected:
    TableEspion d;
    Table& t = d.table;
    PlateformeEspion& p = d.plateforme;
    const double W = t.largeur_carte, H = t.hauteur_carte;

    void donner(const std::array<int, 52>& jeu)
    {
        d.jouer(7, jeu);
        ASSERT_EQ(t.jeu_en_cours, 7);
        oublier_le_passe();
    }
    void oublier_le_passe()
    {
        p.messages.clear();
        p.aux_messages.clear();
        p.pauses.clear();
        p.bips = 0;
    }
    void regler(std::int16_t& interrupteur, bool actif) { interrupteur = actif ? -1 : 0; }

    // A press on the left strip of a card, the part of it that shows.
    void clic(int code, int bouton = bouton_gauche)
    {
        const Image& c = t.carte[code];
        const double x = c.left + 3, y = c.top + H / 2;
        const Cible cible = t.cible_en(x, y);
        ASSERT_TRUE(cible.genre == Genre::carte && cible.index == code) << "carte " << code;
        appuyer(t, x, y, bouton);
    }
    // What the window does for a double click: the press, then the double click.
    void double_clic(int code)
    {
        clic(code);
        const Image& c = t.carte[code];
        double_cliquer(t, c.left + 3, c.top + H / 2);
    }
    void tirage() { appuyer_sur(t, {Genre::melangerb, 0}, bouton_gauche); }
    // "&Piocher..." with the pile top `sommet` selected; in the picker, image `image` then "&Ok"
    // (image -1: "&Annuler").
    void piocher(int sommet, int image)
    {
        if (t.choisie != sommet) clic(sommet);
        ASSERT_EQ(t.choisie, sommet);
        p.script_dosf = [image](Dosf& x) {
            if (image < 0) {
                x.annuler();
                return;
            }
            x.clic(image);
            x.ok();
        };
        appuyer_sur(t, {Genre::choisirb, 0}, bouton_gauche);
    }
    // The next redeal takes the gathered cards in this order of their gathering cells.
    void tirer_dans_l_ordre(const std::vector<int>& cellules)
    {
        const double a = static_cast<double>(cellules.size());
        for (int c : cellules) p.tirages.push_back((c + 0.5) / a);
    }
    void tirer_tels_quels(int a)
    {
        std::vector<int> v(static_cast<std::size_t>(a));
        for (int i = 0; i < a; ++i) v[i] = i;
        tirer_dans_l_ordre(v);
    }

    std::vector<int> cartes(int i) const
    {
        return {t.tas[i].cellules.begin(), t.tas[i].cellules.begin() + t.tas[i].nombre};
    }
    void remplir(int i, const std::vector<int>& c)
    {
        for (std::size_t k = 0; k < c.size(); ++k) t.tas[i].cellules[k] = c[k];
        t.tas[i].nombre = static_cast<int>(c.size());
    }
    int sommet(int i) const { return t.tas[i].cellules[t.tas[i].nombre - 1]; }
    // The card waiting at the button's place, or -1.
    int piochee() const
    {
        if (t.melangerb.visible) return -1;
        for (int c = 0; c < 52; ++c)
            if (t.carte[c].visible && t.carte[c].left == t.melangerb.left && t.carte[c].top == t.melangerb.top &&
                t.carte[c].etat_carte == 1)
                return c;
        return -1;
    }
    // Every card is once on the table: under or on its foundation's top, in one pile cell, or the
    // waiting picked card; and the points count the foundations' cards.
    void verifier_cartes() const
    {
        std::array<int, 52> vus{};
        int fondations = 0;
        for (int s = 0; s < 4; ++s)
            for (int c = 13 * s; c <= t.rangement[s]; ++c) {
                ++vus[c];
                ++fondations;
            }
        for (int i = 0; i < nombre_tas; ++i)
            for (int c : cartes(i)) ++vus[c];
        if (piochee() >= 0) ++vus[piochee()];
        for (int c = 0; c < 52; ++c) EXPECT_EQ(vus[c], 1) << "carte " << c;
        EXPECT_EQ(t.compte_points, fondations);
    }
    void verifier_pile_etalee(int i) const
    {
        const std::vector<int> c = cartes(i);
        const int n = static_cast<int>(c.size());
        for (int k = 0; k < n; ++k) {
            const Image& im = t.carte[c[k]];
            const int haut = n - 1 - k;
            const double decalage = haut == 0 ? (n >= 3 ? W / 2.5 : n == 2 ? W / 5 : 0) : haut == 1 && n >= 3 ? W / 5 : 0;
            EXPECT_TRUE(im.visible) << "tas " << i << " cellule " << k;
            EXPECT_DOUBLE_EQ(im.left, t.libre[i].left + decalage) << "tas " << i << " cellule " << k;
            EXPECT_DOUBLE_EQ(im.top, t.libre[i].top) << "tas " << i << " cellule " << k;
            EXPECT_EQ(im.etat_carte, haut == 0 ? 1 : 2) << "tas " << i << " cellule " << k;
            if (k > 0) {
                EXPECT_GT(im.ordre, t.carte[c[k - 1]].ordre);
            }
        }
    }
    std::vector<std::string> labels(int retrait, const std::vector<std::string>& lignes) const
    {
        const std::string blancs(static_cast<std::size_t>(retrait), ' ');
        std::vector<std::string> r = {blancs};
        for (const auto& l : lignes) r.push_back(blancs + l);
        return r;
    }
    bool annuler_actif() const { return t.actif(Commande::annuler); }
};
