// SPDX-License-Identifier: GPL-3.0-or-later
// Quatre coins: the deal, the corner and cross rules, the turned card and its destinations and a
// cross pile longer than thirteen cards, played through the table's own event entry points with
// decks chosen here.
#include "table_quatre_coins.h"

// ---------------------------------------------------------------- the deal

TEST_F(QuatreCoins, LaDonnePoseLaGrilleLesCroixEtLaPioche)
{
    t.reglages.joueur = champ_fixe("Anne");
    donner({trefle + dame, carreau + cinq, trefle + deux, pique + roi, coeur + as, trefle + six});
    const double x0 = std::floor(W / 3), y0 = std::floor(t.hauteur_tapis / 8);

    EXPECT_EQ(t.cadre_points.titre, "Quatre Coins:");
    EXPECT_DOUBLE_EQ(t.libre[0].left, x0);
    EXPECT_DOUBLE_EQ(t.libre[0].top, y0);
    EXPECT_DOUBLE_EQ(t.libre[1].left, x0 + 1.3 * W);
    EXPECT_DOUBLE_EQ(t.libre[1].top, y0);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const Marqueur& m = t.libre[2 + c + 3 * r];
            EXPECT_DOUBLE_EQ(m.left, x0 + 1.3 * W + 2.25 * W + c * 1.1 * W) << r << c;
            EXPECT_DOUBLE_EQ(m.top, y0 + r * 1.1 * H) << r << c;
        }
    for (int i = 0; i < 16; ++i) EXPECT_EQ(t.libre[i].visible, i <= 10) << i;
    EXPECT_GT(t.dos[0].ordre, t.libre[0].ordre);
    EXPECT_TRUE(t.dos[0].visible);
    EXPECT_EQ(t.dos[0].etat_carte, 1);
    expect_en(t.jeu[0], t.libre[2].left, t.libre[2].top);
    EXPECT_EQ(t.carte[t.jeu[0]].etat_carte, 0);
    for (int j = 0; j < 5; ++j) {
        const int c = t.jeu[j + 1];
        expect_en(c, t.libre[croix[j]].left, t.libre[croix[j]].top);
        EXPECT_TRUE(t.carte[c].visible);
        EXPECT_GT(t.carte[c].ordre, t.libre[croix[j]].ordre);
        EXPECT_EQ(t.carte[c].etat_carte, 1);
        EXPECT_EQ(t.tas[j].nombre, 1);
        EXPECT_EQ(t.tas[j].cellules[0], c);
    }
    for (int i = 0; i < 46; ++i) {
        EXPECT_EQ(t.marques[i], t.jeu[i + 6]);
        EXPECT_FALSE(t.carte[t.jeu[i + 6]].visible);
        EXPECT_EQ(t.carte[t.jeu[i + 6]].etat_carte, 0);
    }
    EXPECT_EQ(t.marques[46], 45);
    EXPECT_EQ(t.pioche, 0);
    EXPECT_EQ(t.rangement, (std::array<int, 4>{trefle + dame, 52, 52, 52}));
    EXPECT_EQ(t.nb_retournees, 0);
    EXPECT_EQ(retournee(), 52);
    EXPECT_EQ(t.compte_points, 1);
    EXPECT_EQ(t.cadre_points.val_points, "1/52");
    EXPECT_TRUE(t.cadre_points.visible);
    EXPECT_DOUBLE_EQ(t.cadre_points.left, x0);
    EXPECT_DOUBLE_EQ(t.cadre_points.top, y0 + 2 * H);
    EXPECT_EQ(t.etat, "Réussite Quatre Coins, pour: Anne");
    EXPECT_FALSE(t.actif(Commande::annuler));
    EXPECT_EQ(t.choisie, aucune_carte);
}

TEST_F(QuatreCoins, LesCartesDeBaseSontLesQuatreCouleursDuRangDeLaPremiereCarte)
{
    for (int premiere : {trefle + quatre, carreau + cinq, coeur + neuf, pique + dame, trefle + roi, pique + as}) {
        SCOPED_TRACE(premiere);
        donner({premiere});
        for (int s = 0; s < 4; ++s) EXPECT_EQ(t.tas[5].cellules[s], rang_carte(premiere) + 13 * s);
        EXPECT_EQ(t.rangement[0], premiere);
    }
}

