// SPDX-License-Identifier: GPL-3.0-or-later
#include "ajouts/ajouts.h"

#include "ajouts/plateforme_observee.h"
#include "ajouts/taille_cartes.h"
#include "core/table.h"

Ajouts::Ajouts(Table& t, PlateformeAjouts& p) : table(t), plateforme(p)
{
    for (const auto& d : descriptions_ajouts()) menu[static_cast<int>(d.ajout)].actif = d.actif_au_depart;
}

namespace {

// The card size `pourcent` taken: its item checked, the window told, and the choice kept in the
// options when `garder`.
void choisir_taille(Ajouts& a, int pourcent, bool garder)
{
    if (!taille_valide(pourcent)) return;
    for (Ajout i : items_taille) a.menu[static_cast<int>(i)].coche = i == item_taille(pourcent);
    if (garder) garder_taille(a.options, pourcent);
    a.plateforme.changer_taille(pourcent);
}

}  // namespace

void creer_ajouts(Ajouts& a, const std::string& repertoire_configuration, const std::string& repertoire_donnees)
{
    a.options = FichierOptions(repertoire_configuration);
    a.options.lire();
    choisir_taille(a, a.taille_seance >= 0 ? a.taille_seance : taille_enregistree(a.options), false);
    if (auto* o = dynamic_cast<PlateformeObservee*>(&a.table.plateforme)) {
        o->avant_melange = [&a] { a.statistiques.avant_melange(a.table); };
        o->avant_dialogue = [&a] { a.statistiques.observer(a.table, a.donne_gagnable); };
    }
    const std::string avis = a.statistiques.ouvrir(repertoire_donnees);
    if (!avis.empty()) a.table.plateforme.boite(Icone::avertissement, "Solvane 1.0", avis);
    synchroniser_ajouts(a);
}

void imposer_taille(Ajouts& a, int pourcent)
{
    a.taille_seance = pourcent;
    choisir_taille(a, pourcent, false);
}

void executer_ajout(Ajouts& a, Ajout c)
{
    if (!a.actif(c) || !a.table.menu_actif[static_cast<int>(description(c).menu)]) return;
    switch (c) {
    case Ajout::rejouer:
    case Ajout::numero:
    case Ajout::gagnables:
    case Ajout::encore: break;
    case Ajout::statistiques:
        a.statistiques.observer(a.table, a.donne_gagnable);
        a.plateforme.statistiques(a.statistiques);
        a.table.reinverser_choisie();
        break;
    case Ajout::taille_100:
    case Ajout::taille_125:
    case Ajout::taille_150:
    case Ajout::taille_175:
    case Ajout::taille_200:
    case Ajout::taille_ecran: choisir_taille(a, pourcentage_taille(c), true); break;
    case Ajout::nombre: break;
    }
    synchroniser_ajouts(a);
}

void synchroniser_ajouts(Ajouts& a)
{
    // Last, once the other features have set what they know of the deal in play.
    a.statistiques.observer(a.table, a.donne_gagnable);
}

void quitter_ajouts(Ajouts& a) { a.statistiques.quitter(a.table); }
