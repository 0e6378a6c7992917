// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/calcul/calcul.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/table.h"
#include "tournament/tournoi.h"

namespace {

constexpr int nombre_pioche = 48;
constexpr int case_derniere = 48;    // `marques[48]`: the index of the last stock card
constexpr int case_retournee = 10;   // `memo_coup[10]`: the turned card waiting to be placed
constexpr int aucune_retournee = 52;
constexpr int places_tas = 13;       // a waiting pile holds at most 13 cards
constexpr int tas_candidats = 4;     // the hint's scratch list

// Card states.
constexpr int etat_rangee = 0;
constexpr int etat_sommet = 1;
constexpr int etat_couverte = 2;
constexpr int etat_retournee = 3;

// `dernier_coup`
constexpr int coup_attente = 0;
constexpr int coup_rangement = 1;

// The four starting cards, by foundation: ace of hearts, two of clubs, three of diamonds, four of
// spades.
constexpr int departs[4] = {26, 1, 15, 42};

// The lefts of the foundations' first cards and of the waiting piles, in card widths from the
// stock's marker.
constexpr double colonnes[4] = {2, 3.4, 4.8, 6.2};

// Card c may go on foundation f whose top is `sommet`: f + 1 ranks above it, round from king to ace.
bool suit(int c, int sommet, int f) { return rang_carte(c) == (rang_carte(sommet) + f + 1) % 13; }

// Sets `fenetre_inactive` for the length of a click, whichever way the handler leaves.
struct ClicEnCours {
    Table& t;
    explicit ClicEnCours(Table& table) : t(table) { t.fenetre_inactive = true; }
    ~ClicEnCours() { t.fenetre_inactive = false; }
};

double gauche_colonne(const Table& t, int f) { return t.libre[0].left + colonnes[f] * t.largeur_carte; }

// The waiting pile whose top card is c, or -1.
int tas_de(const Table& t, int c)
{
    for (int k = 0; k < 4; ++k)
        if (t.tas[k].nombre > 0 && t.tas[k].cellules[t.tas[k].nombre - 1] == c) return k;
    return -1;
}

// The foundation whose top card is c, or -1.
int rangement_de(const Table& t, int c)
{
    for (int f = 0; f < 4; ++f)
        if (t.rangement[f] == c) return f;
    return -1;
}

// Card c lies turned beside the stock, waiting to be placed; the stock is blocked meanwhile.
void poser_retournee(Table& t, int c)
{
    Image& carte = t.carte[c];
    carte.cacher();
    carte.deplacer(t.dos[0].left + t.largeur_carte / 4, t.dos[0].top);
    carte.etat_carte = etat_retournee;
    t.dos[0].etat_carte = 0;
    carte.devant();
    carte.montrer();
    t.memo_coup[case_retournee] = c;
}

// Run once the stock is used up: with no card left for a foundation the game is over, if the
// player wants it detected.
void verifier_fin(Table& t)
{
    if (conseil_calcul(t, 1) || !t.detection()) return;
    t.oublier_choisie();
    t.activer(Commande::annuler, false);
    signaler_calcul(t, 3);
    if (t.tournoi_actif) inscrire_partie(t);
    finir_partie(t);
}

void victoire(Table& t)
{
    inscrire_partie(t);   // before the animation clears the table
    t.animation_victoire();
    signaler_calcul(t, 7);
    finir_partie(t);
}

void tourner_pioche(Table& t)
{
    // Nothing to turn while the turned card waits, nor once the stock is used up.
    if (!t.dos[0].visible || t.dos[0].etat_carte != 1) return;
    t.activer(Commande::annuler, false);
    poser_retournee(t, t.marques[t.pioche]);
    if (t.pioche != t.marques[case_derniere]) {
        ++t.pioche;
        return;
    }
    t.dos[0].cacher();
    verifier_fin(t);
}

// The selected turned card onto the empty waiting pile k.
void poser_sur_tas_vide(Table& t, int k)
{
    const int c = t.choisie;
    if (c == aucune_carte || t.carte[c].etat_carte != etat_retournee || t.tas[k].nombre != 0) return;
    t.activer(Commande::annuler, true);
    Image& carte = t.carte[c];
    carte.cacher();
    carte.deplacer(t.libre[k + 1].left, t.libre[k + 1].top);
    carte.devant();
    carte.montrer();
    t.tas[k].cellules[0] = c;
    t.tas[k].nombre = 1;
    t.memo_coup[case_retournee] = aucune_retournee;
    t.dernier_coup = coup_attente;
    t.memo_coup[0] = k;
    t.memo_coup[1] = c;
    t.dos[0].etat_carte = 1;
    carte.etat_carte = etat_sommet;
    t.choisie = aucune_carte;
    if (!t.dos[0].visible) verifier_fin(t);
}

void presser_carte(Table& t, int p)
{
    const double W = t.largeur_carte, H = t.hauteur_carte;
    Image& carte = t.carte[p];
    if (carte.etat_carte == etat_couverte) {
        // Only its top strip shows under the cards above it.
        t.dessiner_inverse(p, carte.left, carte.top, W, H / 8);
        signaler_calcul(t, 2);
        carte.redessiner();
        t.reinverser_choisie();
        return;
    }
    if (t.choisie == aucune_carte) {
        if (carte.etat_carte != etat_rangee) t.choisir(p);
        return;
    }
    if (p == t.choisie) {
        t.oublier_choisie();
        return;
    }
    if (carte.etat_carte == etat_retournee) {
        signaler_calcul(t, 6);
        t.reinverser_choisie();
        return;
    }
    deplacer_calcul(t, p);
    if (t.compte_points == 52)
        victoire(t);
    else if (!t.dos[0].visible)
        verifier_fin(t);
}

// Draws the foundation's top and card c inverted for the length of the pause, leaving the
// selection as it was.
void montrer_coup(Table& t, int sommet, int c)
{
    const double W = t.largeur_carte, H = t.hauteur_carte;
    if (t.choisie != aucune_carte) t.carte[t.choisie].redessiner();
    for (int code : {sommet, c}) t.dessiner_inverse(code, t.carte[code].left, t.carte[code].top, W, H);
    t.pause_conseil();
    t.carte[sommet].redessiner();
    t.carte[c].redessiner();
    if (t.choisie != aucune_carte)
        t.dessiner_inverse(t.choisie, t.position_choisie[0], t.position_choisie[1], W, H);
}

}  // namespace

