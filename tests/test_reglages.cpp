// SPDX-License-Identifier: GPL-3.0-or-later
// The settings record, its 196-byte file and where the file is kept.
#include "settings/reglages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <sys/stat.h>

#include "fake_plateforme.h"
#include "processus_enfant.h"

namespace fs = std::filesystem;

namespace {

using Octets = std::vector<std::uint8_t>;

// A fresh directory under the system temp dir, removed afterwards, holding a program directory
// "prog" and a configuration directory path "config/Solvane" that does not exist yet.
class DossierReglages : public ::testing::Test {
protected:
    // mkdtemp replaces the trailing XXXXXX inside the buffer it is given, so the template must be
    // a writable string, and only afterwards does it hold the real path. A fatal failure here
    // keeps the test body from running.
    void SetUp() override {
        std::string modele = (fs::temp_directory_path() / "solvane-reglages-XXXXXX").string();
        ASSERT_NE(mkdtemp(modele.data()), nullptr);
        racine = modele;
        programme = racine / "prog";
        configuration = racine / "config" / "Solvane";
        fs::create_directory(programme);
    }
    void TearDown() override { fs::remove_all(racine); }

    fs::path fichier() const { return programme / "Solvane.ini"; }

    // A missing file reads as an empty vector rather than an error, so comparing it with a
    // 196-byte record fails on length.
    static Octets lire(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return Octets(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    // The stream truncates what was there and is closed by its destructor on return, so the whole
    // content is in place before the code under test opens the path.
    static void ecrire(const fs::path& p, const Octets& o) {
        std::ofstream f(p, std::ios::binary);
        f.write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
    }
    // directory_iterator gives names in no fixed order, so a comparison with a list is only
    // reliable when a single name is expected; otherwise compare the count.
    static std::vector<std::string> noms_dans(const fs::path& rep) {
        std::vector<std::string> noms;
        for (const auto& e : fs::directory_iterator(rep)) noms.push_back(e.path().filename().string());
        return noms;
    }

    // Each call stands for a new start of the program: calling it twice in one test shows what the
    // second start finds on disk, with nothing kept in memory from the first.
    FichierReglages ouvrir() const { return FichierReglages(programme.string(), configuration.string()); }

    fs::path racine, programme, configuration;
};

// The default width is that of a name field. The range is not checked, so callers first assert
// that the record has 196 bytes.
std::string texte(const Octets& o, std::size_t position, std::size_t n = 15) {
    return std::string(o.begin() + static_cast<long>(position), o.begin() + static_cast<long>(position + n));
}

// Pins the layout by offsets: player name at 0 to 14, chosen back at 15, three 16-bit switches at
// 16 to 21, 32-bit launch counter at 22 to 25, ten names of 15 bytes from 26, ten 16-bit scores
// from 176. The sum is 26 + 150 + 20 = 196.
TEST_F(DossierReglages, PremierDemarrageEcritLesValeursParDefaut) {
    FichierReglages f = ouvrir();
    EXPECT_EQ(f.chemin(), fichier().string());
    const Reglages r = f.lire_reglages();
    EXPECT_EQ(r.lancements, 1);
    EXPECT_TRUE(interrupteur_actif(r.sons) && interrupteur_actif(r.erreurs) && interrupteur_actif(r.detection));

    const Octets o = lire(fichier());
    ASSERT_EQ(o.size(), 196u);
    EXPECT_EQ(texte(o, 0), std::string(15, ' '));
    EXPECT_EQ(o[15], 1);
    // The six 0xFF are three switches at -1, then comes the counter at 1, lowest byte first.
    EXPECT_EQ(Octets(o.begin() + 16, o.begin() + 26),
              (Octets{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00}));
    EXPECT_EQ(texte(o, 26), "Zorla the best ");
    for (std::size_t k = 1; k < 10; ++k) EXPECT_EQ(texte(o, 26 + 15 * k), "SANS_NOM       ") << k;
    // Scores are little-endian too: 0x40 + 0x01 * 256 = 64 + 256.
    EXPECT_EQ(o[176], 0x40);   // 320
    EXPECT_EQ(o[177], 0x01);
    // Nine remaining scores of two bytes each make these 18 zeros.
    EXPECT_EQ(Octets(o.begin() + 178, o.end()), Octets(18, 0));
    EXPECT_EQ(noms_dans(programme), std::vector<std::string>{"Solvane.ini"});
}

// The expected file is the earlier one with a single byte patched: going from 1 to 2 touches only
// the counter's low byte, at 22. Any other difference, in any field, fails the last comparison.
TEST_F(DossierReglages, SecondDemarrageNeChangeQueLeCompteur) {
    ouvrir().lire_reglages();
    Octets avant = lire(fichier());
    const Reglages r = ouvrir().lire_reglages();
    EXPECT_EQ(r.lancements, 2);
    Octets apres = lire(fichier());
    EXPECT_EQ(apres[22], 2);
    avant[22] = 2;
    EXPECT_EQ(apres, avant);
}

TEST_F(DossierReglages, ChaqueInterrupteurEcritSesDeuxOctets) {
    struct Cas {
        std::int16_t Reglages::*champ;
        std::size_t position;
    };
    // The pointer to member ties each switch to its offset, so two switches swapped in the file
    // would show.
    for (const Cas& c : {Cas{&Reglages::sons, 16}, Cas{&Reglages::erreurs, 18}, Cas{&Reglages::detection, 20}}) {
        FichierReglages f = ouvrir();
        Reglages r = f.lire_reglages();
        r.*c.champ = 0;
        ASSERT_TRUE(f.ecrire_reglages(r));
        Octets o = lire(fichier());
        EXPECT_EQ(o[c.position], 0x00) << c.position;
        EXPECT_EQ(o[c.position + 1], 0x00) << c.position;
        for (std::size_t p : {16u, 18u, 20u}) {   // the other two stay on
            if (p != c.position) {
                EXPECT_EQ(o[p], 0xFF) << c.position;
            }
        }
        // Besides checking the way back to -1, this leaves all three switches on in the file,
        // which the next round needs: it reads that file again and expects the other two at 0xFF.
        r.*c.champ = -1;
        ASSERT_TRUE(f.ecrire_reglages(r));
        o = lire(fichier());
        EXPECT_EQ(o[c.position], 0xFF) << c.position;
        EXPECT_EQ(o[c.position + 1], 0xFF) << c.position;
    }
}

TEST_F(DossierReglages, UnFichierDeMauvaiseLongueurEstRemplaceParLesValeursParDefaut) {
    Reglages perso = reglages_par_defaut();
    perso.joueur = champ_fixe("Marie");
    perso.meilleurs_scores[0] = 400;
    const Octets bon = coder_reglages(perso);
    // 195 and 197 sit on either side of the right length. resize cuts the valid record or pads it
    // with 'x', so at 195 and 197 nearly all of Marie's data is there and must still be ignored.
    for (std::size_t longueur : {0u, 1u, 195u, 197u, 4096u}) {
        Octets o = bon;
        o.resize(longueur, 'x');
        ecrire(fichier(), o);
        const Reglages r = ouvrir().lire_reglages();
        // The default record already carries 1 and is not raised on top of that; a file taken as
        // valid would have given 2.
        EXPECT_EQ(r.lancements, 1) << longueur;
        EXPECT_EQ(sans_blancs(r.joueur), "") << longueur;
        EXPECT_EQ(r.meilleurs_scores[0], 320) << longueur;
        EXPECT_EQ(lire(fichier()), coder_reglages(reglages_par_defaut())) << longueur;
    }
}

TEST_F(DossierReglages, UnFichierDeLaBonneLongueurEstPrisTelQuel) {
    Octets o(196);
    // 37 is odd, so k * 37 + 11 modulo 256 gives 196 different bytes (11, 48, 85 and so on). A
    // byte moved or dropped by the round trip cannot hide behind an equal neighbour.
    for (std::size_t k = 0; k < o.size(); ++k) o[k] = static_cast<std::uint8_t>(k * 37 + 11);
    o[16] = 0x01, o[17] = 0x00;   // sons = 1: off
    o[18] = 0xFF, o[19] = 0xFF;   // erreurs = -1: on
    o[20] = 0xFE, o[21] = 0xFF;   // detection = -2: off
    // Little-endian 0x7FFFFFFF, that is 2147483647. The start leaves it there instead of wrapping
    // to a negative number, which is also why the whole file can be compared unchanged below.
    o[22] = 0xFF, o[23] = 0xFF, o[24] = 0xFF, o[25] = 0x7F;   // the counter cannot go further
    ecrire(fichier(), o);
    const Reglages r = ouvrir().lire_reglages();
    EXPECT_FALSE(interrupteur_actif(r.sons));
    EXPECT_TRUE(interrupteur_actif(r.erreurs));
    EXPECT_FALSE(interrupteur_actif(r.detection));
    EXPECT_EQ(r.lancements, 2147483647);
    EXPECT_EQ(lire(fichier()), o);   // every byte read back and written out unchanged
}

// A refusal must leave the output record alone, so a caller can fill it with defaults first and
// ignore the failed file.
TEST(Reglages, DecoderRefuseToutAutreLongueur) {
    Reglages r = reglages_par_defaut();
    r.joueur = champ_fixe("Inchangé");
    for (std::size_t longueur : {0u, 195u, 197u}) {
        EXPECT_FALSE(decoder_reglages(Octets(longueur, 0), r)) << longueur;
        EXPECT_EQ(r.joueur, champ_fixe("Inchangé"));
    }
}

TEST(Reglages, LesNomsSontDesChampsDeQuinzeCaracteres) {
    struct Cas {
        std::string nom;
        std::string memoire;   // champ_fixe
        std::string octets;    // in the file
    };
    // Widths count characters in memory, where text is UTF-8, and bytes in the file, where each
    // character takes one: "Zoé" is padded with 12 blanks in both, yet its é is two bytes in
    // memory and 0xE9 on disk. Characters without a Windows-1252 byte become '?'. The literal
    // "a\xFF" "b" is split because b would otherwise be read as another hex digit.
    const Cas cas[] = {
        {"Abcdefghijklmnopqr", "Abcdefghijklmno", "Abcdefghijklmno"},
        {"", std::string(15, ' '), std::string(15, ' ')},
        {"Zoé", "Zoé            ", "Zo\xE9            "},
        {"Chœur", "Chœur          ", "Ch\x9C" "ur          "},
        {"€ et Ÿ", "€ et Ÿ         ", "\x80 et \x9F         "},
        {"日本", "日本             ", "??             "},
        {"ééééééééééééééééé", "ééééééééééééééé", std::string(15, '\xE9')},
        {"a\xFF" "b", "a?b            ", "a?b            "},   // malformed UTF-8
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(champ_fixe(c.nom), c.memoire) << c.nom;
        Reglages r = reglages_par_defaut();
        // The raw name is stored, not its champ_fixe form, so the encoder itself has to cut and
        // pad.
        r.joueur = c.nom;
        // The last score name occupies bytes 161 to 175, directly before the scores.
        r.noms_scores[9] = c.nom;
        const Octets o = coder_reglages(r);
        ASSERT_EQ(o.size(), 196u);
        EXPECT_EQ(texte(o, 0), c.octets) << c.nom;
        EXPECT_EQ(texte(o, 26 + 15 * 9), c.octets) << c.nom;
        EXPECT_EQ(o[15], 1) << c.nom;   // the name never spills into the next field
        Reglages relu;
        ASSERT_TRUE(decoder_reglages(o, relu));
        EXPECT_EQ(relu.joueur, champ_enregistrable(c.nom)) << c.nom;
        EXPECT_EQ(relu.noms_scores[9], champ_enregistrable(c.nom)) << c.nom;
    }
    // Blanks are trimmed at both ends, the leading ones typed by the player as well as the
    // padding.
    EXPECT_EQ(sans_blancs(champ_fixe("  Zoé ")), "Zoé");
}

TEST(Reglages, ToutOctet1252FaitLAllerRetour) {
    std::string tous;
    // Appending one char at a time keeps the zero byte, which a C string literal would take as its
    // end.
    for (int k = 0; k < 256; ++k) tous += static_cast<char>(k);
    EXPECT_EQ(vers_windows_1252(depuis_windows_1252(tous)), tous);
    EXPECT_EQ(depuis_windows_1252("\x9C\x81"), "œ\u0081");   // undefined bytes keep their code point
    // Bytes 0x80 and 0x9F mean € and Ÿ, so passing these code points through would read back as
    // different characters; '?' is given instead.
    EXPECT_EQ(vers_windows_1252("\u0080\u009F"), "??");       // C1 controls that 1252 uses for letters
}

TEST_F(DossierReglages, UneEcritureInterrompueLaisseLAncienFichierEntier) {
    FichierReglages f = ouvrir();
    Reglages r = f.lire_reglages();
    r.joueur = champ_fixe("Ancien");
    ASSERT_TRUE(f.ecrire_reglages(r));
    const Octets avant = lire(fichier());

    r.joueur = champ_fixe("Nouveau");
    // The hook runs once the temporary file exists and before it takes the real name. Returning
    // false stops the save there, so ecrire_reglages reports failure.
    f.avant_renommage = [] { return false; };
    EXPECT_FALSE(f.ecrire_reglages(r));
    EXPECT_EQ(lire(fichier()), avant);
    EXPECT_EQ(noms_dans(programme).size(), 2u);   // the temporary is left, as after a kill

    const Reglages relu = ouvrir().lire_reglages();   // the next start ignores it and clears it
    EXPECT_EQ(sans_blancs(relu.joueur), "Ancien");
    // The stored counter was 1, so 2 shows that the old file was truly read, not replaced by
    // defaults.
    EXPECT_EQ(relu.lancements, 2);
    EXPECT_EQ(noms_dans(programme), std::vector<std::string>{"Solvane.ini"});
}

// Running as root, a directory's permissions do not stop writes, so an unwritable program directory
// is simulated by a path that is a regular file or does not exist.
TEST_F(DossierReglages, SansRepertoireDuProgrammeLeFichierVaDansLaConfiguration) {
    ecrire(racine / "fichier", Octets{1, 2, 3});
    for (const fs::path& prog : {racine / "fichier", racine / "absent"}) {
        // Without this the second round would find the first round's file and its counter would
        // not begin at 1.
        fs::remove_all(racine / "config");
        FichierReglages f(prog.string(), configuration.string());
        EXPECT_EQ(f.chemin(), (configuration / "Solvane.ini").string()) << prog;
        EXPECT_EQ(f.lire_reglages().lancements, 1) << prog;
        EXPECT_EQ(FichierReglages(prog.string(), configuration.string()).lire_reglages().lancements, 2) << prog;
        EXPECT_EQ(lire(configuration / "Solvane.ini").size(), 196u) << prog;
        // A missing program directory is not created, whereas the configuration directory is.
        EXPECT_FALSE(fs::exists(racine / "absent")) << prog;
    }
    EXPECT_EQ(lire(racine / "fichier"), (Octets{1, 2, 3}));
}

TEST_F(DossierReglages, SansAucunRepertoireLesReglagesRestentEnMemoire) {
    ecrire(racine / "fichier", Octets{});
    // The configuration path lies beneath a regular file, where no directory can be made, so both
    // places fail. The path is then empty, the defaults are still returned, and saving reports
    // false.
    FichierReglages f((racine / "fichier").string(), (racine / "fichier" / "Solvane").string());
    EXPECT_EQ(f.chemin(), "");
    const Reglages r = f.lire_reglages();
    EXPECT_EQ(r.lancements, 1);
    EXPECT_EQ(r.meilleurs_scores[0], 320);
    EXPECT_FALSE(f.ecrire_reglages(r));
}

// ---------------------------------------------------------------- files that are not plain

// The player's own settings, as a file of theirs would hold them.
Octets reglages_de_marie() {
    Reglages r = reglages_par_defaut();
    r.joueur = champ_fixe("Marie");
    r.dos_choisi = 4;
    // Seven is chosen to be followed: one start gives 8, a second gives 9, while defaults would
    // give 1.
    r.lancements = 7;
    r.noms_scores[0] = champ_fixe("Marie");
    r.meilleurs_scores[0] = 400;
    return coder_reglages(r);
}

std::string resume(const Reglages& r) {
    std::ostringstream o;
    o << "joueur '" << sans_blancs(r.joueur) << "' lancements " << r.lancements << " meilleur "
      << r.meilleurs_scores[0];
    return o.str();
}

// The tests run as root, who reads any file whatever its mode: what an ordinary player meets is
// played in a child process that has become an ordinary user. The scratch directories are opened
// to that user.
class DossierOrdinaire : public DossierReglages {
protected:
    // mkdtemp creates its directory for the owner alone, so the other user could not even pass
    // through it until the modes are widened.
    void SetUp() override {
        DossierReglages::SetUp();
        fs::permissions(racine, fs::perms::all);
        fs::permissions(programme, fs::perms::all);
    }
    // A test may leave the program directory read-only; write permission is restored before the
    // base class deletes its contents.
    void TearDown() override {
        fs::permissions(programme, fs::perms::all);
        DossierReglages::TearDown();
    }
    // Only the returned string comes back from the child. Bodies therefore describe what they saw
    // as text and the parent makes the assertions.
    static std::string en_joueur(const std::function<std::string()>& corps) {
        OptionsEnfant options;
        options.ordinaire = true;
        return dans_un_enfant(corps, options);
    }
};

TEST_F(DossierOrdinaire, UnFichierIllisibleNEstJamaisRemplace) {
    const Octets marie = reglages_de_marie();
    ecrire(fichier(), marie);
    fs::permissions(fichier(), fs::perms::none);
    const std::string prog = programme.string(), conf = configuration.string();

    const std::string vu = en_joueur([&] {
        FakePlateforme p;
        Table t(p);
        preparer_table(p, t, prog, false, conf);
        std::ostringstream o;
        for (const BoiteVue& b : p.boites)
            o << "boite " << (b.icone == Icone::avertissement ? "avertissement" : "stop") << " | " << b.titre
              << " | " << b.texte << "\n";
        activer_tapis(t);
        executer(t, Commande::sons);   // a change the file would have been written for
        o << "accueil '" << p.bienvenues.at(0) << "' " << resume(t.reglages) << " boites " << p.boites.size()
          << " ecrit " << t.fichier_reglages->ecrire_reglages(t.reglages);
        return o.str();
    });
    EXPECT_EQ(vu, "boite avertissement | Solvane 1.0 | Le fichier " + fichier().string() +
                      " n'a pas pu être lu. Solvane 1.0 utilisera les réglages par défaut, qui ne seront pas "
                      "enregistrés.\n"
                      "accueil '' joueur 'Anne' lancements 1 meilleur 320 boites 1 ecrit 0");
    // The player's file is as it was, and nothing was written beside it nor anywhere else.
    EXPECT_EQ(fs::status(fichier()).permissions(), fs::perms::none);
    EXPECT_EQ(lire(fichier()), marie);
    EXPECT_EQ(noms_dans(programme), std::vector<std::string>{"Solvane.ini"});
    EXPECT_FALSE(fs::exists(racine / "config"));
}

TEST_F(DossierOrdinaire, UnProgrammeEnLectureSeulePasseSonFichierALaConfiguration) {
    const Octets marie = reglages_de_marie();
    ecrire(fichier(), marie);
    // Read and execute without write: the existing file can be opened, but no temporary can be
    // created beside it.
    fs::permissions(programme, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string prog = programme.string(), conf = configuration.string();
    const std::string vu = en_joueur([&] {
        std::ostringstream o;
        FichierReglages premier(prog, conf);
        // The path is already the configuration's while the values still come from the program's
        // file: Marie's 7 launches become 8 and are saved in the new place.
        o << premier.chemin() << " | " << resume(premier.lire_reglages()) << " | ";
        o << resume(FichierReglages(prog, conf).lire_reglages());   // the copy is the one used now
        return o.str();
    });
    EXPECT_EQ(vu, (configuration / "Solvane.ini").string() +
                      " | joueur 'Marie' lancements 8 meilleur 400 | joueur 'Marie' lancements 9 meilleur 400");
    EXPECT_EQ(lire(fichier()), marie);
    Octets copie = marie;
    // Two starts have raised the copy from 7 to 9; the program's own file keeps 7.
    copie[22] = 9;
    EXPECT_EQ(lire(configuration / "Solvane.ini"), copie);

    // The program's file unreadable as well: the copy is not started from the defaults either, so
    // that the file still counts once it can be read.
    fs::remove_all(racine / "config");
    fs::permissions(fichier(), fs::perms::none);
    const std::string illisible = en_joueur([&] {
        FichierReglages f(prog, conf);
        const Reglages r = f.lire_reglages();
        // Saving is refused even though the configuration directory could be made here: a file of
        // defaults there would take precedence over the player's own at later starts.
        return f.fichier_illisible() + " | " + resume(r) + " | ecrit " + std::to_string(f.ecrire_reglages(r));
    });
    EXPECT_EQ(illisible, fichier().string() + " | joueur '' lancements 1 meilleur 320 | ecrit 0");
    EXPECT_FALSE(fs::exists(configuration / "Solvane.ini"));
}

TEST_F(DossierReglages, UnLienEcritDansSaCible) {
    fs::create_directory(racine / "ailleurs");
    const Octets marie = reglages_de_marie();
    ecrire(racine / "ailleurs" / "reel.ini", marie);
    fs::create_symlink("../ailleurs/reel.ini", fichier());

    FichierReglages f = ouvrir();
    EXPECT_EQ(resume(f.lire_reglages()), "joueur 'Marie' lancements 8 meilleur 400");
    EXPECT_TRUE(fs::is_symlink(fichier()));
    Octets attendu = marie;
    attendu[22] = 8;
    EXPECT_EQ(lire(racine / "ailleurs" / "reel.ini"), attendu);
    EXPECT_EQ(noms_dans(racine / "ailleurs"), std::vector<std::string>{"reel.ini"});
    EXPECT_EQ(noms_dans(programme), std::vector<std::string>{"Solvane.ini"});
}

// An installed program, whoever runs it: the file is in the configuration directory only, even
// when the data directory could be written (root). The data directory's Solvane.ini, a packager's
// or an administrator's, is the first start's defaults, read and never written; the next starts
// go on from the configuration's.
TEST_F(DossierOrdinaire, InstalleLeFichierEstDansLaConfigurationSeulement) {
    const Octets marie = reglages_de_marie();
    const std::string prog = programme.string(), conf = configuration.string();
    const auto demarrer = [&] {
        FichierReglages f(prog, conf, PlaceReglages::configuration);
        const Reglages r = f.lire_reglages();
        return f.chemin() + " | " + resume(r) + " | " + f.fichier_illisible();
    };
    const std::string configure = (configuration / "Solvane.ini").string() + " | ";

    // Root, whom nothing stops from writing in the data directory.
    EXPECT_EQ(demarrer(), configure + "joueur '' lancements 1 meilleur 320 | ");
    EXPECT_TRUE(noms_dans(programme).empty());
    fs::remove_all(racine / "config");
    ecrire(fichier(), marie);
    EXPECT_EQ(demarrer(), configure + "joueur 'Marie' lancements 8 meilleur 400 | ");
    EXPECT_EQ(demarrer(), configure + "joueur 'Marie' lancements 9 meilleur 400 | ");
    EXPECT_EQ(lire(fichier()), marie);
    EXPECT_EQ(noms_dans(programme), std::vector<std::string>{"Solvane.ini"});

    // A player for whom the packager's file cannot be read starts from the program's own defaults,
    // and what they do is kept.
    fs::remove_all(racine / "config");
    fs::permissions(fichier(), fs::perms::none);
    EXPECT_EQ(en_joueur(demarrer), configure + "joueur '' lancements 1 meilleur 320 | ");
    EXPECT_EQ(en_joueur(demarrer), configure + "joueur '' lancements 2 meilleur 320 | ");
    EXPECT_EQ(lire(fichier()), marie);
}

}  // namespace
