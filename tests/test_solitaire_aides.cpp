// SPDX-License-Identifier: GPL-3.0-or-later
// Solitaire's end question, hint and double click, played through the table's own event entry
// points with decks chosen here.
#include "table_solitaire.h"

using namespace solitaire_test;

// ---------------------------------------------------------------- the end question

TEST_F(Solitaire, LaQuestionDeFinAvantChaqueClicUneFoisLaPiocheFinie)
{
    donner(tableau_bloque);
    epuiser_pioche();
    const Lignes question =
        labels(8, {"Il reste 52 cartes.", "Fin de réussite probable!", "Voulez-vous terminer la réussite Solitaire?"});
    p.reponses = {false};
    e.clic_libre(0);
    ASSERT_EQ(p.messages.size(), 1u);   // asked once for this press
    EXPECT_TRUE(p.messages[0].question);
    EXPECT_EQ(p.messages[0].libelles, question);
    EXPECT_EQ(t.marques[24], 100);

    // Once more on the empty stock's slot: asked before the press, and not again after it.
    p.reponses = {false};
    e.clic_libre(0);
    ASSERT_EQ(p.messages.size(), 2u);

    p.reponses = {false};
    e.clic_carte(trefle + sept);
    ASSERT_EQ(p.messages.size(), 3u);
    EXPECT_EQ(p.messages[2].libelles, question);
    EXPECT_EQ(t.choisie, trefle + sept);   // "Non": the press is played

    p.reponses = {true};
    e.clic_carte(trefle + sept);
    EXPECT_EQ(p.messages.size(), 4u);
    EXPECT_EQ(t.jeu_en_cours, 0);
    EXPECT_EQ(t.etat, "Réussite Solitaire terminée.");
    EXPECT_EQ(t.score_tournoi, 0);   // nothing entered outside a tournament
    EXPECT_TRUE(t.carte[trefle + sept].visible);   // the table stays as it was
}

TEST_F(Solitaire, SansDetectionRienNEstDemande)
{
    t.reglages.detection = 0;
    donner(tableau_bloque);
    epuiser_pioche();
    e.clic_libre(0);
    e.clic_carte(trefle + sept);
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(t.choisie, trefle + sept);
    EXPECT_EQ(t.jeu_en_cours, 3);
}

TEST_F(Solitaire, EnTournoiLaFinEntreLesPointsEtDonneChamp)
{
    t.tournoi_actif = true;
    t.score_tournoi = 40;
    t.scores_tournoi[0] = 15;
    t.scores_tournoi[1] = 25;
    Places places = tableau_bloque;
    places[0] = {0, carreau + as};
    donner(places);
    poser_sur_libre(carreau + as, 2);
    epuiser_pioche();
    p.reponses = {true};
    e.clic_libre(0);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles,
              labels(8, {"Il reste 51 cartes.", "Fin de réussite probable!", "Voulez-vous terminer la réussite Solitaire?",
                         "Option tournoi en cours, score: 41/156."}));
    EXPECT_EQ(p.feuilles.size(), 1u);
    EXPECT_EQ(t.scores_tournoi[2], 1);
    EXPECT_EQ(t.score_tournoi, 41);
    EXPECT_EQ(t.jeu_en_cours, 4);
}

// ---------------------------------------------------------------- the hint

namespace {

// Stock cards at the places the look-ahead reads (cells 2, 5 ... 23) that nothing can use with
// `tableau_bloque`: red cards of odd ranks.
Places bloque_avec(const Places& changes)
{
    const int inutiles[8] = {coeur + trois, coeur + cinq, coeur + sept, coeur + neuf,
                             coeur + valet, coeur + roi,  carreau + trois, carreau + cinq};
    Places places = tableau_bloque;
    for (int i = 0; i < 8; ++i) places.push_back({30 + 3 * i, inutiles[i]});
    for (auto [position, code] : changes) {
        bool remplace = false;
        for (auto& pl : places)
            if (pl.first == position) {
                pl.second = code;
                remplace = true;
            }
        if (!remplace) places.push_back({position, code});
    }
    return places;
}

}  // namespace

