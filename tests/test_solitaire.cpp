// SPDX-License-Identifier: GPL-3.0-or-later
// Solitaire: the deal and its face-down cards, the stock turned by three and put back, runs, the
// foundations and the undo of each move, played through the table's own event entry points with
// decks chosen here.
#include <algorithm>

#include "table_solitaire.h"

using namespace solitaire_test;

// ---------------------------------------------------------------- the deal

TEST_F(Solitaire, LaDonnePoseLesPilesLeursDosLaPiocheEtLesPlaces)
{
    t.reglages.joueur = champ_fixe("Anne");
    donner({});
    const double T0 = T / 100;
    expect_en(t.libre[0], W / 10, T0);
    expect_en(t.libre[1], W / 10 + 11 * W / 10, T0);
    for (int f = 0; f < 4; ++f) expect_en(t.libre[2 + f], x_fondation(f), T0);
    EXPECT_NEAR(t.libre[2].left, 3.4 * W, 1e-9);
    for (int i = 0; i <= 12; ++i) EXPECT_TRUE(t.libre[i].visible) << i;
    for (int i = 13; i < nombre_libres; ++i) EXPECT_FALSE(t.libre[i].visible) << i;
    expect_en(t.dos[0], W / 10, T0);
    EXPECT_TRUE(t.dos[0].visible);
    EXPECT_GT(t.dos[0].ordre, t.libre[0].ordre);

    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        expect_en(t.libre[6 + k], x_pile(k), y_pile());
        long au_dessous = t.libre[6 + k].ordre;
        for (int m = 0; m < k; ++m) {
            const Image& d = t.dos[k * (k - 1) / 2 + 1 + m];
            expect_en(d, x_pile(k), y_pile() + m * H / 7);
            EXPECT_TRUE(d.visible);
            EXPECT_GT(d.ordre, au_dessous);
            au_dessous = d.ordre;
            const Image& cachee = t.carte[t.jeu[k * (k + 1) / 2 + m]];
            EXPECT_FALSE(cachee.visible);
            EXPECT_EQ(cachee.etat_carte, 0);
        }
        const int c = t.jeu[visible_pile(k)];
        expect_en(t.carte[c], x_pile(k), y_pile() + k * H / 7);
        EXPECT_TRUE(t.carte[c].visible);
        EXPECT_EQ(t.carte[c].etat_carte, 1);
        EXPECT_GT(t.carte[c].ordre, au_dessous);
        EXPECT_EQ(pile(k), std::vector<int>{c});
    }
    // Pile 6: six backs, dos(16) to dos(21).
    expect_en(t.dos[16], x_pile(6), y_pile());
    expect_en(t.dos[21], x_pile(6), y_pile() + 5 * H / 7);
    for (int i = 28; i < 52; ++i) {
        EXPECT_FALSE(t.carte[t.jeu[i]].visible);
        EXPECT_EQ(t.marques[i - 28], t.jeu[i]);
    }
    EXPECT_EQ(t.marques[24], 23);
    EXPECT_EQ(t.pioche, 0);
    EXPECT_EQ(t.nb_retournees, 0);
    for (int f = 0; f < 4; ++f) EXPECT_EQ(t.rangement[f], 52);
    EXPECT_EQ(t.memo_coup[9], 52);
    EXPECT_EQ(t.memo_coup[10], 52);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_FALSE(t.actif(Commande::annuler));

    EXPECT_TRUE(t.cadre_points.visible);
    EXPECT_EQ(t.cadre_points.titre, "Solitaire:");
    EXPECT_EQ(t.cadre_points.val_points, "0/52");
    expect_en(t.cadre_points, L - W / 10 - t.cadre_points.largeur, T - t.cadre_points.hauteur);
    EXPECT_EQ(t.etat, "Réussite Solitaire, pour: Anne");
}

TEST_F(Solitaire, EnTournoiLaBarreDEtatPorteLeScoreSur156)
{
    t.tournoi_actif = true;
    t.score_tournoi = 61;
    donner({});
    EXPECT_EQ(t.etat, "Réussite Solitaire, pour: Anne Option tournoi, score: 61/156");
}

// ---------------------------------------------------------------- the stock

