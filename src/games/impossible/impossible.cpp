// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/impossible/impossible.h"

#include <string>
#include <vector>

#include "core/table.h"
#include "games/champ/champ_commun.h"
#include "tournament/tournoi.h"

using namespace champ;

namespace {

const FormeChamp forme = {8, "Impossible:", 15, 14, 34, signaler_impossible};

int& carte_retournee(Table& t) { return t.memo_coup[10]; }

// Card c lies turned on the stock, over its back, waiting to be played.
void poser_sur_pioche(Table& t, int c)
{
    Image& i = t.carte[c];
    i.cacher();
    i.deplacer(t.dos[0].left + t.largeur_carte / 4, t.dos[0].top);
    i.etat_carte = etat_retournee;
    t.dos[0].etat_carte = 0;
    i.devant();
    i.montrer();
    carte_retournee(t) = c;
}

// The turned card has left the stock: the next one may be turned, if one is left.
void rearmer_pioche(Table& t)
{
    if (t.dos[0].visible) t.dos[0].etat_carte = 1;
    carte_retournee(t) = sans_carte;
}

void tourner_pioche(Table& t, int index)
{
    // The reserve's back is no stock: a left press on it does nothing.
    if (index != 0 || !t.dos[0].visible || t.dos[0].etat_carte != 1) return;
    t.activer(Commande::annuler, false);
    poser_sur_pioche(t, t.marques[t.pioche]);
    int& fin = fin_pioche(t, forme);
    if (t.pioche == fin) {
        t.dos[0].cacher();
        fin = pioche_finie;
    } else {
        ++t.pioche;
    }
}

// The empty waste slot: the turned card thrown there (not taken back).
void jeter_sur_talon_vide(Table& t)
{
    t.activer(Commande::annuler, false);
    const int c = t.choisie;
    if (c < 0 || c > 51 || t.carte[c].etat_carte != etat_retournee || t.nb_retournees > 0) return;
    Image& i = t.carte[c];
    i.cacher();
    i.deplacer(t.libre[1].left, t.libre[1].top);
    i.devant();
    i.montrer();
    i.etat_carte = etat_talon;
    rearmer_pioche(t);
    t.retournees[t.nb_retournees++] = c;
    t.choisie = aucune_carte;
}

void cliquer_carte(Table& t, int p)
{
    Image& c = t.carte[p];
    const int etat = c.etat_carte;
    if (etat < etat_attente || etat > etat_retournee) {
        montrer_partie_visible(t, p);
        if (t.choisie == aucune_carte) {
            signaler_impossible(t, 2);
        } else {
            signaler_impossible(t, 8);
            t.reinverser_choisie();
        }
        c.redessiner();
        return;
    }
    if (t.choisir_ou_oublier(p)) return;
    if (etat == etat_reserve || etat == etat_retournee) {
        signaler_impossible(t, 6);
        t.reinverser_choisie();
        return;
    }
    poser_impossible(t, p);
}

// At the end of every left click: the victory, or, once the stock is used up, the end of a game
// with no move left (end detection on). Impossible's end is the tournament's.
void verifier_fin(Table& t)
{
    int code;
    if (t.compte_points == 52) {
        inscrire_partie(t);   // before the animation clears the table
        t.animation_victoire();
        code = 7;
    } else if (fin_pioche(t, forme) == pioche_finie && !conseil_impossible(t, 1) && t.detection()) {
        t.activer(Commande::annuler, false);
        inscrire_partie(t);
        code = 3;
    } else {
        return;
    }
    signaler_impossible(t, code);
    finir_partie(t);   // in a tournament: the sheet, the tournament closed, the best scores
}

void remettre_en_reserve(Table& t, int c)
{
    Image& i = t.carte[c];
    i.cacher();
    i.deplacer(t.libre[6].left + t.largeur_carte / 3, t.libre[6].top);
    i.etat_carte = etat_reserve;
    i.montrer();
    i.devant();
}

}  // namespace

void distribuer_impossible(Table& t)
{
    disposer_champ(t, forme);
    t.dos[0].etat_carte = 1;
    carte_retournee(t) = sans_carte;
    t.etat = "Réussite Impossible, pour:" + t.nom_joueur() + marque_tournoi(t, 8);
    t.activer(Commande::annuler, false);
}

void clic_impossible(Table& t, int index, int bouton, int origine_clic)
{
    ClicEnCours en_cours(t);
    if (bouton != bouton_gauche) {
        conseil_impossible(t, 0);
        return;
    }
    switch (origine_clic) {
    case 0:
        if (index >= 0 && index < 52) cliquer_carte(t, index);
        break;
    case 1: tourner_pioche(t, index); break;
    case 2: jeter_sur_talon_vide(t); break;
    case 3: {
        if (index < 2 || index > 5) break;
        const int c = t.choisie;
        // An ace already on a foundation: the click ends here.
        if (c >= 0 && c < 52 && est_as(c) && t.carte[c].etat_carte == etat_fondation) return;
        if (poser_sur_fondation_vide(t, forme, index) == etat_retournee) rearmer_pioche(t);
        break;
    }
    case 4:
        if (index >= 7 && index <= 10 && poser_sur_attente_vide(t, forme, index) == etat_retournee) rearmer_pioche(t);
        break;
    default: break;
    }
    verifier_fin(t);
}

