// SPDX-License-Identifier: GPL-3.0-or-later
// Quatre coins: the deal, the presses, the moves, the end of the game and the report routine.
#include "games/quatre_coins/quatre_coins.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "games/quatre_coins/plateau.h"
#include "tournament/tournoi.h"

namespace quatre_coins {

int croix_de(const Table& t, int c)
{
    // An empty pile answers -1, which equals no card code, so only the top card of a filled pile
    // can match. A card buried in a cross pile gives -1, even though its state is still
    // `sur_croix`.
    for (int j = 0; j < nombre_croix; ++j)
        if (sommet_croix(t, j) == c) return j;
    return -1;
}

int coin_de(const Table& t, int c)
{
    // `rangement` keeps just the top code of each corner, so a card already covered there gives
    // -1. `appuyer_carte` relies on this to tell the top from the cards under it.
    for (int k = 0; k < nombre_coins; ++k)
        if (t.rangement[k] == c) return k;
    return -1;
}

int premier_coin_vide(const Table& t)
{
    // The search starts at 1 because the deal puts the first card on corner 0, which is therefore
    // never empty.
    for (int k = 1; k < nombre_coins; ++k)
        if (t.rangement[k] == aucune) return k;
    return -1;
}

int premier_coin_suivi(const Table& t, int c)
{
    // Empty corners pass through harmlessly, since `suit_coin` refuses `aucune`. A card has a
    // single predecessor, so at most one corner can match: code 13, an ace, follows only code 25,
    // the king twelve codes above it.
    for (int k = 0; k < nombre_coins; ++k)
        if (suit_coin(c, t.rangement[k])) return k;
    return -1;
}

int sommet_croix(const Table& t, int j)
{
    const Tas& p = t.tas[j];
    return p.nombre > 0 ? p.cellules[p.nombre - 1] : -1;
}

void placer_retournee(Table& t, int c)
{
    Image& im = t.carte[c];
    im.deplacer(t.dos[0].left + t.largeur_carte / 4, t.dos[0].top);
    // Stock cards share state 0 with the corner cards. Without this change `appuyer_carte` would
    // report the turned card as not free instead of selecting it.
    im.etat_carte = retournee;
    im.devant();
    im.montrer();
    carte_retournee(t) = c;
}

void quitter_source(Table& t, int c)
{
    // The branch depends on the state the card had before the move, so callers write the new state
    // after this call, never before it.
    switch (t.carte[c].etat_carte) {
    case sur_croix: {
        const int j = croix_de(t, c);
        if (j < 0) return;
        --t.tas[j].nombre;
        t.memo_coup[0] = depuis_croix;
        t.memo_coup[1] = j;
        break;
    }
    case sommet_talon:
        t.memo_coup[0] = depuis_talon;
        --t.nb_retournees;
        t.etaler_retournees();
        break;
    case retournee:
        carte_retournee(t) = aucune;
        t.memo_coup[0] = depuis_retournee;
        // Playing the turned card is what unlocks the stock: `tourner_pioche` refuses to turn
        // another while the state is `pioche_bloquee`.
        t.dos[0].etat_carte = pioche_prete;
        break;
    default: break;
    }
}

void poser_sur_case(Table& t, int s)
{
    const int c = t.choisie;
    bool coin = false;
    int k = -1, j = -1;
    // The slot number is translated into a corner or a cross pile: slot 10 gives k = 2, slot 6
    // gives j = 2. Slots 0 and 1 match neither table, and the press is then dropped without a
    // message.
    for (int i = 0; i < nombre_coins; ++i)
        if (cases_coins[i] == s) k = i;
    for (int i = 0; i < nombre_croix; ++i)
        if (cases_croix[i] == s) j = i;
    if (k >= 0) {
        if (t.rangement[k] != aucune) return;   // its cards cover the slot
        coin = true;
    } else if (j < 0 || t.tas[j].nombre != 0) {
        return;
    }
    if (c == aucune_carte) return;
    // The base rank is demanded on corners alone; an empty cross pile accepts whatever card is
    // selected.
    if (coin && !est_base(t, c)) {
        signaler_quatre_coins(t, 1);
        t.reinverser_choisie();
        return;
    }

    t.activer(Commande::annuler, true);
    Image& im = t.carte[c];
    im.deplacer(t.libre[s].left, t.libre[s].top);
    im.montrer();
    im.devant();
    if (coin) {
        t.activer(Commande::annuler, false);   // opening a corner cannot be undone
        t.rangement[k] = c;
        ++t.compte_points;
        t.afficher_points();
    } else {
        t.dernier_coup = coup_croix;
    }
    // Runs while the card still has its old state and pile j is still empty, so `croix_de` can
    // find only the pile the card is leaving.
    quitter_source(t, c);
    im.etat_carte = coin ? sur_coin : sur_croix;
    if (!coin) {
        t.tas[j].cellules[0] = c;
        t.tas[j].nombre = 1;
        t.memo_coup[2] = j;
    }
    t.choisie = aucune_carte;
    // The end is examined only once the stock back is hidden, because until then a turn may still
    // bring a playable card.
    if (!t.dos[0].visible) {
        if (t.compte_points == 52)
            victoire(t);
        else
            verifier_fin(t);
    }
}

void victoire(Table& t)
{
    t.activer_menus(false);
    inscrire_partie(t);   // before the animation clears the table
    t.animation_victoire();
    // This comes after `inscrire_partie`, which is why message 7 shows `score_tournoi` alone while
    // message 3 adds the points of the current game.
    signaler_quatre_coins(t, 7);
    finir_partie(t);
}

void verifier_fin(Table& t)
{
    // The hint search in mode 1 answers whether a move is left. The question is put only when none
    // is found and `detection()` allows it.
    if (conseil_quatre_coins(t, 1) || !t.detection()) return;
    signaler_quatre_coins(t, 3);
    if (t.reponse_message != 1) return;
    // The game is over: nothing stays selected or undoable on the table it leaves.
    t.oublier_choisie();
    t.activer(Commande::annuler, false);
    if (t.tournoi_actif) inscrire_partie(t);
    finir_partie(t);
}

}  // namespace quatre_coins

