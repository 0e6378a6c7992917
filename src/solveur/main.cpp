// SPDX-License-Identifier: GPL-3.0-or-later
// solvane-solveur: can this deal be won?
//
//   solvane-solveur JEU (--deck "c0 … c51" | --graine N) [--seed N] [--etats N] [--secondes S] [--script FICHIER]
//   solvane-solveur --lot JEU|tous --graines A-B [--seed N] [--etats N] [--secondes S] [--sortie FICHIER] [--scripts DIR]
//
// JEU: 1 to 8 or the game's name (pyramide, golf, solitaire, champ, quatre_coins, calcul,
// trois_tirages, impossible). The deck in the replay tool's card codes (suit × 13 + rank), or the
// deck the replay tool deals from `seed N`. The answer: won (with the moves of the line found),
// lost (no line of play reaches 52 points), or unknown (the budget of positions or of time ran
// out), and the best points met. What a game draws after its deal (the redeals of Trois tirages)
// comes from the replay tool's generator after the queued deck, seeded by --seed (1, as the replay
// tool's default); the scripts carry that `seed`. --script writes the line of play (the win, or the best score) as
// a script for solvane-rejeu. --lot solves every seed from A to B and prints, per game, the share
// of deals won, lost and unknown, the median and 99th percentile of the time per deal and of the
// positions looked at; --sortie writes that table to a file too, --scripts each line of play.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "solveur/solveur.h"

namespace {

const char* const noms[9] = {"", "pyramide", "golf", "solitaire", "champ", "quatre_coins", "calcul",
                             "trois_tirages", "impossible"};

int usage()
{
    std::cerr << "usage: solvane-solveur JEU (--deck \"c0 ... c51\" | --graine N) [--seed N] [--etats N] [--secondes S] "
                 "[--script FICHIER]\n"
                 "       solvane-solveur --lot JEU|tous --graines A-B [--seed N] [--etats N] [--secondes S] "
                 "[--sortie FICHIER] [--scripts DIR]\n";
    return 2;
}

int jeu_nomme(const std::string& s)
{
    for (int k = 1; k <= 8; ++k)
        if (s == noms[k] || s == std::to_string(k)) return k;
    return 0;
}

// The deck the replay tool deals after `seed N`: its generator (splitmix64, the top 53 bits as a
// real in [0, 1)) drawn by the program's shuffle, each code taken the first time it comes up.
Jeu52 jeu_de_graine(std::uint64_t graine)
{
    auto hasard = [&graine]() {
        std::uint64_t z = (graine += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
    };
    Jeu52 jeu{};
    std::array<bool, 52> pris{};
    for (int n = 0; n < 52;) {
        const int a = static_cast<int>(hasard() * 52);
        if (a < 0 || a > 51 || pris[a]) continue;
        pris[a] = true;
        jeu[n++] = a;
    }
    return jeu;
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

const char* mot(Issue i) { return i == Issue::gagnee ? "gagnée" : i == Issue::perdue ? "perdue" : "inconnue"; }

void ecrire_script(const std::string& chemin, const Resultat& r, int k, const std::string& origine)
{
    std::ofstream f(chemin);
    f << "# solvane-solveur " << noms[k] << " " << origine << ": " << mot(r.issue) << ", meilleur score " << r.meilleur
      << "\n";
    for (const auto& l : r.gain) f << l << "\n";
    f << "dump\n";
}

double centile(std::vector<double> v, double q)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5))];
}