// A stock of n cards, as putting back a waste of n cards leaves it: one turn takes up to three,
// the back goes with the last card, and undo gives the same cards to turn again.
TEST_F(Solitaire, TournerLaPiocheEtAnnulerLeTour)
{
    for (int n : {1, 2, 3, 4}) {
        SCOPED_TRACE(n);
        donner({});
        t.marques[24] = n - 1;
        const int prises = std::min(n, 3);
        e.clic_pioche();
        std::vector<int> attendu(t.jeu.begin() + 28, t.jeu.begin() + 28 + prises);
        EXPECT_EQ(talon(), attendu);
        EXPECT_EQ(t.memo_coup[0], prises);
        EXPECT_EQ(t.dernier_coup, 0);
        EXPECT_TRUE(t.actif(Commande::annuler));
        EXPECT_EQ(t.dos[0].visible, n > 3);
        EXPECT_EQ(t.pioche, n > 3 ? 3 : n - 1);
        for (int j = 0; j < prises; ++j) {
            expect_en(t.carte[attendu[j]], t.libre[1].left + j * W / 6, t.libre[1].top);
            EXPECT_EQ(t.carte[attendu[j]].etat_carte, j == prises - 1 ? 2 : 0);
        }

        executer(t, Commande::annuler);
        EXPECT_TRUE(talon().empty());
        EXPECT_TRUE(t.dos[0].visible);
        EXPECT_EQ(t.pioche, 0);
        for (int c : attendu) EXPECT_FALSE(t.carte[c].visible);
        EXPECT_FALSE(t.actif(Commande::annuler));
        e.clic_pioche();
        EXPECT_EQ(talon(), attendu);
    }
}

TEST_F(Solitaire, UnTourCacheLEventailEtSonAnnulationLeRend)
{
    donner({});
    e.clic_pioche();
    e.clic_pioche();
    const int* s = &t.jeu[28];
    for (int j = 0; j < 3; ++j) EXPECT_FALSE(t.carte[s[j]].visible);
    for (int j = 3; j < 6; ++j) expect_en(t.carte[s[j]], t.libre[1].left + (j - 3) * W / 6, t.libre[1].top);
    executer(t, Commande::annuler);
    for (int j = 3; j < 6; ++j) EXPECT_FALSE(t.carte[s[j]].visible);
    for (int j = 0; j < 3; ++j) {
        EXPECT_TRUE(t.carte[s[j]].visible);
        expect_en(t.carte[s[j]], t.libre[1].left + j * W / 6, t.libre[1].top);
        EXPECT_EQ(t.carte[s[j]].etat_carte, j == 2 ? 2 : 0);
    }
    EXPECT_EQ(t.pioche, 3);
}

// The ace turned third goes up; the 23 others are put back in the order they were turned, and the
// next turn takes the first, second and fourth cards of the game's first turn.
TEST_F(Solitaire, LeTalonRevientDansLaPiocheDansSonOrdre)
{
    t.reglages.detection = 0;
    donner({{30, coeur + as}});
    e.clic_pioche();
    poser_sur_libre(coeur + as, 2);
    for (int i = 0; i < 7; ++i) e.clic_pioche();
    EXPECT_FALSE(t.dos[0].visible);
    ASSERT_EQ(t.nb_retournees, 23);
    std::vector<int> tournees = talon();

    e.clic_pioche();   // the empty stock's slot
    e.clic_libre(0);
    EXPECT_TRUE(t.dos[0].visible);
    EXPECT_EQ(t.nb_retournees, 0);
    EXPECT_EQ(t.pioche, 0);
    EXPECT_EQ(t.marques[24], 22);
    EXPECT_EQ(std::vector<int>(t.marques.begin(), t.marques.begin() + 23), tournees);
    for (int c : tournees) EXPECT_FALSE(t.carte[c].visible);
    EXPECT_FALSE(t.actif(Commande::annuler));

    e.clic_pioche();
    EXPECT_EQ(talon(), (std::vector<int>{t.jeu[28], t.jeu[29], t.jeu[31]}));
}

// ---------------------------------------------------------------- runs and face-down cards

