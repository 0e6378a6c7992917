// SPDX-License-Identifier: GPL-3.0-or-later
// The solver on deals whose answer is known by hand, game by game; its lines of play are replayed
// through the games themselves by the solveur/rejeu tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "aides_solveur.h"
#include "fake_plateforme.h"
#include "rejeu.h"
#include "solveur/quatre_coins_emboite.h"
#include "solveur/solitaire_emboite.h"
#include "solveur/solitaire_regles.h"
#include "solveur/solveur.h"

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

// Golf's walk turns the stock straight to a card something can go onto and keeps, of positions
// alike but for the stock, only the one with the most cards still to turn. The answers and best
// scores below are those of a walk over every position, one card at a time.
TEST(Solveur, GolfGraines)
{
    const struct {
        int graine;
        Issue issue;
        int meilleur;
    } cas[] = {{126, Issue::perdue, 25}, {42, Issue::perdue, 44}, {603, Issue::perdue, 46}, {148, Issue::perdue, 48},
               {2, Issue::perdue, 51},   {7, Issue::gagnee, 52},  {10, Issue::gagnee, 52}};
    for (const auto& c : cas) {
        const Resultat r = resoudre_golf(jeu_de_la_graine(c.graine), large());
        EXPECT_EQ(r.issue, c.issue) << "graine " << c.graine;
        EXPECT_EQ(r.meilleur, c.meilleur) << "graine " << c.graine;
        if (c.issue == Issue::gagnee) {
            EXPECT_TRUE(victoire(rejouer_ligne(r))) << "graine " << c.graine;
        }
    }
}

