// SPDX-License-Identifier: GPL-3.0-or-later
#include "ajouts/commandes_ajoutees.h"

#include <cstring>

namespace {
using A = Ajout;
using M = Menu;
// Describes the added commands in one constant table and answers lookups on it. Rows must keep the
// order of the Ajout enumerators, because description() uses the enumerator as an index, while
// ajout_par_nom() searches the rows for a word. The last three values of a row are separator,
// check mark and enabled at start.
const std::array<DescriptionAjout, nombre_ajouts> table_ajouts = {{
    {A::rejouer, M::reussites, "rejouer", "&Rejouer la donne", "", true, false, false},
    {A::numero, M::reussites, "numero", "Donne &numéro...", "", false, false, true},
    {A::gagnables, M::reussites, "gagnables", "&Donnes gagnables seulement", "", false, true, true},
    {A::encore, M::options, "encore", "Puis-je encore &gagner ?", "", true, false, false},
    {A::statistiques, M::options, "statistiques", "Stat&istiques...", "", false, false, true},
    {A::taille_100, M::options, "taille_100", "&100 %", "&Taille des cartes", true, true, true},
    {A::taille_125, M::options, "taille_125", "1&25 %", "&Taille des cartes", false, true, true},
    {A::taille_150, M::options, "taille_150", "1&50 %", "&Taille des cartes", false, true, true},
    {A::taille_175, M::options, "taille_175", "1&75 %", "&Taille des cartes", false, true, true},
    {A::taille_200, M::options, "taille_200", "2&00 %", "&Taille des cartes", false, true, true},
    {A::taille_ecran, M::options, "taille_ecran", "&Adaptée à l'écran", "&Taille des cartes", false, true, true},
}};
}  // namespace

const std::array<DescriptionAjout, nombre_ajouts>& descriptions_ajouts() { return table_ajouts; }

// a must be a real command: Ajout::nombre would index one past the last row.
const DescriptionAjout& description(Ajout a) { return table_ajouts[static_cast<int>(a)]; }

bool ajout_par_nom(const char* nom, Ajout& a)
{
    for (const auto& d : table_ajouts) {
        if (std::strcmp(d.nom, nom) == 0) {
            a = d.ajout;
            return true;
        }
    }
    // a is left untouched when no word matches, so callers must test the result before using it.
    return false;
}

int pourcentage_taille(Ajout a)
{
    switch (a) {
    case Ajout::taille_100: return 100;
    case Ajout::taille_125: return 125;
    case Ajout::taille_150: return 150;
    case Ajout::taille_175: return 175;
    case Ajout::taille_200: return 200;
    // 0 also comes back for commands that are not sizes, so the caller has to pick out the size
    // items first, as executer_ajout does.
    default: return 0;
    }
}