// Q♥ on pile 1, J♠ on pile 2, K♣ on pile 3, J♦ on pile 4.
TEST_F(Solitaire, UneSuiteVaEntiereSurUnRoiPasSurUnValet)
{
    donner({{2, coeur + dame}, {5, pique + valet}, {9, trefle + roi}, {14, carreau + valet}});
    const int sous_dame = t.jeu[1], sous_valet = t.jeu[4];
    poser(pique + valet, coeur + dame);
    EXPECT_EQ(pile(1), (std::vector<int>{coeur + dame, pique + valet}));
    expect_en(t.carte[pique + valet], x_pile(1), y_pile() + 2 * H / 7);
    EXPECT_EQ(t.carte[coeur + dame].etat_carte, 0);
    // The card under the jack is turned up where its back was, dos(3).
    EXPECT_EQ(pile(2), std::vector<int>{sous_valet});
    expect_en(t.carte[sous_valet], x_pile(2), y_pile() + H / 7);
    EXPECT_FALSE(t.dos[3].visible);
    EXPECT_TRUE(t.dos[2].visible);

    // Onto the jack of diamonds: neither the jack of spades nor the queen fits.
    poser(pique + valet, carreau + valet);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles, labels(3, {"Vous devez choisir une carte immédiatement",
                                                 "inférieure à celle du tas d'attente, en", "alternant rouge et noir."}));
    EXPECT_EQ(t.choisie, pique + valet);
    EXPECT_EQ(pile(1).size(), 2u);

    e.clic_carte(trefle + roi);
    EXPECT_EQ(pile(3), (std::vector<int>{trefle + roi, coeur + dame, pique + valet}));
    expect_en(t.carte[coeur + dame], x_pile(3), y_pile() + 4 * H / 7);
    expect_en(t.carte[pique + valet], x_pile(3), y_pile() + 5 * H / 7);
    EXPECT_GT(t.carte[pique + valet].ordre, t.carte[coeur + dame].ordre);
    EXPECT_EQ(t.carte[trefle + roi].etat_carte, 0);
    EXPECT_EQ(t.carte[coeur + dame].etat_carte, 0);
    EXPECT_EQ(t.carte[pique + valet].etat_carte, 1);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_EQ(pile(1), std::vector<int>{sous_dame});
    expect_en(t.carte[sous_dame], x_pile(1), y_pile());
    EXPECT_EQ(t.carte[sous_dame].etat_carte, 1);
    EXPECT_FALSE(t.dos[1].visible);
    EXPECT_EQ(t.memo_coup[4], 2);
    EXPECT_EQ(t.memo_coup[5], 0);
    EXPECT_EQ(t.memo_coup[6], 1);
    EXPECT_TRUE(t.actif(Commande::annuler));

    // Undone: the card turned up goes face down again and the run lies again below its back.
    executer(t, Commande::annuler);
    EXPECT_FALSE(t.carte[sous_dame].visible);
    EXPECT_EQ(t.carte[sous_dame].etat_carte, 0);
    EXPECT_TRUE(t.dos[1].visible);
    EXPECT_GT(t.dos[1].ordre, t.libre[7].ordre);
    EXPECT_EQ(pile(1), (std::vector<int>{coeur + dame, pique + valet}));
    expect_en(t.carte[coeur + dame], x_pile(1), y_pile() + H / 7);
    expect_en(t.carte[pique + valet], x_pile(1), y_pile() + 2 * H / 7);
    EXPECT_GT(t.carte[coeur + dame].ordre, t.dos[1].ordre);
    EXPECT_GT(t.carte[pique + valet].ordre, t.carte[coeur + dame].ordre);
    EXPECT_EQ(t.carte[pique + valet].etat_carte, 1);
    EXPECT_EQ(pile(3), std::vector<int>{trefle + roi});
    EXPECT_EQ(t.carte[trefle + roi].etat_carte, 1);
    EXPECT_FALSE(t.actif(Commande::annuler));
}

