// SPDX-License-Identifier: GPL-3.0-or-later
// The tournament: its three commands and menu states, the hand-over from game to game, the
// points entered once, the sheet at each step, and the end that may enter the best scores.
// The games are stand-ins that only deal their status-bar line; Golf is played for real at the end.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fake_plateforme.h"
#include "games/golf/golf.h"
#include "games/jeux.h"
#include "tournament/tournoi.h"

namespace {

std::vector<int> donnes;   // the games dealt, in order

const char* const noms_jeux[8] = {"Pyramide", "Golf", "Solitaire", "Champ",
                                  "Quatre coins", "Calcul", "Trois tirages", "Impossible"};

template <int K>
void distribuer_factice(Table& t)
{
    donnes.push_back(K);
    t.etat = std::string("Réussite ") + noms_jeux[K - 1] + ", pour: " + t.nom_joueur() + marque_tournoi(t, K);
}
void rien_clic(Table&, int, int, int) {}
void rien(Table&) {}

// The real rows, each game dealing nothing but its status-bar line.
const RoutinesJeu& routines_factices(int k)
{
    static const std::array<RoutinesJeu, 8> r = [] {
        const std::array<void (*)(Table&), 8> donnes = {distribuer_factice<1>, distribuer_factice<2>,
                                                       distribuer_factice<3>, distribuer_factice<4>,
                                                       distribuer_factice<5>, distribuer_factice<6>,
                                                       distribuer_factice<7>, distribuer_factice<8>};
        std::array<RoutinesJeu, 8> l{};
        for (int j = 0; j < 8; ++j) {
            l[j] = routines_jeu(j + 1);
            l[j].distribuer = donnes[j];
            l[j].clic = rien_clic;
            l[j].double_clic = nullptr;
            l[j].conseil = rien;
            l[j].annuler = rien;
            l[j].bouton = nullptr;
        }
        return l;
    }();
    return r[k - 1];
}

class Tournoi : public ::testing::Test {
protected:
    TableDeTest d;
    Table& t = d.table;
    FakePlateforme& p = d.plateforme;
    void SetUp() override
    {
        t.routines = routines_factices;
        donnes.clear();
        p.exiger_reponses = true;
    }
    void oui() { p.reponses.push_back(true); }
    void non() { p.reponses.push_back(false); }
    // The menu states: game items and "&Commencer", "&Réussite suivante", "&Terminer", "&Points...".
    void verifier_menus(bool jeux, bool suivante, bool terminer, bool points)
    {
        for (int c = 0; c <= static_cast<int>(Commande::commencer); ++c)
            EXPECT_EQ(t.actif(static_cast<Commande>(c)), jeux) << description(static_cast<Commande>(c)).libelle;
        EXPECT_EQ(t.actif(Commande::suivante), suivante);
        EXPECT_EQ(t.actif(Commande::terminer), terminer);
        EXPECT_EQ(t.actif(Commande::points), points);
    }
    std::string derniere_ligne_feuille() const { return texte_ligne(p.feuilles.back().back()); }
    std::vector<std::uint8_t> fichier() const
    {
        std::ifstream f(t.fichier_reglages->chemin(), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
};

}  // namespace

TEST_F(Tournoi, MarquesDeLaBarreDEtat)
{
    EXPECT_EQ(marque_tournoi(t, 3), "");   // no tournament: nothing added
    t.tournoi_actif = true;
    t.score_tournoi = 35;
    EXPECT_EQ(marque_tournoi(t, 1), " Option tournoi, score: 0/52");
    EXPECT_EQ(marque_tournoi(t, 2), " Option tournoi, score: 35/104");
    EXPECT_EQ(marque_tournoi(t, 6), " Option tournoi, score: 35/312");
    EXPECT_EQ(marque_tournoi(t, 7), " Option tournoi: 35/364");
    EXPECT_EQ(marque_tournoi(t, 8), " Option tournoi, score: 35/416");
    EXPECT_EQ(ligne_fin_tournoi(52, 2), "Option tournoi en cours, score: 52/104.");
    EXPECT_EQ(ligne_fin_tournoi(300, 8), "Option tournoi en cours, score final: 300/416.");
}

TEST_F(Tournoi, CommencerPendantUnePartieDemandeDAbandonner)
{
    executer(t, Commande::golf);
    ASSERT_EQ(t.jeu_en_cours, 2);
    non();
    executer(t, Commande::commencer);
    EXPECT_FALSE(t.tournoi_actif);
    EXPECT_EQ(t.jeu_en_cours, 2);
    verifier_menus(true, false, false, false);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles[1], "      Réussite Golf en cours, voulez-vous");

