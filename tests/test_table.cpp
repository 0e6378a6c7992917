// SPDX-License-Identifier: GPL-3.0-or-later
// The table core on its own: card helpers, dispatch and hit test, new game, messages, waste fan,
// switches. Games are replaced by recording routines where the dispatch is under test.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "fake_plateforme.h"
#include "games/jeux.h"

namespace {

// One recorded routine call. A field the routine has no argument for stays 0, and a double click
// or a button puts its card code or button number in `index`, so whole calls can be compared and
// not just their names.
struct Appel {
    std::string quoi;
    int index, bouton, origine;
    bool operator==(const Appel& o) const
    {
        return quoi == o.quoi && index == o.index && bouton == o.bouton && origine == o.origine;
    }
};
// Global because the recording routines receive only the table and their arguments. It keeps
// growing until someone clears it: SetUp does so before each test and en_jeu before each case of a
// loop.
std::vector<Appel> appels;

// The real rows of the eight games, their routines replaced by recording ones: the dispatch of
// each game (its backs, slot markers, double click, buttons) is the program's own.
const RoutinesJeu& routines_enregistreuses(int k)
{
    // Built once, on the first call. Games are numbered from 1 and rows from 0, so game j sits at
    // j - 1, and k must stay within 1 to 8.
    static const std::array<RoutinesJeu, 8> lignes = [] {
        std::array<RoutinesJeu, 8> l{};
        for (int j = 1; j <= 8; ++j) {
            // Starting from a copy of the real row keeps the fields that are not replaced below,
            // and those are what the dispatch is tested with.
            RoutinesJeu r = routines_jeu(j);
            r.distribuer = [](Table&) { appels.push_back({"distribuer", 0, 0, 0}); };
            r.clic = [](Table&, int i, int b, int o) { appels.push_back({"clic", i, b, o}); };
            // A row without a double click routine must stay without one. Filling it in would make
            // the dispatch record "double" for games that have none, and the lists expected for
            // games 1, 2 and 6 hold no such call. The same goes for `bouton`.
            if (r.double_clic) r.double_clic = [](Table&, int c) { appels.push_back({"double", c, 0, 0}); };
            r.conseil = [](Table&) { appels.push_back({"conseil", 0, 0, 0}); };
            r.annuler = [](Table&) { appels.push_back({"annuler", 0, 0, 0}); };
            if (r.bouton) r.bouton = [](Table&, int n) { appels.push_back({"bouton", n, 0, 0}); };
            l[j - 1] = r;
        }
        return l;
    }();
    return lignes[k - 1];
}

// Lets gtest print the calls in a failed comparison. It stands in the same namespace as Appel so
// that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& o, const Appel& a)
{
    return o << a.quoi << "(" << a.index << "," << a.bouton << "," << a.origine << ")";
}

class Dispatch : public ::testing::Test {
protected:
    // `d` has to come before `t`: members are initialised in order of declaration, and `t` refers
    // to a table inside `d`.
    TableDeTest d;
    Table& t = d.table;
    void SetUp() override
    {
        t.routines = routines_enregistreuses;
        appels.clear();
    }
    // Sets the game number without dealing, so the images a test has placed stay where they are
    // and no "distribuer" call gets into the list.
    void en_jeu(int k)
    {
        t.jeu_en_cours = k;
        appels.clear();
    }
    // A card image shown at a place, in front of everything.
    void poser_carte(int code, double x, double y)
    {
        t.carte[code].deplacer(x, y);
        t.carte[code].montrer();
        t.carte[code].devant();
    }
};

}  // namespace

TEST(Cartes, CodesRangsEtNoms)
{
    // Codes run by suits of 13: the rank is the remainder and 0 is an ace. 38 = 2 * 13 + 12 is a
    // king, worth 13, and 39 = 3 * 13 an ace, worth 1. Red cards are 13 to 38, so the colour is
    // tried on both sides of each limit.
    for (int roi : {12, 25, 38, 51}) EXPECT_TRUE(est_roi(roi));
    for (int as : {0, 13, 26, 39}) EXPECT_EQ(rang_carte(as), 0);
    EXPECT_EQ(valeur_carte(38), 13);
    EXPECT_EQ(valeur_carte(39), 1);
    EXPECT_FALSE(carte_rouge(12));
    EXPECT_TRUE(carte_rouge(13));
    EXPECT_TRUE(carte_rouge(38));
    EXPECT_FALSE(carte_rouge(39));
    EXPECT_EQ(nom_de_carte(24), "une dame");
    EXPECT_EQ(nom_de_carte(40), "un deux");
    EXPECT_EQ(nom_de_carte(51), "un roi");
}

