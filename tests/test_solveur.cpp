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
    for (int k : {1, 2, 3, 6, 7}) {
        const Resultat r = resoudre(k, jeu, Budget{10, 60});
        EXPECT_EQ(r.issue, Issue::inconnue) << "jeu " << k;
        EXPECT_LE(r.etats, 10u);
    }
}

// Solitaire, every pile dealt so that its cards go up one after the other as they are turned up
// (each pile, from its face-up card down, one suit in rising order), and the stock in threes whose
// top, middle and bottom cards are the next three wanted: 52 cards up, one move each.
TEST(Solveur, SolitaireGagneEnMontantTout)
{
    std::vector<std::pair<int, int>> places;
    auto pile = [&](int k, std::vector<int> du_haut) {   // pile k's cards, its face-up card first
        int p = k * (k + 1) / 2 + k;
        for (int c : du_haut) places.push_back({p--, c});
    };
    pile(6, {0, 1, 2, 3, 4, 5, 6});       // ace to seven of clubs
    pile(2, {7, 8, 9});                    // eight to ten of clubs
    pile(5, {13, 14, 15, 16, 17, 18});     // ace to six of diamonds
    pile(1, {19, 20});                     // seven and eight of diamonds
    pile(4, {26, 27, 28, 29, 30});         // ace to five of hearts
    pile(0, {31});                         // six of hearts
    pile(3, {39, 40, 41, 42});             // ace to four of spades
    std::vector<int> suite = {10, 11, 12, 21, 22, 23, 24, 25};
    for (int c = 32; c <= 38; ++c) suite.push_back(c);
    for (int c = 43; c <= 51; ++c) suite.push_back(c);
    ASSERT_EQ(suite.size(), 24u);
    for (int i = 0; i < 24; ++i) places.push_back({28 + i, suite[i / 3 * 3 + 2 - i % 3]});
    const Resultat r = resoudre_solitaire(jeu_par_positions(places), large());
    EXPECT_EQ(r.issue, Issue::gagnee);
    EXPECT_EQ(r.coups, 52);
}

// Solitaire with the four aces face down and black face-up cards only (kings, queens, jacks and a
// two), the red cards one rank lower face down too: no card can ever move, nothing goes up.
TEST(Solveur, SolitairePerduDesLeDepart)
{
    const Resultat r = resoudre_solitaire(jeu_par_positions({{0, 12}, {2, 51}, {5, 11}, {9, 50}, {14, 10}, {20, 49},
                                                             {27, 1}, {1, 24}, {3, 37}, {4, 23}, {6, 36}, {7, 22},
                                                             {8, 35}, {10, 13}, {11, 26}, {12, 0}, {13, 39}}),
                                          large());
    EXPECT_EQ(r.issue, Issue::perdue);
    EXPECT_EQ(r.meilleur, 0);
    EXPECT_EQ(r.etats, 1u);
}

// Calcul with the stock in the order the foundations want it, one foundation after the other:
// each card turned can go up at once (some could go onto another foundation too).
TEST(Solveur, CalculGagneEnMontantChaqueCarte)
{
    std::vector<int> jeu = {26, 1, 15, 42};   // the four first cards of the foundations
    std::array<bool, 52> pris{};
    for (int c : jeu) pris[c] = true;
    for (int f = 0; f < 4; ++f)
        for (int m = 1; m <= 12; ++m) {
            const int rang = (f + m * (f + 1)) % 13;
            int c = rang;
            while (pris[c]) c += 13;
            pris[c] = true;
            jeu.push_back(c);
        }
    const Resultat r = resoudre_calcul(jeu_commencant_par(jeu), large());
    EXPECT_EQ(r.issue, Issue::gagnee);
    EXPECT_GE(r.coups, 96);   // each card turned, then placed
}

namespace {

// Trois tirages' deck: the aces first, then the sixteen piles, each bottom card first.
Jeu52 trois_tirages(const std::vector<std::array<int, 3>>& tas)
{
    std::vector<int> jeu = {0, 13, 26, 39};
    for (const auto& t : tas) jeu.insert(jeu.end(), t.begin(), t.end());
    return jeu_commencant_par(jeu);
}

bool joue(const Resultat& r, const std::string& ligne)
{
    return std::find(r.gain.begin(), r.gain.end(), ligne) != r.gain.end();
}

}  // namespace

// Each pile the next three cards of a suit, the lowest on top: all 48 go up in the first deal.
TEST(Solveur, TroisTiragesGagneSansTirage)
{
    std::vector<std::array<int, 3>> tas;
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r < 13; r += 3) tas.push_back({s * 13 + r + 2, s * 13 + r + 1, s * 13 + r});
    const Resultat r = resoudre_trois_tirages(trois_tirages(tas), large());
    EXPECT_EQ(r.issue, Issue::gagnee);
    EXPECT_EQ(r.coups, 48);
    EXPECT_FALSE(joue(r, "press left melangerb") || joue(r, "press left choisirb"));
}

// The sixteen tops are the kings, jacks, nines and sevens: no top goes up nor onto another, and a
// card picked from under them goes up alone (no card one rank above it is a top). Only a redeal can
// win.
TEST(Solveur, TroisTiragesGagneParUnTirage)
{
    std::vector<std::array<int, 3>> tas;
    int bas = 1;   // the other cards, in order, under them
    auto suivante = [&bas]() {
        while (rang_carte(bas) == 0 || rang_carte(bas) == 12 || rang_carte(bas) == 10 || rang_carte(bas) == 8 ||
               rang_carte(bas) == 6)
            ++bas;
        return bas++;
    };
    for (int s = 0; s < 4; ++s)
        for (int r : {12, 10, 8, 6}) {
            const int a = suivante(), b = suivante();
            tas.push_back({a, b, s * 13 + r});
        }
    const Resultat r = resoudre_trois_tirages(trois_tirages(tas), large());
    EXPECT_EQ(r.issue, Issue::gagnee);
    EXPECT_TRUE(joue(r, "press left melangerb"));
}

// As the first deal above, but the two of clubs under the three with the four below it: every card
// goes up in the first deal but these three, which only the pick or a redeal can free.
TEST(Solveur, TroisTiragesGagneParLaPiocheOuUnTirage)
{
    std::vector<std::array<int, 3>> tas;
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r < 13; r += 3) tas.push_back({s * 13 + r + 2, s * 13 + r + 1, s * 13 + r});
    tas[0] = {3, 1, 2};   // four, two, three of clubs
    const Resultat r = resoudre_trois_tirages(trois_tirages(tas), large());
    EXPECT_EQ(r.issue, Issue::gagnee);
    EXPECT_TRUE(joue(r, "press left melangerb") || joue(r, "press left choisirb"));
}
