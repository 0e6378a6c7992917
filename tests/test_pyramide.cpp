// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "games/pyramide/pyramide.h"
#include "table_espion.h"

namespace {

using Lignes = std::vector<std::string>;

struct Pyramide : ::testing::Test {
    TableEspion e;
    Table& t = e.table;
    PlateformeEspion& p = e.plateforme;
    double W = t.largeur_carte, H = t.hauteur_carte, L = t.largeur_tapis, T = t.hauteur_tapis;

    void donner(const std::vector<std::pair<int, int>>& places) { e.jouer(1, jeu_par_positions(places)); }
    int a_position(int i) const { return t.jeu[i]; }
    double lw() const { return t.libre[1].left; }
    double tw() const { return t.libre[1].top; }
    // The card lying turned on the stock goes onto the waste, as the player does it.
    // The first four stock cards turned and put onto the waste, one after the other.
    void quatre_sur_le_talon()
    {
        for (int k = 0; k < 4; ++k) {
            e.clic_pioche();
            e.poser_tiree_sur_talon();
        }
    }
    void expect_en(int code, double x, double y)
    {
        EXPECT_DOUBLE_EQ(t.carte[code].left, x) << "carte " << code;
        EXPECT_DOUBLE_EQ(t.carte[code].top, y) << "carte " << code;
    }
    std::vector<int> etats_pyramide() const
    {
        std::vector<int> v;
        for (int i = 0; i < 28; ++i) v.push_back(t.carte[t.jeu[i]].etat_carte);
        return v;
    }
};

// Row 6: 6, 7, 8 of clubs, then the ace, two, three and four of diamonds.
const std::vector<std::pair<int, int>> jeu_paires = {{21, 5}, {22, 6}, {23, 7}, {24, 13}, {25, 14}, {26, 15}, {27, 16}};

// Row 6: A, K, 9 of clubs, 2, 3, 5 of diamonds, Q of clubs; row 5 starts with 6 of diamonds, 4 of clubs.
const std::vector<std::pair<int, int>> jeu_couvrante = {{21, 0},  {22, 12}, {23, 8}, {24, 14}, {25, 15},
                                                        {26, 17}, {27, 11}, {15, 18}, {16, 3}};

// Row 6: J, A, 3, 4, 5 of clubs, 3 and 4 of diamonds; the stock starts A♦ A♥ A♠ 2♠ J♦ Q♦.
const std::vector<std::pair<int, int>> jeu_pioche = {{21, 10}, {22, 0},  {23, 2},  {24, 3},  {25, 4},  {26, 15}, {27, 16},
                                                     {28, 13}, {29, 26}, {30, 39}, {31, 40}, {32, 23}, {33, 24}};

}  // namespace

// ---------------------------------------------------------------- the deal

TEST_F(Pyramide, DonneDisposeLaPyramideLaPiocheEtLeTalon)
{
    donner({});
    for (int r = 0, i = 0; r < 7; ++r)
        for (int k = 0; k <= r; ++k, ++i) {
            const Image& c = t.carte[t.jeu[i]];
            EXPECT_DOUBLE_EQ(c.left, (L - (r + 1) * W) / 2 + k * W) << i;
            EXPECT_DOUBLE_EQ(c.top, T / 25 + r * H / 2) << i;
            EXPECT_TRUE(c.visible);
            EXPECT_EQ(c.etat_carte, r == 6 ? 2 : 0) << i;
            if (i > 0) {
                EXPECT_GT(c.ordre, t.carte[t.jeu[i - 1]].ordre) << i;
            }
        }
    expect_en(t.jeu[0], (L - W) / 2, T / 25);
    expect_en(t.jeu[27], (L + 5 * W) / 2, T / 25 + 3 * H);
    for (int i = 28; i < 52; ++i) EXPECT_FALSE(t.carte[t.jeu[i]].visible);

    EXPECT_DOUBLE_EQ(t.dos[0].left, W / 8);
    EXPECT_DOUBLE_EQ(t.dos[0].top, T / 100);
    EXPECT_TRUE(t.dos[0].visible && t.libre[0].visible && t.libre[1].visible);
    EXPECT_GT(t.dos[0].ordre, t.libre[0].ordre);
    EXPECT_EQ(t.dos[0].etat_carte, 2);
    EXPECT_DOUBLE_EQ(t.libre[0].left, W / 8);
    EXPECT_DOUBLE_EQ(lw(), W / 8 + W + W / 8);
    EXPECT_DOUBLE_EQ(tw(), T / 100);
    EXPECT_DOUBLE_EQ(t.cadre_points.left, W / 14);
    EXPECT_DOUBLE_EQ(t.cadre_points.top, T / 100 + 1.1 * H);
    EXPECT_TRUE(t.cadre_points.visible);
    EXPECT_EQ(t.cadre_points.titre, "Pyramide:");
    EXPECT_EQ(t.cadre_points.val_points, "0/52");

    EXPECT_EQ(t.etat, "Réussite Pyramide, pour: Anne");
    EXPECT_EQ(t.pioche, 28);
    EXPECT_EQ(t.nb_retournees, 0);
    EXPECT_EQ(t.choisie, aucune_carte);
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(t.memo_coup[i], 100);
    EXPECT_EQ(t.memo_coup[6], 0);
    EXPECT_EQ(t.memo_coup[7], 0);
    EXPECT_EQ(t.dernier_coup, 2);
    EXPECT_FALSE(t.actif(Commande::annuler));
}

