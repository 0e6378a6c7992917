// SPDX-License-Identifier: GPL-3.0-or-later
// Golf: the deal, plays onto the pile, the stock, the end of the game, undo and the hint, played
// through the table's own event entry points with decks chosen here.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <unistd.h>

#include "fake_plateforme.h"
#include "games/golf/golf.h"

namespace {

constexpr int trefle = 0, carreau = 13, coeur = 26, pique = 39;
constexpr int as = 0, deux = 1, quatre = 3, cinq = 4, six = 5, sept = 6, dame = 11, roi = 12;

// The scripted platform, also keeping what the table showed inverted when each message opened, and
// able to act while the victory animation lets events run.
struct PlateformeGolf : FakePlateforme {
    std::vector<std::vector<DessinInverse>> inverses_aux_messages;
    std::function<void(Table&)> pendant_animation;   // called once, at the 25th tick

    bool message(const std::vector<std::string>& libelles, bool question) override
    {
        inverses_aux_messages.push_back(table ? table->inverses : std::vector<DessinInverse>{});
        return FakePlateforme::message(libelles, question);
    }
    void attendre_timer1(Table& t) override
    {
        while (t.timer1_actif) {
            t.tick_timer1();
            ++ticks;
            if (ticks == 25 && pendant_animation) pendant_animation(t);
            ASSERT_LT(ticks, 1000);
        }
    }
};

// Deck position of the i-th column card to play when the columns are emptied one after the other,
// each from its bottom card up.
int position_en_ordre(int i) { return 7 * (4 - i % 5) + i / 5; }

// 36 cards, each one rank from the one before and never a king: up from an ace to a queen, down to
// an ace, up to a queen again, down to a nine.
std::vector<int> marche()
{
    std::vector<int> rangs;
    for (int r = 0; r <= 11; ++r) rangs.push_back(r);
    for (int r = 10; r >= 0; --r) rangs.push_back(r);
    for (int r = 1; r <= 11; ++r) rangs.push_back(r);
    rangs.push_back(10);
    rangs.push_back(9);
    std::array<int, 13> vus{};
    std::vector<int> codes;
    for (int r : rangs) codes.push_back(13 * vus[r]++ + r);
    return codes;
}

// A deck whose 35 column cards can all be played in `position_en_ordre` order: from the first pile
// card, or from the last stock card when the stock is turned first.
std::array<int, 52> jeu_gagnant(bool pioche_d_abord)
{
    const std::vector<int> m = marche();
    std::vector<std::pair<int, int>> places;
    places.push_back({pioche_d_abord ? 51 : 35, m[0]});
    for (int i = 0; i < 35; ++i) places.push_back({position_en_ordre(i), m[i + 1]});
    return jeu_par_positions(places);
}

// Every column blocked for good at the end of the stock: its last card is a king.
std::array<int, 52> jeu_bloque() { return jeu_par_positions({{35, trefle + roi}, {51, pique + roi}}); }

struct Vue {
    double left, top;
    bool visible;
    int etat;
    bool operator==(const Vue& o) const
    {
        return left == o.left && top == o.top && visible == o.visible && etat == o.etat;
    }
};

struct Photo {
    std::array<Vue, 52> cartes;
    Vue dos0;
    int choisie, pioche, points;
    std::string val_points;
};


class Golf : public ::testing::Test {
protected:
    TableDeTestAvec<PlateformeGolf> d;
    PlateformeGolf& plateforme = d.plateforme;
    Table& t = d.table;
    const double W = t.largeur_carte, H = t.hauteur_carte;

