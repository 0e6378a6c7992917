// SPDX-License-Identifier: GPL-3.0-or-later
// A scripted platform for driving the table core without a window: it records what the player
// would have seen and heard, and answers the dialogs as told.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/plateforme.h"
#include "core/table.h"
#include "programme/programme.h"
#include "settings/reglages.h"

struct MessageVu {
    std::vector<std::string> libelles;
    bool question;
    bool reponse;   // "&Oui" for a question
};

struct BoiteVue {
    Icone icone;
    std::string titre, texte;
};

// What the table showed while a hint paused.
struct PauseVue {
    std::vector<DessinInverse> inverses;
    std::vector<int> libres_remplis;
};

class FakePlateforme : public Plateforme {
public:
    // ---- script ----
    std::deque<bool> reponses;                // answers to the coming Oui/Non questions
    bool reponse_par_defaut = false;          // used when `reponses` is empty
    bool question_sans_reponse = false;       // set when a question found no queued answer
    bool exiger_reponses = false;             // then such a question is recorded as a fault
    std::deque<double> tirages;               // the next draws of the generator
    std::optional<std::string> nom_bienvenue; // the welcome's answer; nullopt = "&Quitter"
    std::deque<std::string> essais_bienvenue; // texts confirmed with "&Ok" before `nom_bienvenue`
    std::function<void(Dosf&)> script_dosf;   // plays the chooser / picker
    std::set<std::string> fichiers;           // help files that open (besides the real files)
    bool fichiers_reels = true;

    // The next shuffle yields exactly this deck.
    void donner_jeu(const std::array<int, 52>& jeu);

    // ---- record ----
    int bips = 0;
    int repeints = 0;
    int ticks = 0;
    bool quitte = false;
    bool reduit = false, retabli = false;
    std::vector<MessageVu> messages;
    std::vector<BoiteVue> boites;
    std::vector<std::vector<LigneFeuille>> feuilles;
    std::vector<std::string> bienvenues;      // the text each welcome dialog opened with
    std::vector<PauseVue> pauses;
    std::vector<std::pair<std::string, OuvertureAide>> aides;
    Table* table = nullptr;   // for the pause snapshot

    bool message(const std::vector<std::string>& libelles, bool question) override;
    void boite(Icone icone, const std::string& titre, const std::string& texte) override;
    void feuille(const std::vector<LigneFeuille>& lignes) override;
    bool bienvenue(const std::string& nom_initial, const std::function<bool(const std::string&)>& accepter,
                   std::string& nom) override;
    void dosf(Dosf& d) override;
    void bip() override { ++bips; }
    void pointeur_occupe(bool) override {}
    void repeindre() override { ++repeints; }
    void pause_conseil() override;
    void attendre_timer1(Table& t) override;
    // A help file opens when it is listed in `fichiers` or, with `fichiers_reels`, exists.
    bool aide_lisible(const std::string& fichier) override;
    void ouvrir_aide(const std::string& fichier, OuvertureAide ou) override { aides.push_back({fichier, ou}); }
    void fermer_aide() override {}
    void reduire() override { reduit = true; }
    void retablir() override { retabli = true; }
    void quitter() override { quitte = true; }
    void semer() override {}
    double hasard() override;
};

// A fresh temporary directory, removed with everything in it at the end.
struct RepertoireTemporaire {
    RepertoireTemporaire();
    ~RepertoireTemporaire();
    RepertoireTemporaire(const RepertoireTemporaire&) = delete;
    RepertoireTemporaire& operator=(const RepertoireTemporaire&) = delete;
    std::string chemin;
};

// Creates the table as the window does, its settings and help file in `repertoire` (the
// configuration directory `configuration`, else repertoire/config), the welcome answered `nom`,
// and activates it when asked.
void preparer_table(FakePlateforme& plateforme, Table& table, const std::string& repertoire, bool activer,
                    const std::string& configuration = "", const std::string& nom = "Anne");
// Deals game k from the menu with this deck (the abandon question answered "&Oui" if asked).
void jouer_jeu(FakePlateforme& plateforme, Table& table, int k, const std::array<int, 52>& jeu);

// A table ready to play on a scripted platform of type P.
template <class P>
struct TableDeTestAvec {
    RepertoireTemporaire temporaire;
    P plateforme;
    Table table{plateforme};
    const std::string repertoire = temporaire.chemin;

    explicit TableDeTestAvec(bool activer = true) { preparer_table(plateforme, table, repertoire, activer); }
    void jouer(int k, const std::array<int, 52>& jeu) { jouer_jeu(plateforme, table, k, jeu); }
};
using TableDeTest = TableDeTestAvec<FakePlateforme>;

// A deck that starts with the given codes, the remaining codes following in increasing order.
std::array<int, 52> jeu_commencant_par(const std::vector<int>& debut);
// A deck by deck position: the given codes at the given positions, the other codes in increasing
// order in the other positions.
std::array<int, 52> jeu_par_positions(const std::vector<std::pair<int, int>>& places);

// A score-sheet line as fixed-width text: the piece at column n starts at character n - 1.
std::string texte_ligne(const LigneFeuille& ligne);
std::vector<std::string> texte_feuille(const std::vector<LigneFeuille>& lignes);

inline bool operator==(const DessinInverse& a, const DessinInverse& b)
{
    return a.code == b.code && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

inline std::ostream& operator<<(std::ostream& o, const DessinInverse& d)
{
    return o << "{" << d.code << " @" << d.x << "," << d.y << " " << d.w << "x" << d.h << "}";
}
