// SPDX-License-Identifier: GPL-3.0-or-later
// The table's desktop as the added features see it: it passes every call on to the real desktop
// (the window's, or the replay tool's), and first tells the added features of the moments they
// watch the table at: before each shuffle (the table is cleared but still holds the points of the
// game the shuffle ends) and before each dialog the table opens (the table as it stands). The
// window and the replay tool build their table on one; creer_ajouts then hooks the features to it.
#pragma once

#include <functional>

#include "core/plateforme.h"

class PlateformeObservee : public Plateforme {
public:
    explicit PlateformeObservee(Plateforme& reelle) : reelle_(reelle) {}

    std::function<void()> avant_melange;
    std::function<void()> avant_dialogue;

    bool message(const std::vector<std::string>& libelles, bool question) override;
    void boite(Icone icone, const std::string& titre, const std::string& texte) override;
    void feuille(const std::vector<LigneFeuille>& lignes) override;
    bool bienvenue(const std::string& nom_initial, const std::function<bool(const std::string&)>& accepter,
                   std::string& nom) override;
    void dosf(Dosf& d) override;
    void bip() override { reelle_.bip(); }
    void pointeur_occupe(bool occupe) override { reelle_.pointeur_occupe(occupe); }
    void repeindre() override { reelle_.repeindre(); }
    void pause_conseil() override { reelle_.pause_conseil(); }
    void attendre_timer1(Table& table) override { reelle_.attendre_timer1(table); }
    bool aide_lisible(const std::string& fichier) override { return reelle_.aide_lisible(fichier); }
    void ouvrir_aide(const std::string& fichier, OuvertureAide ou) override { reelle_.ouvrir_aide(fichier, ou); }
    void fermer_aide() override { reelle_.fermer_aide(); }
    void reduire() override { reelle_.reduire(); }
    void retablir() override { reelle_.retablir(); }
    void quitter() override { reelle_.quitter(); }
    void semer() override;
    double hasard() override { return reelle_.hasard(); }

private:
    void dialogue();
    Plateforme& reelle_;
};
