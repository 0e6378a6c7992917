// SPDX-License-Identifier: GPL-3.0-or-later
// The added options' file: read back as written, keys of other versions kept, and a file that
// cannot be read, or is not an options file, never replaced.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ajouts/options.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own temporary directory. SetUp leaves "conf" uncreated, so a test that never
// calls poser starts with neither the folder nor the file.
struct Options : ::testing::Test {
    fs::path dossier;
    void SetUp() override
    {
        // mkdtemp overwrites the six X in place, so the template has to be a mutable string; the
        // directory's real name is read back from it afterwards.
        std::string modele = (fs::temp_directory_path() / "solvane-options-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modele.data()), nullptr);
        dossier = modele;
    }
    void TearDown() override { fs::remove_all(dossier); }
    fs::path fichier() const { return dossier / "conf" / nom_fichier_options; }
    // A missing file gives an empty string, the same as an empty file.
    std::string contenu() const
    {
        std::ifstream in(fichier(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Replaces any earlier content. The temporary stream closes at the end of its statement, so
    // the text can be read as soon as this returns.
    void poser(const std::string& texte) const
    {
        fs::create_directories(fichier().parent_path());
        std::ofstream(fichier(), std::ios::binary) << texte;
    }
};

TEST_F(Options, LuesCommeEcritesAvecLesClesInconnuesGardees)
{
    poser("# Solvane options 1\nfutur.cle=quelque chose\nligne sans egal\ntaille=150\n");
    FichierOptions o((dossier / "conf").string());
    o.lire();
    EXPECT_EQ(o.illisible(), "");
    EXPECT_EQ(o.entier("taille", 100, 100, 200), 150);
    EXPECT_EQ(o.entier("taille", 100, 100, 140), 100);    // out of range: the default
    EXPECT_EQ(o.entier("futur.cle", 7, 0, 10), 7);        // not a number: the default
    EXPECT_TRUE(o.changer("gagnables", 1));
    EXPECT_FALSE(o.changer("mauvaise cle", "x"));
    EXPECT_FALSE(o.changer("cle", "deux\nlignes"));
    // The whole file is compared: the unknown key stays, the line without an equals sign is gone,
    // the two refused changes left no trace, and "gagnables" stands between the older keys rather
    // than at the end.
    EXPECT_EQ(contenu(), "# Solvane options 1\nfutur.cle=quelque chose\ngagnables=1\ntaille=150\n");

    // A second object has only the file to go by, so these values cannot come from the first one's
    // memory.
    FichierOptions relu((dossier / "conf").string());
    relu.lire();
    EXPECT_TRUE(relu.oui("gagnables"));
    EXPECT_EQ(relu.valeur("futur.cle"), "quelque chose");
}

TEST_F(Options, AbsentLeDossierEstCreeALaPremiereEcriture)
{
    FichierOptions o((dossier / "conf").string());
    o.lire();
    EXPECT_EQ(o.entier("taille", 100, 100, 200), 100);
    EXPECT_TRUE(o.changer("taille", 200));
    EXPECT_EQ(contenu(), "# Solvane options 1\ntaille=200\n");
    EXPECT_EQ(fs::status(dossier / "conf").permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(Options, UnFichierIlisibleOuEtrangerNEstJamaisRemplace)
{
    const std::string etranger = "ceci n'est pas un fichier d'options\ntaille=150\n";
    poser(etranger);
    {
        // The scope ends before the file is compared, so a write made on destruction would show up
        // too.
        FichierOptions o((dossier / "conf").string());
        o.lire();
        EXPECT_EQ(o.illisible(), fichier().string());
        // The file does hold taille=150, but without the expected first line none of it is used,
        // hence the default.
        EXPECT_EQ(o.entier("taille", 100, 100, 200), 100);
        EXPECT_FALSE(o.changer("taille", 125));
        EXPECT_EQ(o.entier("taille", 100, 100, 200), 125);   // kept in memory for the run
    }
    EXPECT_EQ(contenu(), etranger);

    // The file must go first, as create_directory fails on a path held by a regular file.
    fs::remove(fichier());
    fs::create_directory(fichier());   // a directory in its place
    FichierOptions o((dossier / "conf").string());
    o.lire();
    EXPECT_EQ(o.illisible(), fichier().string());
    EXPECT_FALSE(o.changer("taille", 125));
    EXPECT_TRUE(fs::is_directory(fichier()));
}

TEST_F(Options, EnMemoireSeulementSansDossier)
{
    FichierOptions o;
    o.lire();
    // False means not saved, not refused: the value is still there on the next line.
    EXPECT_FALSE(o.changer("taille", 150));
    EXPECT_EQ(o.entier("taille", 100, 100, 200), 150);
    EXPECT_EQ(o.chemin(), "");
}

}  // namespace
