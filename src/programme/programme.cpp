// SPDX-License-Identifier: GPL-3.0-or-later
#include "programme/programme.h"

#include <memory>

#include "games/jeux.h"
#include "settings/aide.h"
#include "settings/bienvenue.h"
#include "settings/dosf.h"
#include "settings/reglages.h"
#include "tournament/tournoi.h"

namespace {

void basculer(Table& t, Commande c, std::int16_t& champ)
{
    // The check mark decides the direction, and the setting follows it as 0 or -1. creer_tapis
    // sets the marks from the settings, so the two start out in step.
    if (t.coche(c)) {
        t.cocher(c, false);
        champ = 0;
    } else {
        t.cocher(c, true);
        champ = -1;
    }
    t.ecrire_reglages();
}

// The empty-slot test: the markers 0 to 12 are tried in order, shown or not, and the first one
// under the point ends it, whether the game has a use for it or not.
void tester_cases_libres(Table& t, const RoutinesJeu& r, double x, double y, int bouton)
{
    const double W = t.largeur_carte, H = t.hauteur_carte;
    for (int i = 0; i <= 12; ++i) {
        const double l = t.libre[i].left, h = t.libre[i].top;
        // The lower edge rises by a tenth of the marker's top: kept as the game has always had it.
        if (l + 0.05 * W <= x && x <= l + 0.95 * W && h + 0.05 * H <= y && y <= 0.9 * h + 0.95 * H) {
            // A negative origin means the game has no use for this slot; the search still ends
            // here. As an example of the area, a marker with its top at 2H answers from 2.05H down
            // to 2.75H.
            const int origine = r.origine_libre(i);
            if (origine >= 0) r.clic(t, i, bouton, origine);
            return;
        }
    }
}

// A settings file that is there but could not be read is left alone: the player is told once that
// this run plays with the defaults and keeps nothing.
void avertir_reglages_illisibles(Table& t, const std::string& fichier)
{
    t.plateforme.boite(Icone::avertissement, "Solvane 1.0",
                       "Le fichier " + fichier + " n'a pas pu être lu. Solvane 1.0 utilisera les réglages par "
                       "défaut, qui ne seront pas enregistrés.");
}

// While the victory animation runs the table has been cleared and reshuffled: nothing on it
// belongs to the game just won, and a report would disturb the animation's step counter.
bool table_en_jeu(const Table& t) { return t.jeu_en_cours != 0 && !t.timer1_actif && t.routines; }

}  // namespace

void creer_tapis(Table& t, const std::string& repertoire_programme, const std::string& repertoire_configuration,
                 PlaceReglages place)
{
    t.routines = routines_jeu;
    t.plateforme.pointeur_occupe(true);
    t.jeu_en_cours = 0;
    t.tournoi_actif = false;
    t.mesurer_images();
    t.premiere_activation = true;
    chercher_aide(t, repertoire_programme);
    auto fichier = std::make_unique<FichierReglages>(repertoire_programme, repertoire_configuration, place);
    t.reglages = fichier->lire_reglages();
    const std::string illisible = fichier->fichier_illisible();
    t.fichier_reglages = std::move(fichier);
    if (!illisible.empty()) avertir_reglages_illisibles(t, illisible);
    t.cocher(Commande::sons, t.sons());
    t.cocher(Commande::erreurs, t.erreurs());
    t.cocher(Commande::detection, t.detection());
    t.design_dos = t.reglages.dos_choisi <= 5 ? t.reglages.dos_choisi : 1;
    t.choisie = aucune_carte;
    t.plateforme.pointeur_occupe(false);
}

void activer_tapis(Table& t)
{
    if (t.premiere_activation) {
        for (auto& m : t.libre) {
            m.largeur = t.largeur_carte;
            m.hauteur = t.hauteur_carte;
        }
        // Cleared before the welcome runs, so that an activation arriving during it takes the
        // other branch and does not start a second welcome.
        t.premiere_activation = false;
        accueillir_joueur(t);
        return;
    }
    t.fenetre_inactive = false;
}

