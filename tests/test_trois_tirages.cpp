// SPDX-License-Identifier: GPL-3.0-or-later
// Trois tirages et une pioche: the deal and the fans, both rules and their refusals, undo, the
// redeals, a pile of fourteen cards, the hint, the double click and the victory, played through the
// table's own entry points with decks chosen here.
#include "trois_tirages_table.h"

TEST_F(TroisTirages, LaDonne)
{
    // Aces scattered; the first three other cards of the deck make pile 0.
    const auto jeu = jeu_commencant_par({5, pique, 20, carreau, 7, trefle, 30, coeur, 44});
    donner(jeu);

    EXPECT_EQ(t.cadre_points.titre, "Trois tirages:");
    for (int i = 0; i < 16; ++i) {
        const double gauche = W / 8 + (i < 15 ? i % 5 : 0) * 1.5 * W;
        const double haut = H / 16 + (i / 5) * 1.0625 * H;
        EXPECT_TRUE(t.libre[i].visible) << i;
        EXPECT_NEAR(t.libre[i].left, gauche, 1e-9) << i;
        EXPECT_NEAR(t.libre[i].top, haut, 1e-9) << i;
    }
    const double x11 = t.libre[11].left, y15 = t.libre[15].top;
    for (int s = 0; s < 4; ++s) {
        const Image& as = t.carte[13 * s];
        EXPECT_EQ(t.rangement[s], 13 * s);
        EXPECT_TRUE(as.visible);
        EXPECT_EQ(as.etat_carte, 0);
        EXPECT_DOUBLE_EQ(as.left, x11 + 1.03 * t.cadre_points.largeur + s * 1.1 * W);
        EXPECT_DOUBLE_EQ(as.top, y15);
    }
    EXPECT_EQ(cartes(0), (std::vector<int>{5, 20, 7}));
    EXPECT_EQ(cartes(1), (std::vector<int>{30, 44, 1}));
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(t.tas[i].nombre, 3);
        verifier_pile_etalee(i);
    }
    verifier_cartes();

    const double B = t.melangerb.hauteur;
    EXPECT_EQ(t.melangerb.libelle, "&Tirage (2)");
    EXPECT_EQ(t.choisirb.libelle, "&Piocher... (1)");
    EXPECT_TRUE(t.melangerb.visible && t.melangerb.actif && t.choisirb.visible && t.choisirb.actif);
    EXPECT_DOUBLE_EQ(t.melangerb.left, x11);
    EXPECT_DOUBLE_EQ(t.melangerb.top, y15);
    EXPECT_DOUBLE_EQ(t.choisirb.left, x11);
    EXPECT_DOUBLE_EQ(t.choisirb.top, y15 + 1.2 * B);
    EXPECT_TRUE(t.cadre_points.visible);
    EXPECT_DOUBLE_EQ(t.cadre_points.left, x11);
    EXPECT_DOUBLE_EQ(t.cadre_points.top, t.choisirb.top + 1.2 * B);
    EXPECT_EQ(t.compte_points, 4);
    EXPECT_EQ(t.cadre_points.val_points, "4/52");
    EXPECT_EQ(t.etat, "Réussite Trois tirages une pioche, pour:Anne");
    EXPECT_FALSE(annuler_actif());
}

TEST_F(TroisTirages, UnTasSEtaleSelonSonNombre)
{
    donner(jeu_montant());
    // Piles of 1, 2, 3, 7 and 14 cards: only the three upper cards fanned, the others at the slot.
    const std::vector<std::vector<int>> contenus = {
        {1}, {1, 2}, {1, 2, 3}, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15}};
    for (const auto& c : contenus) {
        SCOPED_TRACE(c.size());
        for (int i = 0; i < 16; ++i) t.tas[i].nombre = 0;
        remplir(3, c);
        trois_tirages::etaler_tas(t, 3);
        verifier_pile_etalee(3);
        const Image& dessus = t.carte[c.back()];
        EXPECT_EQ(t.cible_en(dessus.left + W - 1, dessus.top + 1).index, c.back());
    }
}

