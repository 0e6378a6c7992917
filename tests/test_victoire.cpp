// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "table_espion.h"

namespace {

// A Pyramide that can be cleared from the bottom up: the four kings at `rois`, the 24 cards from the
// ace to the six on the other places, and a stock holding, in the order the pyramid is taken from
// position 27 down to 0, the card that makes 13 with each of them.
std::array<int, 52> jeu_gagnant(const std::vector<int>& rois)
{
    std::array<int, 52> j{};
    std::array<bool, 28> est_roi{};
    for (int k = 0; k < 4; ++k) {
        j[rois[k]] = 12 + 13 * k;
        est_roi[rois[k]] = true;
    }
    int basse = 0;   // the 24 cards of rank 0 to 5, by code
    for (int i = 0; i < 28; ++i) {
        if (est_roi[i]) continue;
        while (basse % 13 > 5) ++basse;
        j[i] = basse++;
    }
    int n = 28;
    for (int i = 27; i >= 0; --i)
        if (!est_roi[i]) j[n++] = (j[i] / 13) * 13 + 11 - j[i] % 13;
    return j;
}

// Takes the pyramid off from the last place to the first, each card with the stock card turned for
// it, or alone for a king.
void gagner(TableEspion& e, const std::array<int, 52>& jeu)
{
    Table& t = e.table;
    for (int i = 27; i >= 0; --i) {
        const int c = jeu[i];
        if (est_roi(c)) {
            e.clic_carte(c);
            continue;
        }
        e.clic_pioche();
        e.clic_carte(t.jeu[t.pioche]);
        e.clic_carte(c);
    }
}

std::array<int, 52> a_rebours()
{
    std::array<int, 52> j{};
    for (int i = 0; i < 52; ++i) j[i] = 51 - i;
    return j;
}

struct Victoire : ::testing::Test {
    TableEspion e;
    Table& t = e.table;
    PlateformeEspion& p = e.plateforme;
    double W = t.largeur_carte, H = t.hauteur_carte, L = t.largeur_tapis, T = t.hauteur_tapis;

    // The place of back s around the diamond: five per side, from the middle of each edge.
    void place_attendue(int s, double& x, double& y) const
    {
        const double dx = (L - W) / 10, dy = (T - H) / 10;
        const double depart[4][2] = {{(L - W) / 2, 0}, {L - W, (T - H) / 2}, {(L - W) / 2, T - H}, {0, (T - H) / 2}};
        const double sens[4][2] = {{dx, dy}, {-dx, dy}, {-dx, -dy}, {dx, -dy}};
        const int cote = s / 5, pas = s % 5;
        x = depart[cote][0] + pas * sens[cote][0];
        y = depart[cote][1] + pas * sens[cote][1];
    }
};

}  // namespace

