// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/champ/champ.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/table.h"
#include "games/champ/champ_commun.h"
#include "games/commun/descend_alterne.h"
#include "games/commun/pioche_par_trois.h"
#include "tournament/tournoi.h"

using namespace champ;

namespace {

const FormeChamp forme = {4, "Champ:", 11, 12, 36, signaler_champ};

int& fin_pioche(Table& t) { return champ::fin_pioche(t, forme); }

void cacher_carte(Table& t, int c)
{
    t.carte[c].cacher();
    t.carte[c].etat_carte = etat_couverte;
}

// The sequence at 52 points.
void victoire(Table& t)
{
    inscrire_partie(t);   // whether or not a tournament runs, before the table is cleared
    t.animation_victoire();
    signaler_champ(t, 7);
    finir_partie(t);      // in a tournament: the sheet, then Quatre coins
}

// The end question answered "&Oui".
void fin_de_partie(Table& t)
{
    t.activer(Commande::annuler, false);
    if (t.tournoi_actif) inscrire_partie(t);
    finir_partie(t);
}

// The end question, when no move is left and end detection is on. True when the game ended.
bool question_de_fin(Table& t)
{
    if (conseil_champ(t, 1) || !t.detection()) return false;
    signaler_champ(t, 3);
    if (t.reponse_message != 1) return false;
    fin_de_partie(t);
    return true;
}

void tourner_pioche(Table& t)
{
    if (!t.dos[0].visible) return;
    t.oublier_choisie();
    t.dernier_coup = 0;
    t.activer(Commande::annuler, true);
    tourner_par_trois(t, fin_pioche(t), cacher_carte);
}

// The empty stock slot: the waste becomes the stock again, in the order it was turned; an empty
// waste finishes the stock for good. `deja_demande`: this click began with the end question, which
// is not asked twice for one click.
void redistribuer(Table& t, bool deja_demande)
{
    if (t.dos[0].visible) return;
    t.activer(Commande::annuler, false);
    t.oublier_choisie();
    const int derniere = remettre_en_pioche(t, cacher_carte);
    fin_pioche(t) = derniere < 0 ? pioche_finie : derniere;
    if (!deja_demande) question_de_fin(t);
}

void cliquer_carte(Table& t, int p)
{
    const double W = t.largeur_carte, H = t.hauteur_carte;
    Image& c = t.carte[p];
    const int etat = c.etat_carte;
    if (etat < etat_attente || etat > etat_reserve) {
        montrer_partie_visible(t, p);
        signaler_champ(t, 2);
        c.redessiner();
        t.reinverser_choisie();
        return;
    }
    if (t.choisir_ou_oublier(p)) return;
    if (etat == etat_talon || etat == etat_reserve) {
        t.dessiner_inverse(p, c.left, c.top, W, H);
        signaler_champ(t, 6);
        c.redessiner();
        t.reinverser_choisie();
        return;
    }
    poser_champ(t, p);
    if (t.compte_points == 52) victoire(t);
}

// The stock as it would come up when turned three at a time from its first cell: the cards that
// would lie on top of the waste after each turn.
bool regarder_pioche(const Table& t)
{
    const int fin = champ::fin_pioche(t, forme);
    std::vector<int> dessus;
    for (int k = 2; k < fin; k += 3) dessus.push_back(t.marques[k]);
    dessus.push_back(t.marques[fin]);
    auto rangeable = [&](int c) { return est_as(c) || fondation_pour(t, c) >= 0; };
    auto posable = [&](int c) {
        if (est_roi(c) && reserve_epuisee(t, forme) && premiere_attente_vide(t) >= 0) return true;
        for (int p = 0; p < 4; ++p) {
            const int sommet = sommet_attente(t, p);
            if (sommet >= 0 && descend_alterne(sommet, c)) return true;
        }
        return false;
    };
    return std::any_of(dessus.begin(), dessus.end(), rangeable) || std::any_of(dessus.begin(), dessus.end(), posable);
}

}  // namespace

void distribuer_champ(Table& t)
{
    disposer_champ(t, forme);
    t.etat = "Réussite Champ, pour: " + t.nom_joueur() + marque_tournoi(t, 4);
}