TEST_F(Pyramide, EnTournoiLaBarreDEtatPorteLeScore)
{
    t.tournoi_actif = true;
    donner({});
    EXPECT_EQ(t.etat, "Réussite Pyramide, pour: Anne Option tournoi, score: 0/52");
}

// ---------------------------------------------------------------- kings, pairs, refusals

TEST_F(Pyramide, UnRoiPartSeulEtLibereCeQuIlCouvrait)
{
    struct Cas {
        int position;
        std::vector<int> liberees;   // positions of row 5 whose state goes up by 1
    };
    for (const Cas& cas : {Cas{21, {15}}, Cas{24, {17, 18}}, Cas{27, {20}}}) {
        SCOPED_TRACE(cas.position);
        donner({{cas.position, 51}});
        e.clic_carte(51);
        EXPECT_FALSE(t.carte[51].visible);
        EXPECT_EQ(t.compte_points, 1);
        EXPECT_EQ(t.cadre_points.val_points, "1/52");
        EXPECT_TRUE(t.actif(Commande::annuler));
        EXPECT_EQ(t.memo_coup[0], 51);
        EXPECT_EQ(t.memo_coup[1], 51);
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_EQ(t.memo_coup[2 + k], k < cas.liberees.size() ? t.jeu[cas.liberees[k]] : 100);
        EXPECT_EQ(t.dernier_coup, 2 + static_cast<int>(cas.liberees.size()));
        for (int i = 15; i <= 20; ++i) {
            const bool liberee = std::count(cas.liberees.begin(), cas.liberees.end(), i) > 0;
            EXPECT_EQ(t.carte[t.jeu[i]].etat_carte, liberee ? 1 : 0) << i;
        }

        executer(t, Commande::annuler);
        EXPECT_TRUE(t.carte[51].visible);
        EXPECT_EQ(t.carte[51].etat_carte, 2);
        EXPECT_EQ(t.compte_points, 0);
        EXPECT_EQ(t.cadre_points.val_points, "0/52");
        for (int i = 15; i <= 20; ++i) EXPECT_EQ(t.carte[t.jeu[i]].etat_carte, 0);
        EXPECT_FALSE(t.actif(Commande::annuler));
        EXPECT_EQ(t.memo_coup[0], 100);
    }
}

