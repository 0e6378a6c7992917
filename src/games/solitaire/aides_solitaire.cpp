// SPDX-License-Identifier: GPL-3.0-or-later
// Solitaire's helps: undo of the last turn or tableau move, the move search (the hint, and the check
// of a game probably blocked), and the double click that sends a free card up.
#include <vector>

#include "core/table.h"
#include "games/commun/descend_alterne.h"
#include "games/solitaire/solitaire.h"
#include "games/solitaire/tas_solitaire.h"

using namespace solitaire;

namespace {

// What the hint shows: card d, and either card b or the slot marker `libre(marqueur)`.
struct Coup {
    int d = -1;
    int b = -1;
    int marqueur = -1;
};

// Moving c away from its pile would turn a card up.
bool decouvrirait(Table& t, int c)
{
    decouvrir_carte(t, c, true);
    return t.memo_coup[8] == 0;
}

// The stock cards that would come on top of the waste, turning three at a time from the first:
// cells 2, 5, 8 ... below the last, then the last one.
std::vector<int> cartes_a_venir(const Table& t)
{
    std::vector<int> v;
    const int derniere = t.marques[derniere_pioche];
    for (int i = 2; i < derniere; i += 3) v.push_back(t.marques[i]);
    v.push_back(t.marques[derniere]);
    return v;
}

// Card c can go up: shown with the empty slot for an ace, with the foundation's top otherwise.
bool vers_fondation(const Table& t, int c, Coup& coup)
{
    const int f = fondation_pour(t, c);
    if (f < 0) return false;
    coup.d = c;
    if (rang_carte(c) == 0)
        coup.marqueur = premier_libre_fondation + f;
    else
        coup.b = t.rangement[f];
    return true;
}

bool chercher_coup(Table& t, int mode, Coup& coup)
{
    // Up from the tableau.
    for (int k = 0; k < nombre_piles; ++k)
        if (t.tas[k].nombre > 0 && vers_fondation(t, sommet(t, k), coup)) return true;

    const bool pioche_restante = t.marques[derniere_pioche] != pioche_finie;
    if (mode == 0) {
        // Up from the waste.
        if (t.nb_retournees > 0 && vers_fondation(t, sommet_talon(t), coup)) return true;
    } else if (pioche_restante) {
        // Up from the stock, looking ahead.
        for (int c : cartes_a_venir(t))
            if (rang_carte(c) == 0 || fondation_pour(t, c) >= 0) return true;
    }

    const int vide = premiere_pile_vide(t);
    for (int l = 0; l < nombre_piles; ++l) {
        if (t.tas[l].nombre == 0) continue;
        const int haut_l = sommet(t, l);
        if (est_roi(haut_l) && vide >= 0 && decouvrirait(t, haut_l)) {
            coup = {haut_l, -1, premier_libre_pile + vide};
            return true;
        }
        for (int m = 0; m < nombre_piles; ++m) {
            if (m == l || t.tas[m].nombre == 0) continue;
            const int haut_m = sommet(t, m);
            // A card proposed last time is skipped, so that it does not go back and forth.
            if (descend_alterne(haut_l, haut_m) && haut_m != t.memo_coup[9]) {
                t.memo_coup[9] = haut_m;
                coup = {haut_m, haut_l, -1};
                return true;
            }
        }
    }
    for (int i = 0; i < nombre_piles; ++i) {
        if (t.tas[i].nombre < 2) continue;
        const int base_i = base(t, i);
        if (est_roi(base_i) && vide >= 0 && decouvrirait(t, base_i)) {
            coup = {sommet(t, i), -1, premier_libre_pile + vide};
            return true;
        }
        for (int j = 0; j < nombre_piles; ++j) {
            if (j == i || t.tas[j].nombre == 0) continue;
            if (descend_alterne(sommet(t, j), base_i)) {
                coup = {sommet(t, i), sommet(t, j), -1};
                return true;
            }
        }
    }

    if (mode == 0) {
        // From the waste onto the tableau.
        if (t.nb_retournees == 0) return false;
        const int w = sommet_talon(t);
        if (est_roi(w) && vide >= 0) {
            coup = {w, -1, premier_libre_pile + vide};
            return true;
        }
        for (int k = 0; k < nombre_piles; ++k) {
            if (t.tas[k].nombre > 0 && descend_alterne(sommet(t, k), w)) {
                coup = {sommet(t, k), w, -1};
                return true;
            }
        }
        return false;
    }
    if (!pioche_restante) return false;
    // From the stock onto the tableau, looking ahead.
    for (int c : cartes_a_venir(t)) {
        if (est_roi(c) && vide >= 0) return true;
        for (int k = 0; k < nombre_piles; ++k)
            if (t.tas[k].nombre > 0 && descend_alterne(sommet(t, k), c)) return true;
    }
    return false;
}

// The move's two ends drawn inverted (a slot filled) for the length of the pause; a selected card
// shows normally meanwhile and is highlighted again afterwards.
void montrer_coup(Table& t, const Coup& coup)
{
    const double W = t.largeur_carte, H = t.hauteur_carte;
    if (t.choisie != aucune_carte) t.carte[t.choisie].redessiner();
    const Image& d = t.carte[coup.d];
    t.dessiner_inverse(coup.d, d.left, d.top, W, H);
    if (coup.b >= 0) {
        const Image& b = t.carte[coup.b];
        t.dessiner_inverse(coup.b, b.left, b.top, W, H);
    } else {
        t.libre[coup.marqueur].rempli = true;
        t.libre[coup.marqueur].redessiner();
    }
    t.pause_conseil();
    t.carte[coup.d].redessiner();
    if (coup.b >= 0) {
        t.carte[coup.b].redessiner();
    } else {
        t.libre[coup.marqueur].rempli = false;
        t.libre[coup.marqueur].redessiner();
    }
    if (t.choisie != aucune_carte) t.dessiner_inverse(t.choisie, t.position_choisie[0], t.position_choisie[1], W, H);
}

// Undo of a turn: the cards it put on the waste go back into the stock, to be turned again.
void annuler_pioche(Table& t)
{
    const int k = t.memo_coup[0];
    for (int j = 1; j <= k && j <= t.nb_retournees; ++j) t.carte[t.retournees[t.nb_retournees - j]].cacher();
    t.nb_retournees -= k;
    if (!t.dos[0].visible) {
        // The turn took the last stock card, on which `pioche` stayed.
        t.dos[0].montrer();
        t.pioche -= k - 1;
    } else {
        t.pioche -= k;
    }
    t.etaler_retournees();
}

void annuler_tableau(Table& t)
{
    const double H = t.hauteur_carte;
    const int c = t.memo_coup[1];
    const int source = t.memo_coup[2];
    Tas& arrivee = t.tas[t.memo_coup[3]];

    if (source == depuis_talon) {
        const bool sur_carte = arrivee.nombre > 1;
        t.retournees[t.nb_retournees++] = c;
        if (sur_carte) t.carte[t.memo_coup[0]].etat_carte = etat_sommet;
        --arrivee.nombre;
        t.etaler_retournees();
        return;
    }

    Tas& depart = t.tas[source];
    const Marqueur& place = t.libre[premier_libre_pile + source];
    if (t.memo_coup[4] == 1) {
        if (arrivee.nombre > 1) t.carte[t.memo_coup[0]].etat_carte = etat_sommet;
        if (t.memo_coup[5] == rien_decouvert) {
            double gauche = place.left, haut = place.top;
            if (depart.nombre > 0) {
                Image& dessous = t.carte[sommet(t, source)];
                dessous.etat_carte = etat_couverte;
                gauche = dessous.left;
                haut = dessous.top + H / 7;
            }
            Image& im = t.carte[c];
            placer(im, gauche, haut);
            im.devant();
            depart.cellules[depart.nombre++] = c;
        } else {
            recouvrir_carte(t, c);
        }
        --arrivee.nombre;
        return;
    }

    const int G = t.memo_coup[6];
    if (G > 0) t.carte[t.memo_coup[0]].etat_carte = etat_sommet;
    double gauche = place.left, haut = place.top;
    if (t.memo_coup[5] != rien_decouvert) {
        recouvrir_carte(t, arrivee.cellules[G]);
        const Image& d = t.dos[t.memo_coup[7]];
        gauche = d.left;
        haut = d.top + H / 7;
    }
    for (int i = G; i < arrivee.nombre; ++i) {
        const int carte = arrivee.cellules[i];
        Image& im = t.carte[carte];
        placer(im, gauche, haut + (i - G) * H / 7);
        im.devant();
        depart.cellules[i - G] = carte;
    }
    depart.nombre = arrivee.nombre - G;
    arrivee.nombre = G;
    if (G > 0) t.carte[sommet(t, t.memo_coup[3])].etat_carte = etat_sommet;
}

}  // namespace

