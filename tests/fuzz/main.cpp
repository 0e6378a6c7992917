// SPDX-License-Identifier: GPL-3.0-or-later
// solvane-fuzz: random but legal events through the real dispatch, the table checked after each.
//
//   solvane-fuzz [--jeu K|tous] [--evenements N] [--graine S] [--longueur N] [--sortie DIR]
//                [--scripts]
//   solvane-fuzz --verifier SCRIPT
//
// Each run starts a fresh table from its own seed and plays --longueur events (2000) of the game
// under test, in a child process: a crash, a sanitizer report, a hang or a broken invariant ends
// it, and the run's events are then shrunk to a short replay script written into DIR (the current
// directory by default), which the replay tool plays as it is. The same seed gives the same run.
// --scripts writes every run, failed or not, as a replay script (course-<game>-<seed>.rejeu) into
// DIR. --verifier plays a replay script with the same checks after every event.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bilan.h"
#include "constats.h"
#include "generateur.h"
#include "rejeu.h"
#include "verificateur.h"

namespace {

const char* const noms_jeux[9] = {"", "pyramide", "golf", "solitaire", "champ",
                                  "quatre_coins", "calcul", "trois_tirages", "impossible"};

bool est_evenement(const std::string& l)
{
    for (const char* m : {"menu ", "press ", "dblclick ", "repaint"})
        if (l.rfind(m, 0) == 0) return true;
    return false;
}

// The invariant named by a fault: its first word, or the kind of death; for a stop of the replay,
// what stopped it.
std::string signature(const std::string& faute)
{
    const std::string premier = faute.substr(0, faute.find('\n'));
    if (premier.rfind("arret:", 0) == 0) {
        const auto apres = premier.find(": ", premier.find("line "));
        return "arret: " + (apres == std::string::npos ? premier : premier.substr(apres + 2));
    }
    return premier.substr(0, premier.find(':'));
}

struct Issue {
    bool echec = false;
    std::string faute;        // every fault found, one per line
    std::size_t evenements = 0;
    std::size_t ligne = 0;    // the line played last, from 1
};

// Plays the steps in a fresh replay, checking after every event. Stops at the first fault.
Issue jouer(const std::vector<std::vector<std::string>>& pas, bool toujours, std::ostream* journal = nullptr)
{
    std::ostream nul(nullptr);
    MoteurRejeu m(nul);
    Verificateur v(toujours);
    Issue issue;
    try {
        for (const auto& lignes : pas) {
            for (const std::string& l : lignes) {
                if (journal) *journal << l << '\n';
                ++issue.ligne;
                const bool evenement = est_evenement(l);
                if (evenement && m.demarre()) v.avant(m, l, false);
                m.jouer(l);
                if (!evenement) continue;
                ++issue.evenements;
                const std::string f = v.apres(m, l);
                if (!f.empty()) {
                    issue.echec = true;
                    issue.faute = f;
                    return issue;
                }
                if (m.fini()) return issue;
            }
            m.oublier_historique();
        }
    } catch (const std::exception& e) {
        issue.echec = true;
        issue.faute = std::string("arret: ") + e.what();
    }
    return issue;
}

// ---------------------------------------------------------------- one run in a child process

// What the child sends: "L <line>" for each line it is about to play, "P" at the end of a step,
// "F <fault>" for each fault, "S <count>\t<n>" for the run's figures, "E <events>" at the end.
struct Course {
    std::vector<std::vector<std::string>> pas;
    std::string faute;   // "" when the run went through
    std::size_t evenements = 0;
    Bilan bilan;
};

void ecrire(int fd, const std::string& s)
{
    const char* p = s.data();
    std::size_t n = s.size();
    while (n > 0) {
        const ssize_t k = ::write(fd, p, n);
        if (k <= 0) return;
        p += k;
        n -= static_cast<std::size_t>(k);
    }
}

// The run itself. Everything it made is destroyed on the way out, the replay's settings folder
// removed with it, before the child leaves by _exit (which runs no destructor).
void derouler_course(int fd, std::uint64_t graine, int jeu, std::size_t longueur, bool tampon)
{
    std::ostream nul(nullptr);
    MoteurRejeu m(nul);
    GenerateurEvenements g(graine, jeu);
    Verificateur v(false);
    Observateur o(jeu);
    std::size_t evenements = 0;
    std::string faute;
    // The lines go out before they are played, a step at a time, so that a crash still leaves them.
    auto jouer_ligne = [&](const std::string& l, bool annulation_prevue) {
        const bool evenement = est_evenement(l);
        if (evenement && m.demarre()) v.avant(m, l, annulation_prevue);
        m.jouer(l);
        if (!evenement) return true;
        ++evenements;
        faute = v.apres(m, l);
        return faute.empty();
    };
    try {
        // Written a batch at a time; one step at a time (slower) when a death must be replayed.
        std::string en_attente;
        auto annoncer = [&](const std::vector<std::string>& lignes) {
            for (const auto& l : lignes) en_attente += "L " + l + "\n";
            en_attente += "P\n";
            if (!tampon || en_attente.size() > 60000) {
                ecrire(fd, en_attente);
                en_attente.clear();
            }
        };
        struct Vidange {
            int fd;
            std::string& s;
            ~Vidange() { ecrire(fd, s); }
        } vidange{fd, en_attente};
        const std::vector<std::string> depart = g.depart();
        annoncer(depart);
        bool bon = true;
        for (const auto& l : depart) bon = bon && jouer_ligne(l, false);
        while (bon && evenements < longueur && !m.fini()) {
            // The generator sees what the player saw during the last step (its hint above all);
            // then that record is forgotten, which a long run would otherwise pile up.
            const Pas p = g.suivant(m);
            m.oublier_historique();
            annoncer(p.lignes);
            for (const auto& l : p.lignes)
                if (!(bon = jouer_ligne(l, p.annulation_prevue))) break;
            o.apres(m);
        }
    } catch (const std::exception& e) {
        faute = std::string("arret: ") + e.what();
    }
    if (!faute.empty()) {
        std::istringstream in(faute);
        for (std::string f; std::getline(in, f);) ecrire(fd, "F " + f + "\n");
    }
    o.compter("annulations comparées", v.annulations());
    o.compter("passages de tournoi", v.passages());
    o.compter("conseils suivis", v.conseils());
    for (const auto& [cle, n] : o.fin().nombres) ecrire(fd, "S " + cle + "\t" + std::to_string(n) + "\n");
    ecrire(fd, "E " + std::to_string(evenements) + "\n");
}

[[noreturn]] void enfant_course(int fd, std::uint64_t graine, int jeu, std::size_t longueur, bool tampon)
{
    derouler_course(fd, graine, jeu, longueur, tampon);
    ::_exit(0);
}

// Runs `enfant` in a child process with a time limit; the lines it writes come back. Returns the
// fault: the child's own, a death by signal, a hang.
template <class F>
std::string dans_un_enfant(F enfant, int secondes, std::vector<std::string>& lignes)
{
    int tube[2];
    if (::pipe(tube) != 0) return "arret: pas de tube";
    std::cout.flush();
    std::cerr.flush();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(tube[0]);
        ::alarm(static_cast<unsigned>(secondes));
        enfant(tube[1]);
    }
    ::close(tube[1]);
    std::string recu;
    char b[65536];
    for (;;) {
        const ssize_t k = ::read(tube[0], b, sizeof b);
        if (k <= 0) break;
        recu.append(b, static_cast<std::size_t>(k));
    }
    ::close(tube[0]);
    int statut = 0;
    ::waitpid(pid, &statut, 0);
    std::istringstream in(recu);
    for (std::string l; std::getline(in, l);) lignes.push_back(l);
    if (WIFSIGNALED(statut)) {
        const int s = WTERMSIG(statut);
        return s == SIGALRM ? "blocage: plus de " + std::to_string(secondes) + " s sans finir"
                            : std::string("plantage: signal ") + std::to_string(s) + " (" + strsignal(s) + ")";
    }
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0)
        return "plantage: sortie " + std::to_string(WEXITSTATUS(statut)) + " (un rapport du sanitizer ?)";
    return "";
}

