// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics' record and its file: the runs of wins and the last fifty games, the text read
// back as written and refused whole when it is anything else, and the file under faults: a damaged
// or newer file set aside under another name, one that cannot be read never replaced.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fake_plateforme.h"
#include "processus_enfant.h"
#include "statistiques/fichier_statistiques.h"
#include "statistiques/statistiques.h"

namespace fs = std::filesystem;

namespace {

// Follows the record from one game up to the disk. Games enter through inscrire, the text tests
// encode the record of exemple, alter it and decode it, and the file tests use a fresh directory
// each. There lire comes before ecrire on the same object, since what the read met decides whether
// a write may replace the file. A second object on the same directory plays the next start of the
// program.
TEST(BilanRang, SeriesEtCinquanteDernieresParties)
{
    BilanRang b;
    // won, won, lost, then three won: the run is 3, the longest 3; then 48 games lost
    for (const int p : {52, 52, 10, 52, 52, 52}) b.inscrire(p, p == 52);
    EXPECT_EQ(b.serie, 3);
    EXPECT_EQ(b.plus_longue_serie, 3);
    for (int i = 0; i < 48; ++i) b.inscrire(i % 50, false);
    EXPECT_EQ(b.jouees, 54);
    EXPECT_EQ(b.gagnees, 5);
    EXPECT_EQ(b.serie, 0);
    EXPECT_EQ(b.plus_longue_serie, 3);
    EXPECT_EQ(b.meilleur, 52);
    // Five wins at 52 make 260, the first loss 10, and the points 0 to 47 add up to 1128: 1398 in
    // all. The total keeps the games that have left derniers.
    EXPECT_EQ(b.total, 52 * 5 + 10 + 47 * 48 / 2);
    ASSERT_EQ(b.derniers.size(), 50u);   // the four oldest have gone
    EXPECT_EQ(b.derniers.front(), 52);
    EXPECT_EQ(b.derniers[1], 52);
    EXPECT_EQ(b.derniers.back(), 47);
}

// The golf row is written "golf 2 1 52 69 0 1 : 52 17": played, won, best, total, run, longest
// run, then the last points. The refusal cases replace pieces of that text, so a change here must
// be carried over to them.
Statistiques exemple()
{
    Statistiques s;
    s.bilans[1].inscrire(52, true);
    s.bilans[1].inscrire(17, false);
    // This row may hold points above 52, which a golf row refuses.
    s.bilans[rang_tournois].inscrire(366, false);
    s.gagnables[2].inscrire(52, true);
    return s;
}

TEST(TexteStatistiques, ReluCommeEcritEtMontreDansLeTableau)
{
    const Statistiques s = exemple();
    Statistiques relu;
    ASSERT_EQ(decoder_statistiques(coder_statistiques(s), relu), Decodage::bon);
    EXPECT_EQ(relu, s);
    const auto t = tableau_statistiques(s);
    ASSERT_EQ(t.size(), 10u);
    // One win in 2 games gives 50 %, and 69 points over 2 games a mean of 34,5. A game's line in
    // the table is its rank plus 1.
    EXPECT_EQ(t[2], (std::vector<std::string>{"Golf", "2", "1", "50 %", "52", "34,5", "0", "1", "-"}));
    EXPECT_EQ(t[3].back(), "1/1");   // Solitaire's winnable deals, apart from its share
    EXPECT_EQ(t[3][3], "-");
    EXPECT_EQ(t[9][0], "Tournois");
    EXPECT_EQ(t[9][4], "366");
}

TEST(TexteStatistiques, ToutAutreTexteEstRefuseEntier)
{
    const std::string bon = coder_statistiques(exemple());
    // Changes the first match only. A piece that is not found fails the check, and replace then
    // throws at npos, so no case can pass on an unaltered text.
    auto remplacer = [&](const std::string& de, const std::string& par) {
        std::string t = bon;
        const auto i = t.find(de);
        EXPECT_NE(i, std::string::npos) << de;
        return t.replace(i, de.size(), par);
    };
    const struct {
        const char* cas;
        std::string texte;
        Decodage attendu;
    } cas[] = {
        {"a newer version", remplacer("statistiques 1", "statistiques 2"), Decodage::version_plus_recente},
        {"version 0", remplacer("statistiques 1", "statistiques 0"), Decodage::abime},
        {"another file", "# Solvane options 1\ntaille=150\n", Decodage::abime},
        {"empty", "", Decodage::abime},
        {"cut short", bon.substr(0, bon.size() / 2), Decodage::abime},
        {"its end line gone", bon.substr(0, bon.size() - 4), Decodage::abime},
        {"text after the end", bon + "golf 0 0 0 0 0 0 :\n", Decodage::abime},
        {"a row twice", remplacer("calcul", "golf"), Decodage::abime},
        {"an unknown row", remplacer("calcul", "belote"), Decodage::abime},
        {"more won than played", remplacer("golf 2 1", "golf 2 3"), Decodage::abime},
        {"points beyond 52", remplacer(": 52 17", ": 53 17"), Decodage::abime},
        {"not a number", remplacer("golf 2 1", "golf 2 x"), Decodage::abime},
        {"a negative number", remplacer("golf 2 1", "golf 2 -1"), Decodage::abime},
        {"fewer last points than games", remplacer(": 52 17", ": 52"), Decodage::abime},
        {"a run longer than the longest", remplacer("golf 2 1 52 69 0 1", "golf 2 1 52 69 2 1"), Decodage::abime},
        {"a win below 52", remplacer("golf 2 1 52", "golf 2 1 51"), Decodage::abime},
    };
    for (const auto& c : cas) {
        Statistiques s = exemple();
        // Makes s differ from the record the altered texts come from; otherwise rows copied into
        // it before the refusal could go unseen.
        s.bilans[0].inscrire(5, false);   // untouched by a refused text
        const Statistiques avant = s;
        EXPECT_EQ(decoder_statistiques(c.texte, s), c.attendu) << c.cas;
        EXPECT_EQ(s, avant) << c.cas;
    }
}

struct FichierStats : ::testing::Test {
    RepertoireTemporaire temporaire;
    // Initialised from temporaire, so it must stay declared after it.
    const fs::path dossier{temporaire.chemin};
    fs::path donnees() const { return dossier / "share" / "Solvane"; }
    fs::path fichier() const { return donnees() / nom_fichier_statistiques; }
    static std::string contenu(const fs::path& f)
    {
        std::ifstream in(f, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void poser(const std::string& texte) const
    {
        fs::create_directories(donnees());
        // The stream is a temporary, closed at the end of the statement, so the text is written
        // out before lire opens the file.
        std::ofstream(fichier(), std::ios::binary) << texte;
    }
};

TEST_F(FichierStats, AbsentLeDossierEstCreeEtLeFichierRelu)
{
    FichierStatistiques f(donnees().string());
    // Filled beforehand, to show that lire empties the record when there is no file.
    Statistiques s = exemple();
    EXPECT_EQ(f.lire(s), "");
    EXPECT_EQ(s, Statistiques{});
    ASSERT_TRUE(f.ecrire(exemple()));
    EXPECT_EQ(fs::status(donnees()).permissions() & fs::perms::all, fs::perms::owner_all);
    Statistiques relu;
    EXPECT_EQ(FichierStatistiques(donnees().string()).lire(relu), "");
    EXPECT_EQ(relu, exemple());
    EXPECT_EQ(f.en_memoire(), "");
}

TEST_F(FichierStats, AbimeOuPlusRecentIlEstMisDeCoteAvecUnMessage)
{
    // The first text has a golf row whose figures agree but nothing after it; the second is told
    // by its version, though its body is no record at all.
    const struct {
        std::string texte;
        const char* dans_le_message;
    } cas[] = {
        {"# Solvane statistiques 1\ngolf 1 0 17 17 0 0 : 17\n", "est abîmé"},
        {"# Solvane statistiques 7\nune forme à venir\n", "version plus récente"},
    };
    for (const auto& c : cas) {
        poser(c.texte);
        FichierStatistiques f(donnees().string());
        Statistiques s;
        const std::string message = f.lire(s);
        const fs::path ailleurs = fichier().string() + ".mis-de-cote";
        EXPECT_NE(message.find(c.dans_le_message), std::string::npos) << message;
        EXPECT_NE(message.find(ailleurs.string()), std::string::npos) << message;
        EXPECT_EQ(s, Statistiques{});
        EXPECT_EQ(contenu(ailleurs), c.texte);   // kept whole
        EXPECT_FALSE(fs::exists(fichier()));
        EXPECT_TRUE(f.ecrire(exemple()));
        // Frees the name for the next case, which would otherwise be set aside as .mis-de-cote-2.
        fs::remove(ailleurs);
    }
}

TEST_F(FichierStats, UnFichierDejaMisDeCoteNEstPasEcrase)
{
    poser("le premier\n");
    Statistiques s;
    // lire moves the first file away, so the second can be put in its place without overwriting
    // it.
    FichierStatistiques(donnees().string()).lire(s);
    poser("le second\n");
    const std::string message = FichierStatistiques(donnees().string()).lire(s);
    EXPECT_EQ(contenu(fichier().string() + ".mis-de-cote"), "le premier\n");
    EXPECT_EQ(contenu(fichier().string() + ".mis-de-cote-2"), "le second\n");
    EXPECT_NE(message.find(".mis-de-cote-2"), std::string::npos);
}

TEST_F(FichierStats, IllisibleIlNEstJamaisRemplaceEtLaSessionGardeEnMemoire)
{
    fs::create_directories(fichier());   // a directory in its place: it cannot be read
    FichierStatistiques f(donnees().string());
    Statistiques s;
    const std::string message = f.lire(s);
    EXPECT_NE(message.find("n'a pas pu être lu"), std::string::npos);
    EXPECT_EQ(f.en_memoire(), message);
    // Refused because replacing what could not be read would lose it.
    EXPECT_FALSE(f.ecrire(exemple()));
    EXPECT_TRUE(fs::is_directory(fichier()));
}

// A data directory the player may not write to (played by an ordinary user: the tests run as
// root, whom no mode stops): the record stays in memory, and the session says why.
TEST_F(FichierStats, QuandIlNePeutEtreEcritLaSessionLeDit)
{
    fs::create_directories(donnees());
    // The child runs as an ordinary user and must pass through the parent directories to reach
    // donnees, where it may look but not create.
    for (const fs::path& p : {dossier, dossier / "share"}) fs::permissions(p, fs::perms::all);
    fs::permissions(donnees(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    OptionsEnfant options;
    options.ordinaire = true;
    // The objects live in the child process, so what they returned comes back to the test as one
    // string.
    const std::string vu = dans_un_enfant(
        [&] {
            FichierStatistiques f(donnees().string());
            Statistiques s;
            const std::string lu = f.lire(s);
            const bool ecrit = f.ecrire(exemple());
            return lu + "|" + (ecrit ? "ecrit" : "pas ecrit") + "|" + f.en_memoire();
        },
        options);
    // Nothing stands before the first bar: an absent file is no error, and the trouble shows only
    // when ecrire fails.
    EXPECT_EQ(vu, "|pas ecrit|Les statistiques n'ont pas pu être enregistrées dans " + fichier().string() +
                      " : elles sont gardées jusqu'à la fin de la session.");
    EXPECT_FALSE(fs::exists(fichier()));
}

TEST(FichierStatsEnMemoire, SansDossierRienNEstEcrit)
{
    // Built without a directory: lire gives no message, as for an absent file, yet ecrire returns
    // false.
    FichierStatistiques f;
    Statistiques s;
    EXPECT_EQ(f.lire(s), "");
    EXPECT_FALSE(f.ecrire(exemple()));
    EXPECT_EQ(f.chemin(), "");
}

}  // namespace
