// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_plateforme.h"

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

// Plays the part of the window for tests: questions, the welcome box and random draws are answered
// from queues filled beforehand, and messages, boxes, sheets and pauses are recorded for later
// inspection. The free functions at the end set up a table on this platform, build whole decks
// from a few chosen cards and turn recorded sheets into plain text. Queues are used from the
// front, so answers and draws must be queued before the command that consumes them, in the order
// it asks for them.
void FakePlateforme::donner_jeu(const std::array<int, 52>& jeu)
{
    // The middle of the card's slot among 52 equal ones, away from the edges where rounding could
    // tip it over: code 13 gives 13.5/52, about 0.26, and multiplying by 52 and truncating gives
    // 13 again.
    for (int c : jeu) tirages.push_back((c + 0.5) / 52.0);
}

// A plain message returns true and leaves the queue alone. A question takes the next answer or,
// when none is left, the default one, and raises question_sans_reponse so that the gap can be
// noticed.
bool FakePlateforme::message(const std::vector<std::string>& libelles, bool question)
{
    bool r = true;
    if (question) {
        if (!reponses.empty()) {
            r = reponses.front();
            reponses.pop_front();
        } else {
            question_sans_reponse = true;
            r = reponse_par_defaut;
        }
    }
    messages.push_back({libelles, question, r});
    return r;
}

void FakePlateforme::boite(Icone icone, const std::string& titre, const std::string& texte)
{
    boites.push_back({icone, titre, texte});
}

void FakePlateforme::feuille(const std::vector<LigneFeuille>& lignes) { feuilles.push_back(lignes); }

// Offers the queued names in turn until accepter takes one; refused names are used up, later ones
// stay queued. After them comes nom_bienvenue, and its absence means the player left. nom is
// written only when the result is true.
bool FakePlateforme::bienvenue(const std::string& nom_initial,
                               const std::function<bool(const std::string&)>& accepter, std::string& nom)
{
    bienvenues.push_back(nom_initial);
    while (!essais_bienvenue.empty()) {
        const std::string essai = essais_bienvenue.front();
        essais_bienvenue.pop_front();
        if (accepter(essai)) {
            nom = essai;
            return true;
        }
    }
    if (!nom_bienvenue) return false;
    if (!accepter(*nom_bienvenue)) return false;
    nom = *nom_bienvenue;
    return true;
}

void FakePlateforme::dosf(Dosf& d)
{
    if (script_dosf) script_dosf(d);
}

// Copies what the table shows at this moment, because the table may change after the pause.
// Without a table an empty record is still added, so pauses can be counted.
void FakePlateforme::pause_conseil()
{
    PauseVue p;
    if (table) {
        p.inverses = table->inverses;
        for (int i = 0; i < nombre_libres; ++i)
            if (table->libre[i].visible && table->libre[i].rempli) p.libres_remplis.push_back(i);
    }
    pauses.push_back(p);
}

// Runs the timer to its end without waiting. ticks is not reset here, so the limit applies to the
// sum over calls; it turns an endless timer into an exception.
void FakePlateforme::attendre_timer1(Table& t)
{
    while (t.timer1_actif) {
        t.tick_timer1();
        ++ticks;
        if (ticks > 100000) throw std::runtime_error("le timer ne s'arrête pas");
    }
}

bool FakePlateforme::aide_lisible(const std::string& fichier)
{
    // A name listed in fichiers counts as readable without touching the disk, which is consulted
    // only if fichiers_reels is set.
    if (fichiers.count(fichier)) return true;
    return fichiers_reels && std::filesystem::exists(fichier);
}

double FakePlateforme::hasard()
{
    if (!tirages.empty()) {
        double r = tirages.front();
        tirages.pop_front();
        return r;
    }
    return Plateforme::hasard();
}

RepertoireTemporaire::RepertoireTemporaire()
{
    static std::atomic<int> compteur{0};
    // The process number separates programs running at once, the counter separates directories
    // within one program.
    auto dir = std::filesystem::temp_directory_path() /
               ("solvane-test-" + std::to_string(::getpid()) + "-" + std::to_string(compteur++));
    // Clears what an earlier process with the same number may have left.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    chemin = dir.string();
}

RepertoireTemporaire::~RepertoireTemporaire()
{
    // The error code keeps remove_all from throwing on a failed removal; an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(chemin, ec);
}

void preparer_table(FakePlateforme& plateforme, Table& table, const std::string& repertoire, bool activer,
                    const std::string& configuration, const std::string& nom)
{
    // The table, the help file and the welcome name are in place before creation and activation
    // run.
    plateforme.table = &table;
    plateforme.fichiers.insert(repertoire + "/Solvane.hlp");
    plateforme.nom_bienvenue = nom;
    creer_tapis(table, repertoire, configuration.empty() ? repertoire + "/config" : configuration);
    if (activer) activer_tapis(table);
}

void jouer_jeu(FakePlateforme& plateforme, Table& table, int k, const std::array<int, 52>& jeu)
{
    plateforme.donner_jeu(jeu);
    // Put at the front so that the first question asked gets a yes, ahead of answers the test has
    // already queued.
    if (table.jeu_en_cours != 0) plateforme.reponses.push_front(true);
    // k counts from 1, so k = 1 gives pyramide itself; the game commands must keep consecutive
    // values.
    executer(table, static_cast<Commande>(static_cast<int>(Commande::pyramide) + k - 1));
}

// Puts the given cards first and the others after them in rising order: {5, 3} gives 5, 3, 0, 1,
// 2, 4, 6 and so on.
std::array<int, 52> jeu_commencant_par(const std::vector<int>& debut)
{
    std::array<int, 52> j{};
    std::array<bool, 52> pris{};
    std::size_t n = 0;
    for (int c : debut) {
        if (c < 0 || c > 51 || pris[c]) throw std::invalid_argument("jeu_commencant_par: code en double");
        pris[c] = true;
        j[n++] = c;
    }
    for (int c = 0; c < 52; ++c)
        if (!pris[c]) j[n++] = c;
    return j;
}

std::string texte_ligne(const LigneFeuille& ligne)
{
    std::string s;
    for (const auto& m : ligne) {
        const std::size_t debut = static_cast<std::size_t>(m.colonne - 1);
        if (s.size() < debut) s.resize(debut, ' ');
        // Columns count from 1. A piece that starts before the end of the text replaces everything
        // from there on: "x" at column 3 turns "ABCDEF" into "ABx".
        s = s.substr(0, debut) + m.texte;
    }
    return s;
}

std::vector<std::string> texte_feuille(const std::vector<LigneFeuille>& lignes)
{
    std::vector<std::string> v;
    for (const auto& l : lignes) v.push_back(texte_ligne(l));
    return v;
}

std::array<int, 52> jeu_par_positions(const std::vector<std::pair<int, int>>& places)
{
    std::array<int, 52> j;
    j.fill(-1);
    std::array<bool, 52> pris{};
    for (auto [position, code] : places) {
        // The ranges are tested first, since both values then serve as indexes.
        if (position < 0 || position > 51 || code < 0 || code > 51 || j[position] != -1 || pris[code])
            throw std::invalid_argument("jeu_par_positions: place ou carte en double");
        j[position] = code;
        pris[code] = true;
    }
    int c = 0;
    // Fills the free places with the unused cards in rising order. There are as many of one as of
    // the other, so c stays within 51.
    for (int& p : j) {
        if (p != -1) continue;
        while (pris[c]) ++c;
        p = c;
        pris[c] = true;
    }
    return j;
}