    oui();
    t.score_tournoi = 99;   // left from games played outside a tournament
    t.scores_tournoi[1] = 40;
    executer(t, Commande::commencer);
    EXPECT_TRUE(t.tournoi_actif);
    EXPECT_EQ(t.jeu_en_cours, 1);
    EXPECT_EQ(t.score_tournoi, 0);
    EXPECT_EQ(t.scores_tournoi, (std::array<int, 8>{}));
    verifier_menus(false, true, true, true);
    EXPECT_EQ(donnes, (std::vector<int>{2, 1}));
    EXPECT_EQ(p.messages.size(), 2u);   // only the abandon questions
    EXPECT_EQ(t.etat, "Réussite Pyramide, pour: Anne Option tournoi, score: 0/52");
    // The game items are greyed: a game cannot be chosen in the middle of a tournament.
    executer(t, Commande::calcul);
    EXPECT_EQ(t.jeu_en_cours, 1);
}

// The eight games given up one after another with "&Réussite suivante", then "&Terminer" during
// Impossible: each game's points entered once, the sheet after each, the marks of each deal.
TEST_F(Tournoi, HuitPartiesParReussiteSuivantePuisTerminer)
{
    executer(t, Commande::commencer);
    const int points[8] = {10, 20, 17, 0, 5, 52, 3, 8};
    int total = 0;
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(t.jeu_en_cours, k);
        t.compte_points = points[k - 1];
        const std::size_t feuilles = p.feuilles.size();
        oui();
        executer(t, Commande::suivante);
        total += points[k - 1];
        // The abandon question, then the sheet with this game's line entered.
        EXPECT_EQ(p.messages.back().libelles[1],
                  std::string("      Réussite ") + noms_jeux[k - 1] + " en cours, voulez-vous");
        ASSERT_EQ(p.feuilles.size(), feuilles + 1);
        const auto lignes = texte_feuille(p.feuilles.back());
        ASSERT_EQ(lignes.size(), static_cast<std::size_t>(3 + k + 2));
        EXPECT_EQ(lignes[3 + k - 1].substr(19), std::to_string(points[k - 1]));
        EXPECT_EQ(lignes.back(), "   Total:          " + std::to_string(total) + "/" + std::to_string(52 * k));
        EXPECT_EQ(t.score_tournoi, total);
        EXPECT_EQ(t.scores_tournoi[k - 1], points[k - 1]);
        // The next game, dealt on a cleared table, with its mark.
        EXPECT_EQ(t.jeu_en_cours, k + 1);
        EXPECT_EQ(donnes.back(), k + 1);
        EXPECT_EQ(t.compte_points, 0);
        EXPECT_EQ(t.cadre_points.val_points, "0/52");
        EXPECT_EQ(t.etat, std::string("Réussite ") + noms_jeux[k] + ", pour: Anne" + marque_tournoi(t, k + 1));
        verifier_menus(false, k + 1 < 8, true, true);
    }
    EXPECT_EQ(t.etat, "Réussite Impossible, pour: Anne Option tournoi, score: 107/416");
    // "&Réussite suivante" is greyed during Impossible.
    const std::size_t messages = p.messages.size();
    executer(t, Commande::suivante);
    EXPECT_EQ(t.jeu_en_cours, 8);

    // "&Terminer" during the last game asks nothing, enters the points, shows the sheet, then the
    // best scores where the total entered, and clears the table.
    t.compte_points = 8;
    t.carte[3].montrer();
    executer(t, Commande::terminer);
    EXPECT_EQ(p.messages.size(), messages);
    EXPECT_EQ(t.score_tournoi, 115);
    EXPECT_EQ(t.scores_tournoi[7], 8);
    ASSERT_GE(p.feuilles.size(), 2u);
    const auto feuille = texte_feuille(p.feuilles[p.feuilles.size() - 2]);
    EXPECT_EQ(feuille[10], "   Impossible:     8");
    EXPECT_EQ(feuille.back(), "   Total:          115/416");
    EXPECT_EQ(texte_ligne(p.feuilles.back()[8]), "   Anne            |  115 ");
    EXPECT_EQ(t.reglages.meilleurs_scores[1], 115);
    EXPECT_FALSE(t.tournoi_actif);
    EXPECT_EQ(t.jeu_en_cours, 0);
    EXPECT_FALSE(t.carte[3].visible);
    EXPECT_EQ(t.etat, "Bienvenue Anne à Solvane pour Windows.");
    verifier_menus(true, false, false, false);
    EXPECT_EQ(donnes.size(), 8u);
}

