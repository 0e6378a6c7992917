// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file when things go wrong around it: the writing process killed at any moment, a
// disk that fills, directories that cannot be written or made, a link laid where the program
// puts its temporary file. The player's file is never lost nor torn.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <random>
#include <set>
#include <sstream>

#include <sched.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "dossier_reglages.h"
#include "fake_plateforme.h"
#include "processus_enfant.h"

namespace fs = std::filesystem;

namespace {

using Octets = std::vector<std::uint8_t>;

Reglages reglages_de(const std::string& nom, std::int16_t meilleur, std::int32_t lancements)
{
    Reglages r = reglages_par_defaut();
    r.joueur = champ_fixe(nom);
    r.dos_choisi = 4;
    r.sons = 0;
    r.lancements = lancements;
    r.noms_scores[0] = champ_fixe(nom);
    r.meilleurs_scores[0] = meilleur;
    return r;
}

std::string resume(const Reglages& r)
{
    std::ostringstream o;
    o << "'" << sans_blancs(r.joueur) << "' " << r.lancements << " " << r.meilleurs_scores[0];
    return o.str();
}

std::string liste(const std::vector<std::string>& noms)
{
    std::string s;
    for (const std::string& n : noms) s += (s.empty() ? "" : " ") + n;
    return s;
}

// ---------------------------------------------------------------- killed while writing

// The record a writer writes at its k-th write of round `tour`: every field differs from one
// write to the next, so that a file made of two of them would show.
Reglages ecriture(int tour, int k)
{
    Reglages r;
    r.joueur = champ_fixe("T" + std::to_string(tour) + " e" + std::to_string(k));
    r.dos_choisi = static_cast<std::uint8_t>(k % 6);
    r.sons = k % 2 ? -1 : 0;
    r.erreurs = k % 3 ? -1 : 0;
    r.detection = static_cast<std::int16_t>(k);
    r.lancements = tour * 1000000 + k;
    for (std::size_t i = 0; i < 10; ++i) {
        r.noms_scores[i] = champ_fixe(std::to_string(k) + "/" + std::to_string(i));
        r.meilleurs_scores[i] = static_cast<std::int16_t>((k * 7 + static_cast<int>(i)) & 0x7FFF);
    }
    return r;
}

// What the writer tells, through memory shared with the test, of where it is: the number of the
// write begun and of the last one finished (-1: the start's own write, -2: nothing yet).
struct Temoin {
    std::atomic<int> commence{-2}, fini{-2};
};

// The writer: a real start of the program, then one change after another until it is killed.
[[noreturn]] void ecrire_sans_fin(const std::string& prog, const std::string& conf, int tour, Temoin* temoin,
                                  int tube)
{
    const char pret = 1;
    if (::write(tube, &pret, 1) != 1) ::_exit(2);
    temoin->commence = -1;
    FichierReglages f(prog, conf);
    f.lire_reglages();
    temoin->fini = -1;
    for (int k = 1; k < 1000000; ++k) {
        temoin->commence = k;
        f.ecrire_reglages(ecriture(tour, k));
        temoin->fini = k;
    }
    ::_exit(0);
}

using horloge = std::chrono::steady_clock;

// Waits without sleeping: a sleep would overshoot the few microseconds a write lasts.
void attendre(horloge::duration d)
{
    const auto fin = horloge::now() + d;
    while (horloge::now() < fin) {
    }
}

class EcritureTuee : public DossierEnMemoire {};

// A thousand writers killed (SIGKILL) at random moments of their writes: after each, the file is
// whole and is the one before the write in progress or the one it was writing, never anything
// else. A tenth of the rounds begin from a file of the wrong length, which the start replaces.
TEST_F(EcritureTuee, MilleFoisLeFichierResteEntier)
{
    void* carte = ::mmap(nullptr, sizeof(Temoin), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(carte, MAP_FAILED);
    Temoin* temoin = new (carte) Temoin;
    const std::string prog = programme.string(), conf = configuration.string();
    const Octets defauts = coder_reglages(reglages_par_defaut());

    // How long a start and a write last in this build: the kills are aimed at them.
    const auto t0 = horloge::now();
    FichierReglages mesure = ouvrir();
    mesure.lire_reglages();
    const auto t1 = horloge::now();
    for (int k = 1; k <= 50; ++k) mesure.ecrire_reglages(ecriture(0, k));
    const horloge::duration duree_demarrage = t1 - t0, duree_ecriture = (horloge::now() - t1) / 50;

    std::mt19937 hasard(1000);
    std::set<std::string> ecrivains;
    int pendant_le_demarrage = 0, temporaires_laisses = 0, fichiers_neufs = 0;
    for (int tour = 1; tour <= 1000; ++tour) {
        if (tour % 10 == 0) ecrire(fichier(), Octets(tour % 20 == 0 ? 197 : 50, 'x'));
        const Octets avant = lire(fichier());
        Octets demarre = defauts;   // what the writer's start writes
        Reglages lu;
        if (decoder_reglages(avant, lu)) {
            ++lu.lancements;
            demarre = coder_reglages(lu);
        }
        auto image = [&](int k) { return k == -2 ? avant : k == -1 ? demarre : coder_reglages(ecriture(tour, k)); };
        // A third of the kills aim at the start, the others at one of the first five writes.
        const bool au_demarrage = hasard() % 3 == 0;
        const int vise = 1 + static_cast<int>(hasard() % 5);
        const horloge::duration delai = (au_demarrage ? duree_demarrage : duree_ecriture) * (hasard() % 1000) / 1000;

        temoin->commence = -2;
        temoin->fini = -2;
        int tube[2];
        ASSERT_EQ(::pipe(tube), 0);
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            ::close(tube[0]);
            ecrire_sans_fin(prog, conf, tour, temoin, tube[1]);
        }
        ::close(tube[1]);
        char pret = 0;
        const bool parti = ::read(tube[0], &pret, 1) == 1;
        ::close(tube[0]);
        const auto limite = horloge::now() + std::chrono::seconds(10);
        while (temoin->commence < (au_demarrage ? -1 : vise) && horloge::now() < limite) {
        }
        attendre(delai);
        ::kill(enfant, SIGKILL);
        int etat = 0;
        ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
        ASSERT_TRUE(parti) << "tour " << tour << ": the writer did not start";
        ASSERT_TRUE(WIFSIGNALED(etat) && WTERMSIG(etat) == SIGKILL) << "tour " << tour << ": the writer ended alone";

        const int commence = temoin->commence, fini = temoin->fini;
        const Octets apres = lire(fichier());
        ASSERT_TRUE(apres == image(fini) || apres == image(commence))
            << "tour " << tour << ", killed in write " << commence << " after " << fini << ": a file of "
            << apres.size() << " bytes, neither the one before nor the one being written";
        if (commence == -1) ++pendant_le_demarrage;
        if (apres != avant) ++fichiers_neufs;
        // Beside it, only temporaries of killed writers whose successor died before clearing them.
        ecrivains.insert("Solvane.ini." + std::to_string(enfant) + ".tmp");
        for (const std::string& nom : noms_dans(programme)) {
            if (nom == "Solvane.ini") continue;
            ASSERT_EQ(ecrivains.count(nom), 1u) << "tour " << tour << ": " << nom;
            if (nom == "Solvane.ini." + std::to_string(enfant) + ".tmp") ++temporaires_laisses;
        }
    }
    ::munmap(carte, sizeof(Temoin));

    // The next start takes the last file and clears what the killed writers left.
    const Octets dernier = lire(fichier());
    const Reglages r = ouvrir().lire_reglages();
    Reglages attendu;
    if (decoder_reglages(dernier, attendu))
        ++attendu.lancements;
    else
        attendu = reglages_par_defaut();   // the last round's file of the wrong length left as it was
    EXPECT_EQ(coder_reglages(r), coder_reglages(attendu));
    EXPECT_EQ(noms_dans(programme), std::vector<std::string>{"Solvane.ini"});
    // The kills did land inside the start and inside the writes, a temporary file half made included.
    EXPECT_GT(pendant_le_demarrage, 0);
    EXPECT_GT(temporaires_laisses, 0);
    EXPECT_GT(fichiers_neufs, 0);
    std::cout << "start " << std::chrono::duration<double, std::micro>(duree_demarrage).count() << " us, write " << std::chrono::duration<double, std::micro>(duree_ecriture).count() << " us; 1000 writers killed: " << pendant_le_demarrage << " during the start, " << temporaires_laisses
              << " with a temporary file left, " << fichiers_neufs << " after a new file\n";
}

// ---------------------------------------------------------------- a full disk

class DisquePlein : public DossierEnMemoire {};

// A small disk of its own (a tmpfs mounted in a mount namespace of a child process, so that
// nothing outside sees it) filled to the last byte.
TEST_F(DisquePlein, LeDisqueRempliGardeLAncienFichier)
{
    const fs::path disque = racine / "disque";
    fs::create_directory(disque);
    const std::string vu = dans_un_enfant([&]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", disque.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
            return "pas de tmpfs";
        const fs::path prog = disque / "prog", conf = disque / "config";
        fs::create_directory(prog);
        std::ostringstream o;
        FichierReglages f(prog.string(), conf.string());
        f.lire_reglages();
        Reglages r = reglages_de("Marie", 400, 7);
        o << "avant " << f.ecrire_reglages(r);
        const Octets avant = lire(prog / "Solvane.ini");

        {   // the disk fills up
            std::ofstream plein(disque / "plein", std::ios::binary);
            const std::string bloc(4096, 'x');
            while (plein.write(bloc.data(), static_cast<std::streamsize>(bloc.size()))) plein.flush();
        }
        r.meilleurs_scores[0] = 410;
        o << " | change " << f.ecrire_reglages(r) << " " << (lire(prog / "Solvane.ini") == avant) << " "
          << liste(noms_dans(prog));
        // A start on the full disk plays with the file it finds, which stays as it is.
        FichierReglages g(prog.string(), conf.string());
        o << " | demarrage " << g.chemin().substr(disque.string().size()) << " " << resume(g.lire_reglages()) << " "
          << (lire(prog / "Solvane.ini") == avant) << " " << liste(noms_dans(prog));
        // Room again: the next change is kept.
        fs::remove(disque / "plein");
        o << " | place " << f.ecrire_reglages(r) << " " << resume(FichierReglages(prog.string(), conf.string()).lire_reglages());
        return o.str();
    });
    if (vu == "pas de tmpfs") GTEST_SKIP() << "no tmpfs can be mounted here";
    EXPECT_EQ(vu, "avant 1 | change 0 1 Solvane.ini | demarrage /prog/Solvane.ini 'Marie' 8 400 1 Solvane.ini"
                  " | place 1 'Marie' 8 410");
}

