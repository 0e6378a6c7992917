// SPDX-License-Identifier: GPL-3.0-or-later
// Trois tirages et une pioche: the pick, cancelled, taken back, played and undone, and what the
// other presses do while the picked card waits. No card is ever lost or found twice.
#include "trois_tirages_table.h"

TEST_F(TroisTirages, LaPiocheAnnuleeNeChangeRien)
{
    donner(jeu_montant());
    bool vue = false;
    clic(trefle + 3);   // the 4 of clubs, top of pile 0 (2, 3, 4 of clubs)
    p.script_dosf = [&](Dosf& x) {
        vue = true;
        EXPECT_TRUE(x.pioche);
        EXPECT_EQ(t.tas_choisi, 0);
        EXPECT_EQ(t.choisie, aucune_carte);
        EXPECT_TRUE(t.inverses.empty());   // the top drawn normally before the picker opens
        x.clic(0);
        x.annuler();
    };
    appuyer_sur(t, {Genre::choisirb, 0}, bouton_gauche);
    EXPECT_TRUE(vue);
    EXPECT_EQ(cartes(0), (std::vector<int>{trefle + 1, trefle + 2, trefle + 3}));
    EXPECT_EQ(t.choisie, aucune_carte);

    // "&Ok" with nothing picked; then the button with nothing selected does not open the picker.
    clic(trefle + 3);
    p.script_dosf = [](Dosf& x) { x.ok(); };
    appuyer_sur(t, {Genre::choisirb, 0}, bouton_gauche);
    vue = false;
    p.script_dosf = [&](Dosf&) { vue = true; };
    appuyer_sur(t, {Genre::choisirb, 0}, bouton_gauche);
    EXPECT_FALSE(vue);

    EXPECT_EQ(cartes(0), (std::vector<int>{trefle + 1, trefle + 2, trefle + 3}));
    EXPECT_EQ(t.choisirb.libelle, "&Piocher... (1)");
    EXPECT_TRUE(t.choisirb.actif && t.choisirb.visible && t.melangerb.visible && t.cadre_points.visible);
    verifier_cartes();
}

TEST_F(TroisTirages, LaPiocheRepriseRetrouveSaPlace)
{
    donner(jeu_montant());
    piocher(trefle + 3, 1);   // the 3 of clubs, from cell 1 of pile 0
    const int c = trefle + 2;
    EXPECT_EQ(piochee(), c);
    EXPECT_EQ(t.memo_coup[10], 1);
    EXPECT_EQ(cartes(0), (std::vector<int>{trefle + 1, trefle + 3}));
    verifier_pile_etalee(0);
    EXPECT_FALSE(t.melangerb.visible || t.choisirb.visible || t.cadre_points.visible);
    EXPECT_EQ(t.choisie, c);
    EXPECT_EQ(t.carte[c].etat_carte, 1);
    EXPECT_GT(t.carte[c].ordre, t.carte[trefle + 3].ordre);
    EXPECT_EQ(t.inverses, (std::vector<DessinInverse>{{c, t.melangerb.left, t.melangerb.top, W, H}}));
    EXPECT_FALSE(annuler_actif());
    verifier_cartes();

    // The 3 could go onto the 4 of clubs, but the hint only looks at the piles: nothing to show.
    clic(c, bouton_droit);
    EXPECT_TRUE(p.pauses.empty());
    EXPECT_EQ(t.choisie, c);

    clic(c);   // taken back
    EXPECT_EQ(cartes(0), (std::vector<int>{trefle + 1, trefle + 2, trefle + 3}));
    verifier_pile_etalee(0);
    EXPECT_TRUE(t.melangerb.visible && t.choisirb.visible && t.cadre_points.visible);
    EXPECT_EQ(t.choisirb.libelle, "&Piocher... (1)");
    EXPECT_EQ(t.melangerb.libelle, "&Tirage (2)");
    EXPECT_TRUE(t.choisirb.actif && t.melangerb.actif);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(t.inverses.empty());
    EXPECT_FALSE(annuler_actif());
    verifier_cartes();
}

