// SPDX-License-Identifier: GPL-3.0-or-later
// The help file: looked for once at start, its three menu items, and the warning when missing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "fake_plateforme.h"
#include "settings/aide.h"

// Drives the help commands against a fake platform that records each opening instead of showing a
// window. The first test takes the ready-made fixture, which supplies the help file; the second
// builds its table by hand in a directory without one, then carries on through activation and a
// deal.
TEST(Aide, FichierPresent)
{
    TableDeTest d;
    FakePlateforme& p = d.plateforme;
    EXPECT_TRUE(p.boites.empty());
    EXPECT_EQ(d.table.fichier_aide, d.repertoire + "/Solvane.hlp");
    for (Commande c : {Commande::index, Commande::regles, Commande::rechercher}) EXPECT_TRUE(d.table.actif(c));

    executer(d.table, Commande::index);
    executer(d.table, Commande::regles);
    executer(d.table, Commande::rechercher);
    using O = OuvertureAide;
    const std::string f = d.repertoire + "/Solvane.hlp";
    // Compares order as well as content: one opening per command, all on the same path, differing
    // only in the mode.
    EXPECT_EQ(p.aides, (std::vector<std::pair<std::string, O>>{{f, O::sommaire}, {f, O::regles}, {f, O::recherche}}));
    EXPECT_EQ(contexte_regles, 100);
}

TEST(Aide, FichierAbsent)
{
    namespace fs = std::filesystem;
    // The process id keeps test programs running at the same time out of each other's directory.
    const fs::path rep = fs::temp_directory_path() / ("solvane-sans-aide-" + std::to_string(::getpid()));
    fs::create_directories(rep);
    {
        // The inner block destroys the table and platform before the directory is removed.
        FakePlateforme p;
        p.nom_bienvenue = "Anne";
        Table t(p);
        p.table = &t;
        creer_tapis(t, rep.string(), (rep / "config").string());
        EXPECT_EQ(p.bips, 1);
        // Stops the test here if no box was shown, since the next lines read `boites[0]`.
        ASSERT_EQ(p.boites.size(), 1u);
        EXPECT_EQ(p.boites[0].icone, Icone::avertissement);
        EXPECT_EQ(p.boites[0].titre, "Solvane 1.0");
        EXPECT_EQ(p.boites[0].texte, "Solvane.hlp n'a pas été trouvé, il faut réinstaller Solvane 1.0 ou copier "
                                     "Solvane.hlp dans " + rep.string() +
                                         " si vous voulez obtenir de de l'aide sur Solvane 1.0.");
        EXPECT_TRUE(t.fichier_aide.empty());
        for (Commande c : {Commande::index, Commande::regles, Commande::rechercher}) EXPECT_FALSE(t.actif(c));
        activer_tapis(t);
        executer(t, Commande::index);
        executer(t, Commande::regles);
        executer(t, Commande::rechercher);
        EXPECT_TRUE(p.aides.empty());
        // Start-up went on, and the games work as usual.
        EXPECT_EQ(t.etat, "Bienvenue Anne à Solvane pour Windows.");
        executer(t, Commande::golf);
        EXPECT_EQ(t.jeu_en_cours, 2);
        EXPECT_EQ(p.boites.size(), 1u);   // said once
    }
    fs::remove_all(rep);
}
