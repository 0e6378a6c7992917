// SPDX-License-Identifier: GPL-3.0-or-later
// solvane-solveur: can this deal be won?
//
//   solvane-solveur JEU (--deck "c0 … c51" | --graine N) [--seed N] [--etats N] [--secondes S] [--script FICHIER]
//   solvane-solveur --lot JEU|tous --graines A-B [--seed N] [--etats N] [--secondes S] [--sortie FICHIER] [--scripts DIR] [--gagnees FICHIER]
//
// JEU: 1 to 8 or the game's name (pyramide, golf, solitaire, champ, quatre_coins, calcul,
// trois_tirages, impossible). The deck in the replay tool's card codes (suit × 13 + rank), or the
// deck the replay tool deals from `seed N`. The answer: won (with the moves of the line found),
// lost (no line of play reaches 52 points), or unknown (the budget of positions or of time ran
// out), and the best points met. What a game draws after its deal (the redeals of Trois tirages)
// comes from the replay tool's generator: for --graine N, from the generator as the shuffle of
// `seed N` leaves it (the whole game the program deals as number N; the scripts start from that
// `seed`); for --deck, from the generator after the queued deck, seeded by --seed (1, as the
// replay tool's default; the scripts carry that `seed`). --seed also overrides the first. --script writes the line of play (the win, or the best score) as
// a script for solvane-rejeu. --lot solves every seed from A to B and prints, per game, the share
// of deals won, lost and unknown, the median and 99th percentile of the time per deal and of the
// positions looked at; --sortie writes that table to a file too, --scripts each line of play.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cctype>
#include <filesystem>
#include <set>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "outil_solveur/controle.h"
#include "solveur/solveur.h"

namespace {

const std::string noms[9] = {"", "pyramide", "golf", "solitaire", "champ", "quatre_coins", "calcul",
                             "trois_tirages", "impossible"};

int usage()
{
    std::cerr << "usage: solvane-solveur JEU (--deck \"c0 ... c51\" | --graine N) [--seed N] [--etats N] [--secondes S] "
                 "[--script FICHIER]\n"
                 "       solvane-solveur --lot JEU|tous --graines A-B [--seed N] [--etats N] [--secondes S] "
                 "[--sortie FICHIER] [--scripts DIR] [--gagnees FICHIER]\n";
    return 2;
}

int jeu_nomme(const std::string& s)
{
    for (int k = 1; k <= 8; ++k)
        if (s == noms[k] || s == std::to_string(k)) return k;
    return 0;
}

// The deck the replay tool (and the program, for deal number N) deals after `seed N`: its generator
// (splitmix64, the top 53 bits as a real in [0, 1)) drawn by the program's shuffle, each code taken
// the first time it comes up. `suite` gets the generator as the shuffle leaves it, where the game's
// later draws (Trois tirages' redeals) go on from.
Jeu52 jeu_de_graine(std::uint64_t graine, std::uint64_t& suite)
{
    auto hasard = [&graine] { return tirage_rejeu(graine); };
    Jeu52 jeu{};
    std::array<bool, 52> pris{};
    for (int n = 0; n < 52;) {
        const int a = static_cast<int>(hasard() * 52);
        if (a < 0 || a > 51 || pris[a]) continue;
        pris[a] = true;
        jeu[n++] = a;
    }
    suite = graine;
    return jeu;
}

// A line of play of the deal named by its seed starts from that seed alone: the replay tool
// shuffles from it and draws the rest of the game on from the same generator.
void partir_de_graine(Resultat& r, std::uint64_t graine)
{
    std::vector<std::string> lignes{"seed " + std::to_string(graine)};
    for (auto& l : r.gain)
        if (l.rfind("deck ", 0) != 0 && l.rfind("seed ", 0) != 0) lignes.push_back(std::move(l));
    r.gain = std::move(lignes);
}

bool lire_jeu(const std::string& texte, Jeu52& jeu)
{
    std::istringstream in(texte);
    std::array<bool, 52> vus{};
    int n = 0;
    for (std::string m; in >> m;) {
        char* fin = nullptr;
        const long c = std::strtol(m.c_str(), &fin, 10);
        if (*fin || c < 0 || c > 51 || vus[c] || n >= 52) return false;
        vus[c] = true;
        jeu[n++] = static_cast<int>(c);
    }
    return n == 52;
}

// A whole number written in decimal digits alone (no sign, no blank, no exponent) that fits in 64
// bits.
bool lire_entier(const std::string& s, std::uint64_t& n)
{
    if (s.empty() || s.size() > 20 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    errno = 0;
    n = std::strtoull(s.c_str(), nullptr, 10);
    return errno == 0;
}

// A duration in seconds: a finite decimal number above zero, nothing after it.
bool lire_secondes(const std::string& s, double& x)
{
    if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return false;
    char* fin = nullptr;
    errno = 0;
    x = std::strtod(s.c_str(), &fin);
    return *fin == 0 && errno == 0 && std::isfinite(x) && x > 0;
}

// A wrong command line: what is wrong, then the usage.
int erreur(const std::string& texte)
{
    std::cerr << "solvane-solveur: " << texte << "\n";
    return usage();
}

const char* mot(Issue i) { return i == Issue::gagnee ? "gagnée" : i == Issue::perdue ? "perdue" : "inconnue"; }

// False when the file cannot be written whole.
bool ecrire_script(const std::string& chemin, const Resultat& r, int k, const std::string& origine)
{
    std::ofstream f(chemin);
    f << "# solvane-solveur " << noms[k] << " " << origine << ": " << mot(r.issue) << ", meilleur score " << r.meilleur
      << "\n";
    for (const auto& l : r.gain) f << l << "\n";
    f << "dump\n";
    f.close();
    return !f.fail();
}

int echec_ecriture(const std::string& chemin)
{
    std::cerr << "solvane-solveur: cannot write " << chemin << "\n";
    return 1;
}

double centile(std::vector<double> v, double q)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5))];
}