TEST_F(Pyramide, UnePaireDe13PartEtSonAnnulationRendLesEtats)
{
    donner(jeu_paires);
    e.clic_carte(5);   // the 6
    EXPECT_EQ(t.choisie, 5);
    ASSERT_EQ(t.inverses.size(), 1u);
    EXPECT_EQ(t.inverses[0], (DessinInverse{5, t.carte[5].left, t.carte[5].top, W, H}));

    e.clic_carte(6);   // the 7
    EXPECT_FALSE(t.carte[5].visible);
    EXPECT_FALSE(t.carte[6].visible);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(t.inverses.empty());
    EXPECT_EQ(t.compte_points, 2);
    EXPECT_EQ(t.cadre_points.val_points, "2/52");
    // Position 15 lies between the two and was uncovered twice.
    EXPECT_EQ(t.carte[a_position(15)].etat_carte, 2);
    EXPECT_EQ(t.carte[a_position(16)].etat_carte, 1);
    EXPECT_EQ((std::vector<int>(t.memo_coup.begin(), t.memo_coup.begin() + 6)),
              (std::vector<int>{5, 6, a_position(15), a_position(15), a_position(16), 100}));
    EXPECT_EQ(t.dernier_coup, 5);
    EXPECT_EQ(t.memo_coup[6], 0);
    EXPECT_EQ(t.memo_coup[7], 0);
    EXPECT_TRUE(p.messages.empty());

    executer(t, Commande::annuler);
    EXPECT_TRUE(t.carte[5].visible && t.carte[6].visible);
    EXPECT_EQ(t.carte[5].etat_carte, 2);
    EXPECT_EQ(t.carte[6].etat_carte, 2);
    EXPECT_EQ(t.carte[a_position(15)].etat_carte, 0);
    EXPECT_EQ(t.carte[a_position(16)].etat_carte, 0);
    EXPECT_EQ(t.compte_points, 0);

    // A second undo has nothing left to take back.
    const auto avant = etats_pyramide();
    executer(t, Commande::annuler);
    EXPECT_EQ(etats_pyramide(), avant);
    EXPECT_EQ(t.compte_points, 0);
}

TEST_F(Pyramide, UnePaireRefuseeGardeLaSelection)
{
    donner(jeu_paires);
    e.clic_carte(5);   // the 6
    e.clic_carte(7);   // the 8
    EXPECT_TRUE(t.carte[5].visible && t.carte[7].visible);
    EXPECT_EQ(t.compte_points, 0);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles, (Lignes{"   ", "   Les cartes que vous avez choisies ne vont pas",
                                              "   ensembles! La somme des cartes doit faire 13."}));
    EXPECT_FALSE(p.messages[0].question);
    EXPECT_EQ(p.bips, 1);
    // While the message is shown the 8 is inverted whole, over the selected 6.
    const auto& pendant = p.aux_messages[0].inverses;
    EXPECT_NE(std::find(pendant.begin(), pendant.end(), inverse_arrondi(t, 7, W, H)), pendant.end());
    EXPECT_EQ(t.choisie, 5);
    ASSERT_EQ(t.inverses.size(), 1u);
    EXPECT_EQ(t.inverses[0], (DessinInverse{5, t.position_choisie[0], t.position_choisie[1], W, H}));
    EXPECT_FALSE(t.fenetre_inactive);

    // Clicking the selected card again lets it go.
    e.clic_carte(5);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(t.inverses.empty());
}

TEST_F(Pyramide, UneCarteCouverteEstRefuseeSelonLesInterrupteurs)
{
    struct Cas {
        bool sons, erreurs;
        int bips;
        std::size_t messages;
    };
    for (const Cas& cas : {Cas{true, true, 1, 1}, Cas{true, false, 1, 0}, Cas{false, true, 0, 1}, Cas{false, false, 0, 0}}) {
        SCOPED_TRACE(std::to_string(cas.sons) + std::to_string(cas.erreurs));
        t.reglages.sons = cas.sons ? -1 : 0;
        t.reglages.erreurs = cas.erreurs ? -1 : 0;
        donner(jeu_paires);
        p.bips = 0;
        p.messages.clear();
        p.aux_messages.clear();
        const int couverte = a_position(15);   // row 5, state 0
        e.clic_carte(couverte);
        EXPECT_EQ(p.bips, cas.bips);
        ASSERT_EQ(p.messages.size(), cas.messages);
        if (cas.messages) {
            EXPECT_EQ(p.messages[0].libelles,
                      (Lignes{"     ", "     La carte que vous avez choisie n'est pas", "     libre!"}));
            // Only the top half is inverted: the row below covers the rest.
            EXPECT_EQ(p.aux_messages[0].inverses, (std::vector<DessinInverse>{inverse_arrondi(t, couverte, W, H / 2)}));
        }
        EXPECT_TRUE(t.inverses.empty());
        EXPECT_TRUE(t.carte[couverte].visible);
        EXPECT_EQ(t.choisie, aucune_carte);
    }
}

