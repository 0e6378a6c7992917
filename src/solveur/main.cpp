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
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/generateur.h"
#include "solveur/solveur.h"

namespace {

const char* const noms[9] = {"", "pyramide", "golf", "solitaire", "champ", "quatre_coins", "calcul",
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

// The deck the replay tool (and the program, for deal number N) deals after `seed N`: the shuffle
// drawn from its generator. `suite` gets the generator as the shuffle leaves it, where the game's
// later draws (Trois tirages' redeals) go on from.
Jeu52 jeu_de_graine(std::uint64_t graine, std::uint64_t& suite)
{
    Generateur g{graine};
    const Jeu52 jeu = melanger_avec(g);
    suite = g.etat;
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

// seed 0: each deal's later draws go on from its own shuffle, as when the replay tool deals it from
// `seed N`. `gagnees`: where each won deal gets a line "game seed moves positions".
int lot(const std::vector<int>& jeux, std::uint64_t a, std::uint64_t b, const Budget& budget, std::uint64_t seed,
        const std::string& sortie, const std::string& scripts, const std::string& gagnees)
{
    std::ofstream liste;
    if (!gagnees.empty()) liste.open(gagnees);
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
            Resultat r = resoudre(k, jeu, budget, seed ? seed : suite);
            temps.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
            positions.push_back(static_cast<double>(r.etats));
            (r.issue == Issue::gagnee ? gagnees : r.issue == Issue::perdue ? perdues : inconnues) += 1;
            if (r.issue == Issue::gagnee && liste.is_open())
                liste << noms[k] << ' ' << g << ' ' << r.coups << ' ' << r.etats << std::endl;
            if (!seed) partir_de_graine(r, g);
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
          << budget.secondes << " s, seed " << (seed ? std::to_string(seed) : std::string("de chaque donne")) << "\n"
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
    std::string origine, script, sortie, scripts, gagnees;
    std::uint64_t a = 1, b = 100, seed = 0, graine = 0, suite = 0;
    bool de_graine = false;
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
            de_graine = false;
            origine = "--deck";
        } else if (x == "--graine") {
            const std::string v = valeur();
            graine = std::strtoull(v.c_str(), nullptr, 10);
            jeu = jeu_de_graine(graine, suite);
            jeu_donne = de_graine = true;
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
        } else if (x == "--gagnees") {
            gagnees = valeur();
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
    if (en_lot) return lot(jeux, a, b, budget, seed, sortie, scripts, gagnees);
    if (!k || !jeu_donne) return usage();
    if (!jeu_connu(k)) {
        std::cerr << "solvane-solveur: " << noms[k] << " is not solved yet\n";
        return 2;
    }
    // A deal named by its seed is the whole game the replay tool deals from that seed; a deck given
    // as it is draws the rest from `seed 1`, as the replay tool does after a queued deck.
    Resultat r = resoudre(k, jeu, budget, seed ? seed : de_graine ? suite : 1);
    if (de_graine && !seed) partir_de_graine(r, graine);
    if (r.issue == Issue::gagnee)
        std::cout << "gagnée en " << r.coups << " coups";
    else
        std::cout << mot(r.issue);
    std::cout << " (" << r.etats << " positions)\nmeilleur score: " << r.meilleur << "\n";
    if (!script.empty()) ecrire_script(script, r, k, origine);
    return 0;
}
