// SPDX-License-Identifier: GPL-3.0-or-later
// The welcome at the first activation: the name asked, refused when empty, cut and trimmed,
// stored padded, greeted in the status bar and written; "&Quitter" ends the program at once.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "fake_plateforme.h"
#include "settings/bienvenue.h"

namespace {

std::string joueur_dans_le_fichier(const Table& t)
{
    std::ifstream f(t.fichier_reglages->chemin(), std::ios::binary);
    const std::string o{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    return o.substr(0, 15);
}

}  // namespace

TEST(Bienvenue, NomVideRefuseAvecBipEtMessagePuisAccepte)
{
    TableDeTest d(false);
    FakePlateforme& p = d.plateforme;
    d.table.reglages.sons = 0;   // the refusal beeps whatever the switch says
    p.essais_bienvenue = {"", "", "  Anne  "};
    const int bips = p.bips;
    activer_tapis(d.table);
    ASSERT_EQ(p.bienvenues, (std::vector<std::string>{""}));   // first start: the box is empty
    EXPECT_EQ(p.bips - bips, 2);
    ASSERT_EQ(p.boites.size(), 2u);
    EXPECT_EQ(p.boites[0].icone, Icone::stop);
    EXPECT_EQ(p.boites[0].titre, "Solvane 1.0");
    EXPECT_EQ(p.boites[0].texte, "Vous devez entrer un nom pour jouer");
    EXPECT_EQ(d.table.reglages.joueur, "Anne           ");
    EXPECT_EQ(joueur_dans_le_fichier(d.table), "Anne           ");
    EXPECT_EQ(d.table.etat, "Bienvenue Anne à Solvane pour Windows.");
    EXPECT_FALSE(d.table.premiere_activation);
    EXPECT_FALSE(p.quitte);
    // Later activations ask nothing.
    activer_tapis(d.table);
    EXPECT_EQ(p.bienvenues.size(), 1u);
}

TEST(Bienvenue, NomsCoupesEtSansBlancs)
{
    struct Cas {
        std::string tape, joueur, etat;
    };
    const Cas cas[] = {
        {"Marie-Christine Dupont", "Marie-Christine", "Bienvenue Marie-Christine à Solvane pour Windows."},
        {"abcdefghijklmn opqrs", "abcdefghijklmn ", "Bienvenue abcdefghijklmn à Solvane pour Windows."},
        {"   ", "               ", "Bienvenue  à Solvane pour Windows."},
        {"  Éloïse ", "Éloïse         ", "Bienvenue Éloïse à Solvane pour Windows."},
        // What the file cannot hold is a "?" in memory too, so that both say the same.
        {"Zoë ☃", "Zoë ?          ", "Bienvenue Zoë ? à Solvane pour Windows."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape);
        TableDeTest d(false);
        d.plateforme.nom_bienvenue = c.tape;
        activer_tapis(d.table);
        EXPECT_EQ(d.table.reglages.joueur, c.joueur);
        EXPECT_EQ(d.table.etat, c.etat);
        EXPECT_EQ(depuis_windows_1252(joueur_dans_le_fichier(d.table)), c.joueur);
        EXPECT_TRUE(d.plateforme.boites.empty());
    }
    EXPECT_EQ(nom_saisi("  12345678901234567890"), "1234567890123");
}

TEST(Bienvenue, LeNomGardeEstProposeSansBlancs)
{
    TableDeTest d(false);
    d.table.reglages.joueur = "  Paul         ";
    activer_tapis(d.table);
    EXPECT_EQ(d.plateforme.bienvenues, (std::vector<std::string>{"Paul"}));
}

TEST(Bienvenue, QuitterNEcritRien)
{
    TableDeTest d(false);
    FakePlateforme& p = d.plateforme;
    const std::string avant = joueur_dans_le_fichier(d.table);
    const int lancements = d.table.reglages.lancements;
    p.nom_bienvenue.reset();
    activer_tapis(d.table);
    EXPECT_TRUE(p.quitte);
    EXPECT_EQ(d.table.etat, "");
    EXPECT_EQ(d.table.reglages.joueur, avant);
    EXPECT_EQ(joueur_dans_le_fichier(d.table), avant);
    EXPECT_EQ(d.table.reglages.lancements, lancements);   // the start was counted already
    EXPECT_TRUE(p.boites.empty());

    // "&Quitter" after a refused empty name: the refusal, then the end.
    TableDeTest e(false);
    e.plateforme.essais_bienvenue = {""};
    e.plateforme.nom_bienvenue.reset();
    activer_tapis(e.table);
    EXPECT_EQ(e.plateforme.boites.size(), 1u);
    EXPECT_TRUE(e.plateforme.quitte);
    EXPECT_EQ(e.table.etat, "");
}