TEST_F(Pyramide, UneCarteAMoitieLibreSeMarieASaCouvrante)
{
    donner(jeu_couvrante);
    e.clic_carte(12);   // the king of clubs at 22: 15 and 16 each lose a covering card
    ASSERT_EQ(t.carte[3].etat_carte, 1);
    ASSERT_EQ(t.carte[18].etat_carte, 1);

    // With nothing selected, and with a selected card that does not cover it, it is refused.
    e.clic_carte(3);
    e.clic_carte(14);   // the 2 at 24
    e.clic_carte(3);
    ASSERT_EQ(p.messages.size(), 2u);
    EXPECT_EQ(p.messages[1].libelles[2], "     libre!");
    EXPECT_EQ(p.aux_messages[1].inverses,
              (std::vector<DessinInverse>{{14, t.carte[14].left, t.carte[14].top, W, H}, inverse_arrondi(t, 3, W, H / 2)}));
    EXPECT_EQ(t.choisie, 14);
    EXPECT_EQ(t.inverses, (std::vector<DessinInverse>{{14, t.carte[14].left, t.carte[14].top, W, H}}));
    e.clic_carte(14);

    // Its covering 9 at 23 takes it.
    e.clic_carte(8);
    e.clic_carte(3);
    EXPECT_FALSE(t.carte[3].visible);
    EXPECT_FALSE(t.carte[8].visible);
    EXPECT_EQ(t.compte_points, 3);
    EXPECT_EQ((std::vector<int>(t.memo_coup.begin(), t.memo_coup.begin() + 6)),
              (std::vector<int>{8, 3, a_position(10), a_position(11), 3, a_position(17)}));
    EXPECT_EQ(t.dernier_coup, 6);
    EXPECT_EQ(t.carte[a_position(10)].etat_carte, 1);
    EXPECT_EQ(t.carte[a_position(11)].etat_carte, 1);
    EXPECT_EQ(t.carte[a_position(17)].etat_carte, 1);

    executer(t, Commande::annuler);
    EXPECT_TRUE(t.carte[3].visible && t.carte[8].visible);
    EXPECT_EQ(t.carte[3].etat_carte, 1);
    EXPECT_EQ(t.carte[8].etat_carte, 2);
    EXPECT_EQ(t.carte[a_position(10)].etat_carte, 0);
    EXPECT_EQ(t.carte[a_position(11)].etat_carte, 0);
    EXPECT_EQ(t.carte[a_position(17)].etat_carte, 0);
    EXPECT_EQ(t.compte_points, 1);
}

// ---------------------------------------------------------------- the stock and the waste

TEST_F(Pyramide, LaCarteRetourneeVaAuTalonParLesDeuxChemins)
{
    donner(jeu_pioche);
    e.clic_pioche();
    expect_en(13, W / 8 + W / 10, T / 100 + H / 10);
    EXPECT_TRUE(t.carte[13].visible);
    EXPECT_EQ(t.carte[13].etat_carte, 2);
    EXPECT_EQ(t.dos[0].etat_carte, 0);
    EXPECT_GT(t.carte[13].ordre, t.dos[0].ordre);
    EXPECT_EQ(t.pioche, 28);

    e.clic_pioche();   // a card already lies there
    EXPECT_FALSE(t.carte[26].visible);

    e.clic_libre(1);   // the empty waste
    expect_en(13, lw(), tw());
    EXPECT_EQ(t.dos[0].etat_carte, 2);
    EXPECT_EQ(t.nb_retournees, 1);
    EXPECT_EQ(t.retournees[0], 13);
    EXPECT_EQ(t.pioche, 29);
    EXPECT_EQ(t.carte[13].etat_carte, 2);

    // Each next card: selected, then the waste's top clicked (the sum is not 13).
    const int suivantes[3] = {26, 39, 40};
    for (int k = 0; k < 3; ++k) {
        e.clic_pioche();
        e.clic_carte(suivantes[k]);
        e.clic_carte(t.retournees[t.nb_retournees - 1]);
        EXPECT_EQ(t.choisie, aucune_carte);
        EXPECT_TRUE(t.inverses.empty());
        EXPECT_TRUE(p.messages.empty());
    }
    EXPECT_EQ(t.nb_retournees, 4);
    EXPECT_EQ(t.pioche, 32);
    EXPECT_EQ(t.compte_points, 0);
    expect_en(13, lw(), tw());
    expect_en(26, lw(), tw());
    expect_en(39, lw() + W / 8, tw());
    expect_en(40, lw() + 2 * W / 8, tw());
    EXPECT_EQ(t.carte[13].etat_carte, 0);
    EXPECT_EQ(t.carte[26].etat_carte, 0);
    EXPECT_EQ(t.carte[39].etat_carte, 0);
    EXPECT_EQ(t.carte[40].etat_carte, 2);
    EXPECT_FALSE(t.actif(Commande::annuler));

    // A waste card under the top is not free: only its strip is inverted.
    e.clic_carte(39);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.aux_messages[0].inverses, (std::vector<DessinInverse>{inverse_arrondi(t, 39, W / 8, H)}));
}

