// SPDX-License-Identifier: GPL-3.0-or-later
#include "ajouts/ajouts.h"

#include "ajouts/plateforme_observee.h"
#include "ajouts/taille_cartes.h"
#include "core/table.h"

// Carries each added command to the feature that answers it, then brings the menu back in line.
// The constructor only binds its references and takes the starting enabled states; creer_ajouts
// must follow to load the options and hook the statistics to the table's platform. New deals are
// noticed by comparing donnes.donnes_prises before and after a call, and prendre_donne then copies
// their number and winnable flag. synchroniser_ajouts recomputes the menu and hands that flag to
// the statistics, so it has to come after prendre_donne.
Ajouts::Ajouts(Table& t, PlateformeAjouts& p) : table(t), plateforme(p)
{
    for (const auto& d : descriptions_ajouts()) menu[static_cast<int>(d.ajout)].actif = d.actif_au_depart;
}

namespace {

// The card size `pourcent` taken: its item checked, the window told, and the choice kept in the
// options when `garder`.
void choisir_taille(Ajouts& a, int pourcent, bool garder)
{
    // A refused size changes nothing: the check marks, the options and the window stay as they
    // were.
    if (!taille_valide(pourcent)) return;
    for (Ajout i : items_taille) a.menu[static_cast<int>(i)].coche = i == item_taille(pourcent);
    if (garder) garder_taille(a.options, pourcent);
    a.plateforme.changer_taille(pourcent);
}

// The deal in play as the other features read it, once a deal has been taken in.
void prendre_donne(Ajouts& a, std::uint64_t prises_avant)
{
    // prises_avant must be read before the call that may deal. Read after it, the counts would be
    // equal and the previous deal's number would stay.
    if (a.donnes.donnes_prises == prises_avant) return;
    a.numero_donne = a.donnes.numero;
    a.donne_gagnable = a.donnes.gagnable;
}

// The answer of "Puis-je encore gagner ?" in the program's message dialog, when it still holds.
void repondre_encore(Ajouts& a, const Resultat& r)
{
    const auto lignes = reponse_encore(a.encore, a.table, r);
    if (!lignes.empty()) {
        for (std::size_t i = 0; i < lignes.size(); ++i) a.table.lignes_message[i] = lignes[i];
        a.table.retrait_message = 5;
        // Index of the last line: three lines give 2. The test for an empty answer keeps this from
        // becoming -1.
        a.table.reponse_message = static_cast<int>(lignes.size()) - 1;
        a.table.afficher_message();
    }
    synchroniser_ajouts(a);
}

}  // namespace

void creer_ajouts(Ajouts& a, const std::string& repertoire_configuration, const std::string& repertoire_donnees)
{
    a.options = FichierOptions(repertoire_configuration);
    a.options.lire();
    a.donnes.numerotation = a.plateforme.numerotation();
    // Tested first because an empty directory would turn the path into "/gagnables.txt", at the
    // root of the file system.
    if (!a.plateforme.repertoire_programme().empty())
        a.donnes.gagnables.lire(a.plateforme.repertoire_programme() + "/gagnables.txt");
    lire_donnes(a.donnes, a.options);
    a.menu[static_cast<int>(Ajout::gagnables)].coche = a.donnes.seulement_gagnables;
    // 0 is a real choice (fit to the screen), so only a negative taille_seance falls back to the
    // stored size. Nothing is saved here, which keeps a size given for one run out of the options.
    choisir_taille(a, a.taille_seance >= 0 ? a.taille_seance : taille_enregistree(a.options), false);
    if (auto* o = dynamic_cast<PlateformeObservee*>(&a.table.plateforme)) {
        // Both callbacks hold a by reference, so a must stay alive and in place for as long as the
        // platform can call them.
        o->avant_melange = [&a] { a.statistiques.avant_melange(a.table); };
        o->avant_dialogue = [&a] { a.statistiques.observer(a.table, a.donne_gagnable); };
    }
    const std::string avis = a.statistiques.ouvrir(repertoire_donnees);
    if (!avis.empty()) a.table.plateforme.boite(Icone::avertissement, "Solvane 1.0", avis);
    synchroniser_ajouts(a);
}