TEST_F(TroisTirages, LaPiocheJoueeEstUtilisee)
{
    // Played onto a foundation (the 2 of clubs from under the 3 and 4) or onto a pile (the 6 of
    // hearts from the bottom of pile 1 onto the 7 of hearts on pile 2).
    for (bool sur_rangement : {true, false}) {
        SCOPED_TRACE(sur_rangement);
        donner(jeu_en_tas({{trefle + 1, trefle + 2, trefle + 3}, {coeur + 5, carreau + 1, carreau + 2},
                           {carreau + 3, carreau + 4, coeur + 6}}));
        const int c = sur_rangement ? trefle + 1 : coeur + 5;
        piocher(sur_rangement ? trefle + 3 : carreau + 2, 0);
        ASSERT_EQ(piochee(), c);
        clic(sur_rangement ? trefle : coeur + 6);
        EXPECT_EQ(piochee(), -1);
        if (sur_rangement) {
            EXPECT_EQ(t.rangement[0], c);
            EXPECT_EQ(t.carte[c].left, t.carte[trefle].left);
            EXPECT_EQ(t.carte[c].etat_carte, 0);
        } else {
            EXPECT_EQ(cartes(2), (std::vector<int>{carreau + 3, carreau + 4, coeur + 6, coeur + 5}));
            verifier_pile_etalee(2);
        }
        EXPECT_TRUE(t.melangerb.visible && t.choisirb.visible && t.cadre_points.visible);
        EXPECT_EQ(t.choisirb.libelle, "&Piocher... (0)");
        EXPECT_FALSE(t.choisirb.actif);
        EXPECT_TRUE(annuler_actif());
        EXPECT_EQ(t.choisie, aucune_carte);
        verifier_cartes();

        // Undone: the card waits again at the button's place, selected, and the pick is back.
        executer(t, Commande::annuler);
        EXPECT_EQ(piochee(), c);
        EXPECT_EQ(t.choisie, c);
        EXPECT_FALSE(t.melangerb.visible || t.choisirb.visible || t.cadre_points.visible);
        EXPECT_EQ(t.choisirb.libelle, "&Piocher... (1)");
        EXPECT_EQ(t.compte_points, 4);
        EXPECT_FALSE(annuler_actif());
        if (!sur_rangement) verifier_pile_etalee(2);
        verifier_cartes();
        clic(c);   // and it can still be taken back
        EXPECT_EQ(t.tas[sur_rangement ? 0 : 1].cellules[0], c);
        EXPECT_TRUE(t.choisirb.actif);
        verifier_cartes();
    }
}

TEST_F(TroisTirages, DesCoupsPendantQueLaPiocheAttend)
{
    // Pile 0: 9 of hearts, 3 of clubs, 4 of diamonds; pile 1 the 5 of diamonds on top, pile 2 the
    // 10 of hearts, pile 3 the 2 of spades.
    donner(jeu_en_tas({{coeur + 8, trefle + 2, carreau + 3},
                       {carreau + 10, carreau + 11, carreau + 4},
                       {pique + 10, pique + 11, coeur + 9},
                       {pique + 8, pique + 9, pique + 1}}));
    double_clic(pique + 1);   // a move: undo enabled
    ASSERT_TRUE(annuler_actif());
    piocher(carreau + 3, 1);   // the 3 of clubs waits; the move before can no longer be undone
    EXPECT_FALSE(annuler_actif());
    executer(t, Commande::annuler);
    EXPECT_EQ(t.rangement[3], pique + 1);
    const int c = trefle + 2;
    t.repeinte_exterieure();   // the window uncovered: the selection is cancelled
    ASSERT_EQ(t.choisie, aucune_carte);

    // Another card selected, then the waiting card pressed: nothing goes on it, the selection
    // moves to it.
    clic(carreau + 4);
    clic(c);
    EXPECT_EQ(t.choisie, c);
    EXPECT_EQ(t.inverses, (std::vector<DessinInverse>{{c, t.melangerb.left, t.melangerb.top, W, H}}));
    EXPECT_TRUE(p.messages.empty());

    // Other cards played while it waits: the pick keeps waiting, and each move can be undone.
    t.repeinte_exterieure();
    clic(carreau + 3);
    clic(carreau + 4);   // the 4 of diamonds onto the 5
    clic(coeur + 8);
    clic(coeur + 9);     // the 9 of hearts onto the 10: the picked card's pile is empty
    ASSERT_EQ(t.tas[0].nombre, 0);
    EXPECT_EQ(piochee(), c);
    EXPECT_FALSE(t.melangerb.visible || t.choisirb.visible);
    EXPECT_EQ(t.choisirb.libelle, "&Piocher... (1)");
    EXPECT_TRUE(annuler_actif());
    verifier_cartes();
    executer(t, Commande::annuler);
    EXPECT_EQ(cartes(0), (std::vector<int>{coeur + 8}));
    EXPECT_EQ(piochee(), c);
    verifier_cartes();
    clic(coeur + 8);
    clic(coeur + 9);

    // Taken back into its emptied pile: the card is its only one.
    clic(c);
    clic(c);
    EXPECT_EQ(cartes(0), (std::vector<int>{c}));
    verifier_pile_etalee(0);
    EXPECT_TRUE(t.melangerb.visible && t.choisirb.actif);
    verifier_cartes();
}