TEST_F(Pyramide, AnnulerUnRetraitDuSommetDuTalonRefaitLEventail)
{
    donner(jeu_pioche);
    quatre_sur_le_talon();
    ASSERT_EQ(t.nb_retournees, 4);

    e.clic_carte(10);   // the jack
    e.clic_carte(40);   // the two on top of the waste
    EXPECT_FALSE(t.carte[10].visible || t.carte[40].visible);
    EXPECT_EQ(t.memo_coup[7], 1);
    EXPECT_EQ(t.memo_coup[6], 0);
    EXPECT_EQ(t.nb_retournees, 3);
    expect_en(13, lw(), tw());
    expect_en(26, lw() + W / 8, tw());
    expect_en(39, lw() + 2 * W / 8, tw());
    EXPECT_EQ(t.carte[39].etat_carte, 2);
    EXPECT_EQ(t.carte[a_position(15)].etat_carte, 1);

    executer(t, Commande::annuler);
    EXPECT_EQ(t.nb_retournees, 4);
    expect_en(13, lw(), tw());
    expect_en(26, lw(), tw());
    expect_en(39, lw() + W / 8, tw());
    expect_en(40, lw() + 2 * W / 8, tw());
    EXPECT_TRUE(t.carte[40].visible && t.carte[10].visible);
    EXPECT_EQ(t.carte[39].etat_carte, 0);
    EXPECT_EQ(t.carte[40].etat_carte, 2);
    EXPECT_EQ(t.carte[a_position(15)].etat_carte, 0);
    EXPECT_EQ(t.compte_points, 0);
    EXPECT_EQ(t.pioche, 32);
}

TEST_F(Pyramide, AnnulerUnRetraitDeLaCarteRetourneeLaRemetSurLaPioche)
{
    donner(jeu_pioche);
    quatre_sur_le_talon();

    // J♦ from the stock with the 2♠ on top of the waste: nothing in the pyramid is uncovered.
    e.clic_pioche();
    e.clic_carte(23);
    e.clic_carte(40);
    EXPECT_EQ(t.compte_points, 2);
    EXPECT_EQ(t.memo_coup[6], 1);
    EXPECT_EQ(t.memo_coup[7], 1);
    EXPECT_EQ(t.dernier_coup, 2);
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(t.memo_coup[i], 100);
    EXPECT_EQ(t.pioche, 33);
    EXPECT_EQ(t.dos[0].etat_carte, 2);
    const auto etats = etats_pyramide();

    executer(t, Commande::annuler);
    EXPECT_EQ(etats_pyramide(), etats);
    EXPECT_EQ(t.pioche, 32);
    EXPECT_EQ(t.dos[0].etat_carte, 0);
    expect_en(23, W / 8 + W / 10, T / 100 + H / 10);
    EXPECT_TRUE(t.carte[23].visible);
    EXPECT_EQ(t.nb_retournees, 4);
    EXPECT_EQ(t.retournees[3], 40);
    EXPECT_EQ(t.carte[40].etat_carte, 2);
    // The stock turns nothing while the J♦ still lies on it.
    e.clic_pioche();
    EXPECT_FALSE(t.carte[24].visible);
    EXPECT_EQ(t.pioche, 32);

    // The J♦ and the 2♠ go again; then the Q♦ takes the ace of the pyramid.
    e.clic_carte(23);
    e.clic_carte(40);
    e.clic_pioche();
    e.clic_carte(24);
    e.clic_carte(0);
    EXPECT_EQ(t.memo_coup[6], 1);
    EXPECT_EQ(t.memo_coup[7], 0);
    EXPECT_EQ(t.carte[a_position(15)].etat_carte, 1);
    EXPECT_EQ(t.carte[a_position(16)].etat_carte, 1);
    executer(t, Commande::annuler);
    EXPECT_TRUE(t.carte[24].visible && t.carte[0].visible);
    EXPECT_EQ(t.pioche, 33);
    EXPECT_EQ(t.dos[0].etat_carte, 0);
    EXPECT_EQ(t.carte[a_position(15)].etat_carte, 0);
    EXPECT_EQ(t.carte[a_position(16)].etat_carte, 0);
    EXPECT_EQ(t.nb_retournees, 3);
    EXPECT_EQ(t.retournees[2], 39);
}