void poser_impossible(Table& t, int p)
{
    const int c = t.choisie;
    if (c < 0 || c > 51) return;
    if (t.carte[p].etat_carte == etat_talon) {
        if (t.carte[c].etat_carte != etat_retournee) {
            signaler_impossible(t, 6);
            t.reinverser_choisie();
            return;
        }
        t.activer(Commande::annuler, true);
        t.dernier_coup = 0;
        t.carte[c].cacher();
        rearmer_pioche(t);
        t.retournees[t.nb_retournees++] = c;
        t.etaler_retournees();
        t.choisie = aucune_carte;
        return;
    }
    const bool sur_attente = t.carte[p].etat_carte == etat_attente;
    const int etat = poser_sur_carte(t, forme, p);
    if (etat < 0) return;
    if (etat == etat_retournee) rearmer_pioche(t);
    // Where the card came from, for its undo: a reserve card and the turned card can be taken back.
    if (sur_attente) t.memo_coup[5] = etat == etat_reserve ? 1 : etat == etat_retournee ? 2 : hors_attente;
}

void conseil_impossible(Table& t) { conseil_impossible(t, 0); }

bool conseil_impossible(Table& t, int mode)
{
    Coup coup;
    const int r = carte_reserve(t, forme);
    bool trouve = r >= 0 && chercher_pour(t, r, true, coup);
    const int tiree = carte_retournee(t);
    if (!trouve && tiree != sans_carte)
        trouve = chercher_pour(t, tiree, est_roi(tiree) && reserve_epuisee(t, forme), coup);
    if (!trouve) trouve = chercher_entre_attentes(t, coup);
    // The waste's top counts in the check too: cards thrown there stay playable.
    if (!trouve) trouve = chercher_pour_talon(t, forme, coup);
    if (!trouve) trouve = chercher_piles_entieres(t, coup);
    if (mode == 1) return trouve;
    if (trouve) montrer_conseil(t, coup);
    return false;
}

void signaler_impossible(Table& t, int code)
{
    if (signaler_refus_champ(t, code)) return;
    switch (code) {
    case 3: {
        std::vector<std::string> lignes = {"Réussite Impossible terminée!",
                                           "Hélas il reste " + std::to_string(52 - t.compte_points) + " cartes."};
        if (t.tournoi_actif) lignes.push_back(ligne_fin_tournoi(t.score_tournoi, 8));
        t.rapporter(true, 4, lignes);
        t.etat = "Réussite Impossible terminée.";
        break;
    }
    case 6:
        t.rapporter(false, 3, {"Vous ne pouvez pas poser de carte sur les", "cartes retournées de la pioche du haut ou",
                               "la carte retounée de la pioche du bas!"});
        break;
    case 7: {
        std::vector<std::string> lignes = {"Exceptionnel! Réussite Impossible réussie."};
        if (t.tournoi_actif) lignes.push_back(ligne_fin_tournoi(t.score_tournoi, 8));
        t.rapporter(true, 8, lignes);
        t.etat = "Réussite Impossible terminée.";
        break;
    }
    case 8:
        t.rapporter(false, 3, {"Vous ne pouvez pas poser de carte sur une", "autre carte qui n'est pas libre!"});
        break;
    default: break;
    }
}

void annuler_impossible(Table& t)
{
    if (!t.actif(Commande::annuler)) return;   // nothing recorded since the last move that cannot be undone
    t.activer(Commande::annuler, false);
    t.oublier_choisie();
    if (t.dernier_coup == 0) {   // the turned card thrown onto the waste's top: back on the stock
        const int c = t.retournees[--t.nb_retournees];
        poser_sur_pioche(t, c);
        t.etaler_retournees();
        return;
    }
    const int source = t.memo_coup[5];
    if (t.memo_coup[2] != hors_attente || source == hors_attente) {
        annuler_sur_attente(t);
        return;
    }
    const int p = t.memo_coup[0], c = t.memo_coup[1], d = t.memo_coup[3];
    t.carte[p].etat_carte = etat_attente;
    --t.tas[d].nombre;
    if (source == 2) {
        poser_sur_pioche(t, c);
        return;
    }
    // A reserve card: it shows again, the one that showed after it goes back under it.
    int& s = sommet_seconde_pioche(t);
    if (s == reserve_finie(forme)) {
        s = derniere_reserve(forme);
    } else {
        if (s == derniere_reserve(forme)) t.dos[1].montrer();
        Image& montree = t.carte[carte_reserve(t, forme)];
        montree.cacher();
        montree.etat_carte = etat_couverte;
        s = s == 0 ? reserve_au_depart : s - 1;
    }
    remettre_en_reserve(t, c);
}

void double_clic_impossible(Table& t, int code)
{
    if (code < 0 || code > 51) return;
    const Visee v = viser_fondation(t, code);
    if (v.carte >= 0) {
        poser_impossible(t, v.carte);
        t.activer(Commande::annuler, false);
        verifier_fin(t);
    } else if (v.libre >= 0) {
        clic_impossible(t, v.libre, bouton_gauche, 3);
        t.activer(Commande::annuler, false);
    }
}