TEST_F(Tournoi, ReussiteSuivanteRefuseeLaissePartieEtCarteChoisie)
{
    executer(t, Commande::commencer);
    t.compte_points = 4;
    t.carte[9].montrer();
    t.choisir(9);
    non();
    executer(t, Commande::suivante);
    EXPECT_EQ(t.jeu_en_cours, 1);
    EXPECT_EQ(t.score_tournoi, 0);
    EXPECT_EQ(t.scores_tournoi[0], 0);
    EXPECT_TRUE(p.feuilles.empty());
    EXPECT_EQ(t.choisie, 9);
    EXPECT_EQ(t.inverses.size(), 1u);
}

TEST_F(Tournoi, TerminerAvantLaDerniere)
{
    const auto avant = fichier();
    executer(t, Commande::commencer);
    for (int k = 1; k <= 4; ++k) {
        t.compte_points = 30;
        oui();
        executer(t, Commande::suivante);
    }
    ASSERT_EQ(t.jeu_en_cours, 5);
    t.carte[9].montrer();
    t.choisir(9);
    t.compte_points = 12;

    // "&Non": the tournament goes on, the selected card drawn again.
    non();
    executer(t, Commande::terminer);
    const MessageVu& q = p.messages.back();
    EXPECT_TRUE(q.question);
    EXPECT_EQ(q.libelles, (std::vector<std::string>{"    ", "    Voulez-vous abandonner le tournoi en cours?"}));
    EXPECT_TRUE(t.tournoi_actif);
    EXPECT_EQ(t.jeu_en_cours, 5);
    EXPECT_EQ(t.compte_points, 12);
    EXPECT_EQ(t.choisie, 9);
    EXPECT_EQ(t.inverses.size(), 1u);

    // "&Oui": dropped; table cleared, greeting, best scores untouched (120 would have entered).
    const std::size_t feuilles = p.feuilles.size();
    oui();
    executer(t, Commande::terminer);
    EXPECT_FALSE(t.tournoi_actif);
    EXPECT_EQ(t.jeu_en_cours, 0);
    EXPECT_EQ(p.feuilles.size(), feuilles);
    EXPECT_FALSE(t.carte[9].visible);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_EQ(t.etat, "Bienvenue Anne à Solvane pour Windows.");
    verifier_menus(true, false, false, false);
    EXPECT_EQ(t.reglages.meilleurs_scores[1], 0);
    EXPECT_EQ(fichier(), avant);
    // A new tournament starts from nothing.
    executer(t, Commande::commencer);
    EXPECT_EQ(t.score_tournoi, 0);
    EXPECT_EQ(t.jeu_en_cours, 1);
}

// The end of a game in a tournament, as every game ends: points entered, message, then
// partie_suivante through finir_partie. Game 8's end closes the tournament and leaves the table.
TEST_F(Tournoi, FinDesPartiesParElles)
{
    executer(t, Commande::commencer);
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(t.jeu_en_cours, k);
        // The sheet counts the running game's points in its line before they are entered...
        t.compte_points = 6;
        executer(t, Commande::points);
        EXPECT_EQ(texte_ligne(p.feuilles.back()[3 + k - 1]).substr(19), "6");
        // ... and once entered, by the game's end, not twice.
        inscrire_partie(t);
        t.carte[k].montrer();
        finir_partie(t);
        // After game 8 the best scores follow the sheet.
        const auto feuille = texte_feuille(p.feuilles[p.feuilles.size() - (k == 8 ? 2 : 1)]);
        EXPECT_EQ(feuille[3 + k - 1].substr(19), "6");
        EXPECT_EQ(feuille.back(), "   Total:          " + std::to_string(6 * k) + "/" + std::to_string(52 * k));
    }
    EXPECT_EQ(donnes, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(t.tournoi_actif);
    EXPECT_EQ(t.jeu_en_cours, 0);
    EXPECT_EQ(t.score_tournoi, 48);
    EXPECT_TRUE(t.carte[8].visible);   // the table is left as the game ended
    EXPECT_EQ(t.etat, "Bienvenue Anne à Solvane pour Windows.");
    verifier_menus(true, false, false, false);
    // 48 entered the best scores, below the 320; the table was shown after the sheet.
    EXPECT_EQ(t.reglages.meilleurs_scores[1], 48);
    EXPECT_EQ(texte_ligne(p.feuilles.back()[3]), " MEILLEURS SCORES");
    EXPECT_TRUE(p.messages.empty());
    EXPECT_FALSE(p.question_sans_reponse);
}

