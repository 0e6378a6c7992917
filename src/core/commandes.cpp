// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/commandes.h"

#include <cstring>

namespace {
using C = Commande;
using M = Menu;
// Holds the fixed description of each menu command and answers lookups by command, by menu and by
// word. The rows must stand in the order of the Commande enum, because description uses the enum
// value as an index without checking the row's own command. Adding a command therefore means
// adding its enum value and its row at the same place. A row too few would still compile, leaving
// a zeroed last entry whose null nom would reach strcmp.
const std::array<DescriptionCommande, nombre_commandes> table_commandes = {{
    {C::pyramide, M::reussites, "pyramide", "&Pyramide", "", false, false, false, true},
    {C::golf, M::reussites, "golf", "&Golf", "", false, false, false, true},
    {C::solitaire, M::reussites, "solitaire", "&Solitaire", "", false, false, false, true},
    {C::champ, M::reussites, "champ", "&Champ", "", false, false, false, true},
    {C::quatre_coins, M::reussites, "quatre_coins", "&Quatre coins", "", false, false, false, true},
    {C::calcul, M::reussites, "calcul", "C&alcul", "", false, false, false, true},
    {C::trois_tirages, M::reussites, "trois_tirages", "&Trois tirages et une pioche", "", false, false, false, true},
    {C::impossible, M::reussites, "impossible", "&Impossible", "", false, false, false, true},
    {C::commencer, M::reussites, "commencer", "&Commencer", "", true, true, false, true},
    {C::suivante, M::reussites, "suivante", "&Réussite suivante", "Ctrl+S", true, false, false, false},
    {C::terminer, M::reussites, "terminer", "&Terminer", "Ctrl+T", true, false, false, false},
    {C::quitter, M::reussites, "quitter", "Q&uitter", "", false, true, false, true},
    {C::annuler, M::options, "annuler", "&Annuler", "Ctrl+Z", false, false, false, true},
    {C::conseil, M::options, "conseil", "&Conseil...", "Ctrl+C", false, true, false, true},
    {C::points, M::options, "points", "&Points...", "F7", false, false, false, false},
    {C::meilleurs, M::options, "meilleurs", "&Meilleurs scores...", "F8", false, false, false, true},
    {C::dos, M::options, "dos", "&Dos des cartes...", "", false, true, false, true},
    {C::erreurs, M::options, "erreurs", "Messages d'&Erreur", "", false, true, true, true},
    {C::sons, M::options, "sons", "&Sons", "F9", false, false, true, true},
    {C::detection, M::options, "detection", "&Détection automatique fin de réussite", "", false, true, true, true},
    {C::reduire, M::fenetre, "reduire", "&Réduire", "F4", false, false, false, true},
    {C::retablir, M::fenetre, "retablir", "Ré&tablir", "F5", false, false, false, true},
    {C::index, M::aide, "index", "&Index", "", false, false, false, true},
    {C::regles, M::aide, "regles", "&Règles des réussites", "", false, false, false, true},
    {C::rechercher, M::aide, "rechercher", "R&echercher de l'aide sur...", "", false, false, false, true},
}};
}  // namespace

const std::array<DescriptionCommande, nombre_commandes>& descriptions_commandes() { return table_commandes; }

// Commande::nombre is a count and not a command: passing it would read past the end.
const DescriptionCommande& description(Commande c) { return table_commandes[static_cast<int>(c)]; }

const char* libelle_menu(Menu m)
{
    // Captions follow the order of the Menu enum, which is the index used below.
    static const char* const libelles[nombre_menus] = {"&Réussites", "&Options", "&Fenêtre", "&?"};
    return libelles[static_cast<int>(m)];
}

bool commande_par_nom(const char* nom, Commande& c)
{
    // The match is exact, case included, and nom must not be null. On failure c keeps the value
    // the caller gave it, so the returned bool has to be tested first.
    for (const auto& d : table_commandes) {
        if (std::strcmp(d.nom, nom) == 0) {
            c = d.commande;
            return true;
        }
    }
    return false;
}