Course courir(std::uint64_t graine, int jeu, std::size_t longueur, bool tampon = true)
{
    std::vector<std::string> lignes;
    const std::string mort =
        dans_un_enfant([&](int fd) { enfant_course(fd, graine, jeu, longueur, tampon); }, 300, lignes);
    // A death loses the lines still waiting in the child: the same run again, line by line.
    if (!mort.empty() && tampon) return courir(graine, jeu, longueur, false);
    Course c;
    std::vector<std::string> courant;
    for (const auto& l : lignes) {
        if (l.rfind("L ", 0) == 0) {
            courant.push_back(l.substr(2));
        } else if (l == "P") {
            c.pas.push_back(courant);
            courant.clear();
        } else if (l.rfind("F ", 0) == 0) {
            c.faute += (c.faute.empty() ? "" : "\n") + l.substr(2);
        } else if (l.rfind("S ", 0) == 0) {
            const auto tab = l.find('\t');
            if (tab != std::string::npos) c.bilan.ajouter(l.substr(2, tab - 2), std::stol(l.substr(tab + 1)));
        } else if (l.rfind("E ", 0) == 0) {
            c.evenements = std::stoul(l.substr(2));
        }
    }
    if (!courant.empty()) c.pas.push_back(courant);
    if (!mort.empty()) c.faute = mort;
    return c;
}