TEST_F(Dispatch, SansJeuRienNeRepond)
{
    poser_carte(5, 100, 100);
    appuyer(t, 110, 110, bouton_gauche);
    appuyer(t, 10, 10, bouton_droit);
    double_cliquer(t, 110, 110);
    executer(t, Commande::conseil);
    executer(t, Commande::annuler);
    EXPECT_TRUE(appels.empty());
}

TEST_F(Dispatch, CarteDosEtTableParJeu)
{
    poser_carte(7, 200, 200);
    t.dos[0].deplacer(10, 10);
    t.dos[0].montrer();
    t.dos[3].deplacer(300, 10);
    t.dos[3].montrer();
    struct Cas {
        int jeu;
        std::vector<Appel> attendu;
    };
    // In each game: left on card 7, double click on it (a second press where the game has no
    // double click), left on dos 0 then a double click there (a second press in every game), left
    // on dos 3, right on dos 3, middle on dos 0, right on the bare table, the menu hint and undo.
    const std::vector<Cas> cas = {
        {1, {{"clic", 7, 1, 0}, {"clic", 7, 1, 0}, {"clic", 0, 1, 1}, {"clic", 0, 1, 1}, {"clic", 3, 1, 1},
             {"clic", 3, 2, 1}, {"clic", 0, 4, 1}, {"conseil", 0, 0, 0}, {"conseil", 0, 0, 0}, {"annuler", 0, 0, 0}}},
        {2, {{"clic", 7, 1, 0}, {"clic", 7, 1, 0}, {"clic", 0, 1, 2}, {"clic", 0, 1, 2}, {"clic", 3, 1, 2},
             {"clic", 3, 2, 2}, {"clic", 0, 4, 2}, {"conseil", 0, 0, 0}, {"conseil", 0, 0, 0}, {"annuler", 0, 0, 0}}},
        {3, {{"clic", 7, 1, 0}, {"double", 7, 0, 0}, {"clic", 0, 1, 1}, {"clic", 0, 1, 1}, {"clic", 3, 2, 1},
             {"clic", 0, 4, 1}, {"conseil", 0, 0, 0}, {"conseil", 0, 0, 0}, {"annuler", 0, 0, 0}}},
        {4, {{"clic", 7, 1, 0}, {"double", 7, 0, 0}, {"clic", 0, 1, 1}, {"clic", 0, 1, 1}, {"clic", 3, 2, 1},
             {"clic", 0, 4, 1}, {"conseil", 0, 0, 0}, {"conseil", 0, 0, 0}, {"annuler", 0, 0, 0}}},
        {5, {{"clic", 7, 1, 0}, {"double", 7, 0, 0}, {"clic", 0, 1, 1}, {"clic", 0, 1, 1}, {"clic", 3, 1, 1},
             {"clic", 3, 2, 1}, {"clic", 0, 4, 1}, {"conseil", 0, 0, 0}, {"conseil", 0, 0, 0}, {"annuler", 0, 0, 0}}},
        {6, {{"clic", 7, 1, 0}, {"clic", 7, 1, 0}, {"clic", 0, 1, 1}, {"clic", 0, 1, 1}, {"clic", 3, 1, 1},
             {"clic", 3, 2, 1}, {"clic", 0, 4, 1}, {"conseil", 0, 0, 0}, {"conseil", 0, 0, 0}, {"annuler", 0, 0, 0}}},
        {7, {{"clic", 7, 1, 0}, {"double", 7, 0, 0}, {"conseil", 0, 0, 0}, {"annuler", 0, 0, 0}}},
        {8, {{"clic", 7, 1, 0}, {"double", 7, 0, 0}, {"clic", 0, 1, 1}, {"clic", 0, 1, 1}, {"clic", 3, 1, 1},
             {"clic", 3, 2, 1}, {"clic", 0, 4, 1}, {"conseil", 0, 0, 0}, {"annuler", 0, 0, 0}}},
    };
    for (const auto& c : cas) {
        en_jeu(c.jeu);
        appuyer(t, 210, 210, bouton_gauche);
        double_cliquer(t, 210, 210);
        appuyer(t, 20, 20, bouton_gauche);
        double_cliquer(t, 20, 20);
        appuyer(t, 310, 20, bouton_gauche);
        appuyer(t, 310, 20, bouton_droit);
        appuyer(t, 20, 20, bouton_milieu);
        appuyer(t, 500, 400, bouton_droit);
        executer(t, Commande::conseil);
        executer(t, Commande::annuler);
        EXPECT_EQ(appels, c.attendu) << "jeu " << c.jeu;
    }
}