// Golf's table of the positions met is kept from deal to deal, each deal's entries told apart
// from those of the deals before, and cleared now and then: a deal solved again, straight after
// itself or after twenty others (the table cleared in between), meets the same positions.
TEST(Solveur, GolfGardeSaTableDeDonneEnDonne)
{
    const Jeu52 jeu = jeu_de_la_graine(42);
    const Resultat premier = resoudre_golf(jeu, large());
    const Resultat aussitot = resoudre_golf(jeu, large());
    for (int g = 1; g <= 20; ++g) resoudre_golf(jeu_de_la_graine(g), large());
    const Resultat apres = resoudre_golf(jeu, large());
    for (const Resultat* r : {&aussitot, &apres}) {
        EXPECT_EQ(r->issue, premier.issue);
        EXPECT_EQ(r->meilleur, premier.meilleur);
        EXPECT_EQ(r->etats, premier.etats);
        EXPECT_EQ(r->gain, premier.gain);
    }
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

// Pyramide's seed 3 is lost from the start (a card is left that can never go) but allows 30 points:
// the search gives up a position only when it cannot beat the best met, and its line plays them.
TEST(Solveur, PyramidePerdueDonneSonMeilleurScore)
{
    const Resultat r = resoudre_pyramide(jeu_de_la_graine(3), large());
    ASSERT_EQ(r.issue, Issue::perdue);
    EXPECT_EQ(r.meilleur, 30);
    std::ostringstream trace;
    MoteurRejeu m(trace);
    for (const std::string& l : r.gain) m.jouer(l);
    m.jouer("dump");
    EXPECT_NE(trace.str().find("\ncompte_points 30\n"), std::string::npos) << trace.str();
}

// Pyramide's search gives up on a position once too many cards are left that no remaining card
// could ever go with. These deals are won, some only by taking the waste's top with a pyramid card
// while a card waits turned, then the card under it with the turned one: a cut too eager loses them.
TEST(Solveur, PyramideGagneeSansCoupureDeTrop)
{
    for (int graine : {6, 27, 54, 74, 142, 233, 329}) {
        const Resultat r = resoudre_pyramide(jeu_de_la_graine(graine), large());
        ASSERT_EQ(r.issue, Issue::gagnee) << "graine " << graine;
        const Rejoue rejoue = rejouer_ligne(r);
        EXPECT_TRUE(victoire(rejoue)) << "graine " << graine << "\n" << rejoue.trace;
    }
}

// Champ with the kings on the waiting piles, the clubs ace to queen in the reserve, and the stock
// bringing up the diamonds, the hearts and the spades in their order at each turn: every move puts a
// card up, 52 moves.
TEST(Solveur, ChampGagneeSansDetour)
{
    const Jeu52 jeu = jeu_de(rois + suite(0, 11) + par_trois(suite(13, 24) + suite(26, 37) + suite(39, 50)));
    const Resultat r = resoudre_champ(jeu, large());
    ASSERT_EQ(r.issue, Issue::gagnee);
    EXPECT_EQ(r.coups, 52);
    const Rejoue rejoue = rejouer_ligne(r);
    EXPECT_TRUE(victoire(rejoue)) << rejoue.trace;
}

// The same, but the stock's first round of three can only put the ace of diamonds up: its two lies
// first in the stock, and every card the turns bring up after the ace (three cards further each
// time) waits for a card under it. Once the waste is dealt back into the stock without the ace, the
// rounds of three fall one card earlier and bring everything up in order.
TEST(Solveur, ChampGagneeParUneRedistribution)
{
    // In the order they go up after the ace: no ace and no queen (which could go onto a king) lies
    // where the first round brings a card up.
    const std::vector<int> apres_as = suite(14, 22) + std::vector<int>{26, 23, 24} + suite(27, 35) +
                                      std::vector<int>{39, 36, 37} + suite(40, 50);
    std::vector<int> pioche = par_trois(apres_as);
    pioche.insert(pioche.begin() + 5, 13);   // the ace of diamonds, on top after the second turn
    const Resultat r = resoudre_champ(jeu_de(rois + suite(0, 11) + pioche), large());
    ASSERT_EQ(r.issue, Issue::gagnee);
    EXPECT_NE(std::find(r.gain.begin(), r.gain.end(), "press left table 42.60 52.40"), r.gain.end())
        << "no press on the empty stock slot";
    const Rejoue rejoue = rejouer_ligne(r);
    EXPECT_TRUE(victoire(rejoue)) << rejoue.trace;
}

// Champ and Impossible with the four twos on the waiting piles, a five showing on the reserve and
// the aces hidden in the reserve under it: only an ace goes onto a two, so nothing ever moves
// (Impossible turns and throws its whole stock onto the waste, and then ends itself).
TEST(Solveur, ChampEtImpossiblePerduesDesLeDepart)
{
    const Jeu52 jeu = jeu_par_positions({{0, 1}, {1, 14}, {2, 27}, {3, 40}, {4, 4}, {5, 0}, {6, 13}, {7, 26}, {8, 39}});
    for (int k : {4, 8}) {
        const Resultat r = resoudre(k, jeu, large());
        EXPECT_EQ(r.issue, Issue::perdue) << "jeu " << k;
        EXPECT_EQ(r.meilleur, 0) << "jeu " << k;
    }
    EXPECT_EQ(resoudre_champ(jeu, large()).etats, 1u);
    // Impossible's walk without the end search proves it lost too, where the exact walk's first
    // steps are too small.
    const Resultat r = resoudre_impossible(jeu, Budget{100, 120});
    EXPECT_EQ(r.issue, Issue::perdue);
    EXPECT_LE(r.etats, 100u);
}

// Impossible with the kings on the waiting piles, the clubs and the ace and two of diamonds in the
// reserve and the stock in the order the cards go up: each reserve card goes up, each stock card
// as it is turned (the turn and the card's move making one move, but for the last card), the kings
// after their queens. The game's own end search after the last turn finds the queen of spades.
TEST(Solveur, ImpossibleGagneeSansDetour)
{
    const Resultat r = resoudre_impossible(
        jeu_de(rois + suite(0, 11) + std::vector<int>{13, 14} + suite(15, 24) + suite(26, 37) + suite(39, 50)), large());
    ASSERT_EQ(r.issue, Issue::gagnee);
    EXPECT_EQ(r.coups, 53);
    const Rejoue rejoue = rejouer_ligne(r);
    EXPECT_TRUE(victoire(rejoue)) << rejoue.trace;
}

// The same deal with a budget too small for the exact walk: the walk without the game's end search
// wins it, and its line, played again through the exact game, still wins there and replays.
TEST(Solveur, ImpossibleGagneeParLaMarcheSansRechercheDeFin)
{
    const Resultat r = resoudre_impossible(
        jeu_de(rois + suite(0, 11) + std::vector<int>{13, 14} + suite(15, 24) + suite(26, 37) + suite(39, 50)),
        Budget{300, 120});
    ASSERT_EQ(r.issue, Issue::gagnee);
    EXPECT_EQ(r.coups, 53);
    EXPECT_LE(r.etats, 300u);
    const Rejoue rejoue = rejouer_ligne(r);
    EXPECT_TRUE(victoire(rejoue)) << rejoue.trace;
}

// Quatre coins from the ace of clubs, the kings and the queen of spades on the cross, the stock in
// the order the cards go up: 46 turns, each turned card onto its corner (an ace opening the next
// empty corner), the kings and the queen from the cross once their suits reach them.
TEST(Solveur, QuatreCoinsGagneeSansDetour)
{
    const Resultat r = resoudre_quatre_coins(
        jeu_de(std::vector<int>{0} + rois + std::vector<int>{50} + suite(1, 11) + suite(13, 24) + suite(26, 37) +
               suite(39, 49)),
        large());
    ASSERT_EQ(r.issue, Issue::gagnee);
    EXPECT_EQ(r.coups, 97);
    const Rejoue rejoue = rejouer_ligne(r);
    EXPECT_TRUE(victoire(rejoue)) << rejoue.trace;
}

// Quatre coins' nested search on its own, from the deal: deal 32, whose win the walks find only
// after millions of positions, it wins within 600 000 (in its first start at level 2, after ten at
// level 1), and the line it keeps through its levels (each move weighed, the best line followed,
// a position's only move played unweighed) replays to the victory. From the table 40 moves into
// that line it wins again, by a line of moves each of which the table it is played on allows.
TEST(Solveur, QuatreCoinsLaRechercheEmboiteeGagneSeule)
{
    using namespace quatre_coins_solveur;
    const Jeu52 jeu = jeu_de_la_graine(32);
    const QuatreCoins coins{jeu};
    EmboiteeCoins emboitee(coins, coins.depart());
    ASSERT_TRUE(emboitee.avancer(600'000, 600'000, echeance_dans(1e6)));
    Resultat r;
    r.gain = coins.script(emboitee.gain());
    const Rejoue rejoue = rejouer_ligne(r);
    EXPECT_TRUE(victoire(rejoue)) << rejoue.trace;

    QuatreCoins::Etat table = coins.depart();
    for (int i = 0; i < 40; ++i) table = coins.jouer(table, emboitee.gain()[static_cast<std::size_t>(i)]);
    EmboiteeCoins depuis(coins, table);
    ASSERT_TRUE(depuis.avancer(2'000'000, 2'000'000, echeance_dans(1e6)));
    QuatreCoins::Etat e = table;
    for (const CoupCoins& c : depuis.gain()) {
        std::vector<CoupCoins> v;
        coins.coups(e, v);
        ASSERT_TRUE(std::any_of(v.begin(), v.end(), [&](const CoupCoins& m) {
            return m.genre == c.genre && m.depuis == c.depuis && m.source == c.source && m.cible == c.cible;
        }));
        e = coins.jouer(e, c);
    }
    EXPECT_TRUE(coins.gagne(e));
}

// Once Quatre coins' stock is used up the game asks its end question after a move whenever its
// own search finds nothing, though a top of the cross may still go onto another: the line of play
// answers "&Non" exactly where it is asked, and goes on to the win.
TEST(Solveur, QuatreCoinsRepondNonALaQuestionDeFin)
{
    const Resultat r = resoudre_quatre_coins(jeu_de_la_graine(24), Budget{});
    ASSERT_EQ(r.issue, Issue::gagnee);
    const auto reponses = std::count(r.gain.begin(), r.gain.end(), "answer non");
    EXPECT_GT(reponses, 0);
    const Rejoue rejoue = rejouer_ligne(r);
    EXPECT_TRUE(victoire(rejoue)) << rejoue.trace;
    EXPECT_EQ(rejoue.reponses_restees, 0u);
    std::size_t demandees = 0;
    for (std::size_t i = rejoue.trace.find("oui/non -> non"); i != std::string::npos;
         i = rejoue.trace.find("oui/non -> non", i + 1))
        ++demandees;
    EXPECT_EQ(demandees, static_cast<std::size_t>(reponses));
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

// Solitaire deals of the replay's seeds: 114 and 194 won only by a walk in a shuffled order, their
// lines replayed to the victory; 6 and 28 lost (every position looked at by a single walk): they
// stay lost whatever the order of the walks.
TEST(Solveur, SolitaireGraines)
{
    const Budget budget{4'000'000, 120};
    for (int graine : {114, 194}) {
        const Resultat r = resoudre_solitaire(jeu_de_la_graine(graine), budget);
        ASSERT_EQ(r.issue, Issue::gagnee) << "graine " << graine;
        const Rejoue rejoue = rejouer_ligne(r);
        EXPECT_TRUE(victoire(rejoue)) << "graine " << graine << "\n" << rejoue.trace;
    }
    for (int graine : {6, 28}) EXPECT_EQ(resoudre_solitaire(jeu_de_la_graine(graine), budget).issue, Issue::perdue) << "graine " << graine;
}

// Solitaire seed 104, lost from its deal: the ace of diamonds lies face down under the king of
// clubs, the king of spades and the jack of clubs (pile 6); that jack goes only onto the queen of
// diamonds, in the stock, which can go nowhere but onto those kings or up after that ace, or onto
// the queen of hearts, face down under the four of diamonds (pile 5), which wants that ace or a
// black five, both under cards as stuck. The stock card counts: with that queen taken as free to
// move, nothing would be stuck.
TEST(Solveur, SolitairePerdueParUneCarteDuTalon)
{
    const Resultat r = resoudre_solitaire(jeu_de_la_graine(104), large());
    EXPECT_EQ(r.issue, Issue::perdue);
    EXPECT_EQ(r.etats, 1u);
}

// Solitaire seed 166 is lost, proven within 2 400 000 positions (a third of them the nested
// search's) because the shuffled walks between the steps of the walk in the game's own order mark
// the positions they prove lost, which that walk then leaves (each walk on its own, the deal is
// still unknown after 4 000 000).
TEST(Solveur, SolitairePerdueAvecLesPositionsPartagees)
{
    const Resultat r = resoudre_solitaire(jeu_de_la_graine(166), Budget{2'400'000, 600});
    EXPECT_EQ(r.issue, Issue::perdue);
}

// Solitaire seed 189 is lost, proven by the walk of the relaxed game (every stock card playable at
// any time) within 320 000 positions (a third of them the nested search's), where the walks of the
// game itself take 1 300 000.
TEST(Solveur, SolitairePerdueParLeJeuRelache)
{
    const Resultat r = resoudre_solitaire(jeu_de_la_graine(189), Budget{320'000, 600});
    EXPECT_EQ(r.issue, Issue::perdue);
}

// Solitaire seed 57, which the walks leave unknown after 500 000 positions, is won by the nested
// search alone within a few hundred, by a line that replays to the victory; the whole search wins
// it at its first turn, just after the walks' first step. From the table 30 moves into that line
// the nested search wins again, by moves each of which the table it is played on allows.
TEST(Solveur, SolitaireLaRechercheEmboiteeGagne)
{
    using solitaire_solveur::Solitaire;
    const Jeu52 jeu = jeu_de_la_graine(57);
    const Solitaire s{jeu};
    EmboiteSolitaire<Solitaire> emboite(s, s.depart());
    ASSERT_TRUE(emboite.avancer(20'000, 20'000, echeance_dans(1e6)));
    Resultat r;
    r.gain = s.script(emboite.gain());
    const Rejoue rejoue = rejouer_ligne(r);
    EXPECT_TRUE(victoire(rejoue)) << rejoue.trace;
    EXPECT_EQ(resoudre_solitaire(jeu, Budget{250'000, 600}).issue, Issue::gagnee);

    Solitaire::Etat table = s.depart();
    for (int i = 0; i < 30; ++i) table = s.jouer(table, emboite.gain()[static_cast<std::size_t>(i)]);
    EmboiteSolitaire<Solitaire> depuis(s, table);
    ASSERT_TRUE(depuis.avancer(2'000'000, 2'000'000, echeance_dans(1e6)));
    Solitaire::Etat e = table;
    for (const Solitaire::Coup& c : depuis.gain()) {
        std::vector<Solitaire::Coup> v;
        s.coups(e, v);
        ASSERT_TRUE(std::any_of(v.begin(), v.end(), [&](const Solitaire::Coup& m) {
            return m.genre == c.genre && m.de == c.de && m.vers == c.vers;
        }));
        e = s.jouer(e, c);
    }
    EXPECT_TRUE(s.gagne(e));
}

// Champ seed 171 is lost: its walk looks at every position it can reach within 400 000 positions,
// giving up those that hold cards that can never move (without that cut the walks take over
// 900 000 positions to prove it).
TEST(Solveur, ChampPerdueSansLesPositionsFigees)
{
    const Resultat r = resoudre_champ(jeu_de_la_graine(171), Budget{400'000, 120});
    EXPECT_EQ(r.issue, Issue::perdue);
}

// Champ seeds 156 and 942 are lost, which the walks over the game's own positions show only after
// 1 600 000 positions or more: the relaxed game, whose stock and waste are a set of cards any of
// which may be played, ends without a win within a few hundred positions of its own.
TEST(Solveur, ChampPerdueParLeJeuRelache)
{
    for (int graine : {156, 942}) {
        const Resultat r = resoudre_champ(jeu_de_la_graine(graine), Budget{450'000, 120});
        EXPECT_EQ(r.issue, Issue::perdue) << "graine " << graine;
    }
}

// Champ seeds 176 and 554 are won by the beam, soon after the walks' first step; their lines are
// the game's own.
TEST(Solveur, ChampGagneeParLeFaisceau)
{
    for (int graine : {176, 554}) {
        const Resultat r = resoudre_champ(jeu_de_la_graine(graine), Budget{450'000, 120});
        ASSERT_EQ(r.issue, Issue::gagnee) << "graine " << graine;
        const Rejoue rejoue = rejouer_ligne(r);
        EXPECT_TRUE(victoire(rejoue)) << "graine " << graine << "\n" << rejoue.trace;
    }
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

// Calcul deals of the replay's seeds 133 and 191, and 651, which the beam and the walks left open
// after two million positions and the nested rollouts win within 300 000 (their lines cut short
// where they meet a playout they know, and played out again): each line replayed to the victory.
TEST(Solveur, CalculGraines)
{
    const std::pair<int, std::uint64_t> cas[] = {{133, 4'000'000}, {191, 4'000'000}, {651, 300'000}};
    for (const auto& [graine, etats] : cas) {
        const Resultat r = resoudre_calcul(jeu_de_la_graine(graine), Budget{etats, 120});
        ASSERT_EQ(r.issue, Issue::gagnee) << "graine " << graine;
        const Rejoue rejoue = rejouer_ligne(r);
        EXPECT_TRUE(victoire(rejoue)) << "graine " << graine << "\n" << rejoue.trace;
    }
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

// A larger budget never loses an answer: the walks are the same whatever the budget, which only
// cuts them short, so a deal decided within a budget is decided the same way, with the same line
// and the same positions, within every larger one. The seeds where a larger budget used to lose
// the answer first (Solitaire 35 and 189, Champ 76, Quatre coins 31 and 167), then a few others,
// Calcul's among them (its beam, then its walks) and Trois tirages et une pioche's.
// Impossible: a best line on which an ace comes back from its foundation onto a waiting pile and
// goes up again (seed 361 within 20 000 positions): it goes up on the slot it left, the leftmost
// free one, never past the last foundation, and the line replays to its points.
TEST(Solveur, ImpossibleAsRemonteSurUneFondationLibre)
{
    const Resultat r = resoudre_impossible(jeu_de_la_graine(361), Budget{20'000, 1e6});
    const auto remontees = std::count(r.gain.begin(), r.gain.end(), "press left table 433.10 52.40");
    EXPECT_EQ(remontees, 2) << "the line no longer takes an ace back";
    Resultat vu = r;
    vu.gain.push_back("dump");
    const Rejoue rejoue = rejouer_ligne(vu);
    EXPECT_NE(rejoue.trace.find("\ncompte_points " + std::to_string(r.meilleur) + "\n"), std::string::npos) << rejoue.trace;
}

// The command line plays every win through the program before it calls the deal won: a line of
// play that wins passes; the same line cut short, with a press off the table (a fifth foundation
// slot) or with a question left unanswered does not.
// The table of positions, full: a new position takes the slot of a finished one that cost little
// to walk, never of one still in progress (on the walk's path), and rarely of one that cost much.
// A beam's level emptied forgets every position of it, whether the level held a few (only their
// slots emptied), many, or enough to grow the table on the way; and it holds each once again.
// Positions proven lost are told apart from the others however many the table holds: finished
// ones and new ones marked, not one still in progress, nor any never marked.
// A walk that marks the positions it proves lost in a shared table, on a small graph of
// positions: R leads to P, then to the win X; P to N, then to S; N to W, then back to R; W back
// to N; S to W. When S is walked, W and N have ended waiting for R, still on the path: S can reach
// X through W, N and R, so it must not be marked lost, though W's own way back (to N) lies as deep
// on the path as S.
