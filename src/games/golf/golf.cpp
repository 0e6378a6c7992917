// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/golf/golf.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "core/table.h"
#include "tournament/tournoi.h"

namespace {

constexpr int premiere_pioche = 36;
constexpr int derniere_pioche = 51;
constexpr int nombre_colonnes = 7;
constexpr int cartes_colonnes = 35;

// `dernier_coup`
constexpr int coup_colonne = 1;
constexpr int coup_pioche = 2;

// Card c may go onto the pile top `sommet`: one rank apart, and nothing on a king.
bool jouable(int c, int sommet)
{
    // The difference does not wrap: an ace, rank 0, takes only a two. The king test is one-sided,
    // so a king may still go onto a queen.
    return !est_roi(sommet) && std::abs(rang_carte(c) - rang_carte(sommet)) == 1;
}

// After the last stock card has been turned, and after every column move once the stock is empty.
void verifier_fin(Table& t)
{
    // Mode 0 of the hint draws nothing. Result 0, a move left, falls to the default and play goes
    // on, as it does with result 1 when end detection is off.
    switch (conseil_golf(t, 0)) {
    case 1:
        if (!t.detection()) return;
        t.activer(Commande::annuler, false);
        inscrire_partie(t);
        signaler_golf(t, 3);
        finir_partie(t);
        break;
    case 2:
        inscrire_partie(t);   // before the animation clears the table
        t.animation_victoire();
        signaler_golf(t, 4);
        finir_partie(t);
        break;
    default: break;
    }
}

// The turned card takes the pile's place and the old top is only hidden there, so undo can show it
// again without moving it. `memo_coup` 0 keeps the old top, 1 the new one.
void tourner_pioche(Table& t)
{
    Image& sommet = t.carte[t.choisie];
    sommet.cacher();
    t.memo_coup[0] = t.choisie;
    const int c = t.jeu[t.pioche];
    t.carte[c].deplacer(sommet.left, sommet.top);
    t.carte[c].montrer();
    t.memo_coup[1] = c;
    t.activer(Commande::annuler, true);
    t.dernier_coup = coup_pioche;
    t.choisie = c;
    ++t.compte_points;
    t.afficher_points();
    // `pioche` stops at 51 instead of passing it; the hidden back is what marks the stock as
    // empty.
    if (t.pioche == derniere_pioche) {
        t.dos[0].cacher();
        verifier_fin(t);
    } else {
        ++t.pioche;
    }
}

void jouer_carte(Table& t, int p)
{
    const double W = t.largeur_carte, H = t.hauteur_carte;
    Image& c = t.carte[p];
    // State 0 covers two cases here: the pile's own top, whose click is ignored, and a covered
    // column card, refused with report 2.
    if (c.etat_carte != 1) {
        if (p == t.choisie) return;
        // Only the upper half of a covered card shows in its column.
        t.dessiner_inverse(p, c.left, c.top, W, H / 2);
        signaler_golf(t, 2);
        c.redessiner();
        return;
    }
    // Tested before `jouable`, which would refuse here too, so that a king gets its own message.
    if (est_roi(t.choisie)) {
        signaler_golf(t, 1);
        return;
    }
    if (!jouable(p, t.choisie)) {
        t.dessiner_inverse(p, c.left, c.top, W, H);
        signaler_golf(t, 0);
        c.redessiner();
        return;
    }
    Image& sommet = t.carte[t.choisie];
    sommet.cacher();
    t.memo_coup[0] = t.choisie;
    c.cacher();
    t.memo_coup[1] = p;
    t.activer(Commande::annuler, true);
    t.dernier_coup = coup_colonne;
    c.deplacer(sommet.left, sommet.top);
    // State 0 takes the card out of the hint's search, which wants visible cards in state 1.
    c.etat_carte = 0;
    c.montrer();
    t.choisie = p;
    // The card one row up in the same column is seven deck positions back: playing position 30
    // frees position 23. Row 0 has nothing above it, so the search starts at 7.
    for (int i = nombre_colonnes; i < cartes_colonnes; ++i) {
        if (t.jeu[i] == p) {
            t.carte[t.jeu[i - nombre_colonnes]].etat_carte = 1;
            break;
        }
    }
    ++t.compte_points;
    t.afficher_points();
    // With stock left a turn is still possible, so nothing is checked. Columns emptied early count
    // as a win only once the last stock card is turned.
    if (t.dos[0].visible) return;
    verifier_fin(t);
}

}  // namespace

