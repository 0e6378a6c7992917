// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the floors of src/ apart: each folder includes only what stands below it, nothing but the
// window uses Qt, and no two modules (a header with its source) include each other, however far
// round. Prints every fault and exits 1 when there is one.
//
//   verifier_etages <src directory>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A game may reach into another game's folder only through a shared helper it names here.
struct Partage {
    const char* jeu;
    const char* fichier;
};
const Partage partages[] = {
    {"impossible", "games/champ/champ_commun.h"},
};

bool commence(const std::string& s, const std::string& debut) { return s.compare(0, debut.size(), debut) == 0; }

// The folders of the features added over the dispatch (see ajouts/).
const char* const dossiers_ajoutes[] = {"donnes/", "statistiques/"};

// The folder of a game ("golf" for games/golf/golf.cpp), or "" outside the game folders.
std::string jeu_de(const std::string& chemin)
{
    if (!commence(chemin, "games/")) return "";
    const auto barre = chemin.find('/', 6);
    if (barre == std::string::npos) return "";   // games/jeux.h and .cpp: the rows
    const std::string jeu = chemin.substr(6, barre - 6);
    return jeu == "commun" ? "" : jeu;
}

// What a file of src/ may include from src/, by its floor.
bool permis(const std::string& depuis, const std::string& vers)
{
    auto dans = [&](std::initializer_list<const char*> dossiers) {
        return std::any_of(dossiers.begin(), dossiers.end(), [&](const char* d) { return commence(vers, d); });
    };
    if (commence(depuis, "core/")) return dans({"core/"});
    if (commence(depuis, "tournament/")) return dans({"core/", "tournament/"});
    if (commence(depuis, "settings/")) return dans({"core/", "tournament/", "settings/"});
    if (commence(depuis, "games/commun/")) return dans({"core/", "games/commun/"});
    const std::string jeu = jeu_de(depuis);
    if (!jeu.empty()) {
        if (dans({"core/", "tournament/", "settings/", "games/commun/"})) return true;
        if (commence(vers, "games/" + jeu + "/")) return true;
        for (const Partage& p : partages)
            if (jeu == p.jeu && vers == p.fichier) return true;
        return false;
    }
    if (commence(depuis, "games/")) return dans({"core/", "games/"});   // the rows
    if (commence(depuis, "programme/")) return dans({"core/", "tournament/", "settings/", "programme/"}) || vers == "games/jeux.h";
    if (commence(depuis, "ui/"))
        return dans({"core/", "tournament/", "settings/", "programme/", "ui/", "ajouts/", "solveur/"}) ||
               std::any_of(std::begin(dossiers_ajoutes), std::end(dossiers_ajoutes),
                           [&](const char* d) { return commence(vers, d); });
    if (commence(depuis, "solveur/")) return dans({"core/", "games/commun/", "solveur/"});
    if (commence(depuis, "outil_solveur/"))
        return dans({"core/", "tournament/", "settings/", "programme/", "solveur/", "outil_solveur/"});
    // What the program adds beyond its designed menus: each feature in a folder of its own over
    // the dispatch and the solver, with the added commands' table and the options file beneath
    // them all, and ajouts/ binding the features for the window and the replay tool.
    const auto fonctions = {"core/", "tournament/", "settings/", "programme/", "solveur/"};
    auto sous_ajouts = [&] {
        return std::any_of(fonctions.begin(), fonctions.end(), [&](const char* d) { return commence(vers, d); }) ||
               vers == "games/jeux.h";
    };
    auto socle_ajouts = [&] {
        return commence(vers, "ajouts/commandes_ajoutees.") || commence(vers, "ajouts/options.");
    };
    for (const char* f : dossiers_ajoutes)
        if (commence(depuis, f)) return sous_ajouts() || socle_ajouts() || commence(vers, f);
    if (commence(depuis, "ajouts/commandes_ajoutees.") || commence(depuis, "ajouts/options."))
        return dans({"core/", "settings/"}) || socle_ajouts();
    if (commence(depuis, "ajouts/")) {
        if (sous_ajouts() || commence(vers, "ajouts/")) return true;
        for (const char* f : dossiers_ajoutes)
            if (commence(vers, f)) return true;
        return false;
    }
    return false;
}

std::string module_de(const std::string& chemin) { return fs::path(chemin).replace_extension().string(); }

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: verifier_etages <src directory>\n";
        return 2;
    }
    const fs::path racine = argv[1];
    if (!fs::is_directory(racine)) {
        std::cerr << racine << " is not a directory\n";
        return 2;
    }
    const std::regex projet(R"(^\s*#\s*include\s*"([^"]+)\")");
    const std::regex qt(R"(^\s*#\s*include\s*<(Q[A-Za-z]*|qt[a-z]*/[^>]*)>)");

    int fautes = 0;
    std::map<std::string, std::set<std::string>> graphe;   // module -> modules it includes
    std::vector<std::string> fichiers;
    for (const auto& e : fs::recursive_directory_iterator(racine)) {
        if (!e.is_regular_file()) continue;
        const std::string ext = e.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        fichiers.push_back(fs::relative(e.path(), racine).generic_string());
    }
    std::sort(fichiers.begin(), fichiers.end());
    for (const std::string& f : fichiers) {
        std::ifstream in(racine / f);
        std::string ligne;
        int numero = 0;
        graphe[module_de(f)];
        while (std::getline(in, ligne)) {
            ++numero;
            std::smatch m;
            if (std::regex_search(ligne, m, projet)) {
                const std::string vers = m[1];
                if (!fs::exists(racine / vers)) continue;   // a file beside a test, not of src/
                if (!permis(f, vers)) {
                    std::cout << f << ":" << numero << ": includes " << vers << ", which stands above it or beside it\n";
                    ++fautes;
                }
                if (module_de(vers) != module_de(f)) graphe[module_de(f)].insert(module_de(vers));
            } else if (!commence(f, "ui/") && std::regex_search(ligne, m, qt)) {
                std::cout << f << ":" << numero << ": includes <" << m[1] << ">: only the window uses Qt\n";
                ++fautes;
            }
        }
    }

    // Loops among the modules, each reported once by its smallest member.
    enum { blanc, gris, noir };
    std::map<std::string, int> couleur;
    std::vector<std::string> pile;
    std::set<std::string> boucles;
    std::function<void(const std::string&)> visiter = [&](const std::string& m) {
        couleur[m] = gris;
        pile.push_back(m);
        for (const std::string& v : graphe[m]) {
            if (couleur[v] == gris) {
                const auto debut = std::find(pile.begin(), pile.end(), v);
                std::vector<std::string> boucle(debut, pile.end());
                std::rotate(boucle.begin(), std::min_element(boucle.begin(), boucle.end()), boucle.end());
                std::string texte;
                for (const auto& b : boucle) texte += b + " -> ";
                boucles.insert(texte + boucle.front());
            } else if (couleur[v] == blanc) {
                visiter(v);
            }
        }
        pile.pop_back();
        couleur[m] = noir;
    };
    for (const auto& [m, _] : graphe)
        if (couleur[m] == blanc) visiter(m);
    for (const std::string& b : boucles) {
        std::cout << "include loop: " << b << "\n";
        ++fautes;
    }

    if (fautes) std::cout << fautes << " fault(s)\n";
    return fautes ? 1 : 0;
}
