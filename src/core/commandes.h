// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar: every item, its caption, shortcut and initial state. The window builds its menus
// from this table; the table core keeps each item's enabled and checked state.
#pragma once

#include <array>

enum class Commande {
    // "&Réussites"
    pyramide, golf, solitaire, champ, quatre_coins, calcul, trois_tirages, impossible,
    commencer, suivante, terminer, quitter,
    // "&Options"
    annuler, conseil, points, meilleurs, dos, erreurs, sons, detection,
    // "&Fenêtre"
    reduire, retablir,
    // "&?"
    index, regles, rechercher,
    nombre
};
constexpr int nombre_commandes = static_cast<int>(Commande::nombre);

// The four top menus, which the victory animation disables.
enum class Menu { reussites, options, fenetre, aide, nombre };
constexpr int nombre_menus = static_cast<int>(Menu::nombre);

struct DescriptionCommande {
    Commande commande;
    Menu menu;
    const char* nom;         // the word used by the replay tool
    const char* libelle;     // caption with its access key
    const char* raccourci;   // "" when none; "Ctrl+S", "F4", ...
    bool sous_menu_tournoi;  // item of the "T&ournoi" submenu
    bool separateur_avant;   // a separator stands above the item
    bool a_coche;            // switch with a check mark
    bool actif_au_depart;
};

const std::array<DescriptionCommande, nombre_commandes>& descriptions_commandes();
const DescriptionCommande& description(Commande c);
const char* libelle_menu(Menu m);
// The command whose replay-tool word is `nom`; false when there is none.
bool commande_par_nom(const char* nom, Commande& c);

struct EtatCommande {
    bool actif = true;
    bool coche = false;
};