TEST_F(TroisTirages, LesDeuxReglesEtLeursRefus)
{
    // Pile 0: 4, 3 and 2 of clubs (the 2 on top); pile 1 the 3 of diamonds on top; pile 2 the 9 of
    // spades, pile 3 the 8 of spades, pile 4 the 7 of hearts, pile 5 the 6 of spades.
    donner(jeu_en_tas({{trefle + 3, trefle + 2, trefle + 1},
                       {carreau + 5, carreau + 4, carreau + 2},
                       {carreau + 6, carreau + 7, pique + 8},
                       {carreau + 8, carreau + 9, pique + 7},
                       {carreau + 10, carreau + 11, coeur + 6},
                       {carreau + 12, carreau + 3, pique + 5}}));

    // A foundation card pressed with nothing selected.
    clic(coeur);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles, labels(5, {"Les cartes des tas de rangement ne sont", "ne sont pas libres!"}));

    // The 3 of diamonds on the ace of diamonds: refused, the selection stays and shows again.
    clic(carreau + 2);
    clic(carreau);
    ASSERT_EQ(p.messages.size(), 2u);
    EXPECT_EQ(p.messages[1].libelles,
              labels(3, {"Vous devez choisir une carte immédiatement", "supérieure à celle du tas de rangement, et",
                         "dans la même couleur."}));
    EXPECT_EQ(t.choisie, carreau + 2);
    EXPECT_EQ(t.inverses, (std::vector<DessinInverse>{{carreau + 2, t.carte[carreau + 2].left, t.carte[carreau + 2].top, W, H}}));
    clic(carreau + 2);   // deselected
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(t.inverses.empty());

    // The 2 of clubs on its ace: one point, undo enabled, the pile shows two cards.
    clic(trefle + 1);
    clic(trefle);
    EXPECT_EQ(t.rangement[0], trefle + 1);
    EXPECT_EQ(t.compte_points, 5);
    EXPECT_EQ(t.cadre_points.val_points, "5/52");
    EXPECT_EQ(t.carte[trefle + 1].left, t.carte[trefle].left);
    EXPECT_EQ(t.carte[trefle + 1].etat_carte, 0);
    EXPECT_GT(t.carte[trefle + 1].ordre, t.carte[trefle].ordre);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(annuler_actif());
    verifier_pile_etalee(0);

    // The 8 of spades on the 9: the pile rule.
    clic(pique + 7);
    clic(pique + 8);
    EXPECT_EQ(cartes(2), (std::vector<int>{carreau + 6, carreau + 7, pique + 8, pique + 7}));
    EXPECT_EQ(t.tas[3].nombre, 2);
    verifier_pile_etalee(2);
    verifier_pile_etalee(3);

    // Another suit, and the same suit two ranks apart: both refused on the pile.
    const std::vector<std::string> refus = labels(3, {"Sur les cartes retournées, vous ne pouvez poser",
                                                      "que des cartes de la même couleur, en descendant.",
                                                      "Exemple: Dame de coeur sur Roi de coeur."});
    for (int c : {coeur + 6, pique + 5}) {
        SCOPED_TRACE(c);
        const std::size_t avant = p.messages.size();
        clic(c);
        clic(pique + 7);
        ASSERT_EQ(p.messages.size(), avant + 1);
        EXPECT_EQ(p.messages.back().libelles, refus);
        EXPECT_EQ(t.choisie, c);
        EXPECT_EQ(t.tas[2].nombre, 4);
        clic(c);
    }

    // A card under a pile's top: its strip flashes during the message, the selection kept.
    clic(pique + 5);
    clic(carreau + 3);
    ASSERT_EQ(p.messages.back().libelles, labels(5, {"La carte que vous avez choisie n'est pas libre!"}));
    const Image& dessous = t.carte[carreau + 3];
    EXPECT_EQ(p.aux_messages.back().inverses.back(), (DessinInverse{carreau + 3, dessous.left, dessous.top, W / 5, H}));
    EXPECT_EQ(t.choisie, pique + 5);
    EXPECT_EQ(t.inverses, (std::vector<DessinInverse>{{pique + 5, t.carte[pique + 5].left, t.carte[pique + 5].top, W, H}}));

    // Nothing goes onto an empty pile: pile 0 emptied, a press on its slot does nothing.
    clic(pique + 5);
    clic(trefle + 2);
    clic(trefle + 1);
    clic(trefle + 3);
    clic(trefle + 2);
    ASSERT_EQ(t.tas[0].nombre, 0);
    clic(pique + 5);
    appuyer(t, t.libre[0].left + W / 2, t.libre[0].top + H / 2, bouton_gauche);
    EXPECT_EQ(t.tas[0].nombre, 0);
    EXPECT_EQ(t.choisie, pique + 5);
    verifier_cartes();

    // With error messages off a refusal only beeps.
    regler(t.reglages.erreurs, false);
    regler(t.reglages.sons, true);
    const std::size_t avant = p.messages.size();
    p.bips = 0;
    clic(carreau);
    EXPECT_EQ(p.messages.size(), avant);
    EXPECT_EQ(p.bips, 1);
    EXPECT_EQ(t.choisie, pique + 5);
}