// A file-size limit stops the write half way, as a disk that fills during it: the first write
// takes part of the record and the next one fails. With SIGXFSZ left to its default the process
// dies there instead, which leaves the same.
TEST_F(DisquePlein, UnLimiteDeTailleArreteLEcritureEnRoute)
{
    struct Cas {
        bool signal_ignore;
        std::string vu;
    };
    const Cas cas[] = {
        {true, "depart 'Marie' 8 400 | change 0 | Solvane.ini"},
        {false, "[mort du signal " + std::to_string(SIGXFSZ) + "]"},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(ouvrir().ecrire_reglages(reglages_de("Marie", 400, 7)));
        const Octets avant = lire(fichier());
        const std::string prog = programme.string(), conf = configuration.string();
        const std::string vu = dans_un_enfant([&]() -> std::string {
            if (c.signal_ignore) ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limite{100, 100};
            if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) return "pas de limite";
            FichierReglages f(prog, conf);
            Reglages r = f.lire_reglages();
            std::string s = "depart " + resume(r);
            r.meilleurs_scores[0] = 410;
            s += " | change " + std::to_string(f.ecrire_reglages(r));
            return s + " | " + liste(noms_dans(prog));
        });
        EXPECT_EQ(vu, c.vu);
        EXPECT_EQ(lire(fichier()), avant) << c.signal_ignore;
        // The next start, with room to write, finds the player's file and clears what was left.
        EXPECT_EQ(resume(ouvrir().lire_reglages()), "'Marie' 8 400") << c.signal_ignore;
        EXPECT_EQ(noms_dans(programme), std::vector<std::string>{"Solvane.ini"}) << c.signal_ignore;
    }
}

