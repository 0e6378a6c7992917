// SPDX-License-Identifier: GPL-3.0-or-later
// The program's additions beside its table: the added commands' menu state, their options file,
// and the dispatch of an added command to the feature it belongs to. The window and the replay
// tool each own one beside their table, create it with the table and send it the added commands;
// what a feature must ask of the desktop (a dialog, a new window size) goes through
// PlateformeAjouts, which the window implements and the replay tool scripts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ajouts/commandes_ajoutees.h"
#include "ajouts/options.h"
#include "core/commandes.h"
#include "statistiques/suivi.h"

class Table;

class PlateformeAjouts {
public:
    virtual ~PlateformeAjouts() = default;

    // The cards from now on at `pourcent` of their size (100 to 200), or, for 0, at the largest
    // of those whose window fits the screen: the window changes at once, the game in play with it.
    virtual void changer_taille(int /*pourcent*/) {}

    // "Stat&istiques...": the record's dialog, modal; its "&Remettre à zéro" asks first, then
    // calls s.remettre_a_zero().
    virtual void statistiques(SuiviStatistiques& s) = 0;
};

struct Ajouts {
    Ajouts(Table& t, PlateformeAjouts& p);

    Table& table;
    PlateformeAjouts& plateforme;
    FichierOptions options;
    std::array<EtatCommande, nombre_ajouts> menu{};

    // The deal in play: its number (the seed its deck was shuffled from), and whether it was
    // dealt as one proven winnable ("&Donnes gagnables seulement").
    std::uint32_t numero_donne = 0;
    bool donne_gagnable = false;

    // The card size given for this run alone (the command line), -1 for the one kept.
    int taille_seance = -1;

    // The games counted as they are played ("Stat&istiques...").
    SuiviStatistiques statistiques;

    bool actif(Ajout a) const { return menu[static_cast<int>(a)].actif; }
    bool coche(Ajout a) const { return menu[static_cast<int>(a)].coche; }
};

// With the table, once creer_tapis has made it: the options read from the configuration
// directory ("" for none) and the check marks set from them; the statistics read from the data
// directory ("" keeps them in memory). When the table stands on a PlateformeObservee, the added
// features watch its shuffles and dialogs through it.
void creer_ajouts(Ajouts& a, const std::string& repertoire_configuration,
                  const std::string& repertoire_donnees = "");
// A card size for this run alone (the command line), before creer_ajouts or after: checked and
// taken, not kept in the options.
void imposer_taille(Ajouts& a, int pourcent);
// An added command chosen; nothing when it, or its menu, is disabled.
void executer_ajout(Ajouts& a, Ajout c);
// After every event: the added items' states brought in line with the table.
void synchroniser_ajouts(Ajouts& a);
// The program quits (by its menu, its window closed or a signal): the game in play ends there.
void quitter_ajouts(Ajouts& a);
