// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's search itself, whatever the game: budgets, the table of the positions met, the
// beam's levels, and the check that plays a line called won through the program.
#include <gtest/gtest.h>

#include <algorithm>

#include "aides_solveur.h"
#include "fake_plateforme.h"
#include "outil_solveur/controle.h"
#include "solveur/faisceau.h"
#include "solveur/solveur.h"

// Checks the search at two levels: whole solvers run on dealt games, then the tables of positions
// on their own. The solver tests compare outcome, count of positions and winning line, and hand
// the line to controler to be played. The table tests make keys by mixing a counter, so a key
// inserted earlier can be built again and asked for. The last test joins the two, running Marche
// on a tiny graph with a Vus given through partager and read back.
TEST(Solveur, UnBudgetTropPetitNeDecidePas)
{
    const Jeu52 jeu = jeu_par_positions({});
    for (int k = 1; k <= 8; ++k) {
        const Resultat r = resoudre(k, jeu, Budget{10, 60});
        EXPECT_EQ(r.issue, Issue::inconnue) << "jeu " << k;
        EXPECT_LE(r.etats, 10u);
    }
}

TEST(Solveur, UnBudgetPlusGrandGardeLaReponse)
{
    struct Cas {
        int jeu;
        std::vector<int> graines;
    };
    const std::vector<Cas> cas = {
        {3, {35, 189, 2, 7, 11}}, {4, {76, 3, 9, 14}}, {5, {31, 167, 4}}, {6, {2, 3, 11}}, {7, {5, 9, 11}},
        {8, {1, 5, 12}}};
    const std::vector<std::uint64_t> budgets = {3'000, 30'000, 300'000, 3'000'000};
    for (const Cas& c : cas)
        for (int graine : c.graines) {
            const Jeu52 jeu = jeu_de_la_graine(graine);
            Resultat premier;   // the first decided
            // The budgets grow, and the first decided result becomes the reference: each larger
            // budget must then give the same outcome, count and line.
            for (std::uint64_t etats : budgets) {
                const Resultat r = resoudre(c.jeu, jeu, Budget{etats, 1e6});
                if (premier.issue == Issue::inconnue) {
                    premier = r;
                    continue;
                }
                EXPECT_EQ(r.issue, premier.issue) << "jeu " << c.jeu << ", graine " << graine << ", " << etats;
                EXPECT_EQ(r.etats, premier.etats) << "jeu " << c.jeu << ", graine " << graine << ", " << etats;
                EXPECT_EQ(r.gain, premier.gain) << "jeu " << c.jeu << ", graine " << graine << ", " << etats;
            }
        }
}

TEST(Solveur, UneLigneGagnanteEstJoueeParLeJeu)
{
    const Resultat r = resoudre_impossible(
        jeu_de(rois + suite(0, 11) + std::vector<int>{13, 14} + suite(15, 24) + suite(26, 37) + suite(39, 50)), large());
    ASSERT_EQ(r.issue, Issue::gagnee);
    const Controle bonne = controler(r.gain);
    EXPECT_TRUE(bonne.gagne) << bonne.faute;
    EXPECT_EQ(bonne.faute, "");

    std::vector<std::string> courte(r.gain.begin(), r.gain.end() - 2);
    EXPECT_FALSE(controler(courte).gagne);

    std::vector<std::string> dehors = r.gain;
    const auto as = std::find(dehors.begin(), dehors.end(), "press left table 276.90 52.40");
    // The press is matched by its exact text, so a change of layout or of the line found stops the
    // test before end() is dereferenced.
    ASSERT_NE(as, dehors.end());
    *as = "press left table 589.30 52.40";
    const Controle refusee = controler(dehors);
    EXPECT_FALSE(refusee.gagne);
    EXPECT_NE(refusee.faute.find("off the table"), std::string::npos) << refusee.faute;

    // Quatre coins answers the end question the game asks once its stock is used up (deal 24).
    const Resultat s = resoudre_quatre_coins(jeu_de_la_graine(24), Budget{});
    ASSERT_EQ(s.issue, Issue::gagnee);
    std::vector<std::string> muette;
    std::copy_if(s.gain.begin(), s.gain.end(), std::back_inserter(muette), [](const std::string& l) { return l != "answer non"; });
    // With no answer removed, muette would equal s.gain and the last check would prove nothing.
    ASSERT_LT(muette.size(), s.gain.size()) << "the line no longer meets the end question";
    EXPECT_TRUE(controler(s.gain).gagne);
    EXPECT_NE(controler(muette).faute, "");
}

TEST(Solveur, LaTablePleineGardeCeQuiVautLaPeine)
{
    Vus vus(1024);
    auto cle = [](std::uint64_t i) { return Cle{melanger(i), melanger(i ^ 0xabcdef)}; };
    for (std::uint64_t i = 0; i < 600; ++i) {
        ASSERT_TRUE(vus.inserer(cle(i)));
        // Keys 0 to 49 stay unfinished, 50 to 99 finish at a cost of 1,000,000 and the rest at 1.
        // place() is read right after inserting the same key.
        if (i >= 50) vus.finir(cle(i), vus.place(), i < 100 ? 1'000'000 : 1);
    }
    EXPECT_EQ(vus.oublies(), 0u);
    for (std::uint64_t i = 600; i < 6000; ++i) {
        vus.inserer(cle(i));
        vus.finir(cle(i), vus.place(), 1);
    }
    EXPECT_GT(vus.oublies(), 4000u);
    int en_cours = 0, couteuses = 0;
    // inserer returns false for a key still held, so the counters add up survivors. All 50
    // unfinished keys must remain, but 45 of the 50 costly ones are enough.
    for (std::uint64_t i = 0; i < 100; ++i) (i < 50 ? en_cours : couteuses) += !vus.inserer(cle(i));
    EXPECT_EQ(en_cours, 50);
    EXPECT_GE(couteuses, 45);
}

TEST(Solveur, UnNiveauVideOublieChacuneDeSesPositions)
{
    ClesDuNiveau vus;
    auto cle = [](std::uint64_t i) { return Cle{melanger(i), melanger(i ^ 0xabcdef)}; };
    std::uint64_t premiere = 0;
    for (std::uint64_t n : {10, 256, 257, 300, 5000, 3, 100}) {
        // premiere moves on by n so that each round has new keys: 10 takes 0 to 9, 256 takes 10 to
        // 265. The rounds after 5000 reuse a container that has held far more.
        for (std::uint64_t i = premiere; i < premiere + n; ++i) ASSERT_TRUE(vus.inserer(cle(i))) << n;
        for (std::uint64_t i = premiere; i < premiere + n; ++i) ASSERT_FALSE(vus.inserer(cle(i))) << n;
        vus.vider();
        for (std::uint64_t i = premiere; i < premiere + n; ++i) ASSERT_TRUE(vus.inserer(cle(i))) << n;
        vus.vider();
        premiere += n;
    }
}

TEST(Solveur, LaTableDitLesPositionsProuveesPerdues)
{
    Vus vus;
    auto cle = [](std::uint64_t i) { return Cle{melanger(i), melanger(i ^ 0xabcdef)}; };
    for (std::uint64_t i = 0; i < 30000; ++i) {
        ASSERT_TRUE(vus.inserer(cle(i)));
        if (i % 7 != 0) vus.finir(cle(i), vus.place(), 1);
    }
    for (std::uint64_t i = 0; i < 40000; i += 3) vus.prouver(cle(i), 5);
    int fautes = 0;
    for (std::uint64_t i = 0; i < 50000; ++i) {
        // Proofs are expected for multiples of 3 below 40000, except keys inserted but never
        // finished. So 21, a multiple of 7, is not expected, while 31500, also one, is: it was
        // never inserted.
        const bool attendue = i % 3 == 0 && i < 40000 && !(i < 30000 && i % 7 == 0);
        fautes += vus.prouvee(cle(i)) != attendue;
    }
    EXPECT_EQ(fautes, 0);
}

namespace {
// A game reduced to a graph: a state is a node's index and a move is the index it leads to, so
// jouer returns the move itself.
struct Graphe {
    using Etat = int;
    using Coup = int;
    std::vector<std::vector<int>> suites;
    int gain;
    Etat depart() const { return 0; }
    void coups(const Etat& e, std::vector<Coup>& v) const { v.insert(v.end(), suites[e].begin(), suites[e].end()); }
    Etat jouer(const Etat&, Coup c) const { return c; }
    int points(const Etat& e) const { return e == gain ? 52 : 0; }
    bool gagne(const Etat& e) const { return e == gain; }
    Cle cle(const Etat& e) const { return Cle{static_cast<std::uint64_t>(e) + 1, 0}; }
    std::vector<std::string> script(const std::vector<Coup>&) const { return {}; }
};
}  // namespace

TEST(Solveur, UnePositionQuiMeneAuGainNEstPasMarqueePerdue)
{
    enum { R, P, N, S, W, X };
    // Only R leads straight to X. N goes back to R, W to N and S to W, so from S the way to the
    // gain is W, N, R, X, through positions that may still be on the path. A loop met there is no
    // proof of loss.
    const Graphe g{{{P, X}, {N, S}, {W, R}, {W}, {N}, {}}, X};
    Vus perdues;
    Marche<Graphe> m(g);
    m.partager(&perdues);
    EXPECT_EQ(m.avancer(1000, echeance_dans(60)), Issue::gagnee);
    for (int p : {R, P, N, S, W}) EXPECT_FALSE(perdues.prouvee(g.cle(p))) << "position " << p;
}
