// The solver on deals whose answer is known by hand; its lines of play are replayed through the
// games themselves by the solveur/rejeu tests.
#include <gtest/gtest.h>

#include <algorithm>

#include "fake_plateforme.h"
#include "solveur/solveur.h"

namespace {

Budget large() { return Budget{50'000'000, 120}; }

}  // namespace

// Golf, with the columns holding only aces to nines (the eights and nines under the uncovered
// row), the pile and the stock the tens to kings with one nine turned last: no uncovered card is
// ever within a rank of the pile's top, so the best is the seventeen cards of the pile and the
// stock.
TEST(Solveur, GolfPerduDesLeDepart)
{
    std::vector<std::pair<int, int>> places;
    std::vector<int> basses, hautes;
    for (int c = 0; c < 52; ++c) (rang_carte(c) <= 8 && c != 47 ? basses : hautes).push_back(c);   // 47: 9 of spades
    ASSERT_EQ(basses.size(), 35u);
    // The uncovered row (positions 28-34) holds no eight nor nine: they go to the upper rows.
    std::stable_partition(basses.begin(), basses.end(), [](int c) { return rang_carte(c) >= 7; });
    for (int i = 0; i < 35; ++i) places.push_back({i, basses[i]});
    places.push_back({35, 12});   // the king of clubs on the pile
    int p = 36;
    for (int c : hautes)
        if (c != 12 && c != 47) places.push_back({p++, c});
    places.push_back({51, 47});
    const Resultat r = resoudre_golf(jeu_par_positions(places), large());
    EXPECT_EQ(r.issue, Issue::perdue);
    EXPECT_EQ(r.meilleur, 17);
}

// Pyramide: the apex is a six and the four sevens lie in rows 2 to 6. The apex goes only once
// every card under it is gone, sevens included, and each of those sevens needs one of the three
// other sixes: one seven always stays, so the apex does too.
TEST(Solveur, PyramidePerdueParSonSommet)
{
    const Resultat r = resoudre_pyramide(
        jeu_par_positions({{0, 5}, {3, 6}, {10, 19}, {20, 32}, {27, 45}}), large());
    EXPECT_EQ(r.issue, Issue::perdue);
    EXPECT_LT(r.meilleur, 52);
}

TEST(Solveur, UnBudgetTropPetitNeDecidePas)
{
    const Jeu52 jeu = jeu_par_positions({});
    for (int k : {1, 2}) {
        const Resultat r = resoudre(k, jeu, Budget{10, 60});
        EXPECT_EQ(r.issue, Issue::inconnue) << "jeu " << k;
        EXPECT_LE(r.etats, 10u);
    }
}