void distribuer_calcul(Table& t)
{
    const double W = t.largeur_carte, H = t.hauteur_carte, T = t.hauteur_tapis;
    t.cadre_points.titre = "Calcul:";

    Marqueur& place_pioche = t.libre[0];
    place_pioche.deplacer(std::trunc(W / 10), std::trunc(T / 100));
    place_pioche.montrer();
    place_pioche.devant();
    t.dos[0].deplacer(W / 10, T / 100);
    t.dos[0].montrer();
    t.dos[0].devant();
    t.dos[0].etat_carte = 1;
    const double T0 = place_pioche.top;

    int n = 0;
    for (int i = 0; i < 52; ++i) {
        const int c = t.jeu[i];
        int f = 0;
        while (f < 4 && departs[f] != c) ++f;
        if (f == 4) {
            t.marques[n++] = c;
            continue;
        }
        Image& carte = t.carte[c];
        carte.deplacer(gauche_colonne(t, f), T0);
        carte.montrer();
        carte.etat_carte = etat_rangee;
        carte.devant();
        t.rangement[f] = c;
    }
    t.marques[case_derniere] = nombre_pioche - 1;

    for (int k = 0; k < 4; ++k) {
        Marqueur& m = t.libre[k + 1];
        m.deplacer(gauche_colonne(t, k), T0 + 1.1 * H);
        m.montrer();
        m.devant();
        t.tas[k].cellules[0] = aucune_retournee;
        t.tas[k].nombre = 0;
    }
    t.pioche = 0;

    t.cadre_points.deplacer(place_pioche.left, t.libre[1].top);
    t.cadre_points.montrer();

    t.compte_points = 4;
    t.choisie = aucune_carte;
    t.memo_coup[case_retournee] = aucune_retournee;
    t.afficher_points();

    t.etat = "Réussite Calcul, pour:" + t.nom_joueur();
    t.etat += marque_tournoi(t, 6);
}