TEST_F(Tournoi, HuitPartiesANullNEntrentPasDansLesMeilleurs)
{
    const auto avant = fichier();
    executer(t, Commande::commencer);
    for (int k = 1; k <= 7; ++k) {
        oui();
        executer(t, Commande::suivante);
    }
    executer(t, Commande::terminer);
    EXPECT_EQ(t.score_tournoi, 0);
    EXPECT_EQ(texte_ligne(p.feuilles.back().back()), "   Total:          0/416");   // the sheet, last
    EXPECT_EQ(fichier(), avant);
    EXPECT_FALSE(t.tournoi_actif);
}

TEST_F(Tournoi, SansPartieLesCommandesSontGrisees)
{
    verifier_menus(true, false, false, false);
    executer(t, Commande::suivante);
    executer(t, Commande::terminer);
    EXPECT_TRUE(p.messages.empty());
    EXPECT_TRUE(p.feuilles.empty());
    // Called directly, they do nothing harmful either.
    suivante_tournoi(t);
    terminer_tournoi(t);
    finir_partie(t);
    EXPECT_EQ(t.jeu_en_cours, 0);
    EXPECT_EQ(t.score_tournoi, 0);
}

// ---------------------------------------------------------------- with Golf played for real

namespace {

// A Golf deck that blocks: the seven uncovered cards are sevens and eights, and no pile or stock
// card is a six, seven, eight or nine.
std::array<int, 52> golf_bloque()
{
    const std::vector<int> hauts = {6, 19, 32, 45, 7, 20, 33};
    const std::vector<int> pile = {0, 1, 2, 3, 4, 9, 10, 11, 13, 14, 15, 16, 17, 22, 23, 24, 26};
    std::array<int, 52> j{};
    std::array<bool, 52> pris{};
    for (int i = 0; i < 7; ++i) {
        j[28 + i] = hauts[i];
        pris[hauts[i]] = true;
    }
    for (int i = 0; i < 17; ++i) {
        j[35 + i] = pile[i];
        pris[pile[i]] = true;
    }
    int n = 0;
    for (int c = 0; c < 52; ++c)
        if (!pris[c]) j[n++] = c;
    return j;
}

}  // namespace

class TournoiGolf : public Tournoi {
protected:
    void SetUp() override
    {
        Tournoi::SetUp();
        t.routines = [](int k) -> const RoutinesJeu& { return k == 2 ? routines_jeu(2) : routines_factices(k); };
    }
    // The tournament at game 2 with `avant` points from game 1.
    void jusqu_au_golf(int avant)
    {
        executer(t, Commande::commencer);
        t.compte_points = avant;
        oui();
        p.donner_jeu(golf_bloque());
        executer(t, Commande::suivante);
        ASSERT_EQ(t.jeu_en_cours, 2);
    }
    void retourner_pioche(int n)
    {
        for (int i = 0; i < n; ++i) appuyer_sur(t, {Genre::dos, 0}, bouton_gauche);
    }
};

TEST_F(TournoiGolf, BloqueAvecDetection)
{
    jusqu_au_golf(14);
    EXPECT_EQ(t.etat, "Réussite Golf, pour: Anne Option tournoi, score: 14/104");
    retourner_pioche(16);   // every stock card turned, none playable: 17 points, blocked
    // The end message carries the tournament line, the points entered once, then the sheet and
    // Solitaire dealt.
    ASSERT_FALSE(p.messages.empty());
    const auto& fin = p.messages.back().libelles;
    EXPECT_EQ(fin.back(), "        Option tournoi en cours, score: 31/104.");
    EXPECT_EQ(t.scores_tournoi[1], 17);
    EXPECT_EQ(t.score_tournoi, 31);
    EXPECT_EQ(t.jeu_en_cours, 3);
    EXPECT_EQ(donnes.back(), 3);
    const auto feuille = texte_feuille(p.feuilles.back());
    EXPECT_EQ(feuille[4], "   Golf:           17");
    EXPECT_EQ(feuille.back(), "   Total:          31/104");
    EXPECT_EQ(t.etat, "Réussite Solitaire, pour: Anne Option tournoi, score: 31/156");
    // Given up at once, Solitaire adds nothing: the total stays.
    oui();
    executer(t, Commande::suivante);
    EXPECT_EQ(t.score_tournoi, 31);
    EXPECT_EQ(texte_ligne(p.feuilles.back().back()), "   Total:          31/156");
}