void clic_champ(Table& t, int index, int bouton, int origine_clic)
{
    ClicEnCours en_cours(t);
    if (bouton != bouton_gauche) {
        conseil_champ(t, 0);
        return;
    }
    const bool stock_fini = fin_pioche(t) == pioche_finie;
    if (stock_fini && question_de_fin(t)) return;
    switch (origine_clic) {
    case 0:
        if (index >= 0 && index < 52) cliquer_carte(t, index);
        break;
    case 1: tourner_pioche(t); break;
    case 2: redistribuer(t, stock_fini); break;
    case 3:
        if (index >= 2 && index <= 5) poser_sur_fondation_vide(t, forme, index);
        break;
    case 4:
        if (index >= 7 && index <= 10) poser_sur_attente_vide(t, forme, index);
        break;
    default: break;
    }
}

void poser_champ(Table& t, int p)
{
    // A reserve card played onto a waiting pile is not taken back.
    if (poser_sur_carte(t, forme, p) == etat_reserve) t.activer(Commande::annuler, false);
}

void conseil_champ(Table& t) { conseil_champ(t, 0); }

bool conseil_champ(Table& t, int mode)
{
    Coup coup;
    const int r = carte_reserve(t, forme);
    bool trouve = r >= 0 && chercher_pour(t, r, true, coup);
    if (!trouve) trouve = chercher_entre_attentes(t, coup);
    // A check runs only with an empty waste: at a click once the stock is used up, or after a redeal.
    if (!trouve && mode == 0) trouve = chercher_pour_talon(t, forme, coup);
    if (!trouve && mode == 1 && fin_pioche(t) != pioche_finie && regarder_pioche(t)) return true;
    if (!trouve) trouve = chercher_piles_entieres(t, coup);
    if (mode == 1) return trouve;
    if (trouve) montrer_conseil(t, coup);
    return false;
}

void signaler_champ(Table& t, int code)
{
    if (signaler_refus_champ(t, code)) return;
    switch (code) {
    case 3: {
        std::vector<std::string> lignes = {"Il reste " + std::to_string(52 - t.compte_points) + " cartes.",
                                           "Fin de réussite probable!", "Voulez-vous terminer la réussite Champ?"};
        if (t.tournoi_actif) lignes.push_back(ligne_fin_tournoi(t.score_tournoi + t.compte_points, 4));
        if (t.rapporter(true, 8, lignes, true)) t.etat = "Réussite champ terminée.";
        break;
    }
    case 6:
        t.rapporter(false, 3, {"Vous ne pouvez pas poser de carte sur la",
                               "première carte retournée de la pioche du haut", "ou du bas!"});
        break;
    case 7: {
        std::vector<std::string> lignes = {"Bravo! Réussite Champ réussie."};
        if (t.tournoi_actif) lignes.push_back(ligne_fin_tournoi(t.score_tournoi, 4));
        t.rapporter(true, 8, lignes);
        t.etat = "Réussite champ terminée.";
        break;
    }
    default: break;
    }
}

void annuler_champ(Table& t)
{
    if (!t.actif(Commande::annuler)) return;   // nothing recorded since the last move that cannot be undone
    t.activer(Commande::annuler, false);
    t.oublier_choisie();
    if (t.dernier_coup != 0) {
        annuler_sur_attente(t);
        return;
    }
    const int n = t.memo_coup[0];
    // A turn that took the stock's last card left `pioche` on that card.
    const int debut = t.dos[0].visible ? t.pioche - n : t.pioche - n + 1;
    t.dos[0].montrer();
    t.pioche = debut;
    for (int i = debut; i < debut + n; ++i) cacher_carte(t, t.marques[i]);
    t.nb_retournees -= n;
    t.etaler_retournees();
}

void double_clic_champ(Table& t, int code)
{
    if (code < 0 || code > 51) return;
    const Visee v = viser_fondation(t, code);
    if (v.carte >= 0) {
        poser_champ(t, v.carte);
        if (t.compte_points == 52) {
            victoire(t);
            return;
        }
    } else if (v.libre >= 0) {
        clic_champ(t, v.libre, bouton_gauche, 3);
    } else {
        return;
    }
    t.activer(Commande::annuler, false);
}
