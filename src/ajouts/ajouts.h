// SPDX-License-Identifier: GPL-3.0-or-later
// The program's additions beside its table: the added commands' menu state, their options file,
// and the dispatch of an added command to the feature it belongs to. The window and the replay
// tool each own one beside their table, create it with the table and send it the added commands;
// what a feature must ask of the desktop (a dialog, a new window size) goes through
// PlateformeAjouts, which the window implements and the replay tool scripts.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ajouts/commandes_ajoutees.h"
#include "ajouts/options.h"
#include "core/commandes.h"
#include "donnes/donnes.h"
#include "donnes/encore.h"
#include "statistiques/suivi.h"

class Table;

class PlateformeAjouts {
public:
    virtual ~PlateformeAjouts() = default;

    // The cards from now on at `pourcent` of their size (100 to 200), or, for 0, at the largest
    // of those whose window fits the screen: the window changes at once, the game in play with it.
    virtual void changer_taille(int /*pourcent*/) {}

    // Deal numbers: the generator the platform's shuffles draw from (none: deals have no number).
    virtual Numerotation* numerotation() { return nullptr; }
    // "Donne numéro...": the number typed, the dialog opening on `actuel`; false for "&Annuler".
    virtual bool demander_numero(std::uint32_t /*actuel*/, std::uint32_t& /*numero*/) { return false; }
    // Where the program's own files are (the proven deal numbers, gagnables.txt, beside the help
    // file); "" for none.
    virtual std::string repertoire_programme() { return ""; }
    // "Puis-je encore gagner ?": runs `travail` away from the window's thread and then `fin` with
    // its answer on it; the window stays responsive meanwhile. By default both at once.
    virtual void chercher_en_fond(std::function<Resultat()> travail, std::function<void(const Resultat&)> fin)
    {
        fin(travail());
    }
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

    // Numbered deals, replays and winnable deals (src/donnes).
    Donnes donnes;
    // "Puis-je encore gagner ?" (src/donnes).
    Encore encore;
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
// The added items' states brought in line with the table (at every repaint too).
void synchroniser_ajouts(Ajouts& a);
// At the end of every event (a command, a press, a double click): what the event dealt is taken
// in (its deal number), then synchroniser_ajouts.
void fin_evenement_ajouts(Ajouts& a);
// Around a command of the designed menus: just before it is carried out (a new game may take a
// proven number), and just after.
void avant_commande(Ajouts& a, Commande c);
void apres_commande(Ajouts& a);
// Deal number n of the game in play, or of the last one dealt (the number dialog's "&Ok").
void jouer_donne_numero(Ajouts& a, std::uint32_t n);
// The program quits (by its menu, its window closed or a signal): the game in play ends there.
void quitter_ajouts(Ajouts& a);