TEST_F(Pyramide, RetournerUneCarteFermeLAnnulation)
{
    donner({{21, 51}});
    e.clic_carte(51);
    ASSERT_TRUE(t.actif(Commande::annuler));
    e.clic_pioche();
    EXPECT_FALSE(t.actif(Commande::annuler));
    EXPECT_EQ(t.memo_coup[0], 100);
    EXPECT_EQ(t.dernier_coup, 2);
    annuler_pyramide(t);   // even called directly, there is nothing to take back
    EXPECT_FALSE(t.carte[51].visible);
    EXPECT_EQ(t.compte_points, 1);
}

TEST_F(Pyramide, PoserSurLeTalonApresUnRetraitDuTalonFermeLAnnulation)
{
    donner(jeu_pioche);
    quatre_sur_le_talon();
    e.clic_pioche();    // the J♦ lies on the stock
    e.clic_carte(10);
    e.clic_carte(40);   // the J♣ with the 2♠ off the top of the waste
    ASSERT_TRUE(t.actif(Commande::annuler));
    e.clic_carte(23);
    e.clic_carte(39);   // J♦ + A♠ is not 13: the J♦ goes onto the waste, where the 2♠ was
    EXPECT_EQ(t.nb_retournees, 4);
    EXPECT_EQ(t.retournees[3], 23);
    expect_en(23, lw() + 2 * W / 8, tw());
    EXPECT_EQ(t.carte[39].etat_carte, 0);
    // Taking the 2♠ back would need the place the J♦ now holds.
    EXPECT_FALSE(t.actif(Commande::annuler));
    annuler_pyramide(t);
    EXPECT_FALSE(t.carte[40].visible);
    EXPECT_EQ(t.nb_retournees, 4);
    EXPECT_EQ(t.compte_points, 2);
}

// ---------------------------------------------------------------- the end check

namespace {

// Row 6 as given; the stock: the king of spades, then low cards in increasing value (no 7, so that
// no two cards following each other add up to 13); the rest of the pyramid gets what is left.
std::array<int, 52> jeu_bloque(const std::vector<int>& rangee6, std::vector<std::pair<int, int>> places = {})
{
    std::array<bool, 52> pris{};
    for (auto [position, code] : places) pris[code] = true;
    for (int k = 0; k < 7; ++k) {
        places.push_back({21 + k, rangee6[k]});
        pris[rangee6[k]] = true;
    }
    places.push_back({28, 51});
    pris[51] = true;
    int position = 29;
    for (int valeur : {1, 2, 3, 4, 5, 6, 8, 9})
        for (int couleur = 0; couleur < 4 && position < 52; ++couleur) {
            const int c = couleur * 13 + valeur - 1;
            if (pris[c]) continue;
            places.push_back({position++, c});
            pris[c] = true;
        }
    return jeu_par_positions(places);
}

// Turns every stock card, the king of spades taken off alone, the others put onto the waste; the
// last card is left lying on the stock (its turn runs the end check).
void tout_retourner(TableEspion& e)
{
    Table& t = e.table;
    e.clic_pioche();
    e.clic_carte(51);
    while (t.pioche < 51) {
        e.clic_pioche();
        e.poser_tiree_sur_talon();
    }
    e.clic_pioche();
}

const std::vector<int> rangee_basse = {0, 1, 2, 13, 14, 15, 26};   // aces, twos and threes

}  // namespace