TEST_F(TournoiGolf, BloqueSansDetectionPuisReussiteSuivante)
{
    executer(t, Commande::detection);   // off
    ASSERT_FALSE(t.detection());
    jusqu_au_golf(0);
    retourner_pioche(16);
    EXPECT_EQ(t.jeu_en_cours, 2);   // blocked, but nothing said: the game stays
    EXPECT_EQ(t.compte_points, 17);
    EXPECT_EQ(t.score_tournoi, 0);
    // The sheet shows the running game's points before they are entered.
    executer(t, Commande::points);
    EXPECT_EQ(texte_ligne(p.feuilles.back()[4]), "   Golf:           17");
    EXPECT_EQ(derniere_ligne_feuille(), "   Total:          17/104");
    oui();
    executer(t, Commande::suivante);
    EXPECT_EQ(t.scores_tournoi[1], 17);
    EXPECT_EQ(t.score_tournoi, 17);
    EXPECT_EQ(derniere_ligne_feuille(), "   Total:          17/104");
    EXPECT_EQ(t.jeu_en_cours, 3);
    EXPECT_EQ(t.etat, "Réussite Solitaire, pour: Anne Option tournoi, score: 17/156");
}

// ---------------------------------------------------------------- the real games, end to end

namespace {

// A Pyramide that blocks once the stock is through: the bottom row and the last two stock cards
// are aces to sixes, so no two of the free cards make 13 and none is a king; the stock before them
// holds sevens to queens, none of which makes 13 with the card put on the waste before it.
std::array<int, 52> pyramide_bloquee()
{
    std::vector<int> pioche;
    for (int s = 0; s < 4; ++s)
        for (int r = 6; r <= 11; ++r) pioche.push_back(13 * s + r);
    pioche.resize(22);   // ends with the ten of spades
    pioche.push_back(14);
    pioche.push_back(15);
    const std::vector<int> bas = {0, 1, 2, 3, 4, 5, 13};
    std::array<int, 52> j{};
    std::array<bool, 52> pris{};
    for (int i = 0; i < 7; ++i) j[21 + i] = bas[i];
    for (int i = 0; i < 24; ++i) j[28 + i] = pioche[i];
    for (int i = 21; i < 52; ++i) pris[j[i]] = true;
    int c = 0;
    for (int position = 0; position < 21; ++position) {
        while (pris[c]) ++c;
        j[position] = c;
        pris[c] = true;
    }
    return j;
}

}  // namespace

class TournoiReel : public Tournoi {
protected:
    void SetUp() override
    {
        Tournoi::SetUp();
        t.routines = routines_jeu;   // Pyramide and Golf, and the other games as they stand
    }
    // Every stock card turned and each but the last put on the waste: the first on the empty waste's
    // marker, the others by choosing the turned card and then the waste's top card.
    void passer_la_pioche_pyramide()
    {
        for (int i = 0; i < 24; ++i) {
            appuyer_sur(t, {Genre::dos, 0}, bouton_gauche);
            if (i == 0)
                routines_jeu(1).clic(t, 1, bouton_gauche, 1);
            else if (i < 23) {
                appuyer_sur(t, {Genre::carte, t.jeu[28 + i]}, bouton_gauche);
                appuyer_sur(t, {Genre::carte, t.jeu[28 + i - 1]}, bouton_gauche);
            }
        }
    }
};