void executer(Table& t, Commande c)
{
    if (!t.actif(c) || !t.menu_actif[static_cast<int>(description(c).menu)]) return;
    switch (c) {
    case Commande::pyramide:
    case Commande::golf:
    case Commande::solitaire:
    case Commande::champ:
    case Commande::quatre_coins:
    case Commande::calcul:
    case Commande::trois_tirages:
    case Commande::impossible:
        // Gives the game number only as long as the game commands stay consecutive in the enum, in
        // the order of the games: pyramide gives 1, and trois_tirages, six places further, gives
        // 7.
        t.nouvelle_partie(static_cast<int>(c) - static_cast<int>(Commande::pyramide) + 1);
        break;
    case Commande::commencer: commencer_tournoi(t); break;
    case Commande::suivante: suivante_tournoi(t); break;
    case Commande::terminer: terminer_tournoi(t); break;
    case Commande::quitter:
        t.plateforme.fermer_aide();
        t.plateforme.quitter();
        break;
    case Commande::annuler:
        if (t.jeu_en_cours != 0 && t.routines) t.routines(t.jeu_en_cours).annuler(t);
        break;
    case Commande::conseil:
        if (t.jeu_en_cours != 0 && t.routines) {
            const RoutinesJeu& r = t.routines(t.jeu_en_cours);
            // The flag governs the menu item alone; a right press on the table calls conseil
            // without looking at it.
            if (r.conseil_au_menu) r.conseil(t);
        }
        break;
    case Commande::points:
        afficher_feuille(t);
        t.reinverser_choisie();
        break;
    case Commande::meilleurs: {
        const int garde = t.jeu_en_cours;
        // The sheet is shown as if no game were in play, and presses are ignored by table_en_jeu
        // meanwhile. The number must be put back afterwards, or the game on the table could no
        // longer be reached.
        t.jeu_en_cours = 0;
        afficher_feuille(t);
        t.jeu_en_cours = garde;
        t.reinverser_choisie();
        break;
    }
    case Commande::dos: choisir_dos(t); break;
    case Commande::erreurs: basculer(t, c, t.reglages.erreurs); break;
    case Commande::sons: basculer(t, c, t.reglages.sons); break;
    case Commande::detection: basculer(t, c, t.reglages.detection); break;
    case Commande::reduire: t.plateforme.reduire(); break;
    case Commande::retablir: t.plateforme.retablir(); break;
    case Commande::index: ouvrir_aide(t, OuvertureAide::sommaire); break;
    case Commande::regles: ouvrir_aide(t, OuvertureAide::regles); break;
    case Commande::rechercher: ouvrir_aide(t, OuvertureAide::recherche); break;
    case Commande::nombre: break;
    }
}

void appuyer(Table& t, double x, double y, int bouton) { appuyer_sur(t, t.cible_en(x, y), bouton, x, y); }

// Card presses carry origin 0. For backs and empty slots the game's own function supplies the
// origin, and a negative one drops the press. Buttons other than left and right do nothing on the
// bare table.
void appuyer_sur(Table& t, Cible cible, int bouton, double x, double y)
{
    if (!table_en_jeu(t)) return;
    const RoutinesJeu& r = t.routines(t.jeu_en_cours);
    switch (cible.genre) {
    case Genre::carte: r.clic(t, cible.index, bouton, 0); break;
    case Genre::dos:
        if (r.origine_dos) {
            const int origine = r.origine_dos(cible.index, bouton);
            if (origine >= 0) r.clic(t, cible.index, bouton, origine);
        }
        break;
    case Genre::table:
        if (bouton == bouton_droit)
            r.conseil(t);
        else if (bouton == bouton_gauche && r.origine_libre)
            tester_cases_libres(t, r, x, y, bouton);
        break;
    case Genre::cadre:
    case Genre::val_points:
    case Genre::label1:
        if (bouton == bouton_droit) r.conseil(t);
        break;
    case Genre::choisirb:
    case Genre::melangerb:
        if (bouton == bouton_gauche && r.bouton) {
            const BoutonTable& b = cible.genre == Genre::choisirb ? t.choisirb : t.melangerb;
            // Only actif has been tested at this point; whether the button is visible is left to
            // the game's routine. The numbers are fixed: 1 for choisirb, 2 for melangerb.
            if (b.actif) r.bouton(t, cible.genre == Genre::choisirb ? 1 : 2);
        }
        break;
    case Genre::libre: break;
    }
}

void double_cliquer(Table& t, double x, double y)
{
    if (!table_en_jeu(t)) return;
    const Cible c = t.cible_en(x, y);
    const RoutinesJeu& r = t.routines(t.jeu_en_cours);
    // Only a card of a game with a double-click routine gives the double click a meaning; anywhere
    // else its second press is a press, so that a player clicking fast has every click counted.
    if (c.genre == Genre::carte && r.double_clic)
        r.double_clic(t, c.index);
    else
        appuyer_sur(t, c, bouton_gauche, x, y);
}
