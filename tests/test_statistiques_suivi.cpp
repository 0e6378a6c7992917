// SPDX-License-Identifier: GPL-3.0-or-later
// What the replay tool's scenarios cannot show of the counting: the program quitting with a game
// in play (the game counts, as abandoned there), the record as a new start finds it after a quit
// or a kill, and the deals dealt as winnable ones counted apart.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

#include "ajouts/ajouts.h"
#include "ajouts/plateforme_observee.h"
#include "fake_plateforme.h"

namespace {

class SansDialogue : public PlateformeAjouts {
public:
    void statistiques(SuiviStatistiques&) override {}
};

// A Golf deal in which nothing can ever go onto the pile: one turn of the stock makes 2 points.
const std::array<int, 52> golf_bloque = {1,  14, 27, 40, 3,  16, 29, 42, 41, 4,  5,  6,  7,  8,  9,  10, 11, 12,
                                         17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 0,  13, 26, 39, 2,  15, 28, 31,
                                         32, 33, 34, 35, 36, 37, 38, 43, 44, 45, 46, 47, 48, 49, 50, 51};
// Pyramide: the king of clubs (12) stands free in the bottom row, 1 point alone.
const std::array<int, 52> pyramide_roi = {1,  2,  4,  5,  6,  7,  9,  10, 13, 16, 19, 20, 21, 22, 23, 18, 3, 24,
                                          25, 26, 27, 0,  12, 8,  14, 15, 17, 11, 28, 29, 30, 31, 32, 33, 34, 35,
                                          36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51};

// The window's table and its additions, the statistics kept in `donnees`.
struct Programme {
    FakePlateforme plateforme;
    PlateformeObservee observee{plateforme};
    Table table{observee};
    SansDialogue dialogues;
    Ajouts ajouts{table, dialogues};

    explicit Programme(const std::string& repertoire)
    {
        preparer_table(plateforme, table, repertoire, true);
        creer_ajouts(ajouts, "", repertoire + "/donnees");
    }
    // An event, and the additions brought in line after it, as the window does.
    void evenement(const std::function<void()>& e)
    {
        e();
        synchroniser_ajouts(ajouts);
    }
    void donner(int jeu, const std::array<int, 52>& deck)
    {
        evenement([&] { jouer_jeu(plateforme, table, jeu, deck); });
    }
    void appuyer(Genre g, int index)
    {
        const Image& im = g == Genre::carte ? table.carte[index] : table.dos[index];
        evenement([&] { appuyer_sur(table, {g, index}, bouton_gauche, im.left + 1, im.top + 1); });
    }
};

Statistiques relues(const std::string& repertoire)
{
    Statistiques s;
    EXPECT_EQ(FichierStatistiques(repertoire + "/donnees").lire(s), "");
    return s;
}

TEST(SuiviStatistiques, QuitterCompteLaPartieEnCoursEtUnNouveauDepartLaRetrouve)
{
    const struct {
        const char* cas;
        std::function<void(Programme&)> jouer;
        int golf, gagnables_golf, pyramide, tournois, points;   // games counted, and the points of the counted one
    } cas[] = {
        {"a deal untouched", [](Programme& p) { p.donner(2, golf_bloque); }, 0, 0, 0, 0, 0},
        {"a card moved",
         [](Programme& p) {
             p.donner(2, golf_bloque);
             p.appuyer(Genre::dos, 0);
         },
         1, 0, 0, 0, 2},
        {"a winnable deal",
         [](Programme& p) {
             p.ajouts.donne_gagnable = true;   // as the deal of "&Donnes gagnables seulement" sets it
             p.donner(2, golf_bloque);
             p.appuyer(Genre::dos, 0);
         },
         0, 1, 0, 0, 2},
        {"in a tournament",
         [](Programme& p) {
             p.plateforme.donner_jeu(pyramide_roi);
             p.evenement([&] { executer(p.table, Commande::commencer); });
             p.appuyer(Genre::carte, 12);
         },
         0, 0, 1, 1, 1},
    };
    for (const auto& c : cas) {
        RepertoireTemporaire rep;
        {
            Programme p(rep.chemin);
            c.jouer(p);
            quitter_ajouts(p.ajouts);
        }
        const Statistiques s = relues(rep.chemin);
        EXPECT_EQ(s.bilans[1].jouees, c.golf) << c.cas;
        EXPECT_EQ(s.gagnables[1].jouees, c.gagnables_golf) << c.cas;
        EXPECT_EQ(s.bilans[0].jouees, c.pyramide) << c.cas;
        EXPECT_EQ(s.bilans[rang_tournois].jouees, c.tournois) << c.cas;
        for (const BilanRang* b : {&s.bilans[0], &s.bilans[1], &s.gagnables[1], &s.bilans[rang_tournois]}) {
            if (b->jouees) {
                EXPECT_EQ(b->derniers, std::vector<int>{c.points}) << c.cas;
            }
        }
    }
}

// Each game is on disk once it ends: a program killed in the next game loses that one alone.
TEST(SuiviStatistiques, TueEnCoursDePartieSeuleLaPartieEnCoursEstPerdue)
{
    RepertoireTemporaire rep;
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        Programme p(rep.chemin);
        p.donner(2, golf_bloque);
        p.appuyer(Genre::dos, 0);
        p.plateforme.reponses.push_back(true);
        p.donner(2, golf_bloque);   // the first abandoned: counted
        p.appuyer(Genre::dos, 0);
        p.appuyer(Genre::dos, 0);
        ::raise(SIGKILL);
    }
    int etat = 0;
    ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
    ASSERT_TRUE(WIFSIGNALED(etat));
    const Statistiques s = relues(rep.chemin);
    EXPECT_EQ(s.bilans[1].jouees, 1);
    EXPECT_EQ(s.bilans[1].derniers, std::vector<int>{2});
}

}  // namespace