void distribuer_golf(Table& t)
{
    const double W = t.largeur_carte, H = t.hauteur_carte, L = t.largeur_tapis, T = t.hauteur_tapis;
    t.cadre_points.titre = "Golf:";
    for (int c = 0; c < nombre_colonnes; ++c) {
        Marqueur& m = t.libre[c];
        m.deplacer(W / 10 + c * 11 * W / 10, T / 100);
        m.montrer();
        m.devant();
    }
    // Rows go down in order so that `devant` lays each card over the one above it, half a card
    // lower; only row 4 starts free.
    for (int j = 0; j < 5; ++j) {
        for (int c = 0; c < nombre_colonnes; ++c) {
            Image& carte = t.carte[t.jeu[7 * j + c]];
            carte.deplacer(t.libre[c].left, t.libre[c].top + j * H / 2);
            carte.montrer();
            carte.devant();
            if (j == 4) carte.etat_carte = 1;
        }
    }
    Image& pile = t.carte[t.jeu[35]];
    pile.deplacer(L / 2 + W / 10, T - 1.1 * H);
    pile.montrer();
    pile.devant();
    t.choisie = t.jeu[35];
    t.pioche = premiere_pioche;

    Marqueur& place_pioche = t.libre[7];
    place_pioche.deplacer(L / 2 - 1.1 * W, T - 1.1 * H);
    place_pioche.montrer();
    place_pioche.devant();
    t.dos[0].deplacer(place_pioche.left, place_pioche.top);
    t.dos[0].montrer();
    t.dos[0].devant();

    CadrePoints& cadre = t.cadre_points;
    cadre.deplacer((L / 2 - 1.1 * W) / 2 - cadre.largeur / 2, place_pioche.top + H / 2 - cadre.hauteur / 2);
    cadre.montrer();

    // The card at deck position 35 already lies on the pile, so the count starts at 1 and reaches
    // 52 with the last card.
    t.compte_points = 1;
    t.afficher_points();

    t.etat = "Réussite Golf, pour: " + t.nom_joueur();
    t.etat += marque_tournoi(t, 2);
}

void clic_golf(Table& t, int index, int bouton, int origine_clic)
{
    if (bouton != bouton_gauche) {
        conseil_golf(t, 1);
        return;
    }
    if (origine_clic != 0) {
        tourner_pioche(t);
        return;
    }
    jouer_carte(t, index);
}

int conseil_golf(Table& t, int mode)
{
    std::vector<int> libres;
    // A column has at most one free card, so the scan can stop at seven. Going by card code makes
    // the hint the smallest playable one.
    for (int c = 0; c < 52 && libres.size() < nombre_colonnes; ++c)
        if (t.carte[c].visible && t.carte[c].etat_carte == 1) libres.push_back(c);
    if (libres.empty()) return mode == 0 ? 2 : 0;
    for (int c : libres) {
        if (!jouable(c, t.choisie)) continue;
        if (mode == 0) return 0;
        const Image& im = t.carte[c];
        t.dessiner_inverse(c, im.left, im.top, t.largeur_carte, t.hauteur_carte);
        t.pause_conseil();
        t.carte[c].redessiner();
        return 0;
    }
    return mode == 0 ? 1 : 0;
}

void signaler_golf(Table& t, int code)
{
    switch (code) {
    case 0:
        t.rapporter(false, 3, {"Vous devez choisir une carte immédiatement",
                               "supérieure ou inférieure à celle de la pile."});
        break;
    case 1: t.rapporter(false, 5, {"Impossible de jouer une carte sur un roi!"}); break;
    case 2: t.rapporter(false, 5, {"La carte que vous avez choisie n'est pas libre!"}); break;
    case 3: {
        // The stock is empty by then, so the remaining cards are all in the columns: 40 on the
        // pile leave 12.
        std::vector<std::string> lignes = {
            "Réussite Golf terminée!",
            "Hélas, il reste " + std::to_string(52 - t.compte_points) + " cartes."};
        if (t.tournoi_actif) lignes.push_back(ligne_fin_tournoi(t.score_tournoi, 2));
        t.rapporter(true, 8, lignes);
        t.etat = "Réussite Golf terminée.";
        break;
    }
    case 4: {
        std::vector<std::string> lignes = {"Bravo! Réussite Golf Réussie."};
        if (t.tournoi_actif) lignes.push_back(ligne_fin_tournoi(t.score_tournoi, 2));
        t.rapporter(true, 8, lignes);
        t.etat = "Réussite Golf terminée.";
        break;
    }
    default: break;
    }
}

void annuler_golf(Table& t)
{
    if (!t.actif(Commande::annuler)) return;   // no move recorded since the deal or the last undo
    const double H = t.hauteur_carte;
    const int c = t.memo_coup[1];
    Image& carte = t.carte[c];
    if (t.dernier_coup != coup_colonne) {
        carte.deplacer(t.dos[0].left, t.dos[0].top);
        carte.montrer();
        carte.devant();
        // Only the turn of the last stock card empties the stock; the turn of the card before it
        // also leaves `pioche` at 51, and that card must be the next one turned again.
        if (c == t.jeu[derniere_pioche]) {
            t.dos[0].montrer();
        } else {
            --t.pioche;
        }
        // Raised last, so that the back covers the card just returned to the stock's place.
        t.dos[0].devant();
    } else {
        // The deck position gives the place: 30 is column 30 % 7 = 2, row 30 / 7 = 4, two card
        // heights below the slot. The card above it is covered again.
        for (int a = 0; a < cartes_colonnes; ++a) {
            if (t.jeu[a] != c) continue;
            const Marqueur& m = t.libre[a % nombre_colonnes];
            carte.deplacer(m.left, m.top + (a / nombre_colonnes) * H / 2);
            carte.devant();
            carte.montrer();
            carte.etat_carte = 1;
            if (a >= nombre_colonnes) t.carte[t.jeu[a - nombre_colonnes]].etat_carte = 0;
            break;
        }
    }
    t.carte[t.memo_coup[0]].montrer();
    t.choisie = t.memo_coup[0];
    // `memo_coup` holds one move only, so undo stays off until the next move is recorded.
    t.activer(Commande::annuler, false);
    --t.compte_points;
    t.afficher_points();
}