TEST_F(Dispatch, UnAppuiVaALImageDuDessus)
{
    poser_carte(10, 100, 100);
    poser_carte(11, 120, 110);   // covers most of card 10
    en_jeu(1);
    // The point (130, 150) lies on both cards. Card 11 takes the press first because it was
    // brought to the front last; once card 10 is moved in front, the same point gives card 10.
    appuyer(t, 130, 150, bouton_gauche);
    appuyer(t, 105, 105, bouton_gauche);   // only card 10 there
    t.carte[10].devant();
    appuyer(t, 130, 150, bouton_gauche);
    EXPECT_EQ(appels, (std::vector<Appel>{{"clic", 11, 1, 0}, {"clic", 10, 1, 0}, {"clic", 10, 1, 0}}));
}

TEST_F(Dispatch, CadreEtLibelles)
{
    t.cadre_points.deplacer(300, 300);
    t.cadre_points.montrer();
    // Placed after the frame and brought to the front at the same point. If the card could cover
    // the frame, the presses would record "clic" with index 3 instead of hints.
    poser_carte(3, 300, 300);   // the frame stays above any card
    for (int jeu : {1, 6, 8}) {
        en_jeu(jeu);
        appuyer(t, 302, 302, bouton_droit);    // frame
        appuyer(t, 315, 325, bouton_droit);    // "Points:"
        appuyer(t, 380, 325, bouton_droit);    // the points
        appuyer(t, 302, 302, bouton_gauche);   // a left press on the frame does nothing
        // Three hints for the three right presses. The left press would show as a fourth call,
        // whether it came from the frame or from the card beneath.
        EXPECT_EQ(appels, std::vector<Appel>(3, {"conseil", 0, 0, 0})) << "jeu " << jeu;
    }
}

TEST_F(Dispatch, TestDesCasesLibres)
{
    const double W = t.largeur_carte, H = t.hauteur_carte;
    t.libre[2].deplacer(100, 200);   // hidden markers are tried too
    struct Cas {
        double x, y;
        // Whether the press should reach marker 2. Apart from the left side, each limit is tried
        // exactly on its value, which still counts as inside, and a hundredth beyond it, which
        // does not. With the top at 200, the lower limit is 180 + 0.95 * H, 20 higher than 200 +
        // 0.95 * H would be.
        bool touche;
    };
    const std::vector<Cas> cas = {
        {100, 250, false},                      // the left edge itself misses
        {100 + 0.05 * W, 250, true},            // from a twentieth of a card in
        {100 + 0.95 * W, 250, true},
        {100 + 0.95 * W + 0.01, 250, false},
        {150, 200 + 0.05 * H, true},
        {150, 200 + 0.05 * H - 0.01, false},
        {150, 0.9 * 200 + 0.95 * H, true},      // the lower bound uses nine tenths of the top
        {150, 0.9 * 200 + 0.95 * H + 0.01, false},
    };
    for (const auto& c : cas) {
        // Game 3 is used because marker 2 answers there, with origin 3. en_jeu also empties the
        // list, so a miss is seen as no call at all.
        en_jeu(3);
        appuyer(t, c.x, c.y, bouton_gauche);
        const std::vector<Appel> attendu =
            c.touche ? std::vector<Appel>{{"clic", 2, 1, 3}} : std::vector<Appel>{};
        EXPECT_EQ(appels, attendu) << c.x << "," << c.y;
    }
}