TEST_F(TroisTirages, AnnulerLesDeuxSortesDeCoups)
{
    donner(jeu_en_tas({{trefle + 3, trefle + 2, trefle + 1}, {carreau + 6, carreau + 7, pique + 8},
                       {carreau + 8, carreau + 9, pique + 7}}));
    clic(trefle + 1);
    clic(trefle);
    ASSERT_EQ(t.compte_points, 5);
    clic(trefle + 2);   // selected when undo comes: the selection goes
    executer(t, Commande::annuler);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(t.inverses.empty());
    EXPECT_EQ(cartes(0), (std::vector<int>{trefle + 3, trefle + 2, trefle + 1}));
    EXPECT_EQ(t.rangement[0], trefle);
    EXPECT_EQ(t.compte_points, 4);
    EXPECT_EQ(t.cadre_points.val_points, "4/52");
    EXPECT_FALSE(annuler_actif());
    verifier_pile_etalee(0);

    clic(pique + 7);
    clic(pique + 8);
    executer(t, Commande::annuler);
    EXPECT_EQ(cartes(1), (std::vector<int>{carreau + 6, carreau + 7, pique + 8}));
    EXPECT_EQ(cartes(2), (std::vector<int>{carreau + 8, carreau + 9, pique + 7}));
    verifier_pile_etalee(1);
    verifier_pile_etalee(2);
    EXPECT_FALSE(annuler_actif());
    executer(t, Commande::annuler);   // nothing more to undo
    EXPECT_EQ(cartes(2), (std::vector<int>{carreau + 8, carreau + 9, pique + 7}));
    verifier_cartes();
}

TEST_F(TroisTirages, DeuxTiragesPuisPlusAucun)
{
    donner(jeu_descendant());
    // 2 to 8 of every suit to the foundations: 20 cards left, (10 9) and (K Q J) of each suit.
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r <= 7; ++r) double_clic(13 * s + r);
    ASSERT_EQ(t.compte_points, 32);
    std::vector<int> rassemblees;
    for (int i = 0; i < 16; ++i)
        for (int c : cartes(i)) rassemblees.push_back(c);
    ASSERT_EQ(rassemblees.size(), 20u);
    clic(rassemblees.back());   // a selection: the redeal cancels it

    // Taken in reverse order of their gathering.
    std::vector<int> ordre;
    for (int i = 19; i >= 0; --i) ordre.push_back(i);
    tirer_dans_l_ordre(ordre);
    tirage();
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(t.inverses.empty());
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const int attendu = i < 6 ? 3 : i == 6 ? 2 : 0;
        ASSERT_EQ(t.tas[i].nombre, attendu);
        for (int k = 0; k < attendu; ++k) EXPECT_EQ(t.tas[i].cellules[k], rassemblees[19 - 3 * i - k]);
        verifier_pile_etalee(i);
        EXPECT_TRUE(t.libre[i].visible);
    }
    EXPECT_EQ(t.melangerb.libelle, "&Tirage (1)");
    EXPECT_TRUE(t.melangerb.actif);
    EXPECT_FALSE(annuler_actif());
    verifier_cartes();

    // A move enables undo; the second redeal disables it again.
    int montee = -1;
    for (int i = 0; i < 16 && montee < 0; ++i)
        if (t.tas[i].nombre > 0 && sommet(i) == t.rangement[sommet(i) / 13] + 1) montee = sommet(i);
    ASSERT_GE(montee, 0);
    double_clic(montee);
    ASSERT_TRUE(annuler_actif());
    tirer_tels_quels(19);
    tirage();
    EXPECT_EQ(t.melangerb.libelle, "&Tirage (0)");
    EXPECT_FALSE(t.melangerb.actif);
    EXPECT_FALSE(annuler_actif());
    EXPECT_EQ(t.tas[6].nombre, 1);
    verifier_cartes();

    // A third press does nothing.
    const std::vector<int> avant = cartes(0);
    tirer_tels_quels(19);
    tirage();
    EXPECT_EQ(cartes(0), avant);
    EXPECT_EQ(p.tirages.size(), 19u);
    EXPECT_EQ(t.jeu_en_cours, 7);
    EXPECT_TRUE(p.messages.empty());
}