TEST_F(TournoiReel, TournoiCompletJusquAuxMeilleursScores)
{
    p.donner_jeu(pyramide_bloquee());
    p.donner_jeu(golf_bloque());
    executer(t, Commande::commencer);
    ASSERT_EQ(t.jeu_en_cours, 1);
    EXPECT_EQ(t.etat, "Réussite Pyramide, pour: Anne Option tournoi, score: 0/52");

    // Pyramide blocked, detection on: its message with the tournament line, then the sheet and Golf.
    passer_la_pioche_pyramide();
    ASSERT_EQ(t.jeu_en_cours, 2);
    ASSERT_EQ(p.messages.size(), 1u);   // nothing refused on the way, only the end
    EXPECT_EQ(p.messages.back().libelles[1], "        Réussite Pyramide terminée!");
    EXPECT_EQ(p.messages.back().libelles.back(), "        Option tournoi en cours, score: 0/52.");
    ASSERT_EQ(p.feuilles.size(), 1u);
    EXPECT_EQ(texte_feuille(p.feuilles[0]),
              (std::vector<std::string>{"", "", "", "   Pyramide:       0", "   " + std::string(45, '-'),
                                        "   Total:          0/52"}));
    EXPECT_EQ(t.etat, "Réussite Golf, pour: Anne Option tournoi, score: 0/104");

    // Golf blocked: 17 points.
    for (int i = 0; i < 16; ++i) appuyer_sur(t, {Genre::dos, 0}, bouton_gauche);
    ASSERT_EQ(t.jeu_en_cours, 3);
    EXPECT_EQ(p.messages.back().libelles.back(), "        Option tournoi en cours, score: 17/104.");
    EXPECT_EQ(texte_ligne(p.feuilles.back().back()), "   Total:          17/104");

    // The next five given up with the points they had.
    for (int k = 3; k <= 7; ++k) {
        ASSERT_EQ(t.jeu_en_cours, k);
        t.compte_points = 40;
        oui();
        executer(t, Commande::suivante);
    }
    ASSERT_EQ(t.jeu_en_cours, 8);
    EXPECT_FALSE(t.actif(Commande::suivante));
    EXPECT_EQ(texte_ligne(p.feuilles.back().back()), "   Total:          217/364");

    // "&Terminer" during Impossible: 247 in all, second in the best scores, and in the file.
    t.compte_points = 30;
    executer(t, Commande::terminer);
    EXPECT_EQ(t.score_tournoi, 247);
    EXPECT_EQ(t.scores_tournoi, (std::array<int, 8>{0, 17, 40, 40, 40, 40, 40, 30}));
    const auto o = fichier();
    ASSERT_EQ(o.size(), 196u);
    EXPECT_EQ(std::string(o.begin() + 26 + 15, o.begin() + 26 + 30), "Anne           ");
    EXPECT_EQ(o[176 + 2], 247 & 0xff);
    EXPECT_EQ(o[177 + 2], 0);
    EXPECT_EQ(std::string(o.begin() + 26 + 135, o.begin() + 26 + 150), "SANS_NOM       ");   // the ninth zero
    EXPECT_EQ(texte_ligne(p.feuilles.back()[8]), "   Anne            |  247 ");
    EXPECT_FALSE(t.tournoi_actif);
    EXPECT_EQ(t.etat, "Bienvenue Anne à Solvane pour Windows.");
    verifier_menus(true, false, false, false);
    EXPECT_FALSE(p.question_sans_reponse);
}

TEST_F(TournoiReel, PyramideQuitteeParReussiteSuivante)
{
    // A king at the left of the bottom row: taken alone, one point.
    std::array<int, 52> jeu = jeu_commencant_par({});
    std::swap(jeu[21], jeu[12]);
    p.donner_jeu(jeu);
    executer(t, Commande::commencer);
    ASSERT_EQ(t.jeu_en_cours, 1);
    appuyer_sur(t, {Genre::carte, 12}, bouton_gauche);
    ASSERT_EQ(t.compte_points, 1);
    executer(t, Commande::points);
    EXPECT_EQ(texte_ligne(p.feuilles.back()[3]), "   Pyramide:       1");
    EXPECT_EQ(t.score_tournoi, 0);   // not entered by looking

    oui();
    p.donner_jeu(golf_bloque());
    executer(t, Commande::suivante);
    EXPECT_EQ(t.scores_tournoi[0], 1);
    EXPECT_EQ(t.score_tournoi, 1);
    EXPECT_EQ(texte_feuille(p.feuilles.back()).back(), "   Total:          1/52");
    ASSERT_EQ(t.jeu_en_cours, 2);
    EXPECT_EQ(t.etat, "Réussite Golf, pour: Anne Option tournoi, score: 1/104");

    // Golf blocked afterwards: its own 17 added once.
    for (int i = 0; i < 16; ++i) appuyer_sur(t, {Genre::dos, 0}, bouton_gauche);
    EXPECT_EQ(t.score_tournoi, 18);
    EXPECT_EQ(t.scores_tournoi[1], 17);
    EXPECT_EQ(t.jeu_en_cours, 3);
}