// The king dealt on pile 3 turns up the card at position 8 when it leaves; once it lies alone on
// the emptied pile 0, its leaving that pile turns nothing up.
TEST_F(Solitaire, LaCarteSousLaBaseSeRetourneUneFoisSeulement)
{
    donner({{0, trefle + as}, {9, coeur + roi}});
    const int sous_roi = t.jeu[8];
    poser_sur_libre(trefle + as, 2);
    EXPECT_TRUE(pile(0).empty());
    EXPECT_EQ(t.compte_points, 1);

    decouvrir_carte(t, coeur + roi, true);
    EXPECT_EQ(t.memo_coup[8], 0);
    EXPECT_FALSE(t.carte[sous_roi].visible);

    poser_sur_libre(coeur + roi, 6);
    EXPECT_EQ(pile(0), std::vector<int>{coeur + roi});
    expect_en(t.carte[coeur + roi], x_pile(0), y_pile());
    EXPECT_EQ(pile(3), std::vector<int>{sous_roi});
    expect_en(t.carte[sous_roi], x_pile(3), y_pile() + 2 * H / 7);   // where dos(6) was
    EXPECT_FALSE(t.dos[6].visible);
    EXPECT_TRUE(t.dos[5].visible);
    EXPECT_EQ(t.carte[sous_roi].etat_carte, 1);
    EXPECT_EQ(t.memo_coup[2], 3);
    EXPECT_EQ(t.memo_coup[5], 0);

    // Undone: the king back on its pile, H/7 below the back turned down again.
    executer(t, Commande::annuler);
    EXPECT_TRUE(pile(0).empty());
    EXPECT_EQ(pile(3), std::vector<int>{coeur + roi});
    EXPECT_TRUE(t.dos[6].visible);
    EXPECT_FALSE(t.carte[sous_roi].visible);
    expect_en(t.carte[coeur + roi], x_pile(3), y_pile() + 3 * H / 7);
    EXPECT_GT(t.carte[coeur + roi].ordre, t.dos[6].ordre);

    poser_sur_libre(coeur + roi, 6);
    for (bool sonde : {true, false}) {
        decouvrir_carte(t, coeur + roi, sonde);
        EXPECT_EQ(t.memo_coup[sonde ? 8 : 5], 255);
    }
    EXPECT_EQ(pile(3), std::vector<int>{sous_roi});
    EXPECT_TRUE(t.dos[5].visible);
    EXPECT_TRUE(t.carte[sous_roi].visible);
}

TEST_F(Solitaire, UneCarteAnnuleeRecouvreDeNouveauLeSommetDeSaPile)
{
    donner({{2, pique + six}, {5, coeur + sept}, {14, carreau + sept}});
    poser(pique + six, coeur + sept);
    poser(pique + six, carreau + sept);
    EXPECT_EQ(t.carte[coeur + sept].etat_carte, 1);
    EXPECT_EQ(t.carte[carreau + sept].etat_carte, 0);
    EXPECT_EQ(t.memo_coup[5], 255);

    executer(t, Commande::annuler);
    EXPECT_EQ(pile(2), (std::vector<int>{coeur + sept, pique + six}));
    EXPECT_EQ(pile(4), std::vector<int>{carreau + sept});
    expect_en(t.carte[pique + six], x_pile(2), y_pile() + 3 * H / 7);
    EXPECT_EQ(t.carte[coeur + sept].etat_carte, 0);
    EXPECT_EQ(t.carte[carreau + sept].etat_carte, 1);
    EXPECT_EQ(t.carte[pique + six].etat_carte, 1);
    EXPECT_GT(t.carte[pique + six].ordre, t.carte[coeur + sept].ordre);
}