TEST_F(TroisTirages, QuatorzeCartesSurUnTas)
{
    // Pile 0: 2 and 3 of diamonds under the king of hearts; piles 1 to 11 the queen down to the 2
    // of hearts on top.
    std::vector<std::array<int, 3>> tas = {{carreau + 1, carreau + 2, coeur + 12}};
    std::vector<int> autres;
    for (int r = 1; r <= 12; ++r) autres.push_back(trefle + r);
    for (int r = 1; r <= 10; ++r) autres.push_back(pique + r);
    for (int i = 1; i <= 11; ++i) tas.push_back({autres[2 * i - 2], autres[2 * i - 1], coeur + 12 - i});
    donner(jeu_en_tas(tas));
    for (int r = 11; r >= 1; --r) {
        clic(coeur + r);
        clic(coeur + r + 1);
    }
    ASSERT_EQ(t.tas[0].nombre, 14);
    EXPECT_EQ(sommet(0), coeur + 1);
    verifier_pile_etalee(0);
    verifier_cartes();
    executer(t, Commande::annuler);   // the 2 of hearts back on pile 11
    EXPECT_EQ(t.tas[0].nombre, 13);
    EXPECT_EQ(sommet(11), coeur + 1);
    clic(coeur + 1);
    clic(coeur + 2);
    ASSERT_EQ(t.tas[0].nombre, 14);

    // The picker shows all fourteen; the 2 of diamonds from the bottom goes to its foundation.
    std::size_t vues = 0;
    clic(coeur + 1);
    p.script_dosf = [&](Dosf& x) {
        for (const auto& im : x.images) vues += im.visible ? 1 : 0;
        x.clic(0);
        x.ok();
    };
    appuyer_sur(t, {Genre::choisirb, 0}, bouton_gauche);
    EXPECT_EQ(vues, 14u);
    clic(carreau);
    EXPECT_EQ(t.rangement[1], carreau + 1);
    EXPECT_EQ(t.tas[0].nombre, 13);
    verifier_pile_etalee(0);

    // Then the hearts go home from it one by one.
    for (int r = 1; r <= 11; ++r) double_clic(coeur + r);
    EXPECT_EQ(cartes(0), (std::vector<int>{carreau + 2, coeur + 12}));
    double_clic(coeur + 12);
    EXPECT_EQ(t.rangement[2], coeur + 12);
    verifier_pile_etalee(0);
    verifier_cartes();
}