TEST_F(Dispatch, OriginesDesCasesLibresParJeu)
{
    // Each marker alone on the table at a place of its own, far from the others.
    for (int i = 0; i < nombre_libres; ++i) t.libre[i].deplacer(-1000, -1000);
    struct Cas {
        int jeu, libre, origine;   // origine -1: nothing
    };
    const std::vector<Cas> cas = {
        {1, 0, 1}, {1, 12, 1}, {1, 13, -1}, {2, 0, -1},
        {3, 0, 2}, {3, 1, -1}, {3, 2, 3}, {3, 5, 3}, {3, 6, 4}, {3, 12, 4},
        {4, 0, 2}, {4, 1, -1}, {4, 5, 3}, {4, 6, -1}, {4, 7, 4}, {4, 10, 4}, {4, 11, -1},
        {5, 0, -1}, {5, 1, 4}, {5, 2, 3}, {5, 4, 3}, {5, 8, 3}, {5, 10, 3}, {5, 3, 2}, {5, 5, 2},
        {5, 6, 2}, {5, 7, 2}, {5, 9, 2}, {5, 11, -1},
        {6, 0, -1}, {6, 1, 2}, {6, 4, 2}, {6, 5, -1},
        {7, 1, -1},
        {8, 0, -1}, {8, 1, 2}, {8, 2, 3}, {8, 5, 3}, {8, 6, -1}, {8, 7, 4}, {8, 10, 4},
    };
    for (const auto& c : cas) {
        t.libre[c.libre].deplacer(200, 200);
        en_jeu(c.jeu);
        appuyer(t, 235, 240, bouton_gauche);
        double_cliquer(t, 235, 240);   // the second of two fast clicks there: a press too
        t.libre[c.libre].deplacer(-1000, -1000);
        const std::vector<Appel> attendu =
            c.origine < 0 ? std::vector<Appel>{} : std::vector<Appel>(2, {"clic", c.libre, 1, c.origine});
        EXPECT_EQ(appels, attendu) << "jeu " << c.jeu << " libre " << c.libre;
    }
}

TEST_F(Dispatch, LePremierMarqueurToucheArreteLeTest)
{
    // In Solitaire marker 1 means nothing: a press there does nothing, even over marker 2.
    t.libre[1].deplacer(200, 200);
    // Marker 2 alone under this press gives a "clic" of origin 3 in the test above. An empty list
    // here therefore means that the search ended at marker 1 instead of going on to the next
    // marker.
    t.libre[2].deplacer(200, 200);
    en_jeu(3);
    appuyer(t, 235, 240, bouton_gauche);
    EXPECT_TRUE(appels.empty());
}

TEST_F(Dispatch, MenuDesactiveSansEffet)
{
    en_jeu(1);
    t.activer(Commande::annuler, false);
    executer(t, Commande::annuler);
    // The command is enabled again before the menus are turned off as a whole, so that the second
    // attempt can be stopped by activer_menus alone.
    t.activer(Commande::annuler, true);
    t.activer_menus(false);
    executer(t, Commande::annuler);
    EXPECT_TRUE(appels.empty());
}

TEST(NouvelleDonne, ChaqueDonneEstUnePermutation)
{
    TableDeTest d;
    for (int i = 0; i < 200; ++i) {
        d.table.nouvelle_donne();
        // The set drops duplicates. 52 different whole numbers whose lowest is 0 and highest 51
        // can only be the codes 0 to 51, each once.
        std::set<int> vus(d.table.jeu.begin(), d.table.jeu.end());
        ASSERT_EQ(vus.size(), 52u);
        EXPECT_EQ(*vus.begin(), 0);
        EXPECT_EQ(*vus.rbegin(), 51);
    }
}