// ---------------------------------------------------------------- nowhere to write

// The tests run as root, whom no mode stops: each case is played by an ordinary user in a child.
class NullePartOuEcrire : public DossierEnMemoire {
protected:
    static std::string en_joueur(const std::function<std::string()>& corps)
    {
        OptionsEnfant options;
        options.ordinaire = true;
        return dans_un_enfant(corps, options);
    }
    static void lecture_seule(const fs::path& rep)
    {
        fs::permissions(rep, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    }
};

// The program's directory read-only and the configuration directory impossible to make (its
// parent is read-only) or there but read-only: the settings live in memory, read from the file
// where they were last kept, the configuration's first, and nothing is written anywhere.
TEST_F(NullePartOuEcrire, LesReglagesSontLusEtRienNEstEcrit)
{
    struct Cas {
        const char* nom;
        bool fichier_programme, configuration_existe, fichier_configuration, illisible;
        std::string vu;
    };
    const std::string illisible = fichier().string();
    const Cas cas[] = {
        {"configuration impossible, fichier du programme", true, false, false, false, " | 'Marie' 8 400 | ecrit 0"},
        {"configuration impossible, aucun fichier", false, false, false, false, " | '' 1 320 | ecrit 0"},
        {"configuration en lecture seule, deux fichiers", true, true, true, false, " | 'Paul' 13 300 | ecrit 0"},
        {"configuration en lecture seule, vide", true, true, false, false, " | 'Marie' 8 400 | ecrit 0"},
        // named so that the start warns that this run's settings are the defaults and are not kept
        {"fichier du programme illisible", true, false, false, true, " | '' 1 320 | ecrit 0" + illisible},
    };
    const Octets marie = coder_reglages(reglages_de("Marie", 400, 7));
    const Octets paul = coder_reglages(reglages_de("Paul", 300, 12));
    for (const Cas& c : cas) {
        fs::remove_all(racine / "config");
        fs::permissions(programme, fs::perms::all);
        fs::remove_all(fichier());
        if (c.fichier_programme) ecrire(fichier(), marie);
        if (c.illisible) fs::permissions(fichier(), fs::perms::none);
        fs::create_directory(racine / "config");
        if (c.configuration_existe) {
            fs::create_directory(configuration);
            if (c.fichier_configuration) ecrire(configuration / "Solvane.ini", paul);
            lecture_seule(configuration);
        }
        lecture_seule(racine / "config");
        lecture_seule(programme);
        const std::string prog = programme.string(), conf = configuration.string();
        const std::string vu = en_joueur([&] {
            FichierReglages f(prog, conf);
            const Reglages r = f.lire_reglages();
            return f.chemin() + " | " + resume(r) + " | ecrit " + std::to_string(f.ecrire_reglages(r)) +
                   f.fichier_illisible();
        });
        EXPECT_EQ(vu, c.vu) << c.nom;
        EXPECT_EQ(liste(noms_dans(programme)), c.fichier_programme ? "Solvane.ini" : "") << c.nom;
        if (c.fichier_programme) {
            EXPECT_EQ(lire(fichier()), marie) << c.nom;
        }
        if (c.configuration_existe) {
            EXPECT_EQ(liste(noms_dans(configuration)), c.fichier_configuration ? "Solvane.ini" : "") << c.nom;
        } else {
            EXPECT_FALSE(fs::exists(configuration)) << c.nom;
        }
        if (c.fichier_configuration) {
            EXPECT_EQ(lire(configuration / "Solvane.ini"), paul) << c.nom;
        }
    }
    fs::permissions(programme, fs::perms::all);
}

// The whole start on such a machine: the player is welcomed under their stored name and sees
// their scores; the game plays on, its changes kept in memory.
TEST_F(NullePartOuEcrire, LaTableJoueAvecLesReglagesDuFichier)
{
    const Octets marie = coder_reglages(reglages_de("Marie", 400, 7));
    ecrire(fichier(), marie);
    fs::create_directory(racine / "config");
    lecture_seule(racine / "config");
    lecture_seule(programme);
    const std::string prog = programme.string(), conf = configuration.string();
    const std::string vu = en_joueur([&] {
        FakePlateforme p;
        Table t(p);
        preparer_table(p, t, prog, true, conf, "Marie");
        executer(t, Commande::sons);
        executer(t, Commande::meilleurs);
        std::ostringstream o;
        o << "accueil '" << p.bienvenues.at(0) << "' " << resume(t.reglages) << " sons " << t.coche(Commande::sons)
          << " boites " << p.boites.size() << " | " << texte_feuille(p.feuilles.at(0)).at(7);
        return o.str();
    });
    EXPECT_EQ(vu, "accueil 'Marie' 'Marie' 8 400 sons 1 boites 0 |    Marie           |  400 ");
    EXPECT_EQ(lire(fichier()), marie);
    EXPECT_FALSE(fs::exists(configuration));
    fs::permissions(programme, fs::perms::all);
}

// ---------------------------------------------------------------- a link in the temporary's place

// Someone who may write in the directory lays links where the program makes its temporary file
// (its name is known: the process number): one to a file of theirs to spoil, one to a file to
// make. The program writes neither, and its own file comes out whole and plain.
TEST_F(DossierEnMemoire, UnLienALaPlaceDuTemporaireNEstPasSuivi)
{
    const fs::path victime = racine / "victime", ailleurs = racine / "ailleurs";
    const fs::path temporaire = programme / ("Solvane.ini." + std::to_string(::getpid()) + ".tmp");
    ecrire(victime, Octets{'p', 'r', 'e', 'c', 'i', 'e', 'u', 'x'});
    for (const fs::path& cible : {victime, ailleurs}) {
        fs::remove(fichier());
        fs::create_symlink(cible, temporaire);
        FichierReglages f = ouvrir();   // it tries its directory with the same name
        EXPECT_EQ(f.chemin(), fichier().string()) << cible;
        fs::remove(temporaire);
        fs::create_symlink(cible, temporaire);
        const Reglages r = f.lire_reglages();
        fs::create_symlink(cible, temporaire);
        EXPECT_TRUE(f.ecrire_reglages(reglages_de("Marie", 400, 7))) << cible;

        EXPECT_EQ(lire(victime), (Octets{'p', 'r', 'e', 'c', 'i', 'e', 'u', 'x'})) << cible;
        EXPECT_FALSE(fs::exists(ailleurs)) << cible;
        EXPECT_FALSE(fs::is_symlink(fichier())) << cible;
        EXPECT_EQ(lire(fichier()), coder_reglages(reglages_de("Marie", 400, 7))) << cible;
        EXPECT_EQ(r.lancements, 1) << cible;
        EXPECT_EQ(noms_dans(programme), std::vector<std::string>{"Solvane.ini"}) << cible;
    }
}

// ---------------------------------------------------------------- not a file

// A Solvane.ini that is not a file: a directory, a pipe (to open it for reading would wait for a
// writer forever), a link to a device that never ends, a link to nothing, a loop of links. The
// start does not wait on it, says once that this run plays with the defaults and keeps nothing,
// and leaves the entry as it was; nothing is written beside it nor in the configuration.
TEST_F(DossierEnMemoire, UnSolvaneIniQuiNEstPasUnFichierEstNommeEtLaisse)
{
    enum Genre { repertoire, tube, peripherique, lien_vers_rien, boucle };
    const std::pair<Genre, fs::file_type> cas[] = {
        {repertoire, fs::file_type::directory}, {tube, fs::file_type::fifo}, {peripherique, fs::file_type::symlink},
        {lien_vers_rien, fs::file_type::symlink}, {boucle, fs::file_type::symlink}};
    for (const auto& [genre, type] : cas) {
        fs::remove_all(racine / "config");
        fs::remove_all(programme);
        fs::create_directory(programme);
        switch (genre) {
        case repertoire: fs::create_directory(fichier()); break;
        case tube: ASSERT_EQ(::mkfifo(fichier().c_str(), 0666), 0); break;
        case peripherique: fs::create_symlink("/dev/zero", fichier()); break;
        case lien_vers_rien: fs::create_symlink(racine / "ailleurs" / "Solvane.ini", fichier()); break;
        case boucle: fs::create_symlink("Solvane.ini", fichier()); break;
        }
        const std::string prog = programme.string(), conf = configuration.string();
        OptionsEnfant options;
        options.secondes = 5;
        const std::string vu = dans_un_enfant([&] {
            FakePlateforme p;
            Table t(p);
            preparer_table(p, t, prog, true, conf);
            executer(t, Commande::sons);
            std::ostringstream o;
            for (const BoiteVue& b : p.boites) o << b.texte << " | ";
            o << resume(t.reglages) << " ecrit " << t.fichier_reglages->ecrire_reglages(t.reglages);
            return o.str();
        }, options);
        EXPECT_EQ(vu, "Le fichier " + fichier().string() +
                          " n'a pas pu être lu. Solvane 1.0 utilisera les réglages par défaut, qui ne seront pas "
                          "enregistrés. | 'Anne' 1 320 ecrit 0")
            << genre;
        EXPECT_EQ(fs::symlink_status(fichier()).type(), type) << genre;
        EXPECT_EQ(liste(noms_dans(programme)), "Solvane.ini") << genre;
        if (genre == repertoire) {
            EXPECT_TRUE(fs::is_empty(fichier()));
        }
        EXPECT_FALSE(fs::exists(racine / "ailleurs")) << genre;
        EXPECT_FALSE(fs::exists(configuration)) << genre;
    }
}

}  // namespace