// ---------------------------------------------------------------- the rules

// The rules against their statement on codes: the corner takes the next card of its suit, and the
// ace after the king; the cross takes t - 1, t + 12, t + 25, t + 38 shifted by the suit of t, and
// the king of spades on any ace.
TEST_F(QuatreCoins, LesReglesDesCoinsEtDeLaCroixSurLesCodes)
{
    for (int sommet = 0; sommet < 52; ++sommet) {
        std::array<bool, 52> croix_ok{}, coin_ok{};
        const int decalage = 13 * couleur_carte(sommet);
        for (int d : {-1, 12, 25, 38}) {
            const int c = sommet - decalage + d;
            if (c >= 0 && c <= 51) croix_ok[c] = true;
        }
        if (rang_carte(sommet) == 0) croix_ok[51] = true;
        if (sommet + 1 <= 51 && rang_carte(sommet + 1) != 0) coin_ok[sommet + 1] = true;
        if (est_roi(sommet)) coin_ok[sommet - 12] = true;
        for (int c = 0; c < 52; ++c) {
            EXPECT_EQ(quatre_coins::va_sur_croix(c, sommet), croix_ok[c]) << c << " sur " << sommet;
            EXPECT_EQ(quatre_coins::suit_coin(c, sommet), coin_ok[c]) << c << " sur " << sommet;
        }
        EXPECT_FALSE(quatre_coins::suit_coin(sommet, 52));
    }
    // Every king on every ace.
    for (int a : {0, 13, 26, 39})
        for (int r : {12, 25, 38, 51}) EXPECT_TRUE(quatre_coins::va_sur_croix(r, a)) << r << " sur " << a;
}

TEST_F(QuatreCoins, UneCarteDeBaseOuvreNimporteQuelCoinVide)
{
    donner({trefle + dame, carreau + dame, trefle + cinq, coeur + dame, pique + dame, carreau + six});
    clic(trefle + cinq);
    clic(carreau + six);   // a five on a six, whatever the suits: the move can be undone
    ASSERT_TRUE(t.actif(Commande::annuler));

    clic(coeur + dame);
    clic_case(8);
    EXPECT_FALSE(t.actif(Commande::annuler));   // opening a corner cannot be undone
    clic(carreau + dame);
    clic_case(4);
    clic(pique + dame);
    clic_case(10);
    EXPECT_EQ(t.rangement, (std::array<int, 4>{trefle + dame, carreau + dame, pique + dame, coeur + dame}));
    expect_en(coeur + dame, t.libre[8].left, t.libre[8].top);
    expect_en(carreau + dame, t.libre[4].left, t.libre[4].top);
    expect_en(pique + dame, t.libre[10].left, t.libre[10].top);
    for (int c : {carreau + dame, coeur + dame, pique + dame}) EXPECT_EQ(t.carte[c].etat_carte, 0);
    EXPECT_EQ(t.compte_points, 4);
    EXPECT_EQ(t.cadre_points.val_points, "4/52");
    for (int j : {0, 2, 3}) EXPECT_EQ(t.tas[j].nombre, 0) << j;
    EXPECT_TRUE(p.messages.empty());
}

TEST_F(QuatreCoins, UneAutreCarteQueLaBaseEstRefuseeSurUnCoinVide)
{
    donner({trefle + dame, carreau + cinq});
    clic(carreau + cinq);
    clic_case(4);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles, labels(4, {"Dans un coin vous ne pouvez poser qu'une dame."}));
    EXPECT_EQ(p.bips, 1);
    EXPECT_EQ(t.rangement[1], 52);
    EXPECT_EQ(t.choisie, carreau + cinq);   // still selected, drawn inverted again
    EXPECT_EQ(t.inverses, (std::vector<DessinInverse>{{carreau + cinq, t.libre[3].left, t.libre[3].top, W, H}}));
    EXPECT_EQ(t.compte_points, 1);
}

