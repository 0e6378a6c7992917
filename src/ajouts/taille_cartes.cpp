// SPDX-License-Identifier: GPL-3.0-or-later
#include "ajouts/taille_cartes.h"

namespace {
// Translates a card size between its three forms: a percentage, a menu item and the text kept in
// the options. The lookups walk items_taille, so a size missing there is neither valid nor
// readable.
constexpr const char* cle_taille = "taille";
constexpr const char* mot_adaptee = "ecran";
}  // namespace

const Ajout items_taille[6] = {Ajout::taille_100, Ajout::taille_125, Ajout::taille_150,
                               Ajout::taille_175, Ajout::taille_200, Ajout::taille_ecran};

Ajout item_taille(int pourcent)
{
    for (Ajout i : items_taille)
        if (pourcentage_taille(i) == pourcent) return i;
    return Ajout::taille_100;
}

bool taille_valide(int pourcent)
{
    for (Ajout i : items_taille)
        if (pourcentage_taille(i) == pourcent) return true;
    return false;
}

std::string texte_taille(int pourcent) { return pourcent == taille_adaptee ? mot_adaptee : std::to_string(pourcent); }

int lire_taille(const std::string& texte)
{
    if (texte == mot_adaptee) return taille_adaptee;
    // The adapted size is skipped here because it is 0: the text "0" gives -1, while "125" gives
    // 125.
    for (Ajout i : items_taille)
        if (pourcentage_taille(i) != taille_adaptee && texte == std::to_string(pourcentage_taille(i)))
            return pourcentage_taille(i);
    return -1;
}

int taille_enregistree(const FichierOptions& o)
{
    const int p = lire_taille(o.valeur(cle_taille));
    // Only a negative result falls back to 100, since 0 is the valid taille_adaptee.
    return p < 0 ? 100 : p;
}

void garder_taille(FichierOptions& o, int pourcent) { o.changer(cle_taille, texte_taille(pourcent)); }