using namespace quatre_coins;

namespace {

// The turned card on the waste's top card. No end check follows.
void poser_sur_talon(Table& t)
{
    const int c = t.choisie;
    t.activer(Commande::annuler, true);
    t.dernier_coup = coup_talon;
    carte_retournee(t) = aucune;
    // Hides the last three waste cards at most before the new one joins them: with 5 cards,
    // indices 2, 3 and 4; with 1 card, `max` keeps the start at 0. After the push, the same loop
    // would hide the new card too.
    for (int i = std::max(0, t.nb_retournees - 3); i < t.nb_retournees; ++i) t.carte[t.retournees[i]].cacher();
    t.retournees[t.nb_retournees++] = c;
    if (t.dos[0].visible) t.dos[0].etat_carte = pioche_prete;
    t.etaler_retournees();
    t.choisie = aucune_carte;
}

// The turned card on the empty waste slot.
void poser_sur_talon_vide(Table& t)
{
    if (t.nb_retournees != 0) return;   // its cards cover the slot
    t.activer(Commande::annuler, false);
    const int c = t.choisie;
    if (c == aucune_carte) return;
    // The empty waste takes the turned card and nothing else, so cards from the cross cannot be
    // parked there.
    if (c != carte_retournee(t)) {
        signaler_quatre_coins(t, 4);
        t.reinverser_choisie();
        return;
    }
    Image& im = t.carte[c];
    im.deplacer(t.libre[case_talon].left, t.libre[case_talon].top);
    im.devant();
    im.montrer();
    im.etat_carte = sommet_talon;
    if (t.dos[0].visible) t.dos[0].etat_carte = pioche_prete;
    t.retournees[t.nb_retournees++] = c;
    t.choisie = aucune_carte;
    carte_retournee(t) = aucune;
    if (!t.dos[0].visible) verifier_fin(t);
}

void tourner_pioche(Table& t)
{
    Image& dos = t.dos[0];
    // Two conditions hold a turn back: the back is hidden once the last card is out, and the state
    // is blocked while a turned card waits to be played.
    if (!dos.visible || dos.etat_carte != pioche_prete) return;
    t.activer(Commande::annuler, false);
    placer_retournee(t, t.marques[t.pioche]);
    dos.etat_carte = pioche_bloquee;
    // On the last card, index 45, `pioche` stays where it is. Going on to 46 would make it point
    // at the cell that holds the last index, not at a card.
    if (t.pioche == t.marques[derniere_pioche]) {
        dos.cacher();
        verifier_fin(t);
    } else {
        ++t.pioche;
    }
}

void appuyer_carte(Table& t, int p)
{
    if (p < 0 || p > 51) return;
    Image& im = t.carte[p];
    const int etat = im.etat_carte;
    if (t.choisie == aucune_carte) {
        // State 0 is the only one refused for selection; cross cards, the waste's top and the
        // turned card can all be picked up.
        if (etat != sur_coin) {
            t.choisir(p);
            return;
        }
        // Not free: the whole top card of a corner flashes, of any other card its left strip.
        const bool sommet = coin_de(t, p) >= 0;
        t.dessiner_inverse(p, im.left, im.top, sommet ? t.largeur_carte : t.largeur_carte / 6, t.hauteur_carte);
        signaler_quatre_coins(t, 2);
        im.redessiner();
        return;
    }
    if (t.choisie == p) {
        t.oublier_choisie();
        return;
    }
    const int c = t.choisie;
    if ((etat == sur_coin && coin_de(t, p) >= 0) || etat == sur_croix) {
        // `poser_quatre_coins` does not look for the end of the game and returns no result, so the
        // checks are made here, and they run after a refused move as well.
        poser_quatre_coins(t, p);
        if (t.compte_points == 52)
            victoire(t);
        else if (!t.dos[0].visible)
            verifier_fin(t);
    } else if (c == carte_retournee(t) && etat == sommet_talon) {
        poser_sur_talon(t);
    } else if (c != carte_retournee(t)) {
        signaler_quatre_coins(t, 6);
        t.reinverser_choisie();
    }
}

}  // namespace

