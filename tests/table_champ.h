// SPDX-License-Identifier: GPL-3.0-or-later
// What the Champ and Impossible tests share: card names, decks laid out by the table's areas, a
// snapshot of the table to compare before a move and after its undo, and presses as the player
// makes them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "games/champ/champ_commun.h"
#include "table_espion.h"

namespace table_champ {

constexpr int trefle = 0, carreau = 13, coeur = 26, pique = 39;
constexpr int as = 0, deux = 1, trois = 2, quatre = 3, cinq = 4, six = 5, sept = 6, huit = 7, neuf = 8, dix = 9,
              valet = 10, dame = 11, roi = 12;

using Places = std::vector<std::pair<int, int>>;   // deck position, card code

// The cards of ranks `de` to `a`, rank by rank, clubs, diamonds, hearts, spades within a rank.
inline std::vector<int> par_rangs(int de, int a)
{
    std::vector<int> v;
    for (int r = de; r <= a; ++r)
        for (int s : {trefle, carreau, coeur, pique}) v.push_back(s + r);
    return v;
}

// Places for cards from deck position `debut` on, one after the other.
inline Places a_la_suite(int debut, const std::vector<int>& cartes)
{
    Places p;
    for (std::size_t i = 0; i < cartes.size(); ++i) p.push_back({debut + static_cast<int>(i), cartes[i]});
    return p;
}

// Champ's stock from deck position `debut`, so that each turn of three brings its cards up on the
// waste top in `ordre` (each group of three is reversed).
inline Places pioche_par_trois(int debut, const std::vector<int>& ordre)
{
    Places p;
    for (std::size_t i = 0; i < ordre.size(); ++i) {
        const int groupe = static_cast<int>(i / 3), rang = static_cast<int>(i % 3);
        p.push_back({debut + 3 * groupe + 2 - rang, ordre[i]});
    }
    return p;
}

inline Places joindre(std::initializer_list<Places> parts)
{
    Places r;
    for (const auto& p : parts) r.insert(r.end(), p.begin(), p.end());
    return r;
}

// Everything the player can see and the game keeps of the table, but the stacking order.
struct Photo {
    struct Vue {
        double left, top;
        bool visible;
        int etat;
        // A hidden card may lie anywhere.
        bool operator==(const Vue& o) const
        {
            return visible == o.visible && (!visible || (left == o.left && top == o.top && etat == o.etat));
        }
    };
    std::vector<Vue> cartes, dos;
    std::vector<std::vector<int>> tas;   // waiting piles 0-3
    std::vector<int> talon;
    int sommet_reserve, pioche, points;
    std::vector<int> rangement;

    explicit Photo(const Table& t)
    {
        auto vue = [](const Image& i) { return Vue{i.left, i.top, i.visible, i.etat_carte}; };
        for (const auto& c : t.carte) cartes.push_back(vue(c));
        for (const auto& d : t.dos) dos.push_back(vue(d));
        for (int p = 0; p < 4; ++p)
            tas.emplace_back(t.tas[p].cellules.begin(), t.tas[p].cellules.begin() + t.tas[p].nombre);
        talon.assign(t.retournees.begin(), t.retournees.begin() + t.nb_retournees);
        sommet_reserve = champ::sommet_seconde_pioche(t);
        pioche = t.pioche;
        points = t.compte_points;
        rangement.assign(t.rangement.begin(), t.rangement.end());
    }
};

inline void attendre_pareil(const Photo& a, const Photo& b)
{
    for (std::size_t c = 0; c < a.cartes.size(); ++c) EXPECT_TRUE(a.cartes[c] == b.cartes[c]) << "carte " << c;
    for (std::size_t d = 0; d < a.dos.size(); ++d) EXPECT_TRUE(a.dos[d] == b.dos[d]) << "dos " << d;
    EXPECT_EQ(a.tas, b.tas);
    EXPECT_EQ(a.talon, b.talon);
    EXPECT_EQ(a.sommet_reserve, b.sommet_reserve);
    EXPECT_EQ(a.pioche, b.pioche);
    EXPECT_EQ(a.points, b.points);
    EXPECT_EQ(a.rangement, b.rangement);
}

// The labels of a message as the dialog shows them: line 0 empty, every line indented.
inline std::vector<std::string> labels(int retrait, const std::vector<std::string>& lignes)
{
    const std::string blancs(static_cast<std::size_t>(retrait), ' ');
    std::vector<std::string> r = {blancs};
    for (const auto& l : lignes) r.push_back(blancs + l);
    return r;
}

// The fixture of both games: a table, decks by place, presses where the player makes them.
struct TableChamp : ::testing::Test {
    TableEspion e;
    Table& t = e.table;
    PlateformeEspion& p = e.plateforme;
    const double W = t.largeur_carte, H = t.hauteur_carte;

    void donner(int jeu, const Places& places)
    {
        e.jouer(jeu, jeu_par_positions(places));
        ASSERT_EQ(t.jeu_en_cours, jeu);
        oublier_le_passe();
    }
    void oublier_le_passe()
    {
        p.messages.clear();
        p.aux_messages.clear();
        p.pauses.clear();
        p.feuilles.clear();
        p.bips = 0;
    }
    void clic(int code, int bouton = bouton_gauche) { e.clic_carte(code, bouton); }
    void libre(int i) { e.clic_libre(i); }
    void pioche() { e.clic_pioche(); }
    // A real double click: the press, then the double-click event.
    void double_clic(int code)
    {
        const Image& c = t.carte[code];
        appuyer(t, c.left + 4, c.top + 4, bouton_gauche);
        double_cliquer(t, c.left + 4, c.top + 4);
    }
    // Selects c and puts it onto d.
    void poser(int c, int d)
    {
        clic(c);
        clic(d);
    }
    int sommet_talon() const { return champ::sommet_talon(t); }
    void expect_en(int code, double x, double y) const
    {
        EXPECT_DOUBLE_EQ(t.carte[code].left, x) << "carte " << code;
        EXPECT_DOUBLE_EQ(t.carte[code].top, y) << "carte " << code;
    }
    std::vector<std::string> dernier_message() const
    {
        return p.messages.empty() ? std::vector<std::string>{} : p.messages.back().libelles;
    }
};

}  // namespace table_champ