void clic_calcul(Table& t, int index, int bouton, int origine_clic)
{
    ClicEnCours clic(t);
    if (bouton != bouton_gauche) {
        conseil_calcul(t, 0);
        return;
    }
    switch (origine_clic) {
    case 0:
        if (index >= 0 && index < 52) presser_carte(t, index);
        break;
    case 1: tourner_pioche(t); break;
    case 2:
        if (index >= 1 && index <= 4) poser_sur_tas_vide(t, index - 1);
        break;
    default: break;
    }
}

void deplacer_calcul(Table& t, int p)
{
    const double W = t.largeur_carte, H = t.hauteur_carte;
    const int c = t.choisie;
    if (c == aucune_carte || c == p) return;
    Image& carte = t.carte[c];
    Image& dessous = t.carte[p];
    // The waiting pile c comes from, when it is not the turned card.
    const int origine = carte.etat_carte == etat_retournee ? -1 : tas_de(t, c);
    if (carte.etat_carte != etat_retournee && origine < 0) return;

    if (dessous.etat_carte == etat_sommet) {
        if (carte.etat_carte != etat_retournee) return;   // a pile's top goes only to a foundation
        const int k = tas_de(t, p);
        if (k < 0) return;
        if (t.tas[k].nombre >= places_tas) {
            // Refused before anything is touched: the last move can still be undone.
            signaler_calcul(t, 4);
            t.reinverser_choisie();
            return;
        }
        t.activer(Commande::annuler, true);
        t.dernier_coup = coup_attente;
        dessous.etat_carte = etat_couverte;
        t.tas[k].cellules[t.tas[k].nombre++] = c;
        t.memo_coup[0] = k;
        carte.cacher();
        carte.deplacer(dessous.left, dessous.top + H / 8);
        carte.montrer();
        carte.devant();
        t.memo_coup[case_retournee] = aucune_retournee;
        t.memo_coup[1] = c;
        t.dos[0].etat_carte = 1;
        carte.etat_carte = etat_sommet;
        t.choisie = aucune_carte;
        return;
    }

    if (dessous.etat_carte != etat_rangee) return;
    const int f = rangement_de(t, p);
    if (f < 0) return;   // a foundation's first card, under later ones
    if (!suit(c, p, f)) {
        t.dessiner_inverse(p, dessous.left, dessous.top, W, H);
        signaler_calcul(t, 20 + f);
        dessous.redessiner();
        t.reinverser_choisie();
        return;
    }
    t.activer(Commande::annuler, true);
    t.dernier_coup = coup_rangement;
    t.memo_coup[0] = f;
    t.memo_coup[1] = p;
    t.memo_coup[2] = c;
    carte.cacher();
    carte.deplacer(t.libre[f + 1].left + W / 4, t.libre[0].top);
    carte.devant();
    carte.montrer();
    t.rangement[f] = c;
    ++t.compte_points;
    t.afficher_points();
    if (carte.etat_carte == etat_retournee) {
        t.memo_coup[case_retournee] = aucune_retournee;
        t.memo_coup[3] = 1;
        t.dos[0].etat_carte = 1;
    } else {
        t.memo_coup[3] = 0;
        Tas& tas = t.tas[origine];
        --tas.nombre;
        if (tas.nombre > 0) t.carte[tas.cellules[tas.nombre - 1]].etat_carte = etat_sommet;
        t.memo_coup[4] = origine;
    }
    carte.etat_carte = etat_rangee;
    t.choisie = aucune_carte;
}