void imposer_taille(Ajouts& a, int pourcent)
{
    // Remembered so that a later creer_ajouts takes this size rather than the stored one.
    a.taille_seance = pourcent;
    choisir_taille(a, pourcent, false);
}

void executer_ajout(Ajouts& a, Ajout c)
{
    if (!a.actif(c) || !a.table.menu_actif[static_cast<int>(description(c).menu)]) return;
    switch (c) {
    case Ajout::rejouer: {
        const auto prises = a.donnes.donnes_prises;
        jouer_numero(a.donnes, a.table, a.options, a.donnes.jeu, a.donnes.numero, a.donnes.gagnable);
        prendre_donne(a, prises);
        break;
    }
    case Ajout::numero: {
        std::uint32_t n = 0;
        // The dialog opens on 0 when the deal in play has no number. jouer_donne_numero does its
        // own prendre_donne, so none is needed here.
        if (a.plateforme.demander_numero(a.donnes.numerotee ? a.donnes.numero : 0, n)) jouer_donne_numero(a, n);
        break;
    }
    case Ajout::gagnables:
        a.donnes.seulement_gagnables = !a.donnes.seulement_gagnables;
        a.options.changer("donnes.gagnables", a.donnes.seulement_gagnables ? "1" : "0");
        break;
    case Ajout::encore: {
        auto travail = preparer_encore(a.encore, a.table, a.donnes.numerotation ? a.donnes.numerotation->etat() : 1);
        // The answer may come after this function has returned, so a must outlive the search. With
        // the default chercher_en_fond it comes before the call returns.
        if (travail) a.plateforme.chercher_en_fond(std::move(travail), [&a](const Resultat& r) { repondre_encore(a, r); });
        break;
    }
    case Ajout::statistiques:
        // Brings the counts up to date with the table before the dialog shows them.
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

void fin_evenement_ajouts(Ajouts& a)
{
    const auto prises = a.donnes.donnes_prises;
    suivre_donnes(a.donnes, a.table, a.options);
    prendre_donne(a, prises);
    synchroniser_ajouts(a);
}

void synchroniser_ajouts(Ajouts& a)
{
    a.menu[static_cast<int>(Ajout::rejouer)].actif = peut_rejouer(a.donnes, a.table);
    a.menu[static_cast<int>(Ajout::numero)].actif = peut_choisir_numero(a.donnes, a.table);
    a.menu[static_cast<int>(Ajout::gagnables)].coche = a.donnes.seulement_gagnables;
    a.menu[static_cast<int>(Ajout::encore)].actif = peut_demander_encore(a.encore, a.table);
    // Last, once the other features have set what they know of the deal in play.
    a.statistiques.observer(a.table, a.donne_gagnable);
}

void avant_commande(Ajouts& a, Commande c) { avant_commande_donnes(a.donnes, a.table, a.options, c); }

void apres_commande(Ajouts& a)
{
    const auto prises = a.donnes.donnes_prises;
    apres_commande_donnes(a.donnes, a.table, a.options);
    // The menu is not refreshed here; fin_evenement_ajouts does that when the event ends.
    prendre_donne(a, prises);
}

void jouer_donne_numero(Ajouts& a, std::uint32_t n)
{
    // Checked here too, since this function can be called without passing through executer_ajout
    // and its menu test.
    if (!peut_choisir_numero(a.donnes, a.table)) return;
    const auto prises = a.donnes.donnes_prises;
    jouer_numero(a.donnes, a.table, a.options, jeu_pour_numero(a.donnes, a.table), n);
    prendre_donne(a, prises);
    synchroniser_ajouts(a);
}

void quitter_ajouts(Ajouts& a) { a.statistiques.quitter(a.table); }
