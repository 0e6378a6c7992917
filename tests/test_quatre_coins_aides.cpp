// SPDX-License-Identifier: GPL-3.0-or-later
// Quatre coins: undo, the hint's order, the end question and the tournament's hand-over, played
// through the table's own event entry points with decks chosen here.
#include "table_quatre_coins.h"

// ---------------------------------------------------------------- undo

namespace {

struct CoupAnnule {
    const char* nom;
    std::function<void(QuatreCoins&)> preparer;
    std::function<void(QuatreCoins&)> jouer;
    int dernier_coup;
};

}  // namespace

TEST_F(QuatreCoins, AnnulerRendLaTableTelleQuelle)
{
    // Corner 0: five of clubs. Cross: 9♦, 8♣, 6♣, K♠, J♠. Stock: 2♦, 3♦, 4♦, 7♣, 8♠, ...
    const std::vector<int> jeu = {trefle + cinq,  carreau + neuf,  trefle + huit, trefle + six,  pique + roi,
                                  pique + valet, carreau + deux, carreau + trois, carreau + quatre, trefle + sept,
                                  pique + huit};
    auto quatre_au_talon = [](QuatreCoins& f) { f.piocher_sur_le_talon(4); };
    auto six_au_coin = [](QuatreCoins& f) {
        f.clic(trefle + six);
        f.clic(trefle + cinq);
    };
    auto poser = [](int c, int sur) {
        return [c, sur](QuatreCoins& f) {
            f.clic(c);
            f.clic(sur);
        };
    };
    const std::vector<CoupAnnule> cas = {
        {"la carte retournée sur le talon",
         [&](QuatreCoins& f) {
             quatre_au_talon(f);
             f.piocher();
         },
         poser(pique + huit, trefle + sept), 0},
        {"d'un tas de la croix sur un autre", nullptr, poser(trefle + huit, carreau + neuf), 1},
        {"du talon sur la croix", quatre_au_talon, poser(trefle + sept, trefle + huit), 1},
        {"de la pioche sur la croix",
         [&](QuatreCoins& f) {
             quatre_au_talon(f);
             f.piocher();
         },
         poser(pique + huit, carreau + neuf), 1},
        {"d'un tas vide de la croix sur un autre",
         [&](QuatreCoins& f) {
             six_au_coin(f);   // empties the pile of the six
             f.clic(trefle + huit);
             f.clic_case(6);
         },
         poser(trefle + huit, carreau + neuf), 1},
        {"de la croix sur un coin", nullptr, six_au_coin, 2},
        {"du talon sur un coin",
         [&](QuatreCoins& f) {
             six_au_coin(f);
             quatre_au_talon(f);
         },
         poser(trefle + sept, trefle + six), 2},
        {"de la pioche sur un coin",
         [&](QuatreCoins& f) {
             six_au_coin(f);
             f.piocher_sur_le_talon(3);
             f.piocher();
         },
         poser(trefle + sept, trefle + six), 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        donner(jeu);
        if (c.preparer) c.preparer(*this);
        const std::string avant = etat_table();
        const int points = t.compte_points;
        c.jouer(*this);
        ASSERT_TRUE(t.actif(Commande::annuler));
        ASSERT_EQ(t.dernier_coup, c.dernier_coup);
        ASSERT_NE(etat_table(), avant);
        clic(t.jeu[5]);   // a selection is dropped by the undo
        executer(t, Commande::annuler);
        EXPECT_EQ(etat_table(), avant);
        EXPECT_EQ(t.compte_points, points);
        EXPECT_FALSE(t.actif(Commande::annuler));
        EXPECT_TRUE(t.inverses.empty());
        annuler_quatre_coins(t);   // one level only
        EXPECT_EQ(etat_table(), avant);
        EXPECT_TRUE(p.messages.empty());
    }
}

TEST_F(QuatreCoins, ApresLAnnulationLaCarteRetourneeAttendEtLeConseilLaProposeDAbord)
{
    donner({trefle + cinq, carreau + neuf, trefle + huit, trefle + six, pique + roi, pique + valet, pique + huit});
    piocher();
    clic(pique + huit);
    clic(carreau + neuf);
    ASSERT_EQ(t.dos[0].etat_carte, 1);
    executer(t, Commande::annuler);
    EXPECT_EQ(t.dos[0].etat_carte, 0);
    piocher();
    EXPECT_EQ(retournee(), pique + huit);
    EXPECT_EQ(t.pioche, 1);
    executer(t, Commande::conseil);
    ASSERT_EQ(p.pauses.size(), 1u);
    const Image &a = t.carte[pique + huit], &b = t.carte[carreau + neuf];
    EXPECT_EQ(p.pauses[0].inverses,
              (std::vector<DessinInverse>{{pique + huit, a.left, a.top, W, H}, {carreau + neuf, b.left, b.top, W, H}}));

    // Turning a card clears the undo.
    clic(pique + huit);
    clic(carreau + neuf);
    ASSERT_TRUE(t.actif(Commande::annuler));
    piocher();
    EXPECT_FALSE(t.actif(Commande::annuler));
}

// ---------------------------------------------------------------- the hint

TEST_F(QuatreCoins, LeConseilSuitSonOrdre)
{
    // Corner 0: five of clubs. Cross: 9♦, 8♣, 6♣, K♠, J♠. Stock: 2♦, 3♦, 4♦, 7♣, 8♠.
    donner({trefle + cinq, carreau + neuf, trefle + huit, trefle + six, pique + roi, pique + valet, carreau + deux,
            carreau + trois, carreau + quatre, trefle + sept, pique + huit});
    auto inverse = [&](int c) { return DessinInverse{c, t.carte[c].left, t.carte[c].top, W, H}; };

    clic(pique + valet);   // the selection is kept through every hint
    executer(t, Commande::conseil);   // a cross top onto a corner
    ASSERT_EQ(p.pauses.size(), 1u);
    EXPECT_EQ(p.pauses[0].inverses, (std::vector<DessinInverse>{inverse(trefle + six), inverse(trefle + cinq)}));
    EXPECT_EQ(t.inverses, (std::vector<DessinInverse>{inverse(pique + valet)}));
    clic(pique + valet);

    clic(trefle + six);
    clic(trefle + cinq);
    piocher_sur_le_talon(4);
    // The waste's seven follows the six on the corner and fits the eight of the cross: the corner
    // comes first.
    executer(t, Commande::conseil);
    ASSERT_EQ(p.pauses.size(), 2u);
    EXPECT_EQ(p.pauses[1].inverses, (std::vector<DessinInverse>{inverse(trefle + sept), inverse(trefle + six)}));

    // The turned eight of spades fits the nine of diamonds and the empty slot of the six: the empty
    // slot comes first, and the turned card before the waste.
    piocher();
    appuyer(t, 2, 2, bouton_droit);
    ASSERT_EQ(p.pauses.size(), 3u);
    EXPECT_EQ(p.pauses[2].inverses, (std::vector<DessinInverse>{inverse(pique + huit)}));
    EXPECT_EQ(p.pauses[2].libres_remplis, (std::vector<int>{6}));
    EXPECT_FALSE(t.libre[6].rempli);
    EXPECT_TRUE(t.inverses.empty());

    // Asked again, the same proposal.
    clic(pique + roi, bouton_droit);
    ASSERT_EQ(p.pauses.size(), 4u);
    EXPECT_EQ(p.pauses[3].inverses, p.pauses[2].inverses);
    EXPECT_EQ(p.pauses[3].libres_remplis, p.pauses[2].libres_remplis);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(p.messages.empty());
}

TEST_F(QuatreCoins, LeConseilProposeEntreLesTasDeLaCroixEnDernier)
{
    // Cross: 2♣, 2♦, 2♥, 9♣, 8♦; the turned jack of spades fits nowhere.
    donner({pique + roi, trefle + deux, carreau + deux, coeur + deux, trefle + neuf, carreau + huit, pique + valet});
    piocher();
    piocher(bouton_droit);
    ASSERT_EQ(p.pauses.size(), 1u);
    const Image &a = t.carte[carreau + huit], &b = t.carte[trefle + neuf];
    EXPECT_EQ(p.pauses[0].inverses,
              (std::vector<DessinInverse>{{carreau + huit, a.left, a.top, W, H}, {trefle + neuf, b.left, b.top, W, H}}));
    EXPECT_FALSE(conseil_quatre_coins(t, 1));   // which the end check does not count
}

TEST_F(QuatreCoins, SansCoupLeConseilNeMontreRien)
{
    donner({pique + roi, trefle + deux, carreau + deux, coeur + deux, trefle + neuf, carreau + neuf, pique + valet});
    piocher();
    executer(t, Commande::conseil);
    appuyer(t, t.cadre_points.left + 2, t.cadre_points.top + 2, bouton_droit);
    EXPECT_TRUE(p.pauses.empty());
    EXPECT_FALSE(conseil_quatre_coins(t, 1));
}

// ---------------------------------------------------------------- the end

struct FinDePartie : QuatreCoins {
    // Base rank king. Cross: 9♣, 8♦, 2♣, 2♦, 2♥; the 45th and 46th stock cards are the jack and
    // queen of spades: once the stock is exhausted only the eight can move, onto the nine.
    void SetUp() override { donner({pique + roi, trefle + neuf, carreau + huit, trefle + deux, carreau + deux, coeur + deux}); }
    const Lignes question = {"Il reste 51 cartes.", "Fin de réussite probable!",
                             "Voulez-vous terminer la réussite Quatre coins?"};
};

TEST_F(FinDePartie, LaQuestionVientAvecSeulementDesCoupsEntreCroix)
{
    piocher_sur_le_talon(45);
    EXPECT_TRUE(p.messages.empty());
    p.reponses = {false};
    piocher();   // the last card: the stock disappears and the end is looked for at once
    EXPECT_FALSE(t.dos[0].visible);
    EXPECT_EQ(retournee(), pique + dame);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_TRUE(p.messages[0].question);
    EXPECT_EQ(p.messages[0].libelles, labels(8, question));
    EXPECT_EQ(t.jeu_en_cours, 5);
    EXPECT_EQ(t.etat.rfind("Réussite Quatre Coins, pour: ", 0), 0u);

    // No end check follows the turned card laid on the waste.
    sur_le_talon();
    EXPECT_EQ(p.messages.size(), 1u);
    executer(t, Commande::conseil);
    EXPECT_EQ(p.pauses.size(), 1u);   // the eight onto the nine

    // A refused move runs the end check as well.
    clic(carreau + huit);
    p.reponses = {true};
    clic(trefle + deux);
    ASSERT_EQ(p.messages.size(), 3u);
    EXPECT_EQ(p.messages[1].libelles, labels(3, {"Vous devez choisir une carte immédiatement",
                                                 "inférieure à celle du tas d'attente."}));
    EXPECT_EQ(p.messages[2].libelles, labels(8, question));
    EXPECT_EQ(t.jeu_en_cours, 0);
    EXPECT_EQ(t.etat, "Réussite Quatre coins terminée.");
    EXPECT_FALSE(t.actif(Commande::annuler));
    EXPECT_FALSE(p.question_sans_reponse);

    // The cards stay; presses on them do nothing any more.
    EXPECT_TRUE(t.carte[carreau + huit].visible);
    EXPECT_TRUE(t.carte[pique + dame].visible);
    const std::string avant = etat_table();
    clic(carreau + huit);
    clic(carreau + huit, bouton_droit);
    EXPECT_EQ(etat_table(), avant);
    EXPECT_EQ(p.messages.size(), 3u);
    EXPECT_EQ(p.pauses.size(), 1u);
}

TEST_F(FinDePartie, SansDetectionRienNEstDemande)
{
    executer(t, Commande::detection);
    ASSERT_FALSE(t.detection());
    piocher_sur_le_talon(46);
    EXPECT_FALSE(t.dos[0].visible);
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(t.jeu_en_cours, 5);
}

TEST_F(FinDePartie, EnTournoiLaFinPasseACalcul)
{
    t.tournoi_actif = true;
    t.score_tournoi = 100;
    e.jouer(5, jeu_commencant_par({pique + roi, trefle + neuf, carreau + huit, trefle + deux, carreau + deux,
                                   coeur + deux, pique + as}));
    oublier();
    EXPECT_EQ(t.etat, "Réussite Quatre Coins, pour: Anne Option tournoi, score: 100/260");
    piocher();
    clic(pique + as);
    clic(pique + roi);   // 2 points
    piocher_sur_le_talon(44);
    p.reponses = {true};
    piocher();
    ASSERT_EQ(p.messages.size(), 1u);
    Lignes lignes = {"Il reste 50 cartes.", "Fin de réussite probable!", "Voulez-vous terminer la réussite Quatre coins?",
                     "Option tournoi en cours, score: 102/260."};
    EXPECT_EQ(p.messages[0].libelles, labels(8, lignes));
    EXPECT_EQ(p.feuilles.size(), 1u);
    EXPECT_EQ(t.scores_tournoi[4], 2);
    EXPECT_EQ(t.score_tournoi, 102);
    EXPECT_EQ(t.jeu_en_cours, 6);
}