TEST_F(Pyramide, PlusDeCoupApresLaDerniereCarte)
{
    struct Cas {
        bool detection, erreurs, tournoi;
    };
    for (const Cas& cas : {Cas{true, true, false}, Cas{true, false, false}, Cas{false, true, false}, Cas{true, true, true}}) {
        SCOPED_TRACE(std::to_string(cas.detection) + std::to_string(cas.erreurs) + std::to_string(cas.tournoi));
        TableEspion e;
        Table& t = e.table;
        t.reglages.detection = cas.detection ? -1 : 0;
        t.reglages.erreurs = cas.erreurs ? -1 : 0;
        t.tournoi_actif = cas.tournoi;
        e.jouer(1, jeu_bloque(rangee_basse));
        tout_retourner(e);
        if (!cas.tournoi) {
            ASSERT_EQ(t.pioche, 51);
            EXPECT_FALSE(t.dos[0].visible);
            EXPECT_EQ(t.compte_points, 1);
            EXPECT_FALSE(t.actif(Commande::annuler));
        }
        auto& messages = e.plateforme.messages;
        if (!cas.detection) {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(t.jeu_en_cours, 1);
            EXPECT_EQ(t.scores_tournoi[0], 0);
            EXPECT_EQ(t.etat, "Réussite Pyramide, pour: Anne");
            continue;
        }
        ASSERT_EQ(messages.size(), 1u);
        Lignes attendu = {"        ", "        Réussite Pyramide terminée!", "        Hélas, il reste 51 cartes."};
        if (cas.tournoi) attendu.push_back("        Option tournoi en cours, score: 1/52.");
        EXPECT_EQ(messages[0].libelles, attendu);
        EXPECT_EQ(t.score_tournoi, 1);
        EXPECT_EQ(t.scores_tournoi[0], 1);
        if (cas.tournoi) {
            // The score sheet comes after the message, then Golf is dealt.
            ASSERT_EQ(e.plateforme.aux_feuilles.size(), 1u);
            EXPECT_EQ(e.plateforme.aux_feuilles[0].messages, 1u);
            EXPECT_EQ(t.jeu_en_cours, 2);
        } else {
            EXPECT_TRUE(e.plateforme.feuilles.empty());
            EXPECT_EQ(t.jeu_en_cours, 0);
            EXPECT_EQ(t.etat, "Réussite pyramide terminée.");
            // The table stays as it was.
            EXPECT_TRUE(t.carte[t.jeu[51]].visible);
        }
    }
}

TEST_F(Pyramide, AnnulerAvecLaDerniereCarteLaisseLaPiocheFinie)
{
    // Two fours in row 6 for the nines at the end of the stock.
    t.reglages.detection = -1;
    e.jouer(1, jeu_bloque({0, 1, 2, 13, 14, 3, 16}, {{20, 6}}));
    tout_retourner(e);
    ASSERT_TRUE(p.messages.empty());   // the nines and the fours still make moves
    const int derniere = t.jeu[51];
    ASSERT_EQ(valeur_carte(derniere), 9);
    e.clic_carte(derniere);
    e.clic_carte(16);   // the 4♦ at 27
    ASSERT_FALSE(t.carte[derniere].visible);
    EXPECT_EQ(t.memo_coup[6], 1);
    EXPECT_EQ(t.pioche, 51);
    EXPECT_EQ(t.compte_points, 3);
    ASSERT_TRUE(t.actif(Commande::annuler));   // the nine on the waste and the 4♣ still go together

    executer(t, Commande::annuler);
    EXPECT_EQ(t.pioche, 51);
    EXPECT_EQ(t.dos[0].etat_carte, 0);
    EXPECT_FALSE(t.dos[0].visible);
    EXPECT_TRUE(t.carte[derniere].visible);
    expect_en(derniere, W / 8 + W / 10, T / 100 + H / 10);

    // The stock stays finished: every removal runs the end check, and the last one ends the game.
    const int neuf_talon = t.retournees[t.nb_retournees - 1];
    ASSERT_EQ(valeur_carte(neuf_talon), 9);
    e.clic_carte(neuf_talon);
    e.clic_carte(3);    // the 4♣
    EXPECT_TRUE(p.messages.empty());
    e.clic_carte(derniere);
    e.clic_carte(16);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles[2], "        Hélas, il reste 47 cartes.");
    EXPECT_EQ(t.jeu_en_cours, 0);
}