// The first fault of a candidate replayed in a child, or "" when it goes through.
std::string essayer(const std::vector<std::vector<std::string>>& pas)
{
    std::vector<std::string> lignes;
    const std::string mort = dans_un_enfant(
        [&](int fd) {
            // A sanitizer's report was printed once already: the candidates keep quiet.
            const int nul = ::open("/dev/null", O_WRONLY);
            if (nul >= 0) ::dup2(nul, 2);
            const Issue i = jouer(pas, true);
            if (i.echec) ecrire(fd, i.faute.substr(0, i.faute.find('\n')) + "\n");
            ::_exit(0);
        },
        60, lignes);
    if (!mort.empty()) return mort;
    return lignes.empty() ? "" : lignes.front();
}

// Fewer steps that still fail the same way: whole chunks taken out, then single steps, then the
// lines of the steps left.
std::vector<std::vector<std::string>> retrecir(std::vector<std::vector<std::string>> pas, const std::string& faute)
{
    const std::string cible = signature(faute);
    auto echoue = [&](const std::vector<std::vector<std::string>>& c) { return signature(essayer(c)) == cible; };
    // The first step holds the set-up and the first game: it stays.
    for (std::size_t morceau = pas.size() / 2; morceau >= 1; morceau /= 2) {
        bool progres = true;
        while (progres) {
            progres = false;
            for (std::size_t debut = 1; debut + morceau <= pas.size();) {
                std::vector<std::vector<std::string>> c(pas.begin(), pas.begin() + static_cast<long>(debut));
                c.insert(c.end(), pas.begin() + static_cast<long>(debut + morceau), pas.end());
                if (echoue(c)) {
                    pas = std::move(c);
                    progres = true;
                } else {
                    debut += morceau;
                }
            }
        }
        if (morceau == 1) break;
    }
    // Queued answers and decks no longer needed.
    for (std::size_t i = 0; i < pas.size(); ++i)
        for (std::size_t j = 0; j < pas[i].size();) {
            if (est_evenement(pas[i][j]) && pas[i].size() == 1) {
                ++j;
                continue;
            }
            auto c = pas;
            c[i].erase(c[i].begin() + static_cast<long>(j));
            if (echoue(c))
                pas = std::move(c);
            else
                ++j;
        }
    return pas;
}

void ecrire_script(const std::string& chemin, const std::vector<std::vector<std::string>>& pas, int jeu,
                   std::uint64_t graine, const std::string& faute)
{
    std::ofstream f(chemin);
    f << "# solvane-fuzz --jeu " << noms_jeux[jeu] << " --graine " << graine << "\n";
    std::istringstream in(faute);
    for (std::string l; std::getline(in, l);) f << "# " << l << "\n";
    for (const auto& p : pas)
        for (const auto& l : p) f << l << "\n";
    f << "dump\n";
}

int usage()
{
    std::cerr << "usage: solvane-fuzz [--jeu K|NOM|tous] [--evenements N] [--graine S] [--longueur N] [--sortie DIR]\n"
                 "                    [--scripts]\n"
                 "       solvane-fuzz --verifier SCRIPT\n";
    return 2;
}