TEST_F(Victoire, PyramideGagneeJoueLAnimationPuisFeliciteLeJoueur)
{
    for (const std::vector<int>& rois : {std::vector<int>{0, 1, 2, 3}, std::vector<int>{24, 25, 26, 27}}) {
        SCOPED_TRACE(rois[0]);
        TableEspion e;
        Table& t = e.table;
        PlateformeEspion& p = e.plateforme;
        t.reglages.sons = 0;
        const auto jeu = jeu_gagnant(rois);
        e.jouer(1, jeu);
        const auto suivant = a_rebours();
        p.donner_jeu(suivant);   // the shuffle made by the victory
        std::array<bool, nombre_dos> dos_vus{};
        p.entre_ticks = [&](Table& table, int s) {
            if (s == 20)
                for (int d = 0; d < 20; ++d) dos_vus[d] = table.dos[d].visible;
        };
        gagner(e, jeu);

        // Forty beeps whatever the sounds switch says, one per tick; the 41st tick ends it.
        EXPECT_EQ(p.bips, 40);
        EXPECT_EQ(p.ticks, 41);
        EXPECT_FALSE(t.timer1_actif);
        ASSERT_EQ(p.aux_ticks.size(), 41u);
        for (const auto& i : p.aux_ticks)
            for (bool m : i.menus) EXPECT_FALSE(m);
        for (int d = 0; d < 20; ++d) EXPECT_TRUE(dos_vus[d]) << d;

        // Only then the message, with the menus back.
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].libelles,
                  (std::vector<std::string>{"        ", "        Bravo! Réussite Pyramide Réussie."}));
        EXPECT_EQ(p.aux_messages[0].bips, 40);
        EXPECT_FALSE(p.aux_messages[0].timer);
        for (bool m : p.aux_messages[0].menus) EXPECT_TRUE(m);
        for (bool m : t.menu_actif) EXPECT_TRUE(m);

        // Twenty cards of the new shuffle lie around the diamond, the backs are gone.
        EXPECT_EQ(t.jeu, suivant);
        for (int d = 0; d < 20; ++d) {
            double x, y;
            place_attendue(d, x, y);
            EXPECT_NEAR(t.dos[d].left, x, 1e-9) << d;
            EXPECT_NEAR(t.dos[d].top, y, 1e-9) << d;
            EXPECT_FALSE(t.dos[d].visible);
            const Image& c = t.carte[suivant[d]];
            EXPECT_TRUE(c.visible) << d;
            EXPECT_DOUBLE_EQ(c.left, t.dos[d].left);
            EXPECT_DOUBLE_EQ(c.top, t.dos[d].top);
        }
        for (int d = 20; d < 52; ++d) EXPECT_FALSE(t.carte[suivant[d]].visible) << d;
        EXPECT_DOUBLE_EQ(t.dos[5].left, L - W);
        EXPECT_DOUBLE_EQ(t.dos[15].left, 0);

        EXPECT_EQ(t.scores_tournoi[0], 52);
        EXPECT_EQ(t.score_tournoi, 52);
        EXPECT_EQ(t.compte_points, 0);
        EXPECT_EQ(t.jeu_en_cours, 0);
        EXPECT_EQ(t.etat, "Réussite pyramide terminée.");
        EXPECT_FALSE(t.actif(Commande::annuler));
    }
}

TEST_F(Victoire, AvecLesSonsLeMessageBipeAussi)
{
    const auto jeu = jeu_gagnant({24, 25, 26, 27});
    e.jouer(1, jeu);
    gagner(e, jeu);
    ASSERT_EQ(p.aux_messages.size(), 1u);
    EXPECT_EQ(p.aux_messages[0].bips, 41);   // the animation's forty, then the report's own
    EXPECT_EQ(p.bips, 41);
}

TEST_F(Victoire, EnTournoiLaFeuilleEtLeGolfViennentApres)
{
    t.tournoi_actif = true;
    t.score_tournoi = 0;
    const auto jeu = jeu_gagnant({0, 1, 2, 3});
    e.jouer(1, jeu);
    gagner(e, jeu);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles.back(), "        Option tournoi en cours, score: 52/52.");
    EXPECT_EQ(p.aux_messages[0].bips, 41);
    ASSERT_EQ(p.aux_feuilles.size(), 1u);
    EXPECT_EQ(p.aux_feuilles[0].messages, 1u);
    EXPECT_EQ(p.aux_feuilles[0].bips, 41);
    EXPECT_EQ(t.jeu_en_cours, 2);
    EXPECT_EQ(t.scores_tournoi[0], 52);
}

TEST_F(Victoire, LesClicsPendantLAnimationNeFontRien)
{
    t.reglages.sons = 0;
    const auto jeu = jeu_gagnant({24, 25, 26, 27});
    e.jouer(1, jeu);
    const auto suivant = a_rebours();
    p.donner_jeu(suivant);
    p.entre_ticks = [&](Table& table, int s) {
        if (s != 25) return;
        ASSERT_EQ(table.jeu_en_cours, 1);   // the won game is still the one the table's clicks go to
        e.clic_libre(1);                     // the empty waste, while the back of the stock has state 0
        e.clic_libre(0);
        e.clic_carte(suivant[2]);            // a face-up card of the animation
        e.clic_carte(suivant[2], bouton_droit);
        appuyer(table, L / 2, T / 2, bouton_droit);
        executer(table, Commande::conseil);   // the menus are off
        executer(table, Commande::pyramide);
    };
    gagner(e, jeu);
    for (int d = 0; d < 52; ++d) EXPECT_EQ(t.carte[suivant[d]].visible, d < 20) << d;
    EXPECT_EQ(t.nb_retournees, 0);
    EXPECT_TRUE(p.pauses.empty());
    EXPECT_EQ(p.ticks, 41);   // the step counter went on undisturbed
    EXPECT_EQ(p.bips, 40);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles[1], "        Bravo! Réussite Pyramide Réussie.");
}
