// SPDX-License-Identifier: GPL-3.0-or-later
// "Puis-je encore gagner ?": the search from the table as play left it. A won deal played some way
// along a winning line is never lost from the table, and proven won late on it; a lost deal played some way is lost from it;
// straight after the deal the table gives the deal's own answer.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/table.h"
#include "donnes/donnes.h"
#include "rejeu.h"
#include "solveur/position.h"

namespace {

Budget budget(std::uint64_t etats = 1000000)
{
    Budget b;
    b.etats = etats;
    b.secondes = 60;
    return b;
}

// The table after the deal and the first `part` of the line's moves (0 to 1).
Resultat depuis_la_table(int k, const Resultat& deal, double part, int* points = nullptr,
                         const Budget& b = budget())
{
    std::ostringstream trace;
    MoteurRejeu m(trace);
    std::size_t menu = 0;
    while (menu < deal.gain.size() && deal.gain[menu].rfind("menu ", 0) != 0) ++menu;
    std::size_t fin = deal.gain.size();
    while (fin > menu + 1 && deal.gain[fin - 1] == "dump") --fin;
    const std::size_t jusqu_a = menu + 1 + static_cast<std::size_t>(part * static_cast<double>(fin - menu - 1));
    std::size_t i = 0;
    for (; i < jusqu_a; ++i) m.jouer(deal.gain[i]);
    // Between two moves: a card picked in Trois tirages is played first.
    while (!position_connue(m.table()) && i < fin) m.jouer(deal.gain[i++]);
    EXPECT_EQ(m.table().jeu_en_cours, k) << trace.str();
    if (points) *points = m.table().compte_points;
    const auto recherche = recherche_depuis_table(k, m.table(), b, m.generateur());
    EXPECT_TRUE(recherche);
    return recherche ? recherche() : Resultat{};
}

// The games whose search of a deal is the very search the one from a table makes: all but Golf,
// whose deal's walk turns the stock straight to a playable card. Calcul's and Quatre coins' beams
// and their walks, Trois tirages' shuffled walks and Impossible's walk without the end search all
// start from the table.
bool meme_marche(int k) { return k != 2; }

class Position : public ::testing::TestWithParam<int> {};

TEST_P(Position, UneDonneGagneeLeResteSurSonChemin)
{
    const int k = GetParam();
    ListeGagnables liste;
    ASSERT_TRUE(liste.lire(SOLVANE_BIN_DIR "/gagnables.txt"));
    ASSERT_FALSE(liste.du_jeu(k).empty());
    for (std::size_t i = 0; i < 4 && i < liste.du_jeu(k).size(); ++i) {
        const std::uint32_t n = liste.du_jeu(k)[i];
        std::uint64_t suite = 0;
        const auto jeu = jeu_du_numero(n, &suite);
        Resultat deal = resoudre(k, jeu, budget(), suite);
        ASSERT_EQ(deal.issue, Issue::gagnee) << n;
        // Played from the deal's number, whose shuffle leaves the generator where the game draws on.
        std::vector<std::string> ligne{"seed " + std::to_string(n)};
        for (const auto& l : deal.gain)
            if (l.rfind("deck ", 0) != 0 && l.rfind("seed ", 0) != 0) ligne.push_back(l);
        deal.gain = ligne;
        for (double part : {0.0, 0.3, 0.6, 0.9}) {
            int points = 0;
            const Resultat r = depuis_la_table(k, deal, part, &points);
            // Won all along; the search from the table may not prove it within its budget while
            // much is left to play (the deal's own search has its game's best tricks: Calcul's
            // beam), but it proves it near the end.
            EXPECT_NE(r.issue, Issue::perdue) << mot_du_jeu(k) << " " << n << " at " << part;
            if (part > 0.8) {
                EXPECT_EQ(r.issue, Issue::gagnee) << mot_du_jeu(k) << " " << n << " at " << part;
            }
            EXPECT_GE(r.meilleur, points);
            // Straight after the deal the position is the deal's own start: the games whose deal
            // search is the same walk as the table's walk the same positions.
            if (part == 0 && meme_marche(k)) {
                EXPECT_EQ(r.etats, deal.etats) << mot_du_jeu(k) << " " << n;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Jeux, Position, ::testing::Range(1, 9),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(mot_du_jeu(i.param)); });

// Pyramide, Golf and Impossible decide these deals: a lost one stays lost along its best line, far
// on too (in Impossible, once the stock is used up and the game looks for a move after every
// press), and straight after the deal the table's search gives the deal's own answer and best
// score (Golf's there walks every position, one card at a time, with nothing given up).
TEST(Position, UneDonnePerdueLeResteEtLeDepartEstLaDonne)
{
    // The default budget of positions, with all the time it takes: the same answers on any machine.
    const Budget exhaustif{Budget{}.etats, 1e9};
    for (int k : {1, 2, 8}) {
        for (std::uint32_t n = 1; n <= 12; ++n) {
            const auto jeu = jeu_du_numero(n);
            const Resultat deal = resoudre(k, jeu, exhaustif, 1);
            ASSERT_NE(deal.issue, Issue::inconnue);
            const Resultat depart = depuis_la_table(k, deal, 0, nullptr, exhaustif);
            EXPECT_EQ(depart.issue, deal.issue) << k << " " << n;
            EXPECT_EQ(depart.meilleur, deal.meilleur) << k << " " << n;
            if (meme_marche(k)) {
                EXPECT_EQ(depart.etats, deal.etats) << k << " " << n;
            }
            if (deal.issue == Issue::perdue) {
                for (double part : {0.5, 0.9}) {
                    EXPECT_EQ(depuis_la_table(k, deal, part, nullptr, exhaustif).issue, Issue::perdue)
                        << k << " " << n << " at " << part;
                }
            }
        }
    }
}

}  // namespace

namespace {

// Quatre coins gives up a table where some cards can never go up again: all along the winning
// lines of won deals, however near their ends, no table is ever said lost.
TEST(Position, QuatreCoinsJamaisPerdueSurUneLigneGagnante)
{
    ListeGagnables liste;
    ASSERT_TRUE(liste.lire(SOLVANE_BIN_DIR "/gagnables.txt"));
    const std::vector<std::uint32_t>& numeros = liste.du_jeu(5);
    ASSERT_GE(numeros.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        const Resultat deal = resoudre(5, jeu_du_numero(numeros[i]), budget());
        ASSERT_EQ(deal.issue, Issue::gagnee) << numeros[i];
        for (int k = 1; k < 20; ++k) {
            const Resultat r = depuis_la_table(5, deal, k / 20.0, nullptr, budget(20'000));
            EXPECT_NE(r.issue, Issue::perdue) << numeros[i] << " at " << k / 20.0;
        }
    }
}

// The first n deals of game k known to be won, with their winning lines.
std::vector<std::pair<std::uint32_t, Resultat>> donnes_gagnees(int k, std::size_t n)
{
    ListeGagnables liste;
    EXPECT_TRUE(liste.lire(SOLVANE_BIN_DIR "/gagnables.txt"));
    std::vector<std::pair<std::uint32_t, Resultat>> d;
    for (std::size_t i = 0; i < n && i < liste.du_jeu(k).size(); ++i) {
        const std::uint32_t numero = liste.du_jeu(k)[i];
        d.emplace_back(numero, resoudre(k, jeu_du_numero(numero), budget()));
        EXPECT_EQ(d.back().second.issue, Issue::gagnee) << numero;
    }
    EXPECT_EQ(d.size(), n);
    return d;
}

// Calcul searches a table as it searches a deal, its beam first: all along the winning lines of
// won deals, a card turned and waiting or not, the stock used up or not, the table is found won
// again.
TEST(Position, CalculGagneeToutAuLongDUneLigneGagnante)
{
    std::vector<double> parts;
    for (int k = 1; k < 16; ++k) parts.push_back(k / 16.0);
    for (double part : {0.97, 0.99, 0.995}) parts.push_back(part);
    for (const auto& [numero, deal] : donnes_gagnees(6, 6))
        for (double part : parts) {
            const Resultat r = depuis_la_table(6, deal, part);
            EXPECT_EQ(r.issue, Issue::gagnee) << numero << " at " << part;
            EXPECT_EQ(r.meilleur, 52);
            EXPECT_TRUE(r.gain.empty());
            EXPECT_GT(r.coups, 0);
        }
}

// Calcul with the stock starting 2 6 8 K three times, then 6 8 K, each four put on a waiting pile
// of its own in that order: every two left, six and eight lies under a king. Foundation 0 wants a
// two first, 1 and 2 a six before anything of theirs still in the piles, 3 an eight, and a king
// goes last: no card of the piles can ever go up first, whatever the 33 stock cards left.
TEST(Position, CalculDesCartesQuiNePeuventPlusMonterPerdentLaTable)
{
    const std::vector<int> debut = {26, 1, 15, 42, 14, 5, 7, 12, 27, 18, 20, 25, 40, 31, 33, 38, 44, 46, 51};
    std::array<bool, 52> pris{};
    std::string deck = "deck";
    for (int c : debut) {
        pris[static_cast<std::size_t>(c)] = true;
        deck += " " + std::to_string(c);
    }
    for (int c = 0; c < 52; ++c)
        if (!pris[static_cast<std::size_t>(c)]) deck += " " + std::to_string(c);
    std::ostringstream trace;
    MoteurRejeu m(trace);
    m.jouer(deck);
    m.jouer("menu calcul");
    for (std::size_t i = 4; i < debut.size(); ++i) {
        const std::size_t k = (i - 4) / 4;
        m.jouer("press left dos 0");
        m.jouer("press left carte " + std::to_string(debut[i]));
        if ((i - 4) % 4 == 0) {
            // The empty pile's slot, on the replay's table with 71 x 96 cards.
            const double colonnes[4] = {2, 3.4, 4.8, 6.2};
            m.jouer("press left table " + std::to_string(7 + colonnes[k] * 71 + 35.5) + " " + std::to_string(4 + 1.1 * 96 + 48));
        } else {
            m.jouer("press left carte " + std::to_string(debut[i - 1]));
        }
    }
    ASSERT_EQ(m.table().tas[3].nombre, 3) << trace.str();
    const auto recherche = recherche_depuis_table(6, m.table(), budget(100), m.generateur());
    ASSERT_TRUE(recherche);
    EXPECT_EQ(recherche().issue, Issue::perdue);
}

// Impossible, the waiting piles dealt as given and stock cards thrown onto the waste in order, the
// rest of the deck in order: the walk without the end search sees at once, from the table, a
// waste card that can never leave.
// - 4D, 6C, 4H, 5H, 5D: the five of diamonds must leave first, and with its four under it and the
//   six of clubs too, only onto the six of spades, where it stays; the five of hearts, its four
//   under it, then has nowhere to go.
// - piles KC, KD, KS, 3C; waste 2H, 2C, 2D, 2S, 4D, 4H, KH: the king of hearts leaves only into an
//   empty pile, and until then no pile can empty (the kings' twos and the three's two and fours
//   lie under it).
// - piles 5C, 5S, 5D, 5H; waste 2H, 2C, 2D, 2S, KH: until the king of hearts leaves, none of the
//   fives can go up, and no two of them can lie in one pile.
TEST(Position, ImpossibleUnTalonSansIssuePerdLaTable)
{
    struct Cas {
        std::vector<int> tas, jetees;
    };
    const std::vector<Cas> cas = {{{}, {16, 5, 29, 30, 17}},
                                  {{12, 25, 51, 2}, {27, 1, 14, 40, 16, 29, 38}},
                                  {{4, 43, 17, 30}, {27, 1, 14, 40, 38}}};
    for (const Cas& c : cas) {
        std::vector<int> jeu(52, -1);
        std::array<bool, 52> pris{};
        auto poser = [&](std::size_t p, int carte) {
            jeu[p] = carte;
            pris[static_cast<std::size_t>(carte)] = true;
        };
        for (std::size_t i = 0; i < c.tas.size(); ++i) poser(i, c.tas[i]);
        for (std::size_t i = 0; i < c.jetees.size(); ++i) poser(18 + i, c.jetees[i]);
        std::string deck = "deck";
        for (int& carte : jeu) {
            for (int libre = 0; carte < 0; ++libre)
                if (!pris[static_cast<std::size_t>(libre)]) {
                    carte = libre;
                    pris[static_cast<std::size_t>(libre)] = true;
                }
            deck += " " + std::to_string(carte);
        }
        std::ostringstream trace;
        MoteurRejeu m(trace);
        m.jouer(deck);
        m.jouer("menu impossible");
        for (std::size_t i = 0; i < c.jetees.size(); ++i) {
            m.jouer("press left dos 0");
            m.jouer("press left carte " + std::to_string(c.jetees[i]));
            // Onto the empty waste's slot, then onto its top card.
            m.jouer(i == 0 ? "press left table 149.10 52.40" : "press left carte " + std::to_string(c.jetees[i - 1]));
        }
        ASSERT_EQ(m.table().nb_retournees, static_cast<int>(c.jetees.size())) << trace.str();
        const auto recherche = recherche_depuis_table(8, m.table(), budget(100), m.generateur());
        ASSERT_TRUE(recherche);
        const Resultat r = recherche();
        EXPECT_EQ(r.issue, Issue::perdue) << c.tas.size() << " " << c.jetees.size();
        // The exact walk's first step, and the other walk's first position, which has no move.
        EXPECT_LE(r.etats, 20u) << c.tas.size() << " " << c.jetees.size();
    }
}

}  // namespace