TEST(NouvelleDonne, TiragesRejetesEtRemise)
{
    TableDeTest d;
    Table& t = d.table;
    // From here to the deal the table is given the remains of a game: visible images, a card
    // state, points, a selection and an enabled undo. Each is checked after the deal, which would
    // prove nothing on a fresh table.
    t.carte[4].montrer();
    t.carte[4].etat_carte = 2;
    t.dos[0].montrer();
    t.libre[3].montrer();
    t.cadre_points.montrer();
    t.compte_points = 9;
    // Puts "9/52" in the label, so the "0/52" checked below has to come from the deal.
    t.afficher_points();
    t.choisie = 4;
    t.activer(Commande::annuler, true);
    // Two draws of an already drawn code are rejected before the next one is taken.
    d.plateforme.tirages = {0.5 / 52, 0.6 / 52, 0.7 / 52, 1.5 / 52};
    t.nouvelle_donne();
    // A draw times 52, cut to a whole number, gives the code: 0.5 / 52 gives 0, the next two give
    // 0 again and are refused, and 1.5 / 52 gives 1. The refused draws take no place in the deck,
    // so code 1 lands in the second place.
    EXPECT_EQ(t.jeu[0], 0);
    EXPECT_EQ(t.jeu[1], 1);
    EXPECT_FALSE(t.carte[4].visible);
    EXPECT_EQ(t.carte[4].etat_carte, 0);
    EXPECT_FALSE(t.dos[0].visible);
    EXPECT_FALSE(t.libre[3].visible);
    EXPECT_FALSE(t.cadre_points.visible);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_EQ(t.cadre_points.val_points, "0/52");
    EXPECT_FALSE(t.actif(Commande::annuler));
    EXPECT_TRUE(std::all_of(t.marques.begin(), t.marques.end(), [](int m) { return m == 1; }));
}

TEST(NouvelleDonne, QuestionDAbandon)
{
    TableDeTest d;
    Table& t = d.table;
    auto& p = d.plateforme;
    executer(t, Commande::pyramide);
    EXPECT_TRUE(p.messages.empty());   // no game in play: no question
    // Set by hand, so that the question has a game in play to name whatever the command above left
    // behind.
    t.jeu_en_cours = 1;
    t.carte[8].deplacer(40, 50);
    t.choisir(8);
    t.inverses.clear();   // as if a dialog had wiped the highlight
    // Counted from here because earlier steps may have beeped; only the beep of the question
    // matters.
    const int bips = p.bips;
    p.reponses = {false};
    executer(t, Commande::golf);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_TRUE(p.messages[0].question);
    EXPECT_EQ(p.messages[0].libelles,
              (std::vector<std::string>{"      ", "      Réussite Pyramide en cours, voulez-vous",
                                        "      abandonner cette réussite?"}));
    EXPECT_EQ(p.bips, bips + 1);
    EXPECT_EQ(t.jeu_en_cours, 1);   // "&Non": the game goes on, its card highlighted again
    EXPECT_EQ(t.choisie, 8);
    // The highlight was wiped before the question, so this entry was drawn again after "&Non", at
    // the card's own place (x = 40). The ASSERT protects the access to element 0 that follows.
    ASSERT_EQ(t.inverses.size(), 1u);
    EXPECT_EQ(t.inverses[0].x, 40);
    p.reponses = {true};
    executer(t, Commande::golf);
    EXPECT_EQ(t.jeu_en_cours, 2);
    EXPECT_EQ(t.choisie, t.jeu[35]);   // Golf's pile top: the old selection is gone
    EXPECT_TRUE(t.inverses.empty());
    // After a question the field holds the answer: 1 for yes, and 0 for no as the next test shows.
    EXPECT_EQ(t.reponse_message, 1);
}

TEST(Messages, LignesRetraitEtBoutons)
{
    TableDeTest d;
    Table& t = d.table;
    auto& p = d.plateforme;
    t.lignes_message = {"", "un", "deux", "trois", "quatre"};
    t.retrait_message = 3;
    t.reponse_message = 2;
    t.afficher_message();
    // The indent of three spaces goes before every line shown, the empty first one included.
    EXPECT_EQ(p.messages.back().libelles, (std::vector<std::string>{"   ", "   un", "   deux"}));
    EXPECT_FALSE(p.messages.back().question);
    t.retrait_message = 0;
    t.reponse_message = 14;
    p.reponses = {false};
    t.afficher_message();
    EXPECT_EQ(p.messages.back().libelles.size(), 5u);
    EXPECT_TRUE(p.messages.back().question);
    EXPECT_EQ(t.reponse_message, 0);
}