TEST_F(QuatreCoins, UnCoinPasseDuRoiALAsDeSaCouleurSeulement)
{
    donner({trefle + roi, carreau + as, trefle + as, trefle + deux});
    clic(carreau + as);
    clic(trefle + roi);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles, labels(3, {"Vous devez choisir une carte immédiatement",
                                                 "supérieure à celle du tas de rangement, et",
                                                 "dans la même couleur."}));
    EXPECT_EQ(t.rangement[0], trefle + roi);
    EXPECT_EQ(t.choisie, carreau + as);
    clic(carreau + as);   // put back

    clic(trefle + as);
    clic(trefle + roi);
    clic(trefle + deux);
    clic(trefle + as);
    EXPECT_EQ(t.rangement[0], trefle + deux);
    EXPECT_EQ(t.compte_points, 3);
    // Later cards lie on one spot a sixth of a card up and to the left, the first one showing.
    for (int c : {trefle + as, trefle + deux}) {
        expect_en(c, t.libre[2].left - W / 6, t.libre[2].top - H / 6);
        EXPECT_EQ(t.carte[c].etat_carte, 0);
    }
    expect_en(trefle + roi, t.libre[2].left, t.libre[2].top);
    EXPECT_GT(t.carte[trefle + deux].ordre, t.carte[trefle + as].ordre);
    EXPECT_EQ(p.messages.size(), 1u);
}

TEST_F(QuatreCoins, LesCoinsDecalentLeursCartesVersLExterieur)
{
    // Base rank two: each corner opened by a two, then given its three.
    donner({trefle + deux, carreau + deux, coeur + deux, pique + deux, carreau + trois, coeur + trois,
            pique + trois, trefle + trois});
    double_clic(carreau + deux);   // corner 1, top right
    double_clic(coeur + deux);     // corner 2, bottom right
    double_clic(pique + deux);     // corner 3, bottom left
    EXPECT_EQ(t.rangement, (std::array<int, 4>{trefle + deux, carreau + deux, coeur + deux, pique + deux}));
    double_clic(carreau + trois);
    double_clic(coeur + trois);
    for (int i = 0; i < 2; ++i) {
        piocher();
        double_clic(retournee());
    }
    const double gauche = t.libre[2].left - W / 6, droite = t.libre[4].left + W / 6;
    const double haut = t.libre[2].top - H / 6, bas = t.libre[8].top + H / 6;
    expect_en(trefle + trois, gauche, haut);
    expect_en(carreau + trois, droite, haut);
    expect_en(coeur + trois, droite, bas);
    expect_en(pique + trois, gauche, bas);
    EXPECT_EQ(t.compte_points, 8);
    EXPECT_EQ(t.dos[0].etat_carte, 1);
}

TEST_F(QuatreCoins, UneCarteQuiNestPasLibreClignoteSansEtreChoisie)
{
    donner({trefle + roi, carreau + cinq, pique + neuf, coeur + huit, trefle + huit, trefle + sept,
            carreau + valet, carreau + dame, carreau + roi, carreau + neuf});
    piocher_sur_le_talon(3);   // the jack, queen and king of diamonds
    piocher();                 // the nine of diamonds waits

    const Image& dessous = t.carte[carreau + dame];
    appuyer(t, dessous.left + 4, dessous.top + H / 2, bouton_gauche);
    ASSERT_EQ(p.aux_messages.size(), 1u);
    EXPECT_EQ(p.aux_messages[0].inverses, (std::vector<DessinInverse>{{carreau + dame, dessous.left, dessous.top, W / 6, H}}));
    EXPECT_EQ(p.messages[0].libelles, labels(5, {"La carte que vous avez choisie n'est pas libre!"}));
    EXPECT_TRUE(t.inverses.empty());
    EXPECT_EQ(t.choisie, aucune_carte);

    clic(trefle + roi);   // the top card of a corner flashes whole
    ASSERT_EQ(p.aux_messages.size(), 2u);
    EXPECT_EQ(p.aux_messages[1].inverses,
              (std::vector<DessinInverse>{{trefle + roi, t.libre[2].left, t.libre[2].top, W, H}}));

    // The turned card selected, a press on a waste card under the top does nothing.
    clic(carreau + neuf);
    appuyer(t, dessous.left + 4, dessous.top + H / 2, bouton_gauche);
    EXPECT_EQ(p.messages.size(), 2u);
    EXPECT_EQ(t.choisie, carreau + neuf);
    // Any other selected card put on it is refused.
    clic(carreau + neuf);
    clic(pique + neuf);
    appuyer(t, dessous.left + 4, dessous.top + H / 2, bouton_gauche);
    ASSERT_EQ(p.messages.size(), 3u);
    EXPECT_EQ(p.messages[2].libelles, labels(3, {"Vous ne pouvez pas poser de carte sur les",
                                                 "cartes retournées de la pioche du haut."}));
    EXPECT_EQ(t.choisie, pique + neuf);
}