TEST_F(Solitaire, LeConseilSuitSonOrdre)
{
    struct Cas {
        const char* nom;
        Places places;
        int tours;                      // stock turns before the hint
        std::vector<int> premiers;      // cards played up first (to empty pile 0)
        std::vector<int> inverses;      // what the hint shows: cards inverted...
        int rempli;                     // ...and the slot filled, -1 for none
    };
    const Cas cas[] = {
        {"le tableau monte avant le talon", bloque_avec({{0, pique + as}, {2, coeur + deux}, {30, carreau + as}}), 1, {},
         {pique + as}, 2},
        {"le talon monte avant les piles", bloque_avec({{0, pique + six}, {2, carreau + sept}, {30, carreau + as}}), 1, {},
         {carreau + as}, 2},
        {"un roi qui découvre une carte va sur la pile vide",
         bloque_avec({{0, pique + as}, {2, carreau + roi}, {9, pique + six}, {14, carreau + sept}}), 0, {pique + as},
         {carreau + roi}, 6},
        {"de pile à pile avant le talon", bloque_avec({{9, pique + six}, {14, carreau + sept}, {30, coeur + quatre}}), 1, {},
         {pique + six, carreau + sept}, -1},
        {"le talon sur la première pile qui le prend", bloque_avec({{30, coeur + quatre}}), 1, {}, {trefle + cinq, coeur + quatre}, -1},
        {"seule la pioche aiderait", bloque_avec({{33, carreau + as}}), 0, {}, {}, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        donner(c.places);
        for (int i = 0; i < c.tours; ++i) e.clic_pioche();
        for (int a : c.premiers) poser_sur_libre(a, 2);
        executer(t, Commande::conseil);
        if (c.inverses.empty()) {
            EXPECT_TRUE(p.pauses.empty());
            continue;
        }
        ASSERT_EQ(p.pauses.size(), 1u);
        std::vector<int> vus;
        for (const auto& d : p.pauses[0].inverses) {
            vus.push_back(d.code);
            EXPECT_EQ(d.w, W);
            EXPECT_EQ(d.h, H);
        }
        EXPECT_EQ(vus, c.inverses);
        EXPECT_EQ(p.pauses[0].libres_remplis, c.rempli < 0 ? std::vector<int>{} : std::vector<int>{c.rempli});
        EXPECT_TRUE(t.inverses.empty());
        for (int i = 0; i < nombre_libres; ++i) EXPECT_FALSE(t.libre[i].rempli);
    }
}

// 6♠ onto 7♦ and 10♦ onto J♠: the card just proposed from pile to pile is passed over once.
TEST_F(Solitaire, LeConseilNeReproposePasLaMemeCarteDePileAPile)
{
    donner(bloque_avec({{9, pique + six}, {14, carreau + sept}, {20, carreau + dix}, {27, pique + valet}}));
    for (int i = 0; i < 3; ++i) e.clic_carte(trefle + neuf, bouton_droit);
    ASSERT_EQ(p.pauses.size(), 3u);
    const int premiers[3] = {pique + six, carreau + dix, pique + six};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p.pauses[i].inverses.at(0).code, premiers[i]) << i;
    EXPECT_EQ(t.memo_coup[9], pique + six);
}

TEST_F(Solitaire, LeConseilGardeLaSelection)
{
    donner(bloque_avec({{9, pique + six}, {14, carreau + sept}}));
    e.clic_carte(trefle + sept);
    e.clic_pioche(bouton_droit);
    ASSERT_EQ(p.pauses.size(), 1u);
    for (const auto& d : p.pauses[0].inverses) EXPECT_NE(d.code, trefle + sept);
    EXPECT_EQ(t.choisie, trefle + sept);
    const Image& c = t.carte[trefle + sept];
    EXPECT_EQ(t.inverses, (std::vector<DessinInverse>{{trefle + sept, c.left, c.top, W, H}}));
}

// The check of a game probably over looks into the stock, as it would be turned by three.
TEST_F(Solitaire, LaVerificationRegardeLesCartesQueLaPiocheDonnera)
{
    struct Cas {
        int position, code;
        bool coup;
    };
    const Cas cas[] = {
        {51, carreau + as, true},      // the last card
        {50, carreau + as, false},     // never on top of a turn of three
        {33, carreau + as, true},      // cell 5
        {32, carreau + as, false},
        {36, coeur + quatre, true},    // cell 8: onto 5♣
        {30, carreau + roi, false},    // a king, but no pile is empty
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.position);
        donner(bloque_avec({{c.position, c.code}}));
        EXPECT_EQ(conseil_solitaire(t, 1), c.coup);
        EXPECT_TRUE(p.pauses.empty());
        executer(t, Commande::conseil);   // the hint never looks into the stock
        EXPECT_TRUE(p.pauses.empty());
    }
}

// ---------------------------------------------------------------- the double click

TEST_F(Solitaire, UnDoubleClicMonteLAsSurLaPremiereFondationVide)
{
    donner({{0, trefle + as}, {2, carreau + as}, {5, coeur + as}, {9, coeur + deux}});
    poser_sur_libre(trefle + as, 2);
    poser_sur_libre(carreau + as, 4);   // foundations 1 and 3 stay empty
    const Image& a = t.carte[coeur + as];
    const double x = a.left + W / 2, y = a.top + H / 2;
    appuyer(t, x, y, bouton_gauche);
    EXPECT_EQ(t.choisie, coeur + as);
    double_cliquer(t, x, y);
    EXPECT_EQ(t.rangement[1], coeur + as);
    expect_en(a, x_fondation(1), t.libre[3].top);
    EXPECT_EQ(a.etat_carte, 3);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(t.inverses.empty());
    EXPECT_EQ(t.compte_points, 3);
    EXPECT_EQ(pile(2), std::vector<int>{t.jeu[4]});   // turned up under the ace

    const Image& d = t.carte[coeur + deux];
    appuyer(t, d.left + W / 2, d.top + H / 2, bouton_gauche);
    double_cliquer(t, d.left + W / 2, d.top + H / 2);
    EXPECT_EQ(t.rangement[1], coeur + deux);
    EXPECT_EQ(t.compte_points, 4);
    EXPECT_FALSE(t.actif(Commande::annuler));
    EXPECT_TRUE(p.messages.empty());
}

// The double-clicked card moves up; a card selected before is no longer drawn as selected.
TEST_F(Solitaire, UnDoubleClicLaisseLaSelectionPrecedente)
{
    donner({{0, trefle + as}, {2, carreau + six}});
    e.clic_carte(carreau + six);
    const Image& a = t.carte[trefle + as];
    double_cliquer(t, a.left + W / 2, a.top + H / 2);
    EXPECT_EQ(t.rangement[0], trefle + as);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(t.inverses.empty());
}