void distribuer_quatre_coins(Table& t)
{
    const double W = t.largeur_carte, H = t.hauteur_carte;
    t.cadre_points.titre = "Quatre Coins:";

    Marqueur& pioche = t.libre[case_pioche];
    pioche.deplacer(std::floor(W / 3), std::floor(t.hauteur_tapis / 8));
    pioche.montrer();
    pioche.devant();
    t.dos[0].deplacer(pioche.left, pioche.top);
    t.dos[0].montrer();
    t.dos[0].devant();
    Marqueur& talon = t.libre[case_talon];
    talon.deplacer(pioche.left + 1.3 * W, pioche.top);
    talon.montrer();
    talon.devant();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            Marqueur& m = t.libre[2 + c + 3 * r];
            // Slot 2 + c + 3r walks the grid row by row: r = 1, c = 1 gives slot 6, the centre.
            // Steps are 1.1 card sizes, leaving a tenth of a card between neighbours.
            m.deplacer(talon.left + 2.25 * W + c * 1.1 * W, talon.top + r * 1.1 * H);
            m.montrer();
            m.devant();
        }

    const int premiere = t.jeu[0];
    // The rank of the first card is repeated in the four suits: code 30 has rank 4, which gives 4,
    // 17, 30 and 43.
    for (int s = 0; s < 4; ++s) t.tas[tas_base].cellules[s] = rang_carte(premiere) + 13 * s;

    auto poser = [&](int code, int s) {
        Image& im = t.carte[code];
        im.deplacer(t.libre[s].left, t.libre[s].top);
        im.montrer();
        im.devant();
    };
    poser(premiere, cases_coins[0]);
    for (int j = 0; j < nombre_croix; ++j) {
        const int code = t.jeu[j + 1];
        poser(code, cases_croix[j]);
        t.carte[code].etat_carte = sur_croix;
        t.tas[j].cellules[0] = code;
        t.tas[j].nombre = 1;
    }
    t.rangement = {premiere, aucune, aucune, aucune};

    // One card went to the corner and five to the cross, leaving 52 - 6 = 46: deck positions 6 to
    // 51 land in cells 0 to 45.
    for (int i = 0; i < 46; ++i) t.marques[i] = t.jeu[i + 6];
    t.pioche = 0;
    t.marques[derniere_pioche] = 45;

    t.cadre_points.deplacer(pioche.left, pioche.top + 2 * H);
    t.cadre_points.montrer();

    t.nb_retournees = 0;
    t.dos[0].etat_carte = pioche_prete;
    carte_retournee(t) = aucune;
    // The score counts the cards on the corners, so it opens at 1 for the card just dealt there
    // and means a win at 52.
    t.compte_points = 1;
    t.afficher_points();

    t.etat = "Réussite Quatre Coins, pour: " + t.nom_joueur();
    t.etat += marque_tournoi(t, 5);
}

void clic_quatre_coins(Table& t, int index, int bouton, int origine_clic)
{
    // The guard lasts until the whole press is handled, including the end question and the victory
    // animation when they are reached from here.
    ClicEnCours clic(t);
    if (bouton != bouton_gauche) {
        if (origine_clic == 0 || origine_clic == 1) conseil_quatre_coins(t, 0);
        return;
    }
    switch (origine_clic) {
    case 0: appuyer_carte(t, index); break;
    case 1: tourner_pioche(t); break;
    case 2:
    case 3: poser_sur_case(t, index); break;
    case 4: poser_sur_talon_vide(t); break;
    default: break;
    }
}