// ---------------------------------------------------------------- the stock and the turned card

namespace {

struct Destination {
    const char* nom;
    int tournee;
    std::function<void(QuatreCoins&)> preparer;
    std::function<void(QuatreCoins&)> poser;
    int etat;
    std::function<std::pair<double, double>(const Table&)> place;
};

}  // namespace

TEST_F(QuatreCoins, LaCarteRetourneeVaSurChacuneDeSesSixPlaces)
{
    const double w = W, h = H;
    const auto a_la_case = [](int s) { return [s](const Table& t) { return std::make_pair(t.libre[s].left, t.libre[s].top); }; };
    const std::vector<Destination> cas = {
        {"un roi sur un as de la croix", coeur + roi, nullptr, [](QuatreCoins& f) { f.clic(pique + as); }, 1,
         a_la_case(3)},
        {"une case vide de la croix", carreau + deux,
         [](QuatreCoins& f) {
             f.clic(carreau + cinq);
             f.clic_case(4);
         },
         [](QuatreCoins& f) { f.clic_case(9); }, 1, a_la_case(9)},
        {"un coin qu'elle suit", trefle + six, nullptr, [](QuatreCoins& f) { f.clic(trefle + cinq); }, 0,
         [w, h](const Table& t) { return std::make_pair(t.libre[2].left - w / 6, t.libre[2].top - h / 6); }},
        {"un coin vide, carte de base", coeur + cinq, nullptr, [](QuatreCoins& f) { f.clic_case(4); }, 0,
         a_la_case(4)},
        {"le talon vide", carreau + deux, nullptr, [](QuatreCoins& f) { f.clic_case(1); }, 2, a_la_case(1)},
        {"le sommet du talon", carreau + deux,
         [](QuatreCoins& f) {
             f.piocher();
             f.sur_le_talon();
         },
         [](QuatreCoins& f) { f.clic(carreau + trois); }, 2,
         [w](const Table& t) { return std::make_pair(t.libre[1].left + w / 6, t.libre[1].top); }},
    };
    for (const auto& d : cas) {
        SCOPED_TRACE(d.nom);
        // In the last case the three of diamonds lies on the waste when the two is turned.
        const bool trois_d_abord = std::string(d.nom) == "le sommet du talon";
        std::vector<int> debut = {trefle + cinq, pique + as, carreau + neuf, trefle + huit, pique + valet,
                                  carreau + cinq};
        if (trois_d_abord) debut.push_back(carreau + trois);
        debut.push_back(d.tournee);
        donner(debut);
        if (d.preparer) d.preparer(*this);
        piocher();
        ASSERT_EQ(retournee(), d.tournee);
        const int points = t.compte_points;
        expect_en(d.tournee, t.dos[0].left + W / 4, t.dos[0].top);
        EXPECT_EQ(t.carte[d.tournee].etat_carte, 3);
        EXPECT_EQ(t.dos[0].etat_carte, 0);
        EXPECT_GT(t.carte[d.tournee].ordre, t.dos[0].ordre);

        piocher();   // nothing while a turned card waits
        EXPECT_EQ(retournee(), d.tournee);

        clic(d.tournee);
        d.poser(*this);
        EXPECT_EQ(retournee(), 52);
        EXPECT_EQ(t.dos[0].etat_carte, 1);
        EXPECT_EQ(t.choisie, aucune_carte);
        EXPECT_EQ(t.carte[d.tournee].etat_carte, d.etat);
        const auto [x, y] = d.place(t);
        expect_en(d.tournee, x, y);
        EXPECT_EQ(t.compte_points, points + (d.etat == 0 ? 1 : 0));
        EXPECT_TRUE(p.messages.empty());
    }
}

