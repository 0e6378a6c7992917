// SPDX-License-Identifier: GPL-3.0-or-later
// The commands the program offers beyond its menus as first designed. Each stands after the
// designed items of its menu, below a separator, so that those items keep their order, captions,
// access keys and shortcuts. The window builds them from this table, the replay tool knows them by
// their word.
#pragma once

#include <array>

#include "core/commandes.h"

enum class Ajout {
    // "&Réussites"
    rejouer, numero, gagnables,
    // "&Options"
    encore, statistiques,
    // "&Options", submenu "&Taille des cartes": one of them checked
    taille_100, taille_125, taille_150, taille_175, taille_200, taille_ecran,
    nombre
};
constexpr int nombre_ajouts = static_cast<int>(Ajout::nombre);

struct DescriptionAjout {
    Ajout ajout;
    Menu menu;
    const char* nom;         // the word used by the replay tool (`menu NOM`)
    const char* libelle;     // caption with its access key
    const char* sous_menu;   // caption of the submenu it stands in, "" when none
    bool separateur_avant;   // a separator stands above the item (or above its submenu)
    bool a_coche;            // a check mark (in a submenu: one item of it checked at a time)
    bool actif_au_depart;
};

const std::array<DescriptionAjout, nombre_ajouts>& descriptions_ajouts();
const DescriptionAjout& description(Ajout a);
// The added command whose replay-tool word is `nom`; false when there is none.
bool ajout_par_nom(const char* nom, Ajout& a);

// The card sizes of the "&Taille des cartes" submenu, in percent, by item (0 for "Adaptée à
// l'écran", which the window works out).
int pourcentage_taille(Ajout a);