TEST(Messages, RapportSelonLesInterrupteurs)
{
    struct Cas {
        bool sons, erreurs;
        int bips;
        bool erreur_montree;
    };
    for (const Cas c : {Cas{true, true, 1, true}, Cas{true, false, 1, false}, Cas{false, true, 0, true},
                        Cas{false, false, 0, false}}) {
        // A new table for each case, so that messages shown under one pair of switches are not
        // counted under the next.
        TableDeTest d;
        Table& t = d.table;
        auto& p = d.plateforme;
        // A switch is on at -1 and off at 0, the values the settings file keeps as FF FF and 00
        // 00.
        t.reglages.sons = c.sons ? -1 : 0;
        t.reglages.erreurs = c.erreurs ? -1 : 0;
        const int b0 = p.bips;
        t.rapporter(false, 5, {"La carte que vous avez choisie n'est pas", "libre!"});
        // The beep follows the sound switch alone: with sounds on and errors off there is one beep
        // and no message.
        EXPECT_EQ(p.bips - b0, c.bips);
        EXPECT_EQ(p.messages.size(), c.erreur_montree ? 1u : 0u);
        // An end-of-game report is shown whatever the error switch says.
        t.rapporter(true, 8, {"Fin"});
        // Both reports beep when sounds are on, hence twice the count of a single one.
        EXPECT_EQ(p.bips - b0, 2 * c.bips);
        ASSERT_FALSE(p.messages.empty());
        // Only "Fin" was passed: rapporter puts an empty line before it and indents both by the 8
        // given as second argument.
        EXPECT_EQ(p.messages.back().libelles, (std::vector<std::string>{"        ", "        Fin"}));
    }
}

TEST(Points, LibelleDesPoints)
{
    TableDeTest d;
    Table& t = d.table;
    for (int n : {7, 0, 52}) {
        t.compte_points = n;
        t.afficher_points();
        EXPECT_EQ(t.cadre_points.val_points, std::to_string(n) + "/52");
    }
}

namespace {
class Eventail : public ::testing::Test {
protected:
    TableDeTest d;
    Table& t = d.table;
    const double x0 = 100, y0 = 20;
    // The fan is laid from marker 1, so its place gives the left and top that verifier expects.
    void SetUp() override { t.libre[1].deplacer(x0, y0); }
    // Turns cards onto the waste as Solitaire does: the visible fan hidden, cards appended, fan laid.
    void retourner(std::vector<int> cartes)
    {
        // Hides the cards that may be showing, the last three at most; `max` keeps the index from
        // going below 0 while fewer than three are turned. Without this, the cards of the previous
        // turn would stay visible under the new fan.
        for (int k = std::max(0, t.nb_retournees - 3); k < t.nb_retournees; ++k) t.carte[t.retournees[k]].cacher();
        for (int c : cartes) t.retournees[t.nb_retournees++] = c;
        t.etaler_retournees();
    }
    // `etat` is 2 for the top card of the waste and 0 for the visible cards it covers.
    void verifier(int code, double x, int etat)
    {
        SCOPED_TRACE("carte " + std::to_string(code));
        EXPECT_TRUE(t.carte[code].visible);
        EXPECT_DOUBLE_EQ(t.carte[code].left, x);
        EXPECT_DOUBLE_EQ(t.carte[code].top, y0);
        EXPECT_EQ(t.carte[code].etat_carte, etat);
    }
};
}  // namespace

TEST_F(Eventail, VideUneEtDeuxCartes)
{
    t.etaler_retournees();
    EXPECT_TRUE(t.elements_visibles().empty());
    retourner({5});
    verifier(5, x0, 2);
    retourner({6});
    const double W = t.largeur_carte;
    // Card 5 was in state 2 while it was alone on the waste. Laying the fan again has to take that
    // state from it when card 6 covers it.
    verifier(5, x0, 0);
    verifier(6, x0 + W / 6, 2);
    EXPECT_GT(t.carte[6].ordre, t.carte[5].ordre);
}

TEST_F(Eventail, TirageDeTroisPuisCarteJouee)
{
    const double W = t.largeur_carte;
    retourner({1, 2, 3});
    retourner({4, 5, 6});
    EXPECT_FALSE(t.carte[3].visible);   // the fourth from the top is hidden
    verifier(4, x0, 0);
    verifier(5, x0 + W / 6, 0);
    verifier(6, x0 + 2 * W / 6, 2);
    // The top card is played elsewhere: the others move right and the hidden one comes back.
    t.carte[6].cacher();
    // Lowering the count is what takes card 6 off the waste: its code stays in `retournees`, but
    // past the end. The fan then holds 3, 4 and 5, and card 4 moves from x0 to x0 + W / 6.
    --t.nb_retournees;
    t.etaler_retournees();
    verifier(3, x0, 0);
    verifier(4, x0 + W / 6, 0);
    verifier(5, x0 + 2 * W / 6, 2);
    // Card 3 comes back after 4 and 5 were already showing, yet must lie beneath them. The order
    // matters beyond the drawing, since a press goes to the image in front.
    EXPECT_GT(t.carte[5].ordre, t.carte[4].ordre);
    EXPECT_GT(t.carte[4].ordre, t.carte[3].ordre);
}