TEST_F(Pyramide, LaDerniereCartePriseSurLeTalonNeRevientPasSurLaPioche)
{
    e.jouer(1, jeu_bloque({0, 1, 2, 13, 14, 3, 16}, {{20, 6}}));
    tout_retourner(e);
    const int derniere = t.jeu[51];
    e.clic_carte(derniere);
    e.clic_carte(t.retournees[t.nb_retournees - 1]);   // 9 + 9: it goes onto the waste
    ASSERT_EQ(t.retournees[t.nb_retournees - 1], derniere);
    ASSERT_EQ(t.pioche, 51);
    EXPECT_EQ(t.dos[0].etat_carte, 2);

    e.clic_carte(derniere);
    e.clic_carte(16);   // with the 4♦, from the waste: the stock is not involved
    EXPECT_EQ(t.memo_coup[6], 0);
    EXPECT_EQ(t.memo_coup[7], 1);
    executer(t, Commande::annuler);
    EXPECT_EQ(t.dos[0].etat_carte, 2);
    EXPECT_EQ(t.pioche, 51);
    EXPECT_EQ(t.retournees[t.nb_retournees - 1], derniere);
    expect_en(derniere, lw() + 2 * W / 8, tw());
}

// ---------------------------------------------------------------- the hint

TEST_F(Pyramide, LeConseilMontreLePremierCoupTrouve)
{
    donner(jeu_couvrante);
    // Free cards only: the ace with the queen, before the king (the pairs are met first).
    executer(t, Commande::conseil);
    ASSERT_EQ(p.pauses.size(), 1u);
    EXPECT_EQ(p.pauses[0].inverses,
              (std::vector<DessinInverse>{inverse_arrondi(t, 0, W, H), inverse_arrondi(t, 11, W, H)}));
    EXPECT_TRUE(t.inverses.empty());

    // With the king gone, the 4♣ half freed and its 9♣ come before the ace and the queen.
    e.clic_carte(12);
    e.clic_carte(14);   // selected during the hint
    e.clic_carte(14, bouton_droit);
    ASSERT_EQ(p.pauses.size(), 2u);
    EXPECT_EQ(p.pauses[1].inverses,
              (std::vector<DessinInverse>{inverse_arrondi(t, 3, W, H / 2), inverse_arrondi(t, 8, W, H)}));
    EXPECT_EQ(t.choisie, 14);
    EXPECT_EQ(t.inverses, (std::vector<DessinInverse>{{14, t.carte[14].left, t.carte[14].top, W, H}}));

    // A right click on the stock or on the bare table asks the same; nothing is played or said.
    e.clic_pioche(bouton_droit);
    appuyer(t, L / 2, T - 5, bouton_droit);
    EXPECT_EQ(p.pauses.size(), 4u);
    EXPECT_EQ(p.pauses[3].inverses, p.pauses[1].inverses);
    EXPECT_EQ(t.compte_points, 1);
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(p.bips, 0);
    EXPECT_EQ(t.dos[0].etat_carte, 2);
}

TEST_F(Pyramide, SansCoupLeConseilNeMontreRien)
{
    e.jouer(1, jeu_bloque(rangee_basse));
    e.clic_pioche();
    e.clic_carte(51);
    executer(t, Commande::conseil);
    EXPECT_TRUE(p.pauses.empty());
    EXPECT_TRUE(t.inverses.empty());
    EXPECT_TRUE(t.actif(Commande::annuler));   // only the end check closes the undo
    EXPECT_EQ(chercher_coup_pyramide(t, 1), 1);
}
