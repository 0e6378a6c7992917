// SPDX-License-Identifier: GPL-3.0-or-later
// The score sheet and the best scores: the lines the dialog "Feuille de points" shows, the two
// menu commands, and a finished tournament's total entering the ten best scores and the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fake_plateforme.h"
#include "tournament/tournoi.h"

namespace {

using Lignes = std::vector<std::string>;

std::vector<std::uint8_t> octets_fichier(const Table& t)
{
    std::ifstream f(t.fichier_reglages->chemin(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::string nom_dans(const std::vector<std::uint8_t>& o, int i)
{
    return std::string(o.begin() + 26 + 15 * i, o.begin() + 26 + 15 * (i + 1));
}

int score_dans(const std::vector<std::uint8_t>& o, int i)
{
    return static_cast<std::int16_t>(o[176 + 2 * i] | (o[177 + 2 * i] << 8));
}

}  // namespace

TEST(Feuille, MeilleursScoresParDefaut)
{
    TableDeTest d;
    const Lignes attendu = {
        "", "", "",
        " MEILLEURS SCORES",
        " ----------------",
        "",
        "   Nom             | Scores",
        "   Zorla the best  |  320 ",
        "   SANS_NOM        |  0 ",
        "   SANS_NOM        |  0 ",
        "   SANS_NOM        |  0 ",
        "   SANS_NOM        |  0 ",
        "   SANS_NOM        |  0 ",
        "   SANS_NOM        |  0 ",
        "   SANS_NOM        |  0 ",
        "   SANS_NOM        |  0 ",
        "   SANS_NOM        |  0 ",
    };
    EXPECT_EQ(texte_feuille(lignes_feuille(d.table)), attendu);
    // The pieces themselves: the name as stored, 15 characters, and the number printed with the
    // place of its sign before it and a blank after it.
    const auto l = lignes_feuille(d.table);
    ASSERT_EQ(l[7].size(), 2u);
    EXPECT_EQ(l[7][0].colonne, 4);
    EXPECT_EQ(l[7][0].texte, "Zorla the best ");
    EXPECT_EQ(l[7][1].colonne, 20);
    EXPECT_EQ(l[7][1].texte, "|  320 ");
    // A negative score read from a file keeps its sign in that place.
    d.table.reglages.meilleurs_scores[9] = -5;
    EXPECT_EQ(lignes_feuille(d.table)[16][1].texte, "| -5 ");
}

TEST(Feuille, LignesDuTournoiEtPointsDeLaPartieEnCours)
{
    TableDeTest d;
    Table& t = d.table;
    t.tournoi_actif = true;
    t.scores_tournoi = {10, 20, 0, 0, 0, 0, 0, 0};
    t.score_tournoi = 30;

    // Game 3 under way with 7 points, not entered yet: its line and the total count them.
    t.jeu_en_cours = 3;
    t.compte_points = 7;
    EXPECT_EQ(texte_feuille(lignes_feuille(t)),
              (Lignes{"", "", "", "   Pyramide:       10", "   Golf:           20", "   Solitaire:      7",
                      "   " + std::string(45, '-'), "   Total:          37/156"}));

    // Entered (the game's end): the line shows the entered points, the total is not counted twice.
    t.scores_tournoi[2] = 7;
    t.score_tournoi = 37;
    EXPECT_EQ(texte_feuille(lignes_feuille(t))[5], "   Solitaire:      7");
    EXPECT_EQ(texte_feuille(lignes_feuille(t))[7], "   Total:          37/156");

    // The start of game 4: four lines, the last 0, out of 208.
    t.jeu_en_cours = 4;
    t.compte_points = 0;
    const Lignes l = texte_feuille(lignes_feuille(t));
    ASSERT_EQ(l.size(), 9u);
    EXPECT_EQ(l[6], "   Champ:          0");
    EXPECT_EQ(l[8], "   Total:          37/208");

    // Every label, and the maximum of the last game.
    t.jeu_en_cours = 8;
    const Lignes h = texte_feuille(lignes_feuille(t));
    const char* libelles[8] = {"Pyramide:", "Golf:", "Solitaire:", "Champ:",
                               "Quatre coins:", "Calcul:", "Trois tirages:", "Impossible:"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(h[3 + i].substr(3, std::string(libelles[i]).size()), libelles[i]);
    EXPECT_EQ(h.back(), "   Total:          37/416");
}

TEST(Feuille, MenusPointsEtMeilleursScoresGardentLaCarteChoisie)
{
    TableDeTest d;
    Table& t = d.table;
    FakePlateforme& p = d.plateforme;
    EXPECT_FALSE(t.actif(Commande::points));
    executer(t, Commande::points);   // greyed outside a tournament
    EXPECT_TRUE(p.feuilles.empty());

    t.tournoi_actif = true;
    t.activer(Commande::points, true);
    t.jeu_en_cours = 3;
    t.scores_tournoi = {10, 20, 0, 0, 0, 0, 0, 0};
    t.score_tournoi = 30;
    t.compte_points = 7;
    t.carte[5].deplacer(100, 50);
    t.carte[5].montrer();
    t.choisir(5);

    executer(t, Commande::points);
    ASSERT_EQ(p.feuilles.size(), 1u);
    EXPECT_EQ(texte_ligne(p.feuilles[0].back()), "   Total:          37/156");
    ASSERT_EQ(t.inverses.size(), 1u);   // drawn inverted again after the dialog
    EXPECT_EQ(t.choisie, 5);

    executer(t, Commande::meilleurs);
    ASSERT_EQ(p.feuilles.size(), 2u);
    EXPECT_EQ(texte_ligne(p.feuilles[1][3]), " MEILLEURS SCORES");
    EXPECT_EQ(t.jeu_en_cours, 3);
    EXPECT_EQ(t.choisie, 5);
    ASSERT_EQ(t.inverses.size(), 1u);
    EXPECT_EQ(t.inverses[0].code, 5);
    EXPECT_EQ(t.score_tournoi, 30);   // nothing entered by looking
}

// Where a total enters the default table (320 first, nine zeros), and what the file holds then.
TEST(MeilleursScores, PlaceDUnTotal)
{
    struct Cas {
        int total;
        int place;   // -1: enters nowhere
    };
    for (const Cas c : {Cas{1, 1}, Cas{320, 1}, Cas{321, 0}, Cas{0, -1}, Cas{416, 0}}) {
        SCOPED_TRACE(c.total);
        TableDeTest d;
        Table& t = d.table;
        const auto avant = octets_fichier(t);
        t.reglages.joueur = champ_enregistrable("Anne");
        t.score_tournoi = c.total;
        t.jeu_en_cours = 0;
        inscrire_meilleur_score(t);
        const auto apres = octets_fichier(t);
        if (c.place < 0) {
            EXPECT_EQ(apres, avant);
            EXPECT_TRUE(d.plateforme.feuilles.empty());
            continue;
        }
        ASSERT_EQ(apres.size(), 196u);
        // Above the place, unchanged; at it, the player; below it, the old entries moved down and
        // the last "SANS_NOM" gone.
        std::vector<std::pair<std::string, int>> attendu;
        attendu.push_back({"Zorla the best ", 320});
        for (int i = 1; i < 10; ++i) attendu.push_back({"SANS_NOM       ", 0});
        attendu.insert(attendu.begin() + c.place, {"Anne           ", c.total});
        attendu.pop_back();
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(nom_dans(apres, i), attendu[i].first) << i;
            EXPECT_EQ(score_dans(apres, i), attendu[i].second) << i;
            EXPECT_EQ(t.reglages.noms_scores[i], attendu[i].first) << i;
            EXPECT_EQ(t.reglages.meilleurs_scores[i], attendu[i].second) << i;
        }
        // Only the best scores changed in the file.
        EXPECT_TRUE(std::equal(avant.begin(), avant.begin() + 26, apres.begin()));
        // The table is shown, with the new entry.
        ASSERT_EQ(d.plateforme.feuilles.size(), 1u);
        EXPECT_EQ(texte_ligne(d.plateforme.feuilles[0][7 + c.place]),
                  "   Anne            |  " + std::to_string(c.total) + " ");
    }
}

TEST(MeilleursScores, EgaliteSousLesAnciens)
{
    TableDeTest d;
    Table& t = d.table;
    t.reglages.meilleurs_scores = {300, 250, 250, 250, 100, 90, 80, 70, 60, 50};
    for (int i = 0; i < 10; ++i) t.reglages.noms_scores[i] = champ_fixe("N" + std::to_string(i));
    t.reglages.joueur = champ_fixe("Anne");
    t.score_tournoi = 250;
    inscrire_meilleur_score(t);
    EXPECT_EQ(t.reglages.noms_scores[4], champ_fixe("Anne"));
    EXPECT_EQ(t.reglages.meilleurs_scores[4], 250);
    EXPECT_EQ(t.reglages.noms_scores[5], champ_fixe("N4"));
    EXPECT_EQ(t.reglages.noms_scores[9], champ_fixe("N8"));   // N9 with 50 drops out

    // Lower than all ten: nothing.
    t.score_tournoi = 40;
    d.plateforme.feuilles.clear();
    inscrire_meilleur_score(t);
    EXPECT_TRUE(d.plateforme.feuilles.empty());
    EXPECT_EQ(t.reglages.meilleurs_scores[9], 60);
}