TEST_F(TroisTirages, LeConseilMontreLeRangementDAbord)
{
    // Pile 0 the 8 of spades, pile 1 the 9 of spades: a move between piles; pile 5 the 2 of hearts:
    // a move to a foundation, shown first.
    donner(jeu_en_tas({{trefle + 3, trefle + 4, pique + 7},
                       {trefle + 5, trefle + 6, pique + 8},
                       {trefle + 7, trefle + 8, trefle + 9},
                       {trefle + 10, trefle + 11, trefle + 12},
                       {carreau + 2, carreau + 3, carreau + 4},
                       {carreau + 5, carreau + 6, coeur + 1},
                       {carreau + 1, trefle + 1, trefle + 2},
                       {pique + 1, pique + 3, pique + 2}}));
    auto entiere = [&](int c) { return DessinInverse{c, t.carte[c].left, t.carte[c].top, W, H}; };

    clic(pique + 7);   // a selection, kept through the hint
    clic(trefle + 12, bouton_droit);
    ASSERT_EQ(p.pauses.size(), 1u);
    EXPECT_EQ(p.pauses[0].inverses, (std::vector<DessinInverse>{entiere(coeur + 1), entiere(coeur)}));
    EXPECT_EQ(t.choisie, pique + 7);
    EXPECT_EQ(t.inverses, (std::vector<DessinInverse>{entiere(pique + 7)}));
    clic(pique + 7);

    double_clic(coeur + 1);
    appuyer(t, t.largeur_tapis - 2, t.hauteur_tapis - 2, bouton_droit);   // the bare table
    ASSERT_EQ(p.pauses.size(), 2u);
    EXPECT_EQ(p.pauses[1].inverses, (std::vector<DessinInverse>{entiere(pique + 7), entiere(pique + 8)}));
    EXPECT_TRUE(t.inverses.empty());

    clic(pique + 7);
    clic(pique + 8);
    appuyer_sur(t, {Genre::cadre, 0}, bouton_droit);   // no move left: nothing shown
    clic(pique + 7, bouton_milieu);
    EXPECT_EQ(p.pauses.size(), 2u);
    EXPECT_TRUE(t.inverses.empty());
    EXPECT_EQ(t.jeu_en_cours, 7);
}

TEST_F(TroisTirages, UnDoubleClicEnvoieUneCarteLibreSurSonRangement)
{
    regler(t.reglages.erreurs, false);
    donner(jeu_montant());
    double_clic(trefle + 2);   // under the pile's top: nothing
    double_clic(trefle + 3);   // the 4 of clubs follows no foundation: nothing, still selected
    EXPECT_EQ(t.choisie, trefle + 3);
    EXPECT_EQ(t.compte_points, 4);
    EXPECT_FALSE(annuler_actif());
    clic(trefle + 3);

    donner(jeu_descendant());
    double_clic(pique + 1);
    EXPECT_EQ(t.rangement[3], pique + 1);
    EXPECT_EQ(t.compte_points, 5);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(t.inverses.empty());
    EXPECT_TRUE(annuler_actif());
    executer(t, Commande::annuler);
    EXPECT_EQ(sommet(12), pique + 1);
    verifier_cartes();
}

TEST_F(TroisTirages, LaVictoire)
{
    // The last card by a double click, then by a press on its foundation.
    regler(t.reglages.sons, false);
    for (bool double_clic_final : {true, false}) {
        SCOPED_TRACE(double_clic_final);
        donner(jeu_descendant());
        for (int s = 0; s < 4; ++s)
            for (int r = 1; r <= 12; ++r)
                if (s < 3 || r < 12) double_clic(13 * s + r);
        ASSERT_EQ(t.compte_points, 51);
        oublier_le_passe();
        const int ticks = p.ticks;
        if (double_clic_final) {
            double_clic(pique + 12);
        } else {
            clic(pique + 12);
            clic(pique + 11);
        }
        EXPECT_EQ(p.ticks - ticks, 41);
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].libelles, labels(4, {"Bravo! Réussite Trois tirages et une pioche", "réussie."}));
        EXPECT_EQ(p.aux_messages[0].bips, 40);
        EXPECT_FALSE(p.aux_messages[0].timer);
        EXPECT_EQ(t.etat, "Réussite trois tirages et une pioche terminée.");
        EXPECT_EQ(t.jeu_en_cours, 0);
        EXPECT_FALSE(t.melangerb.visible || t.choisirb.visible);
    }
}