TEST_F(QuatreCoins, SeulLaCarteRetourneeVaSurLeTalonVide)
{
    donner({trefle + dame, carreau + cinq, trefle + six});
    clic(carreau + cinq);
    clic_case(1);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles,
              labels(5, {"Vous ne pouvez poser sur le tas vide de", "la pioche, que des cartes de la pioche."}));
    EXPECT_EQ(t.choisie, carreau + cinq);
    EXPECT_EQ(t.nb_retournees, 0);

    // A press on the empty waste clears the undo, even with nothing selected.
    clic(trefle + six);   // the five, still selected, onto the six
    ASSERT_TRUE(t.actif(Commande::annuler));
    EXPECT_EQ(t.choisie, aucune_carte);
    clic_case(1);
    EXPECT_FALSE(t.actif(Commande::annuler));
}

// A downward run passes from the ace to the king and goes on: the pile keeps all its cards, then
// gives them to a corner one by one.
TEST_F(QuatreCoins, UnTasDeLaCroixDepasseTreizeCartesPuisSeVide)
{
    std::vector<int> debut = {coeur + trois, trefle + trois, trefle + as, trefle + deux, trefle + quatre, trefle + cinq};
    const std::vector<int> descente = {carreau + deux, carreau + as,   carreau + roi,  carreau + dame, carreau + valet,
                                       carreau + dix,  carreau + neuf, carreau + huit, carreau + sept, carreau + six,
                                       carreau + cinq, carreau + quatre, carreau + trois};
    debut.insert(debut.end(), descente.begin(), descente.end());
    donner(debut);
    for (int c : descente) {
        piocher();
        clic(c);
        clic(t.tas[0].cellules[t.tas[0].nombre - 1]);
        ASSERT_EQ(t.tas[0].cellules[t.tas[0].nombre - 1], c);
    }
    ASSERT_EQ(t.tas[0].nombre, 14);
    EXPECT_EQ(t.tas[0].cellules[0], trefle + trois);
    for (int k = 1; k < 14; ++k) {
        const int c = t.tas[0].cellules[k];
        EXPECT_EQ(c, descente[k - 1]);
        expect_en(c, t.libre[3].left, t.libre[3].top);
        EXPECT_EQ(t.carte[c].etat_carte, 1);
        EXPECT_TRUE(t.carte[c].visible);
    }
    EXPECT_EQ(t.compte_points, 1);

    // Undo of the last card laid on it, then again on it.
    executer(t, Commande::annuler);
    EXPECT_EQ(t.tas[0].nombre, 13);
    EXPECT_EQ(retournee(), carreau + trois);
    clic(carreau + trois);
    clic(carreau + quatre);
    ASSERT_EQ(t.tas[0].nombre, 14);

    // The three of diamonds opens corner 1 and the run climbs onto it, through the king to the two;
    // the three of clubs at the bottom opens corner 2.
    for (int n = 14; n > 0; --n) {
        double_clic(t.tas[0].cellules[n - 1]);
        ASSERT_EQ(t.tas[0].nombre, n - 1);
    }
    EXPECT_EQ(t.rangement[1], carreau + deux);
    EXPECT_EQ(t.rangement[2], trefle + trois);
    EXPECT_EQ(t.compte_points, 15);
    EXPECT_TRUE(t.libre[3].visible);
    EXPECT_EQ(t.cible_en(t.libre[3].left + W / 2, t.libre[3].top + H / 2).genre, Genre::table);
}