// The solver's answer, a win only once its line has won in the game itself: a line the game does
// not play to the victory leaves the deal unknown, said on the error output.
Resultat resoudre_controle(int k, const Jeu52& jeu, const Budget& budget, std::uint64_t seed, const std::string& origine)
{
    Resultat r = resoudre(k, jeu, budget, seed);
    if (r.issue != Issue::gagnee) return r;
    const Controle c = controler(r.gain);
    if (c.gagne && c.faute.empty()) return r;
    std::cerr << "solvane-solveur: " << noms[k] << " " << origine << ": the line found does not win in the game ("
              << (c.faute.empty() ? "it ends with " + std::to_string(c.points) + " points" : c.faute)
              << "): not a win\n";
    r.issue = Issue::inconnue;
    r.meilleur = std::min(r.meilleur, c.points);
    return r;
}

// Without `seed_donne`, each deal's later draws go on from its own shuffle, as when the replay tool
// deals it from `seed N`. `fichier_gagnees`: where each won deal gets a line "game seed moves
// positions".
int lot(const std::vector<int>& jeux, std::uint64_t a, std::uint64_t b, const Budget& budget, std::uint64_t seed,
        bool seed_donne, const std::string& sortie, const std::string& scripts, const std::string& fichier_gagnees)
{
    std::ofstream liste;
    if (!fichier_gagnees.empty()) {
        liste.open(fichier_gagnees);
        if (!liste) return echec_ecriture(fichier_gagnees);
    }
    std::ostringstream table;
    char ligne[256];
    std::snprintf(ligne, sizeof ligne, "%-14s %7s %8s %8s %8s %12s %12s %12s %14s %14s\n", "jeu", "donnes",
                  "gagnées", "perdues", "inconnues", "temps médian", "temps 99 %", "temps max", "positions méd.",
                  "positions 99 %");
    table << ligne;
    std::cout << ligne << std::flush;
    for (int k : jeux) {
        if (!jeu_connu(k)) continue;
        int gagnees = 0, perdues = 0, inconnues = 0;
        std::vector<double> temps, positions;
        for (std::uint64_t g = a; g <= b; ++g) {
            std::uint64_t suite = 0;
            const Jeu52 jeu = jeu_de_graine(g, suite);
            const auto debut = std::chrono::steady_clock::now();
            Resultat r = resoudre_controle(k, jeu, budget, seed_donne ? seed : suite, "--graine " + std::to_string(g));
            temps.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
            positions.push_back(static_cast<double>(r.etats));
            (r.issue == Issue::gagnee ? gagnees : r.issue == Issue::perdue ? perdues : inconnues) += 1;
            if (r.issue == Issue::gagnee && liste.is_open())
                liste << noms[k] << ' ' << g << ' ' << r.coups << ' ' << r.etats << std::endl;
            if (!seed_donne) partir_de_graine(r, g);
            const std::string chemin = scripts + "/" + noms[k] + "-" + std::to_string(g) + ".rejeu";
            if (!scripts.empty() && (r.issue == Issue::gagnee || r.meilleur > 0) &&
                !ecrire_script(chemin, r, k, "--graine " + std::to_string(g)))
                return echec_ecriture(chemin);
        }
        const double n = static_cast<double>(b - a + 1);
        std::snprintf(ligne, sizeof ligne, "%-14s %7.0f %7.1f%% %7.1f%% %8.1f%% %9.2f ms %9.2f ms %9.2f ms %14.0f %14.0f\n",
                      noms[k].c_str(), n, 100 * gagnees / n, 100 * perdues / n, 100 * inconnues / n, centile(temps, 0.5),
                      centile(temps, 0.99), centile(temps, 1), centile(positions, 0.5), centile(positions, 0.99));
        table << ligne;
        std::cout << ligne << std::flush;
    }
    if (!std::cout) {
        std::cerr << "solvane-solveur: cannot write the table\n";
        return 1;
    }
    if (!sortie.empty()) {
        std::ofstream f(sortie);
        f << "# solvane-solveur --lot, graines " << a << " à " << b << ", budget " << budget.etats << " positions, "
          << budget.secondes << " s, seed " << (seed_donne ? std::to_string(seed) : std::string("de chaque donne")) << "\n"
          << table.str();
        f.close();
        if (f.fail()) return echec_ecriture(sortie);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    Budget budget;
    int k = 0;
    std::vector<int> jeux;
    Jeu52 jeu{};
    std::string origine, script, sortie, scripts, gagnees;
    std::uint64_t a = 1, b = 100, seed = 1, graine = 0, suite = 1;
    std::set<std::string> vues;   // the options given
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& x = args[i];
        if (x.compare(0, 2, "--") != 0) {
            if (k) return erreur("one game only (" + noms[k] + " given, then " + x + ")");
            k = jeu_nomme(x);
            if (!k) return erreur("unknown game " + x + " (1 to 8, or pyramide, golf, solitaire, champ, quatre_coins, calcul, trois_tirages, impossible)");
            continue;
        }
        static const std::set<std::string> options = {"--deck", "--graine", "--seed", "--etats", "--secondes", "--script",
                                                      "--lot", "--graines", "--sortie", "--scripts", "--gagnees"};
        if (!options.count(x)) return erreur("unknown option " + x);
        if (!vues.insert(x).second) return erreur(x + " given twice");
        if (i + 1 >= args.size()) return erreur(x + " wants a value");
        const std::string v = args[++i];
        std::uint64_t n = 0;
        if (x == "--deck") {
            if (!lire_jeu(v, jeu)) return erreur("--deck wants 52 different codes from 0 to 51");
            origine = "--deck";
        } else if (x == "--graine") {
            if (!lire_entier(v, n)) return erreur("--graine wants a whole number from 0 to 18446744073709551615, not " + v);
            graine = n;
            jeu = jeu_de_graine(n, suite);
            origine = "--graine " + v;
        } else if (x == "--seed") {
            if (!lire_entier(v, seed)) return erreur("--seed wants a whole number from 0 to 18446744073709551615, not " + v);
        } else if (x == "--etats") {
            if (!lire_entier(v, budget.etats) || budget.etats == 0)
                return erreur("--etats wants a whole number of positions from 1 to 18446744073709551615, not " + v);
        } else if (x == "--secondes") {
            if (!lire_secondes(v, budget.secondes)) return erreur("--secondes wants a number of seconds above 0, not " + v);
        } else if (x == "--script") {
            script = v;
        } else if (x == "--lot") {
            if (v == "tous") {
                for (int j = 1; j <= 8; ++j) jeux.push_back(j);
            } else if (const int j = jeu_nomme(v)) {
                jeux.push_back(j);
            } else {
                return erreur("unknown game " + v + " after --lot (1 to 8, a game's name, or tous)");
            }
        } else if (x == "--graines") {
            const auto tiret = v.find('-');
            if (tiret == std::string::npos || !lire_entier(v.substr(0, tiret), a) || !lire_entier(v.substr(tiret + 1), b) ||
                b < a)
                return erreur("--graines wants A-B, two whole numbers with A <= B, not " + v);
        } else if (x == "--sortie") {
            sortie = v;
        } else if (x == "--scripts") {
            scripts = v;
        } else if (x == "--gagnees") {
            gagnees = v;
        }
    }
    if (args.empty()) return usage();
    const bool en_lot = vues.count("--lot");
    // What each way of use takes.
    const std::vector<const char*> hors = en_lot ? std::vector<const char*>{"--deck", "--graine", "--script"}
                                                 : std::vector<const char*>{"--graines", "--sortie", "--scripts", "--gagnees"};
    for (const char* o : hors)
        if (vues.count(o)) return erreur(std::string(o) + (en_lot ? " does not go with --lot" : " goes only with --lot"));
    if (en_lot) {
        if (k) return erreur("--lot names its own games; " + noms[k] + " given besides");
        if (!vues.count("--graines")) return erreur("--lot wants --graines A-B");
        if (!scripts.empty()) {
            std::error_code e;
            if (!std::filesystem::is_directory(scripts, e)) return erreur("--scripts: no folder " + scripts);
        }
        std::ofstream essai;
        if (!sortie.empty()) {
            // Opened now, so that a wrong path stops the batch before it starts.
            essai.open(sortie);
            if (!essai) return echec_ecriture(sortie);
        }
        return lot(jeux, a, b, budget, seed, vues.count("--seed") > 0, sortie, scripts, gagnees);
    }
    if (!k) return erreur("which game? (1 to 8 or its name)");
    if (vues.count("--deck") && vues.count("--graine")) return erreur("--deck and --graine both give the deck: one only");
    if (origine.empty()) return erreur("which deck? (--deck or --graine)");
    if (!jeu_connu(k)) return erreur(noms[k] + " is not solved yet");
    std::ofstream essai;
    if (!script.empty()) {
        essai.open(script);
        if (!essai) return echec_ecriture(script);
    }
    // A deal named by its seed is the whole game the replay tool deals from that seed; a deck given
    // as it is draws the rest from `seed 1`, as the replay tool does after a queued deck.
    const bool de_graine = vues.count("--graine") && !vues.count("--seed");
    Resultat r = resoudre_controle(k, jeu, budget, de_graine ? suite : seed, origine);
    if (de_graine) partir_de_graine(r, graine);
    if (r.issue == Issue::gagnee)
        std::cout << "gagnée en " << r.coups << " coups";
    else
        std::cout << mot(r.issue);
    std::cout << " (" << r.etats << " positions)\nmeilleur score: " << r.meilleur << "\n";
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "solvane-solveur: cannot write the answer\n";
        return 1;
    }
    if (!script.empty() && !ecrire_script(script, r, k, origine)) return echec_ecriture(script);
    return 0;
}