void signaler_calcul(Table& t, int code)
{
    const std::vector<std::string> debut_rangement = {"Pour mettre une carte sur ce tas de rangement",
                                                      "vous devez choisir une carte:"};
    auto rangement = [&](const char* a, const char* b) {
        std::vector<std::string> lignes = debut_rangement;
        lignes.push_back(a);
        lignes.push_back(b);
        t.rapporter(false, 2, lignes);
    };
    switch (code) {
    case 2: t.rapporter(false, 5, {"La carte que vous avez choisie n'est pas libre!"}); break;
    case 3: {
        std::vector<std::string> lignes = {"Réussite Calcul terminée!",
                                           "Hélas il reste " + std::to_string(52 - t.compte_points) + " cartes."};
        if (t.tournoi_actif) lignes.push_back(ligne_fin_tournoi(t.score_tournoi + t.compte_points, 6));
        t.rapporter(true, 8, lignes);
        t.etat = "Réussite Calcul terminée.";
        break;
    }
    case 4:
        t.rapporter(false, 5, {"Il n'y a plus de place dans le tas d'attente", "que vous avez choisi!"});
        break;
    case 6:
        t.rapporter(false, 3, {"Vous ne pouvez pas poser de carte sur la", "carte retournée de la pioche du haut."});
        break;
    case 7: {
        std::vector<std::string> lignes = {"Bravo! Réussite Calcul réussie."};
        if (t.tournoi_actif) lignes.push_back(ligne_fin_tournoi(t.score_tournoi, 6));
        t.rapporter(true, 8, lignes);
        t.etat = "Réussite Calcul terminée.";
        break;
    }
    case 20:
        rangement("immédiatement supérieure à celle du tas de", "rangement. Exemple: 2 sur As, Roi sur Dame.");
        break;
    case 21:
        rangement("supérieure avec un écart de 2 à celle du tas", "de rangement. Exemple: 4 sur 2, Dame sur 10.");
        break;
    case 22:
        rangement("supérieure avec un écart de 3 à celle du tas", "de rangement. Exemple: 6 sur 3, Dame sur 9.");
        break;
    case 23:
        rangement("supérieure avec un écart de 4 à celle du tas", "de rangement. Exemple: 8 sur 4, Dame sur 8.");
        break;
    default: break;
    }
}

void annuler_calcul(Table& t)
{
    if (!t.actif(Commande::annuler)) return;   // nothing recorded since the last turn or undo
    t.oublier_choisie();
    const double H = t.hauteur_carte;
    if (t.dernier_coup == coup_attente) {
        const int k = t.memo_coup[0], c = t.memo_coup[1];
        Tas& tas = t.tas[k];
        --tas.nombre;
        if (tas.nombre > 0) t.carte[tas.cellules[tas.nombre - 1]].etat_carte = etat_sommet;
        poser_retournee(t, c);
    } else {
        const int f = t.memo_coup[0], c = t.memo_coup[2];
        t.rangement[f] = t.memo_coup[1];   // it has stayed in view under c
        if (t.memo_coup[3] != 0) {
            poser_retournee(t, c);
        } else {
            const int k = t.memo_coup[4];
            Tas& tas = t.tas[k];
            tas.cellules[tas.nombre++] = c;
            Image& carte = t.carte[c];
            carte.cacher();
            if (tas.nombre == 1) {
                carte.deplacer(t.libre[k + 1].left, t.libre[k + 1].top);
            } else {
                Image& dessous = t.carte[tas.cellules[tas.nombre - 2]];
                dessous.etat_carte = etat_couverte;
                carte.deplacer(dessous.left, dessous.top + H / 8);
            }
            carte.montrer();
            carte.devant();
            carte.etat_carte = etat_sommet;
        }
        --t.compte_points;
        t.afficher_points();
    }
    t.activer(Commande::annuler, false);
}

bool conseil_calcul(Table& t, int mode)
{
    Tas& candidats = t.tas[tas_candidats];
    candidats.nombre = 0;
    for (int k = 0; k < 4; ++k)
        if (t.tas[k].nombre > 0) candidats.cellules[candidats.nombre++] = t.tas[k].cellules[t.tas[k].nombre - 1];
    if (t.memo_coup[case_retournee] != aucune_retournee)
        candidats.cellules[candidats.nombre++] = t.memo_coup[case_retournee];
    for (int f = 0; f < 4; ++f) {
        const int sommet = t.rangement[f];
        for (int i = 0; i < candidats.nombre; ++i) {
            const int c = candidats.cellules[i];
            if (!suit(c, sommet, f)) continue;
            if (mode == 1) return true;
            montrer_coup(t, sommet, c);
            return false;
        }
    }
    return false;
}

void conseil_calcul(Table& t) { conseil_calcul(t, 0); }