TEST(Selection, RepeintureExterieure)
{
    TableDeTest d;
    Table& t = d.table;
    t.jeu_en_cours = 1;
    t.carte[9].montrer();
    t.choisir(9);
    t.fenetre_inactive = true;   // during a handler or a dialog nothing is cancelled
    t.repeinte_exterieure();
    EXPECT_EQ(t.choisie, 9);
    t.fenetre_inactive = false;
    t.repeinte_exterieure();
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(t.inverses.empty());
    // Golf keeps its pile top in `choisie`: a repaint leaves it alone.
    t.jeu_en_cours = 2;
    // Set directly, without choisir, so no highlight is drawn. The repaint that cancelled the
    // selection in game 1 must leave the value in game 2.
    t.choisie = 9;
    t.repeinte_exterieure();
    EXPECT_EQ(t.choisie, 9);
}

TEST(Selection, InverseEffaceQuandLaCarteEstRedessinee)
{
    TableDeTest d;
    Table& t = d.table;
    t.dessiner_inverse(3, 10, 10, 71, 48);
    t.dessiner_inverse(4, 90, 10, 71, 96);
    // Moving a card redraws it, which removes the inverted drawing recorded under its code. The
    // drawing of card 4 stays, because entries are dropped by code and not all together.
    t.carte[3].deplacer(10, 10);
    ASSERT_EQ(t.inverses.size(), 1u);
    EXPECT_EQ(t.inverses[0].code, 4);
}

namespace {
std::vector<unsigned char> octets_du_fichier(const std::string& chemin)
{
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
    // vector, which the size check of the caller then catches.
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}
}  // namespace

TEST(Interrupteurs, CocheEtOctetsDuFichier)
{
    TableDeTest d;
    Table& t = d.table;
    const std::string chemin = d.repertoire + "/Solvane.ini";
    struct Cas {
        Commande c;
        // Offset of the first of the two bytes that hold the switch.
        std::size_t position;
    };
    for (const Cas c : {Cas{Commande::sons, 16}, Cas{Commande::erreurs, 18}, Cas{Commande::detection, 20}}) {
        EXPECT_TRUE(t.coche(c.c));
        // The file is read right after the command, so the switch must be written at once and not
        // when the program ends.
        executer(t, c.c);
        EXPECT_FALSE(t.coche(c.c));
        auto o = octets_du_fichier(chemin);
        ASSERT_EQ(o.size(), 196u);
        EXPECT_EQ(o[c.position], 0x00);
        EXPECT_EQ(o[c.position + 1], 0x00);
        // The second toggle checks the return to FF FF, which is -1 on two bytes, and leaves the
        // switch on, as the next case expects to find all of them.
        executer(t, c.c);
        o = octets_du_fichier(chemin);
        EXPECT_EQ(o[c.position], 0xFF);
        EXPECT_EQ(o[c.position + 1], 0xFF);
    }
}

TEST(Creation, ChecksSelonLesReglages)
{
    FakePlateforme p;
    TableDeTest d(false);
    // A second start with "&Sons" off and the roses chosen.
    d.table.reglages.sons = 0;
    d.table.reglages.dos_choisi = 4;
    d.table.ecrire_reglages();
    Table t2(d.plateforme);
    // t2 is a separate table whose own switches were never touched, so what is checked below can
    // only have come through the settings written in `d.repertoire`. Writing them has to come
    // before this call.
    creer_tapis(t2, d.repertoire, d.repertoire + "/config");
    EXPECT_FALSE(t2.coche(Commande::sons));
    EXPECT_TRUE(t2.coche(Commande::erreurs));
    EXPECT_EQ(t2.design_dos, 4);
    EXPECT_EQ(t2.reglages.lancements, 2);
}