    void donner(const std::array<int, 52>& jeu)
    {
        plateforme.donner_jeu(jeu);
        if (t.jeu_en_cours != 0) plateforme.reponses.push_front(true);
        executer(t, Commande::golf);
        ASSERT_EQ(t.jeu_en_cours, 2);
        oublier_le_passe();
    }
    void oublier_le_passe()
    {
        plateforme.messages.clear();
        plateforme.inverses_aux_messages.clear();
        plateforme.pauses.clear();
        plateforme.bips = 0;
    }
    // A press in the upper quarter of a card: the part that shows even when it is covered.
    void cliquer(int code, int bouton = bouton_gauche)
    {
        const Image& c = t.carte[code];
        const double x = c.left + W / 2, y = c.top + H / 4;
        const Cible cible = t.cible_en(x, y);
        ASSERT_TRUE(cible.genre == Genre::carte && cible.index == code) << "carte " << code;
        appuyer(t, x, y, bouton);
    }
    void piocher(int bouton = bouton_gauche)
    {
        const double x = t.dos[0].left + W / 2, y = t.dos[0].top + H / 2;
        ASSERT_EQ(t.cible_en(x, y).genre, Genre::dos);
        appuyer(t, x, y, bouton);
    }
    void piocher(int fois, int bouton) { for (int i = 0; i < fois; ++i) piocher(bouton); }
    void vider_colonnes()
    {
        for (int i = 0; i < 35; ++i) cliquer(t.jeu[position_en_ordre(i)]);
    }
    void regler(std::int16_t& interrupteur, bool actif) { interrupteur = actif ? -1 : 0; }
    Photo photo() const
    {
        Photo p;
        auto vue = [](const Image& i) { return Vue{i.left, i.top, i.visible, i.etat_carte}; };
        for (int c = 0; c < 52; ++c) p.cartes[c] = vue(t.carte[c]);
        p.dos0 = vue(t.dos[0]);
        p.choisie = t.choisie;
        p.pioche = t.pioche;
        p.points = t.compte_points;
        p.val_points = t.cadre_points.val_points;
        return p;
    }
    void attendre_pareil(const Photo& a, const Photo& b, int sauf = -1)
    {
        for (int c = 0; c < 52; ++c)
            if (c != sauf) {
                EXPECT_TRUE(a.cartes[c] == b.cartes[c]) << "carte " << c;
            }
        EXPECT_TRUE(a.dos0 == b.dos0);
        EXPECT_EQ(a.choisie, b.choisie);
        EXPECT_EQ(a.pioche, b.pioche);
        EXPECT_EQ(a.points, b.points);
        EXPECT_EQ(a.val_points, b.val_points);
    }
    double pile_x() const { return t.largeur_tapis / 2 + W / 10; }
    double pile_y() const { return t.hauteur_tapis - 1.1 * H; }
    std::vector<std::string> labels(int retrait, const std::vector<std::string>& lignes) const
    {
        const std::string blancs(static_cast<std::size_t>(retrait), ' ');
        std::vector<std::string> r = {blancs};
        for (const auto& l : lignes) r.push_back(blancs + l);
        return r;
    }
};

TEST_F(Golf, LaDonne)
{
    t.reglages.joueur = champ_fixe("Anne");
    const auto jeu = jeu_par_positions({});
    donner(jeu);
    const double L = t.largeur_tapis, T = t.hauteur_tapis;

    EXPECT_EQ(t.cadre_points.titre, "Golf:");
    for (int c = 0; c < 7; ++c) {
        EXPECT_TRUE(t.libre[c].visible);
        EXPECT_DOUBLE_EQ(t.libre[c].left, W / 10 + c * 11 * W / 10);
        EXPECT_DOUBLE_EQ(t.libre[c].top, T / 100);
    }
    for (int k = 0; k < 35; ++k) {
        const Image& c = t.carte[jeu[k]];
        SCOPED_TRACE(k);
        EXPECT_TRUE(c.visible);
        EXPECT_DOUBLE_EQ(c.left, t.libre[k % 7].left);
        EXPECT_DOUBLE_EQ(c.top, t.libre[k % 7].top + (k / 7) * H / 2);
        EXPECT_EQ(c.etat_carte, k >= 28 ? 1 : 0);
        if (k >= 7) {
            EXPECT_GT(c.ordre, t.carte[jeu[k - 7]].ordre);   // it covers the card above
        }
    }
    const Image& pile = t.carte[jeu[35]];
    EXPECT_TRUE(pile.visible);
    EXPECT_DOUBLE_EQ(pile.left, L / 2 + W / 10);
    EXPECT_DOUBLE_EQ(pile.top, T - 1.1 * H);
    EXPECT_EQ(pile.etat_carte, 0);
    EXPECT_EQ(t.choisie, jeu[35]);
    EXPECT_TRUE(t.inverses.empty());   // the pile top is never drawn inverted
    EXPECT_EQ(t.pioche, 36);
    for (int k = 36; k < 52; ++k) EXPECT_FALSE(t.carte[jeu[k]].visible);

    EXPECT_TRUE(t.libre[7].visible && t.dos[0].visible);
    EXPECT_DOUBLE_EQ(t.libre[7].left, L / 2 - 1.1 * W);
    EXPECT_DOUBLE_EQ(t.libre[7].top, T - 1.1 * H);
    EXPECT_EQ(t.dos[0].left, t.libre[7].left);
    EXPECT_EQ(t.dos[0].top, t.libre[7].top);
    EXPECT_GT(t.dos[0].ordre, t.libre[7].ordre);

    EXPECT_TRUE(t.cadre_points.visible);
    EXPECT_DOUBLE_EQ(t.cadre_points.top, t.libre[7].top + H / 2 - t.cadre_points.hauteur / 2);
    EXPECT_DOUBLE_EQ(t.cadre_points.left, (L / 2 - 1.1 * W) / 2 - t.cadre_points.largeur / 2);
    EXPECT_EQ(t.compte_points, 1);
    EXPECT_EQ(t.cadre_points.val_points, "1/52");
    EXPECT_EQ(t.etat, "Réussite Golf, pour: Anne");
    EXPECT_FALSE(t.actif(Commande::annuler));
}

TEST_F(Golf, LaDonneEnTournoiMarqueLeScore)
{
    t.reglages.joueur = champ_fixe("Anne");
    t.tournoi_actif = true;
    t.score_tournoi = 30;
    donner(jeu_par_positions({}));
    EXPECT_EQ(t.etat, "Réussite Golf, pour: Anne Option tournoi, score: 30/104");
}

// One click on a column card, by the card under the pile top and the place of the card.
TEST_F(Golf, CoupsAcceptesEtRefuses)
{
    struct Cas {
        const char* nom;
        int sommet;
        int carte;
        int position;   // 28 free (row 4), 21 covered (row 3)
        int code;       // -1: the card goes onto the pile; otherwise the report
    };
    const Cas cas[] = {
        {"un rang au-dessus", trefle + cinq, carreau + six, 28, -1},
        {"un rang au-dessous", trefle + cinq, coeur + quatre, 28, -1},
        {"un roi sur une dame", trefle + dame, carreau + roi, 28, -1},
        {"un deux sur un as", trefle + as, carreau + deux, 28, -1},
        {"un as sur un deux", trefle + deux, carreau + as, 28, -1},
        {"deux rangs d'écart", trefle + cinq, carreau + sept, 28, 0},
        {"même rang", trefle + cinq, carreau + cinq, 28, 0},
        {"pas de tour du roi à l'as", trefle + as, carreau + roi, 28, 0},
        {"une dame sur un roi", trefle + roi, carreau + dame, 28, 1},
        {"un as sur un roi", trefle + roi, carreau + as, 28, 1},
        {"carte couverte", trefle + cinq, carreau + six, 21, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        donner(jeu_par_positions({{35, c.sommet}, {c.position, c.carte}}));
        const Photo avant = photo();
        const double x = t.carte[c.carte].left, y = t.carte[c.carte].top;
        cliquer(c.carte);
        EXPECT_TRUE(t.inverses.empty());
        if (c.code == -1) {
            EXPECT_EQ(plateforme.bips, 0);
            EXPECT_TRUE(plateforme.messages.empty());
            EXPECT_EQ(t.choisie, c.carte);
            EXPECT_TRUE(t.carte[c.carte].visible);
            EXPECT_EQ(t.carte[c.carte].left, pile_x());
            EXPECT_EQ(t.carte[c.carte].top, pile_y());
            EXPECT_EQ(t.carte[c.carte].etat_carte, 0);
            EXPECT_FALSE(t.carte[c.sommet].visible);
            EXPECT_EQ(t.carte[t.jeu[21]].etat_carte, 1);   // uncovered
            EXPECT_EQ(t.cadre_points.val_points, "2/52");
            EXPECT_TRUE(t.actif(Commande::annuler));
            EXPECT_EQ(t.dernier_coup, 1);
            continue;
        }
        attendre_pareil(avant, photo());
        EXPECT_FALSE(t.actif(Commande::annuler));
        EXPECT_EQ(plateforme.bips, 1);
        ASSERT_EQ(plateforme.messages.size(), 1u);
        EXPECT_FALSE(plateforme.messages[0].question);
        const auto& vu = plateforme.inverses_aux_messages[0];
        switch (c.code) {
        case 0:
            EXPECT_EQ(plateforme.messages[0].libelles,
                      labels(3, {"Vous devez choisir une carte immédiatement",
                                 "supérieure ou inférieure à celle de la pile."}));
            ASSERT_EQ(vu.size(), 1u);
            EXPECT_TRUE(vu[0] == (DessinInverse{c.carte, x, y, W, H}));
            break;
        case 1:
            EXPECT_EQ(plateforme.messages[0].libelles, labels(5, {"Impossible de jouer une carte sur un roi!"}));
            EXPECT_TRUE(vu.empty());
            break;
        case 2:
            EXPECT_EQ(plateforme.messages[0].libelles,
                      labels(5, {"La carte que vous avez choisie n'est pas libre!"}));
            ASSERT_EQ(vu.size(), 1u);
            EXPECT_TRUE(vu[0] == (DessinInverse{c.carte, x, y, W, H / 2}));
            break;
        }
    }
}

TEST_F(Golf, LeSommetDeLaPileNeRepondPas)
{
    donner(jeu_par_positions({}));
    const Photo avant = photo();
    cliquer(t.jeu[35]);
    attendre_pareil(avant, photo());
    EXPECT_EQ(plateforme.bips, 0);
    EXPECT_TRUE(plateforme.messages.empty());
}

TEST_F(Golf, RefusSelonLesInterrupteurs)
{
    struct Cas {
        bool sons, erreurs;
        int bips;
        std::size_t messages;
    };
    for (const Cas& c : {Cas{true, false, 1, 0}, Cas{false, false, 0, 0}, Cas{false, true, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.sons) + std::to_string(c.erreurs));
        regler(t.reglages.sons, c.sons);
        regler(t.reglages.erreurs, c.erreurs);
        donner(jeu_par_positions({{35, trefle + cinq}, {28, carreau + sept}}));
        cliquer(carreau + sept);
        EXPECT_EQ(plateforme.bips, c.bips);
        EXPECT_EQ(plateforme.messages.size(), c.messages);
        EXPECT_TRUE(t.inverses.empty());
    }
}

// The stock turned to its end on a table that stays blocked (a king on the pile from the start to
// the end): nothing is announced before the last turn; then the end check follows the switch.
TEST_F(Golf, LaPiocheJusquAuBout)
{
    for (bool detection : {true, false}) {
        SCOPED_TRACE(detection);
        regler(t.reglages.detection, detection);
        donner(jeu_bloque());
        for (int k = 36; k < 51; ++k) {
            piocher();
            const int c = t.jeu[k];
            EXPECT_EQ(t.choisie, c);
            EXPECT_TRUE(t.carte[c].visible);
            EXPECT_EQ(t.carte[c].left, pile_x());
            EXPECT_EQ(t.carte[c].top, pile_y());
            EXPECT_EQ(t.carte[c].etat_carte, 0);
            EXPECT_FALSE(t.carte[t.jeu[k - 1]].visible);
            EXPECT_EQ(t.pioche, k + 1);
            EXPECT_TRUE(t.dos[0].visible);
            EXPECT_EQ(t.dernier_coup, 2);
        }
        EXPECT_TRUE(plateforme.messages.empty());
        EXPECT_EQ(t.cadre_points.val_points, "16/52");

        piocher();
        EXPECT_EQ(t.choisie, pique + roi);
        EXPECT_FALSE(t.dos[0].visible);
        EXPECT_EQ(t.pioche, 51);
        EXPECT_EQ(t.cadre_points.val_points, "17/52");
        if (!detection) {
            EXPECT_TRUE(plateforme.messages.empty());
            EXPECT_EQ(t.jeu_en_cours, 2);
            EXPECT_TRUE(t.actif(Commande::annuler));
            cliquer(t.jeu[28]);   // still in play: the king refuses it
            ASSERT_EQ(plateforme.messages.size(), 1u);
            EXPECT_EQ(plateforme.messages[0].libelles, labels(5, {"Impossible de jouer une carte sur un roi!"}));
            continue;
        }
        ASSERT_EQ(plateforme.messages.size(), 1u);
        EXPECT_EQ(plateforme.messages[0].libelles,
                  labels(8, {"Réussite Golf terminée!", "Hélas, il reste 35 cartes."}));
        EXPECT_EQ(plateforme.bips, 1);
        EXPECT_EQ(t.etat, "Réussite Golf terminée.");
        EXPECT_EQ(t.jeu_en_cours, 0);
        EXPECT_EQ(t.scores_tournoi[1], 17);
        EXPECT_FALSE(t.actif(Commande::annuler));
        // The table keeps the last position and answers nothing any more.
        const Photo fin = photo();
        cliquer(t.jeu[28]);
        executer(t, Commande::conseil);
        attendre_pareil(fin, photo());
        EXPECT_EQ(plateforme.messages.size(), 1u);
        EXPECT_TRUE(plateforme.pauses.empty());
    }
}

TEST_F(Golf, LaPerteCompteLesCartesRestantes)
{
    // Two column cards played before the stock runs out on a king: 19 on the pile, 33 left.
    donner(jeu_par_positions({{35, trefle + cinq}, {28, carreau + six}, {29, coeur + cinq}, {51, pique + roi}}));
    cliquer(carreau + six);
    cliquer(coeur + cinq);
    piocher(16, bouton_gauche);
    ASSERT_EQ(plateforme.messages.size(), 1u);
    EXPECT_EQ(plateforme.messages[0].libelles,
              labels(8, {"Réussite Golf terminée!", "Hélas, il reste 33 cartes."}));
}

// All 52 cards onto the pile, the columns emptied first (no end while the stock holds cards) or last
// (the end comes with the last column card).
TEST_F(Golf, Victoire)
{
    for (bool pioche_d_abord : {false, true}) {
        SCOPED_TRACE(pioche_d_abord);
        regler(t.reglages.sons, false);
        donner(jeu_gagnant(pioche_d_abord));
        plateforme.ticks = 0;
        if (pioche_d_abord) {
            piocher(16, bouton_gauche);
            EXPECT_FALSE(t.dos[0].visible);
            vider_colonnes();
        } else {
            vider_colonnes();
            EXPECT_EQ(t.cadre_points.val_points, "36/52");
            EXPECT_EQ(conseil_golf(t, 0), 2);   // the columns are empty, yet the game goes on
            EXPECT_TRUE(plateforme.messages.empty());
            EXPECT_EQ(t.jeu_en_cours, 2);
            piocher(15, bouton_gauche);
            EXPECT_TRUE(plateforme.messages.empty());
            EXPECT_EQ(t.cadre_points.val_points, "51/52");
            piocher();
        }
        EXPECT_EQ(plateforme.ticks, 41);
        EXPECT_EQ(plateforme.bips, 40);   // the animation's, whatever the sounds switch says
        ASSERT_EQ(plateforme.messages.size(), 1u);
        EXPECT_EQ(plateforme.messages[0].libelles, labels(8, {"Bravo! Réussite Golf Réussie."}));
        EXPECT_EQ(t.scores_tournoi[1], 52);
        EXPECT_EQ(t.etat, "Réussite Golf terminée.");
        EXPECT_EQ(t.jeu_en_cours, 0);
    }
}

TEST_F(Golf, LesClicsPendantLAnimationNeJouentPas)
{
    plateforme.pendant_animation = [&](Table& table) {
        appuyer_sur(table, {Genre::dos, 3}, bouton_gauche);
        appuyer_sur(table, {Genre::carte, table.jeu[2]}, bouton_gauche);
        appuyer_sur(table, {Genre::carte, table.jeu[2]}, bouton_droit);
    };
    regler(t.reglages.sons, false);
    donner(jeu_gagnant(false));
    vider_colonnes();
    piocher(16, bouton_gauche);
    EXPECT_EQ(plateforme.bips, 40);
    EXPECT_EQ(plateforme.messages.size(), 1u);
    EXPECT_TRUE(plateforme.pauses.empty());
    EXPECT_EQ(t.score_tournoi, 52);   // entered once
    EXPECT_EQ(t.jeu_en_cours, 0);
}

TEST_F(Golf, FinEnTournoi)
{
    struct Cas {
        const char* nom;
        bool gagne;
        std::vector<std::string> lignes;
    };
    const Cas cas[] = {
        {"perdue", false,
         {"Réussite Golf terminée!", "Hélas, il reste 35 cartes.", "Option tournoi en cours, score: 47/104."}},
        {"gagnée", true, {"Bravo! Réussite Golf Réussie.", "Option tournoi en cours, score: 82/104."}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        t.jeu_en_cours = 0;
        t.tournoi_actif = true;
        t.score_tournoi = 30;
        t.scores_tournoi = {30, 0, 0, 0, 0, 0, 0, 0};
        plateforme.feuilles.clear();
        donner(c.gagne ? jeu_gagnant(false) : jeu_bloque());
        if (c.gagne) vider_colonnes();
        piocher(16, bouton_gauche);
        ASSERT_EQ(plateforme.messages.size(), 1u);
        EXPECT_EQ(plateforme.messages[0].libelles, labels(8, c.lignes));
        EXPECT_EQ(t.scores_tournoi[1], c.gagne ? 52 : 17);
        EXPECT_EQ(plateforme.feuilles.size(), 1u);   // the score sheet, then Solitaire
        EXPECT_EQ(t.jeu_en_cours, 3);
    }
}

// Undo of a column move restores the table as it was, from the bottom row (it covers the card it
// had uncovered again) and from the top row of a column (nothing to cover again).
TEST_F(Golf, AnnulerUnCoupDeColonne)
{
    for (int coups : {1, 5}) {
        SCOPED_TRACE(coups);
        donner(jeu_gagnant(false));
        for (int i = 0; i < coups - 1; ++i) cliquer(t.jeu[position_en_ordre(i)]);
        const Photo avant = photo();
        const int joue = t.jeu[position_en_ordre(coups - 1)];
        cliquer(joue);
        ASSERT_EQ(t.choisie, joue);
        executer(t, Commande::annuler);
        attendre_pareil(avant, photo());
        EXPECT_FALSE(t.actif(Commande::annuler));
        if (coups == 1) {
            EXPECT_GT(t.carte[joue].ordre, t.carte[t.jeu[21]].ordre);   // covers it again
        }
        executer(t, Commande::annuler);   // disabled: nothing more to undo
        attendre_pareil(avant, photo());
        if (coups == 1) {
            cliquer(t.jeu[21]);   // covered again
            ASSERT_EQ(plateforme.messages.size(), 1u);
            EXPECT_EQ(plateforme.messages[0].libelles,
                      labels(5, {"La carte que vous avez choisie n'est pas libre!"}));
        }
        cliquer(joue);   // and the card can be played again
        EXPECT_EQ(t.choisie, joue);
    }
}

// Undo of a stock turn: the first, the one that leaves `pioche` at 51 without emptying the stock,
// and the last. The same card is turned next, and no card is lost on the way to 52.
TEST_F(Golf, AnnulerUnTourDePioche)
{
    for (int tours : {1, 15, 16}) {
        SCOPED_TRACE(tours);
        regler(t.reglages.sons, false);
        donner(jeu_gagnant(true));
        piocher(tours - 1, bouton_gauche);
        const Photo avant = photo();
        const int tournee = t.jeu[35 + tours];
        piocher();
        EXPECT_EQ(t.choisie, tournee);
        EXPECT_EQ(t.dos[0].visible, tours < 16);
        executer(t, Commande::annuler);
        attendre_pareil(avant, photo(), tournee);
        EXPECT_TRUE(t.carte[tournee].visible);   // under the stock back
        EXPECT_EQ(t.carte[tournee].left, t.dos[0].left);
        EXPECT_EQ(t.carte[tournee].top, t.dos[0].top);
        EXPECT_LT(t.carte[tournee].ordre, t.dos[0].ordre);
        EXPECT_FALSE(t.actif(Commande::annuler));

        piocher();
        EXPECT_EQ(t.choisie, tournee);
        piocher(16 - tours, bouton_gauche);
        EXPECT_FALSE(t.dos[0].visible);
        vider_colonnes();
        EXPECT_EQ(t.scores_tournoi[1], 52);
        ASSERT_EQ(plateforme.messages.size(), 1u);
        EXPECT_EQ(plateforme.messages[0].libelles, labels(8, {"Bravo! Réussite Golf Réussie."}));
    }
}

TEST_F(Golf, LeConseil)
{
    struct Cas {
        const char* nom;
        std::vector<std::pair<int, int>> places;
        int montree;   // -1: nothing shown
    };
    const Cas cas[] = {
        {"le plus petit code jouable",
         {{35, trefle + cinq}, {28, pique + six}, {29, trefle + as}, {30, carreau + quatre}, {31, trefle + six}},
         trefle + six},
        {"un roi sur la pile", {{35, trefle + roi}, {28, carreau + dame}}, -1},
        {"aucune carte jouable",
         {{35, trefle + cinq}, {28, pique + cinq}, {29, trefle + as}, {30, carreau + sept}, {31, coeur + roi},
          {32, pique + dame}, {33, trefle + dame}, {34, coeur + dame}},
         -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        donner(jeu_par_positions(c.places));
        const Photo avant = photo();
        executer(t, Commande::conseil);
        attendre_pareil(avant, photo());
        EXPECT_TRUE(t.inverses.empty());
        EXPECT_EQ(plateforme.bips, 0);
        EXPECT_TRUE(plateforme.messages.empty());
        if (c.montree < 0) {
            EXPECT_TRUE(plateforme.pauses.empty());
            continue;
        }
        ASSERT_EQ(plateforme.pauses.size(), 1u);
        const Image& m = t.carte[c.montree];
        ASSERT_EQ(plateforme.pauses[0].inverses.size(), 1u);
        EXPECT_TRUE(plateforme.pauses[0].inverses[0] == (DessinInverse{c.montree, m.left, m.top, W, H}));
    }
}

TEST_F(Golf, PasDeConseilSansCarteLibre)
{
    donner(jeu_gagnant(false));
    vider_colonnes();
    executer(t, Commande::conseil);
    EXPECT_TRUE(plateforme.pauses.empty());
    EXPECT_EQ(conseil_golf(t, 1), 0);
}

// Every way to the hint, and only to the hint.
TEST_F(Golf, LesCheminsDuConseil)
{
    donner(jeu_par_positions({{35, trefle + cinq}, {28, carreau + six}}));
    const Photo avant = photo();
    cliquer(t.jeu[0], bouton_droit);
    cliquer(carreau + six, bouton_milieu);
    piocher(bouton_droit);
    appuyer(t, t.largeur_tapis - 2, t.hauteur_tapis / 2, bouton_droit);   // the bare table
    appuyer(t, t.cadre_points.left + 2, t.cadre_points.top + 2, bouton_droit);
    appuyer_sur(t, {Genre::label1, 0}, bouton_droit);
    appuyer_sur(t, {Genre::val_points, 0}, bouton_droit);
    executer(t, Commande::conseil);
    attendre_pareil(avant, photo());
    ASSERT_EQ(plateforme.pauses.size(), 8u);
    for (const auto& p : plateforme.pauses) {
        ASSERT_EQ(p.inverses.size(), 1u);
        EXPECT_EQ(p.inverses[0].code, carreau + six);
    }
    EXPECT_FALSE(t.actif(Commande::annuler));
}

TEST_F(Golf, GaucheSurLaTableNueOuLeCadre)
{
    donner(jeu_par_positions({{35, trefle + cinq}, {28, carreau + six}}));
    cliquer(carreau + six);
    const Photo avant = photo();
    // On the table beside the columns, on the place a played card left in column 0, on the frame.
    appuyer(t, t.largeur_tapis - 2, t.hauteur_tapis / 2, bouton_gauche);
    appuyer(t, t.libre[0].left + W / 2, t.libre[0].top + 4 * H / 2 + 3 * H / 4, bouton_gauche);
    appuyer(t, t.cadre_points.left + 2, t.cadre_points.top + 2, bouton_gauche);
    attendre_pareil(avant, photo());
    EXPECT_EQ(plateforme.bips, 0);
    EXPECT_TRUE(plateforme.messages.empty());
    EXPECT_TRUE(plateforme.pauses.empty());
    EXPECT_TRUE(t.actif(Commande::annuler));
}

TEST_F(Golf, UneRepeinteNAnnuleRien)
{
    donner(jeu_par_positions({{35, trefle + cinq}, {28, carreau + six}, {21, carreau + cinq}}));
    const bool inactive = t.fenetre_inactive;
    t.repeinte_exterieure();
    EXPECT_EQ(t.choisie, t.jeu[35]);
    cliquer(carreau + six);
    t.repeinte_exterieure();
    EXPECT_EQ(t.choisie, carreau + six);
    EXPECT_EQ(t.fenetre_inactive, inactive);   // left alone by the clicks
    cliquer(t.jeu[21]);                          // a card that can now be played: nothing was lost
    EXPECT_EQ(t.cadre_points.val_points, "3/52");
}

}  // namespace
