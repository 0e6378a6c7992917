// SPDX-License-Identifier: GPL-3.0-or-later
// What the table core needs of the desktop: dialogs, sound, pointer, painting, the timer and the
// help viewer. The Qt window implements it; the tests use a scripted fake.
#pragma once

#include <functional>
#include <string>
#include <vector>

class Table;
class Dosf;

// One piece of text of the score sheet, written at a column counted in average character widths
// (column 1 is the left edge).
struct MorceauFeuille {
    int colonne;
    std::string texte;
};
using LigneFeuille = std::vector<MorceauFeuille>;

enum class Icone { stop, avertissement };

enum class OuvertureAide { sommaire, regles, recherche };

class Plateforme {
public:
    virtual ~Plateforme() = default;

    // The message dialog: the labels' texts (blanks of the indent already in front), shown top to
    // bottom; `question` shows "&Oui" (default) and "&Non" instead of "&Ok". Returns true for "&Oui".
    virtual bool message(const std::vector<std::string>& libelles, bool question) = 0;
    // The standard message box, one OK button.
    virtual void boite(Icone icone, const std::string& titre, const std::string& texte) = 0;
    // The score sheet / best scores dialog "Feuille de points", with its lines from the top.
    virtual void feuille(const std::vector<LigneFeuille>& lignes) = 0;
    // The welcome dialog. `accepter` is called with the box's text on "&Ok" and says whether the
    // dialog may close (it beeps and shows the refusal itself). Returns false for "&Quitter".
    virtual bool bienvenue(const std::string& nom_initial,
                           const std::function<bool(const std::string&)>& accepter,
                           std::string& nom) = 0;
    // The card-back chooser / card picker; its logic lives in `d`.
    virtual void dosf(Dosf& d) = 0;

    virtual void bip() = 0;
    virtual void pointeur_occupe(bool occupe) = 0;
    // Paint the table now, as the table core has it.
    virtual void repeindre() = 0;
    // Paint the table with the hint's highlight, then wait until the clock next passes a half
    // second (a moment up to one second), handling no event.
    virtual void pause_conseil() = 0;
    // Run the 100 ms timer: call table.tick_timer1() every 100 ms, handling events meanwhile,
    // until the table has switched the timer off.
    virtual void attendre_timer1(Table& table) = 0;

    // Whether the help viewer can open this help file with its pages: a missing file, a directory,
    // or a file that is empty, cut short or not a help file, cannot be.
    virtual bool aide_lisible(const std::string& fichier) = 0;
    virtual void ouvrir_aide(const std::string& fichier, OuvertureAide ou) = 0;
    virtual void fermer_aide() = 0;

    virtual void reduire() = 0;
    virtual void retablir() = 0;   // move the window to the screen's top-left corner
    virtual void quitter() = 0;

    // Uniform reals in [0, 1); `semer` reseeds from the clock (before every shuffle).
    virtual void semer();
    virtual double hasard();

private:
    unsigned long long graine_ = 88172645463325252ull;
};