// While the message of a refused card is open, the part of it that shows is inverted: the top strip
// of a covered tableau card, the left strip of a waste card under the top, the whole waste top; the
// selected card stays highlighted.
TEST_F(Solitaire, UnRefusInverseCeQuiSeVoitDeLaCarte)
{
    donner({{2, coeur + dame}, {5, pique + sept}, {9, coeur + huit}, {30, trefle + as}});
    poser(pique + sept, coeur + huit);
    e.clic_pioche();
    e.clic_carte(coeur + dame);
    const int sous_eventail = t.jeu[28], talon_haut = trefle + as;
    for (int c : {coeur + huit, sous_eventail, talon_haut}) e.clic_carte(c);
    ASSERT_EQ(p.aux_messages.size(), 3u);
    auto vu = [&](int code) {
        const Image& i = t.carte[code];
        return DessinInverse{code, i.left, i.top, W, H};
    };
    const DessinInverse attendus[3] = {{coeur + huit, t.carte[coeur + huit].left, t.carte[coeur + huit].top, W, H / 7},
                                       {sous_eventail, t.libre[1].left, t.libre[1].top, W / 6, H},
                                       vu(talon_haut)};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.aux_messages[i].inverses, (std::vector<DessinInverse>{vu(coeur + dame), attendus[i]}));
    }
    EXPECT_EQ(p.messages[0].libelles, labels(5, {"La carte que vous avez choisie n'est pas libre!"}));
    EXPECT_EQ(p.messages[1].libelles, p.messages[0].libelles);
    EXPECT_EQ(t.inverses, std::vector<DessinInverse>{vu(coeur + dame)});
    EXPECT_EQ(t.choisie, coeur + dame);
}

// ---------------------------------------------------------------- foundations

TEST_F(Solitaire, UnAsRedescendDeSaFondationSurUnDeuxPuisRemonte)
{
    donner({{0, coeur + as}, {2, trefle + deux}});
    e.clic_pioche();
    EXPECT_TRUE(t.actif(Commande::annuler));
    poser_sur_libre(coeur + as, 2);
    EXPECT_EQ(t.rangement[0], coeur + as);
    EXPECT_EQ(t.carte[coeur + as].etat_carte, 3);
    expect_en(t.carte[coeur + as], x_fondation(0), t.libre[2].top);
    EXPECT_EQ(t.cadre_points.val_points, "1/52");
    EXPECT_FALSE(t.actif(Commande::annuler));

    poser(coeur + as, trefle + deux);
    EXPECT_EQ(t.rangement[0], 52);
    EXPECT_EQ(t.compte_points, 0);
    EXPECT_EQ(t.cadre_points.val_points, "0/52");
    EXPECT_FALSE(t.actif(Commande::annuler));
    EXPECT_EQ(pile(1), (std::vector<int>{trefle + deux, coeur + as}));
    expect_en(t.carte[coeur + as], x_pile(1), y_pile() + 2 * H / 7);
    EXPECT_EQ(t.carte[coeur + as].etat_carte, 1);
    EXPECT_EQ(t.carte[trefle + deux].etat_carte, 0);

    // Any empty foundation takes it; the two under it is free again.
    poser_sur_libre(coeur + as, 5);
    EXPECT_EQ(t.rangement[3], coeur + as);
    EXPECT_EQ(t.carte[trefle + deux].etat_carte, 1);
    EXPECT_EQ(pile(1), std::vector<int>{trefle + deux});
    EXPECT_EQ(t.compte_points, 1);
}

// The clubs turned up one after the other from the stock, the king last; taken back onto the empty
// pile 0, it costs its point and cannot be undone.
TEST_F(Solitaire, UnRoiRepris)
{
    Places places = {{0, carreau + as}};
    // Each turn of three shows its third card, then the second, then the first.
    for (int r = 0; r <= roi; ++r) places.push_back({28 + 3 * (r / 3) + 2 - r % 3, trefle + r});
    donner(places);
    poser_sur_libre(carreau + as, 2);
    for (int r = 0; r <= roi; ++r) {
        if (r % 3 == 0) e.clic_pioche();
        if (r == 0)
            poser_sur_libre(trefle + as, 3);
        else
            poser(trefle + r, trefle + r - 1);
    }
    ASSERT_EQ(t.rangement[1], trefle + roi);
    ASSERT_EQ(t.compte_points, 14);

    poser_sur_libre(trefle + roi, 6);
    EXPECT_EQ(pile(0), std::vector<int>{trefle + roi});
    expect_en(t.carte[trefle + roi], x_pile(0), y_pile());
    EXPECT_EQ(t.carte[trefle + roi].etat_carte, 1);
    EXPECT_EQ(t.rangement[1], trefle + dame);
    EXPECT_EQ(t.cadre_points.val_points, "13/52");
    EXPECT_FALSE(t.actif(Commande::annuler));
    EXPECT_EQ(t.choisie, aucune_carte);
}