void poser_quatre_coins(Table& t, int p)
{
    const int c = t.choisie;
    if (c == aucune_carte || p < 0 || p > 51) return;
    Image& im = t.carte[c];
    const Image& dessous = t.carte[p];
    // The state of p chooses between cross and corner. A p that is the top of neither, such as a
    // waste card, ends in a silent return with the selection unchanged.
    if (dessous.etat_carte != sur_coin) {
        const int j = croix_de(t, p);
        if (j < 0) return;
        if (!va_sur_croix(c, p)) {
            signaler_quatre_coins(t, 5);
            t.reinverser_choisie();
            return;
        }
        t.activer(Commande::annuler, true);
        t.dernier_coup = coup_croix;
        // Must come before the push. `croix_de` returns the first pile whose top is c, so for a
        // move from pile 3 to pile 1, pushing first would take the card off pile 1 again.
        quitter_source(t, c);
        Tas& pile = t.tas[j];
        pile.cellules[pile.nombre++] = c;
        t.memo_coup[2] = j;
        im.deplacer(dessous.left, dessous.top);
        im.montrer();
        im.devant();
        im.etat_carte = sur_croix;
    } else {
        const int k = coin_de(t, p);
        if (k < 0) return;
        if (!suit_coin(c, p)) {
            signaler_quatre_coins(t, 0);
            t.reinverser_choisie();
            return;
        }
        t.activer(Commande::annuler, true);
        t.dernier_coup = coup_coin;
        t.memo_coup[2] = k;
        t.memo_coup[3] = p;
        t.rangement[k] = c;
        const double W = t.largeur_carte, H = t.hauteur_carte;
        const Marqueur &haut_gauche = t.libre[2], &haut_droit = t.libre[4], &bas_gauche = t.libre[8];
        // Corners run clockwise from the top left, and cards after the first shift a sixth of a
        // card outwards on both axes, so the base card stays partly visible. For k = 2 that means
        // right and down; later cards lie exactly on one another.
        const double x = (k == 0 || k == 3) ? haut_gauche.left - W / 6 : haut_droit.left + W / 6;
        const double y = (k == 0 || k == 1) ? haut_gauche.top - H / 6 : bas_gauche.top + H / 6;
        im.deplacer(x, y);
        im.montrer();
        im.devant();
        ++t.compte_points;
        t.afficher_points();
        quitter_source(t, c);
        im.etat_carte = sur_coin;
    }
    // Reached only when a move was made; each refusal returns earlier.
    t.choisie = aucune_carte;
}

void signaler_quatre_coins(Table& t, int code)
{
    switch (code) {
    case 0:
        t.rapporter(false, 3, {"Vous devez choisir une carte immédiatement",
                               "supérieure à celle du tas de rangement, et", "dans la même couleur."});
        break;
    case 1:
        t.rapporter(false, 4,
                    {"Dans un coin vous ne pouvez poser qu'" + nom_de_carte(t.tas[tas_base].cellules[0]) + "."});
        break;
    case 2: t.rapporter(false, 5, {"La carte que vous avez choisie n'est pas libre!"}); break;
    case 3: {
        std::vector<std::string> lignes = {"Il reste " + std::to_string(52 - t.compte_points) + " cartes.",
                                           "Fin de réussite probable!",
                                           "Voulez-vous terminer la réussite Quatre coins?"};
        // The game has not been entered in the tournament yet when this question is asked, so its
        // points are added to the score shown.
        if (t.tournoi_actif) lignes.push_back(ligne_fin_tournoi(t.score_tournoi + t.compte_points, 5));
        if (t.rapporter(true, 8, lignes, true)) t.etat = "Réussite Quatre coins terminée.";
        break;
    }
    case 4:
        t.rapporter(false, 5, {"Vous ne pouvez poser sur le tas vide de", "la pioche, que des cartes de la pioche."});
        break;
    case 5:
        t.rapporter(false, 3, {"Vous devez choisir une carte immédiatement", "inférieure à celle du tas d'attente."});
        break;
    case 6:
        t.rapporter(false, 3,
                    {"Vous ne pouvez pas poser de carte sur les", "cartes retournées de la pioche du haut."});
        break;
    case 7: {
        std::vector<std::string> lignes = {"Bravo! Réussite Quatre coins réussie."};
        if (t.tournoi_actif) lignes.push_back(ligne_fin_tournoi(t.score_tournoi, 5));
        t.rapporter(true, 8, lignes);
        t.etat = "Réussite Quatre coins terminée.";
        break;
    }
    default: break;
    }
}