void annuler_solitaire(Table& t)
{
    if (!t.actif(Commande::annuler)) return;   // nothing recorded since the last undo or the deal
    t.oublier_choisie();
    if (t.dernier_coup == coup_pioche)
        annuler_pioche(t);
    else
        annuler_tableau(t);
    t.activer(Commande::annuler, false);
}

bool conseil_solitaire(Table& t, int mode)
{
    Coup coup;
    if (!chercher_coup(t, mode, coup)) return false;
    if (mode != 0) return true;
    montrer_coup(t, coup);
    return false;
}

void conseil_solitaire(Table& t) { conseil_solitaire(t, 0); }

void double_clic_solitaire(Table& t, int p)
{
    if (p < 0 || p > 51) return;
    const int etat = t.carte[p].etat_carte;
    if (etat != etat_sommet && etat != etat_talon) return;
    const int f = fondation_pour(t, p);
    if (f < 0) return;
    // A card selected before is let go: p is the card that moves.
    if (t.choisie != p) t.oublier_choisie();
    t.choisie = p;
    if (rang_carte(p) != 0) {
        deplacer_solitaire(t, t.rangement[f]);
        if (t.compte_points == 52) {
            gagner(t);
            return;
        }
    } else {
        clic_solitaire(t, premier_libre_fondation + f, bouton_gauche, 3);
    }
    t.activer(Commande::annuler, false);
}