int verifier_script(const std::string& chemin)
{
    std::ifstream f(chemin);
    if (!f) {
        std::cerr << "solvane-fuzz: cannot read " << chemin << "\n";
        return 2;
    }
    std::vector<std::vector<std::string>> pas(1);
    for (std::string l; std::getline(f, l);) pas[0].push_back(l);
    const Issue i = jouer(pas, true);
    if (!i.echec) {
        std::cout << chemin << ": " << i.evenements << " événements, rien à redire\n";
        return 0;
    }
    std::cout << chemin << ": après " << i.evenements << " événements (ligne " << i.ligne << "):\n" << i.faute << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<int> jeux;
    std::size_t evenements = 100000, longueur = 2000;
    std::uint64_t graine = 1;
    std::string sortie = ".";
    bool scripts = false;   // every run written out as a replay script, failed or not
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto valeur = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--verifier") {
            const std::string s = valeur();
            return s.empty() ? usage() : verifier_script(s);
        } else if (a == "--jeu") {
            const std::string v = valeur();
            if (v == "tous") {
                for (int k = 1; k <= 8; ++k) jeux.push_back(k);
                continue;
            }
            int k = std::atoi(v.c_str());
            for (int j = 1; j <= 8; ++j)
                if (v == noms_jeux[j]) k = j;
            if (k < 1 || k > 8) return usage();
            jeux.push_back(k);
        } else if (a == "--evenements") {
            evenements = std::strtoull(valeur().c_str(), nullptr, 10);
        } else if (a == "--graine") {
            graine = std::strtoull(valeur().c_str(), nullptr, 10);
        } else if (a == "--longueur") {
            longueur = std::strtoull(valeur().c_str(), nullptr, 10);
        } else if (a == "--sortie") {
            sortie = valeur();
        } else if (a == "--scripts") {
            scripts = true;
        } else {
            return usage();
        }
    }
    if (jeux.empty())
        for (int k = 1; k <= 8; ++k) jeux.push_back(k);
    // Every change of an option writes the settings file, flushed to the disk: in memory that costs
    // nothing.
    if (!std::getenv("TMPDIR") && ::access("/dev/shm", W_OK) == 0) ::setenv("TMPDIR", "/dev/shm", 1);
    if (longueur == 0) longueur = 1;

    int echecs = 0;
    for (int jeu : jeux) {
        const auto debut = std::chrono::steady_clock::now();
        auto dernier = debut;
        std::size_t faits = 0, courses = 0;
        int echecs_jeu = 0;
        Bilan bilan;
        for (std::uint64_t g = graine; faits < evenements; ++g) {
            const Course c = courir(g, jeu, std::min(longueur, evenements - faits));
            faits += std::max<std::size_t>(c.evenements, 1);
            ++courses;
            bilan.fusionner(c.bilan);
            if (scripts)
                ecrire_script(sortie + "/course-" + noms_jeux[jeu] + "-" + std::to_string(g) + ".rejeu", c.pas, jeu, g,
                              c.faute);
            if (!c.faute.empty()) {
                ++echecs;
                ++echecs_jeu;
                std::cout << "solvane-fuzz: " << noms_jeux[jeu] << ", graine " << g << ": " << c.faute << "\n";
                const auto petit = retrecir(c.pas, c.faute);
                std::size_t n = 0;
                for (const auto& p : petit)
                    for (const auto& l : p) n += est_evenement(l);
                const std::string chemin = sortie + "/echec-" + noms_jeux[jeu] + "-" + std::to_string(g) + ".rejeu";
                ecrire_script(chemin, petit, jeu, g, c.faute);
                std::cout << "  réduit à " << n << " événements: " << chemin << "\n" << std::flush;
            }
            const auto maintenant = std::chrono::steady_clock::now();
            if (maintenant - dernier > std::chrono::seconds(10) || faits >= evenements) {
                dernier = maintenant;
                const double s = std::chrono::duration<double>(maintenant - debut).count();
                std::cerr << "solvane-fuzz: " << noms_jeux[jeu] << ": " << faits << " événements, " << courses
                          << " parties (graines " << graine << " à " << g << "), " << echecs_jeu << " échecs, "
                          << static_cast<long>(faits / (s > 0 ? s : 1)) << " événements/s\n";
            }
        }
        std::cerr << "solvane-fuzz: " << noms_jeux[jeu] << ": bilan: " << bilan.resume(static_cast<long>(courses))
                  << "\n";
    }
    return echecs ? 1 : 0;
}
