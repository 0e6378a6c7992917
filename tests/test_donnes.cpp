// SPDX-License-Identifier: GPL-3.0-or-later
// Numbered deals: a deal number gives the deck the solver and the replay tool give for that seed,
// "Donnes gagnables seulement" deals only what the solver proves won, and the check mark and the
// last deal outlast the run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "ajouts/ajouts.h"
#include "core/table.h"
#include "donnes/donnes.h"
#include "fake_plateforme.h"
#include "rejeu.h"
#include "solveur/solveur.h"

namespace {

// The number of the deal in play, from the replay's last dump.
std::uint32_t donne_du_dump(const std::string& trace)
{
    const auto i = trace.rfind("\ndonne ");
    EXPECT_NE(i, std::string::npos) << trace;
    return i == std::string::npos ? 0 : static_cast<std::uint32_t>(std::stoul(trace.substr(i + 7)));
}

TEST(Donnes, LeNumeroDonneLeJeuDeSaGraine)
{
    for (const std::uint32_t n : {0u, 1u, 12u, 4294967295u}) {
        for (const char* jeu : {"golf", "trois_tirages"}) {
            std::ostringstream t1, t2;
            MoteurRejeu par_numero(t1), par_graine(t2);
            par_numero.jouer(std::string("menu ") + jeu);
            par_numero.jouer("answer oui");
            par_numero.jouer("numero " + std::to_string(n));
            par_numero.jouer("dump");
            par_graine.jouer("seed " + std::to_string(n));
            par_graine.jouer(std::string("menu ") + jeu);
            EXPECT_EQ(donne_du_dump(t1.str()), n);
            EXPECT_EQ(par_numero.table().jeu, par_graine.table().jeu) << jeu << " " << n;
            EXPECT_EQ(par_numero.table().jeu, jeu_du_numero(n)) << jeu << " " << n;
        }
    }
}

// Each game, 50 new games in a row with the check mark on: each deal is one of the proven numbers
// and the solver proves it won again, from its deck and the draws the game makes after it.
class Gagnables : public ::testing::TestWithParam<int> {};

TEST_P(Gagnables, CinquanteDonnesDeSuiteProuveesGagnees)
{
    const int k = GetParam();
    std::ostringstream trace;
    MoteurRejeu m(trace);
    m.jouer("menu gagnables");
    std::map<std::uint32_t, Issue> prouvees;
    for (int i = 0; i < 50; ++i) {
        if (m.table().jeu_en_cours) m.jouer("answer oui");
        m.jouer(std::string("menu ") + mot_du_jeu(k));
        m.jouer("dump");
        ASSERT_EQ(m.table().jeu_en_cours, k);
        const std::uint32_t n = donne_du_dump(trace.str());
        std::uint64_t suite = 0;
        ASSERT_EQ(m.table().jeu, jeu_du_numero(n, &suite)) << n;
        if (!prouvees.count(n)) {
            Budget budget;
            budget.secondes = 120;
            prouvees[n] = resoudre(k, m.table().jeu, budget, suite).issue;
        }
        EXPECT_EQ(prouvees[n], Issue::gagnee) << mot_du_jeu(k) << " " << n;
    }
    // The list is walked in turn: as many different deals as the list holds, up to 50.
    ListeGagnables liste;
    ASSERT_TRUE(liste.lire(SOLVANE_BIN_DIR "/gagnables.txt"));
    EXPECT_EQ(prouvees.size(), std::min<std::size_t>(50, liste.du_jeu(k).size()));
}

INSTANTIATE_TEST_SUITE_P(Jeux, Gagnables, ::testing::Range(1, 9),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(mot_du_jeu(i.param)); });

TEST(Donnes, NumerosTapes)
{
    const struct {
        const char* texte;
        bool bon;
        std::uint32_t n;
    } cas[] = {{"12", true, 12},        {" 0012 ", true, 12},     {"4294967295", true, 4294967295u},
               {"4294967296", false, 0}, {"", false, 0},         {"  ", false, 0},
               {"-1", false, 0},         {"1 2", false, 0},      {"12a", false, 0},
               {"+5", false, 0},         {"99999999999", false, 0}};
    for (const auto& c : cas) {
        std::uint32_t n = 0;
        EXPECT_EQ(lire_numero(c.texte, n), c.bon) << '"' << c.texte << '"';
        if (c.bon) {
            EXPECT_EQ(n, c.n) << c.texte;
        }
    }
}

// The platform of a window, as far as numbers go: a fresh number for each deal nobody named.
struct PlateformeNumeros : PlateformeAjouts {
    Numerotation* numerotation() override { return &numeros; }
    void statistiques(SuiviStatistiques&) override {}
    Numerotation numeros;
};
struct FakeNumerotee : FakePlateforme {
    explicit FakeNumerotee(Numerotation& n) : numeros(n) {}
    Numerotation& numeros;
    std::uint32_t frais = 1000;
    void semer() override { numeros.semer(frais++); }
    double hasard() override { return numeros.reel(); }
};

// A run of the program on the settings of `dossier`.
struct Lancement {
    PlateformeNumeros pa;
    FakeNumerotee p{pa.numeros};
    Table t{p};
    Ajouts a{t, pa};
    explicit Lancement(const std::string& dossier)
    {
        preparer_table(p, t, dossier, true);
        creer_ajouts(a, dossier + "/config");
    }
};

TEST(Donnes, LaCocheEtLaDerniereDonneDurentDUneFoisALAutre)
{
    RepertoireTemporaire dossier;
    {
        Lancement l(dossier.chemin);
        auto& [pa, p, t, a] = l;
        EXPECT_FALSE(a.actif(Ajout::rejouer));
        EXPECT_FALSE(a.actif(Ajout::numero));   // no game chosen yet
        executer_ajout(a, Ajout::gagnables);
        executer(t, Commande::calcul);
        fin_evenement_ajouts(a);
        EXPECT_EQ(a.numero_donne, 1000u);        // a new deal takes a fresh number
        EXPECT_FALSE(a.donne_gagnable);          // the check mark rules the menu's games only when a list is there
        jouer_donne_numero(a, 77);
        EXPECT_EQ(a.numero_donne, 1000u);        // "Non" to abandoning the game in play: kept
        p.reponses.push_back(true);
        jouer_donne_numero(a, 77);
        EXPECT_EQ(a.numero_donne, 77u);
        EXPECT_EQ(t.jeu, jeu_du_numero(77));
    }
    Lancement l(dossier.chemin);
    auto& [pa, p, t, a] = l;
    EXPECT_TRUE(a.coche(Ajout::gagnables));
    EXPECT_TRUE(a.actif(Ajout::rejouer));
    executer_ajout(a, Ajout::rejouer);
    EXPECT_EQ(t.jeu_en_cours, 6);
    EXPECT_EQ(t.jeu, jeu_du_numero(77));

    // In a tournament: neither replay nor number, and its deals are dealt at random.
    p.reponses.push_back(true);
    executer(t, Commande::commencer);
    fin_evenement_ajouts(a);
    EXPECT_TRUE(t.tournoi_actif);
    EXPECT_FALSE(a.actif(Ajout::rejouer));
    EXPECT_FALSE(a.actif(Ajout::numero));
    EXPECT_FALSE(a.donne_gagnable);
}

}  // namespace
