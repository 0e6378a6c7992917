// SPDX-License-Identifier: GPL-3.0-or-later
// Trois tirages et une pioche: the ends of a blocked game, after the last redeal, after a move with
// automatic detection on, after a double click, and in a tournament, where Impossible follows.
#include "trois_tirages_table.h"

namespace {

class FinTroisTirages : public TroisTirages {
protected:
    void detection(bool actif)
    {
        if (t.detection() != actif) executer(t, Commande::detection);
    }
    // Pile 1 holds the 5, 6 and 7 of clubs: the 6 is picked and put back onto the 7. Nothing can
    // be played after that, a redeal in the same order changes nothing.
    void piocher_le_six()
    {
        piocher(trefle + 6, 1);
        clic(trefle + 6);
        ASSERT_EQ(cartes(1), (std::vector<int>{trefle + 4, trefle + 6, trefle + 5}));
        ASSERT_FALSE(t.choisirb.actif);
    }
    // Pile 0: the 2, 4 and 3 of clubs, the other cards in increasing order: nothing can be played.
    // Both redeals in the same order, then the 2 picked and put on its foundation.
    void tirer_puis_piocher_le_deux()
    {
        donner(jeu_en_tas({{trefle + 1, trefle + 3, trefle + 2}}));
        for (int i = 0; i < 2; ++i) {
            tirer_tels_quels(48);
            tirage();
        }
        ASSERT_EQ(t.jeu_en_cours, 7);   // the pick is left
        piocher(trefle + 2, 0);
        clic(trefle);
        ASSERT_EQ(t.rangement[0], trefle + 1);
        ASSERT_FALSE(t.choisirb.actif);
    }
    std::vector<std::string> fin(int reste, const std::string& tournoi = "") const
    {
        std::vector<std::string> l = {"Réussite Trois tirages et une pioche terminée!",
                                      "Hélas il reste " + std::to_string(reste) + " cartes."};
        if (!tournoi.empty()) l.push_back(tournoi);
        return labels(4, l);
    }
};

}  // namespace

TEST_F(FinTroisTirages, LeDernierTirageFinitLaPartieMemeSansDetection)
{
    detection(false);
    donner(jeu_montant());
    piocher_le_six();
    tirer_tels_quels(48);
    tirage();
    EXPECT_TRUE(p.messages.empty());
    tirer_tels_quels(48);
    tirage();
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles, fin(48));
    EXPECT_FALSE(p.messages[0].question);
    EXPECT_EQ(t.etat, "Réussite Trois tirages et une pioche terminée.");
    EXPECT_EQ(t.jeu_en_cours, 0);
    EXPECT_FALSE(annuler_actif());
    EXPECT_EQ(cartes(1), (std::vector<int>{trefle + 4, trefle + 6, trefle + 5}));   // the table stays
    clic(trefle + 5);   // no game in play
    EXPECT_EQ(t.choisie, aucune_carte);
}

TEST_F(FinTroisTirages, UnCoupSansSuiteAttendLaDetection)
{
    detection(false);
    tirer_puis_piocher_le_deux();
    clic(trefle + 2);
    clic(trefle + 1);
    clic(trefle + 3);
    clic(trefle + 2);   // the 4 of clubs home: nothing is left to play
    EXPECT_EQ(t.jeu_en_cours, 7);
    EXPECT_TRUE(p.messages.empty());
    detection(true);
    clic(trefle + 6);
    clic(trefle + 6);   // deselected: the end check
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles, fin(45));
    EXPECT_EQ(t.jeu_en_cours, 0);
}

TEST_F(FinTroisTirages, UnDoubleClicSansSuiteFinitLaPartieMemeSansDetection)
{
    detection(false);
    tirer_puis_piocher_le_deux();
    double_clic(trefle + 2);
    EXPECT_TRUE(p.messages.empty());   // the 4 of clubs can follow
    double_clic(trefle + 3);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles, fin(45));
    EXPECT_EQ(t.jeu_en_cours, 0);
    EXPECT_EQ(t.choisie, aucune_carte);
}

TEST_F(FinTroisTirages, EnTournoiLaFinDonneImpossible)
{
    for (int i = 0; i < 6; ++i) p.reponses.push_back(true);
    executer(t, Commande::commencer);
    for (int k = 2; k <= 7; ++k) {
        if (k == 7) p.donner_jeu(jeu_montant());
        executer(t, Commande::suivante);
    }
    ASSERT_EQ(t.jeu_en_cours, 7);
    const int avant = t.score_tournoi;
    EXPECT_EQ(t.etat, "Réussite Trois tirages une pioche, pour:Anne Option tournoi: " + std::to_string(avant) + "/364");
    oublier_le_passe();
    const std::size_t feuilles = p.feuilles.size();
    piocher_le_six();
    tirer_tels_quels(48);
    tirage();
    tirer_tels_quels(48);
    tirage();
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles,
              fin(48, "Option tournoi en cours, score: " + std::to_string(avant + 4) + "/364."));
    EXPECT_EQ(p.feuilles.size(), feuilles + 1);
    EXPECT_EQ(t.score_tournoi, avant + 4);
    EXPECT_EQ(t.scores_tournoi[6], 4);
    EXPECT_EQ(t.jeu_en_cours, 8);
    EXPECT_TRUE(t.tournoi_actif);
    EXPECT_FALSE(t.actif(Commande::suivante));
    EXPECT_TRUE(t.actif(Commande::terminer));
}