int lot(const std::vector<int>& jeux, std::uint64_t a, std::uint64_t b, const Budget& budget, std::uint64_t seed,
        const std::string& sortie, const std::string& scripts)
{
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
            const Jeu52 jeu = jeu_de_graine(g);
            const auto debut = std::chrono::steady_clock::now();
            const Resultat r = resoudre(k, jeu, budget, seed);
            temps.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
            positions.push_back(static_cast<double>(r.etats));
            (r.issue == Issue::gagnee ? gagnees : r.issue == Issue::perdue ? perdues : inconnues) += 1;
            if (!scripts.empty() && (r.issue == Issue::gagnee || r.meilleur > 0))
                ecrire_script(scripts + "/" + noms[k] + "-" + std::to_string(g) + ".rejeu", r, k,
                              "--graine " + std::to_string(g));
        }
        const double n = static_cast<double>(b - a + 1);
        std::snprintf(ligne, sizeof ligne, "%-14s %7.0f %7.1f%% %7.1f%% %8.1f%% %9.2f ms %9.2f ms %9.2f ms %14.0f %14.0f\n",
                      noms[k], n, 100 * gagnees / n, 100 * perdues / n, 100 * inconnues / n, centile(temps, 0.5),
                      centile(temps, 0.99), centile(temps, 1), centile(positions, 0.5), centile(positions, 0.99));
        table << ligne;
        std::cout << ligne << std::flush;
    }
    if (!sortie.empty()) {
        std::ofstream f(sortie);
        f << "# solvane-solveur --lot, graines " << a << " à " << b << ", budget " << budget.etats << " positions, "
          << budget.secondes << " s, seed " << seed << "\n"
          << table.str();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    Budget budget;
    int k = 0;
    bool en_lot = false, jeu_donne = false;
    std::vector<int> jeux;
    Jeu52 jeu{};
    std::string origine, script, sortie, scripts;
    std::uint64_t a = 1, b = 100, seed = 1;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& x = args[i];
        auto valeur = [&]() -> std::string { return i + 1 < args.size() ? args[++i] : std::string(); };
        if (x == "--deck") {
            const std::string v = valeur();
            if (!lire_jeu(v, jeu)) {
                std::cerr << "solvane-solveur: --deck wants 52 different codes from 0 to 51\n";
                return 2;
            }
            jeu_donne = true;
            origine = "--deck";
        } else if (x == "--graine") {
            const std::string v = valeur();
            jeu = jeu_de_graine(std::strtoull(v.c_str(), nullptr, 10));
            jeu_donne = true;
            origine = "--graine " + v;
        } else if (x == "--seed") {
            seed = std::strtoull(valeur().c_str(), nullptr, 10);
        } else if (x == "--etats") {
            budget.etats = std::strtoull(valeur().c_str(), nullptr, 10);
        } else if (x == "--secondes") {
            budget.secondes = std::strtod(valeur().c_str(), nullptr);
        } else if (x == "--script") {
            script = valeur();
        } else if (x == "--lot") {
            en_lot = true;
            const std::string v = valeur();
            if (v == "tous") {
                for (int j = 1; j <= 8; ++j) jeux.push_back(j);
            } else if (const int j = jeu_nomme(v)) {
                jeux.push_back(j);
            } else {
                return usage();
            }
        } else if (x == "--graines") {
            const std::string v = valeur();
            const auto tiret = v.find('-');
            if (tiret == std::string::npos) return usage();
            a = std::strtoull(v.substr(0, tiret).c_str(), nullptr, 10);
            b = std::strtoull(v.substr(tiret + 1).c_str(), nullptr, 10);
            if (b < a) return usage();
        } else if (x == "--sortie") {
            sortie = valeur();
        } else if (x == "--scripts") {
            scripts = valeur();
        } else if (!k && jeu_nomme(x)) {
            k = jeu_nomme(x);
        } else {
            return usage();
        }
    }
    if (budget.etats == 0) budget.etats = 1;
    if (en_lot) return lot(jeux, a, b, budget, seed, sortie, scripts);
    if (!k || !jeu_donne) return usage();
    if (!jeu_connu(k)) {
        std::cerr << "solvane-solveur: " << noms[k] << " is not solved yet\n";
        return 2;
    }
    const Resultat r = resoudre(k, jeu, budget, seed);
    if (r.issue == Issue::gagnee)
        std::cout << "gagnée en " << r.coups << " coups";
    else
        std::cout << mot(r.issue);
    std::cout << " (" << r.etats << " positions)\nmeilleur score: " << r.meilleur << "\n";
    if (!script.empty()) ecrire_script(script, r, k, origine);
    return 0;
}
