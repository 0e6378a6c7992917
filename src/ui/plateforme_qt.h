// SPDX-License-Identifier: GPL-3.0-or-later
// The table core's desktop, in Qt: the dialogs, the beep, the pointer, painting, the pause of the
// hints, the victory timer, the help viewer and the main window's own commands.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "core/plateforme.h"
#include "donnes/numeros.h"

class ImagesCartes;
class QEventLoop;
class QTimer;
class QWidget;

// What the desktop needs of the main window that owns it.
class FenetreTable {
public:
    virtual QWidget* fenetre() = 0;
    // Menus, status bar and buttons brought in line with the table core.
    virtual void synchroniser() = 0;
    // synchroniser(), then paint the table now.
    virtual void peindre() = 0;
    // Around the program's own dialogs: the window's exposures meanwhile are the program's doing.
    virtual void debut_dialogue() = 0;
    virtual void fin_dialogue() = 0;
    // The card art, drawn at the window's pixel ratio on first use.
    virtual const ImagesCartes& images() = 0;

protected:
    ~FenetreTable() = default;
};

class PlateformeQt : public Plateforme {
public:
    explicit PlateformeQt(FenetreTable& fenetre) : tapis_(fenetre) {}

    bool message(const std::vector<std::string>& libelles, bool question) override;
    void boite(Icone icone, const std::string& titre, const std::string& texte) override;
    void feuille(const std::vector<LigneFeuille>& lignes) override;
    bool bienvenue(const std::string& nom_initial, const std::function<bool(const std::string&)>& accepter,
                   std::string& nom) override;
    void dosf(Dosf& d) override;

    void bip() override;
    void pointeur_occupe(bool occupe) override;
    void repeindre() override;
    void pause_conseil() override;
    void attendre_timer1(Table& table) override;

    bool aide_lisible(const std::string& fichier) override;
    void ouvrir_aide(const std::string& fichier, OuvertureAide ou) override;
    void fermer_aide() override;

    void reduire() override;
    void retablir() override;
    void quitter() override;

    // True while the victory timer runs.
    bool timer1_en_cours() const { return !boucles_.empty(); }

    // Each shuffle deals a number: the one asked for (`numerotation`), else a fresh one.
    void semer() override;
    double hasard() override;
    Numerotation numerotation;
    // For the test tools: reals the generator returns before its own, in order.
    std::deque<double> tirages_imposes;
    // For the test tools: when set, run at each hint pause, the hint painted on the table, in place
    // of the wait.
    std::function<void()> pendant_pause_conseil;

private:
    FenetreTable& tapis_;
    bool occupe_ = false;
    QTimer* timer1_ = nullptr;             // made at the first animation, running only during one
    std::vector<QEventLoop*> boucles_;     // the waits in progress, innermost last
};
