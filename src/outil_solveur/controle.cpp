// SPDX-License-Identifier: GPL-3.0-or-later
#include "outil_solveur/controle.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <sstream>

#include "core/commandes.h"
#include "core/plateforme.h"
#include "core/table.h"
#include "programme/programme.h"
#include "settings/dosf.h"
#include "solveur/solveur.h"

namespace {

// A platform with no window: the dialogs answered as the script says, the deck queued as the
// replay tool queues it, then its generator seeded by the `seed` line.
class PlateformeMuette : public Plateforme {
public:
    // Taken from the front, one for each question; a message that asks nothing uses up no answer.
    std::deque<bool> reponses;
    std::deque<int> choix;   // the card picker's answers: an image, or -1 for none
    // Draws that hasard() hands out before it turns to `graine`, so a queued deck fixes the first
    // draws and the generator the ones after it.
    std::deque<double> tirages;
    std::uint64_t graine = 1;
    // Set by message() and never cleared; controler() stops after the script line that set it.
    bool victoire = false;
    // Only the first fault is kept, since each place that sets it tests that it is still empty.
    std::string faute;
    Table* table = nullptr;

    bool message(const std::vector<std::string>& libelles, bool question) override
    {
        // The victory is recognised by the text of the message alone, and before the question
        // test, so a victory message that also asks something counts too.
        for (const std::string& l : libelles)
            if (l.find("Bravo!") != std::string::npos || l.find("Exceptionnel!") != std::string::npos) victoire = true;
        if (!question) return true;
        if (reponses.empty()) {
            // Once the victory has been shown, an unanswered question is no fault: the script may
            // end at the win, and the question just gets a no.
            if (!victoire && faute.empty()) faute = "a question the line does not answer";
            return false;
        }
        const bool r = reponses.front();
        reponses.pop_front();
        return r;
    }
    void boite(Icone, const std::string&, const std::string&) override {}
    void feuille(const std::vector<LigneFeuille>&) override {}
    bool bienvenue(const std::string&, const std::function<bool(const std::string&)>& accepter, std::string& nom) override
    {
        nom = "Anne";
        return accepter(nom);
    }
    void dosf(Dosf& d) override
    {
        if (choix.empty()) {
            if (faute.empty()) faute = "a dialog the line does not answer";
            d.annuler();
            return;
        }
        // A queued -1 clicks no image but still confirms with ok(); only an empty queue cancels
        // the dialog.
        if (choix.front() >= 0) d.clic(choix.front());
        choix.pop_front();
        d.ok();
    }
    void bip() override {}
    void pointeur_occupe(bool) override {}
    void repeindre() override {}
    void pause_conseil() override {}
    void attendre_timer1(Table& t) override
    {
        // The ticks run one after the other with no waiting, until the game itself turns the timer
        // off. The bound keeps a timer that never stops from hanging the solver; it is then forced
        // off and reported.
        for (int n = 0; t.timer1_actif && n < 100000; ++n) t.tick_timer1();
        if (t.timer1_actif && faute.empty()) faute = "the timer never stops";
        t.timer1_actif = false;
    }
    bool aide_lisible(const std::string&) override { return false; }
    void ouvrir_aide(const std::string&, OuvertureAide) override {}
    void fermer_aide() override {}
    void reduire() override {}
    void retablir() override {}
    void quitter() override {}
    void semer() override {}
    double hasard() override
    {
        if (!tirages.empty()) {
            const double r = tirages.front();
            tirages.pop_front();
            return r;
        }
        return tirage_rejeu(graine);
    }
};

// A fresh folder for the settings, removed afterwards: in memory where the system has such a
// folder (the game flushes what it writes to the disk, a wait of milliseconds that a file thrown
// away at once does not need), in the temporary folder otherwise.
std::filesystem::path racine_temporaire()
{
    std::error_code e;
    // The error_code form answers false where the folder does not exist, instead of throwing. Both
    // write and search rights are needed to create a folder inside it.
    if (std::filesystem::is_directory("/dev/shm", e) && ::access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}
struct Dossier {
    std::string chemin;
    Dossier()
    {
        std::string modele = (racine_temporaire() / "solvane-solveur-XXXXXX").string();
        // mkdtemp writes the name it chose over the X's in place. `chemin` is set only on success,
        // so an empty one means there is no folder, and the destructor then removes nothing.
        if (::mkdtemp(modele.data())) chemin = modele;
    }
    ~Dossier()
    {
        std::error_code e;
        if (!chemin.empty()) std::filesystem::remove_all(chemin, e);
    }
};

// A point where the image is the top-most element, as the mouse would find it.
bool point_sur(const Table& t, Cible c, double& x, double& y)
{
    // Any kind but `carte` is looked up in `dos`, and the index is not checked here: the caller
    // must pass one of these two kinds with an index in range.
    const Image& im = c.genre == Genre::carte ? t.carte[c.index] : t.dos[c.index];
    if (!im.visible) return false;
    const int lignes = static_cast<int>(std::ceil(im.hauteur)), colonnes = static_cast<int>(std::ceil(im.largeur));
    // Tries the centre of each unit square, row by row from the top left. A point counts only if
    // cible_en() gives back this same image, so a partly covered card is pressed on its first
    // uncovered spot and a fully covered one is refused. On success x and y keep that point.
    for (int j = 0; j < lignes; ++j)
        for (int i = 0; i < colonnes; ++i) {
            x = im.left + i + 0.5;
            y = im.top + j + 0.5;
            if (!im.contient(x, y)) continue;
            const Cible k = t.cible_en(x, y);
            if (k.genre == c.genre && k.index == c.index) return true;
        }
    return false;
}

}  // namespace

Controle controler(const std::vector<std::string>& script)
{
    Controle r;
    PlateformeMuette p;
    // The table is built on `p`, so `p` is declared first and outlives it.
    Table table(p);
    p.table = &table;
    Dossier dossier;
    if (dossier.chemin.empty()) {
        r.faute = "no temporary folder for the settings";
        return r;
    }
    bool demarre = false;
    for (const std::string& ligne : script) {
        std::istringstream in(ligne);
        std::string mot;
        in >> mot;
        if (mot == "deck") {
            // The middle of the card's interval of 1/52, so that a draw multiplied by 52 and cut
            // to a whole number gives the code back whatever the rounding: code 13 gives 13.5 / 52
            // = 0.2596, which times 52 is 13.5, cut to 13.
            for (int c; in >> c;) p.tirages.push_back((c + 0.5) / 52.0);
            continue;
        }
        if (mot == "seed") {
            in >> p.graine;
            continue;
        }
        if (mot == "pick") {
            std::string i;
            in >> i;
            p.choix.push_back(i == "none" ? -1 : std::atoi(i.c_str()));
            continue;
        }
        if (mot == "answer") {
            for (std::string a; in >> a;) p.reponses.push_back(a == "oui");
            continue;
        }
        if (mot == "dump" || mot.empty() || mot[0] == '#') continue;
        // The table is created only at the first line that acts, so the deck, seed, answers and
        // picks written above it are already queued when the program starts. The size is set
        // before creer_tapis().
        if (!demarre) {
            demarre = true;
            table.largeur_tapis = 575;
            table.hauteur_tapis = 440;
            creer_tapis(table, dossier.chemin, dossier.chemin + "/config");
            activer_tapis(table);
        }
        if (mot == "menu") {
            std::string nom;
            in >> nom;
            Commande c;
            if (!commande_par_nom(nom.c_str(), c)) {
                r.faute = "no menu item " + nom;
                return r;
            }
            executer(table, c);
        } else if (mot == "press") {
            std::string bouton, genre;
            in >> bouton >> genre;
            if (bouton != "left") {
                r.faute = "a press not of the left button: " + ligne;
                return r;
            }
            if (genre == "table") {
                double x = -1, y = -1;
                in >> x >> y;
                // The far edges are excluded: x = 574.5 is on the table, 575 is not. Testing the
                // stream catches a missing or unreadable number.
                if (!in || x < 0 || y < 0 || x >= table.largeur_tapis || y >= table.hauteur_tapis) {
                    r.faute = "a press off the table: " + ligne;
                    return r;
                }
                appuyer(table, x, y, bouton_gauche);
            } else if (genre == "carte" || genre == "dos") {
                Cible c{genre == "carte" ? Genre::carte : Genre::dos, -1};
                in >> c.index;
                double x, y;
                // The order of the tests matters: point_sur() indexes the image arrays, so it is
                // reached only with a checked index, and x and y have values only once it has
                // answered true.
                if (!in || c.index < 0 || c.index >= (c.genre == Genre::carte ? 52 : nombre_dos) || !point_sur(table, c, x, y)) {
                    r.faute = "a press on an image no press can reach: " + ligne;
                    return r;
                }
                appuyer_sur(table, c, bouton_gauche, x, y);
            } else if (genre == "choisirb" || genre == "melangerb") {
                const BoutonTable& b = genre == "choisirb" ? table.choisirb : table.melangerb;
                // appuyer_sur() is given its target directly, without a search under the pointer,
                // so a hidden button has to be refused here.
                if (!b.visible) {
                    r.faute = "a press on a button not shown: " + ligne;
                    return r;
                }
                appuyer_sur(table, Cible{genre == "choisirb" ? Genre::choisirb : Genre::melangerb, 0}, bouton_gauche, b.left,
                            b.top);
            } else {
                r.faute = "a press the solver does not write: " + ligne;
                return r;
            }
        } else {
            r.faute = "a line the solver does not write: " + ligne;
            return r;
        }
        // Leaves before the points are read: after a fault, `points` stays at the value reached by
        // the last line that played without one.
        if (!p.faute.empty() || p.victoire) break;
        r.points = table.compte_points;
    }
    // A fault and a victory can both come from the same line, so the caller has to look at `gagne`
    // and `faute` together.
    r.gagne = p.victoire;
    if (r.gagne) r.points = 52;
    r.faute = p.faute;
    return r;
}
