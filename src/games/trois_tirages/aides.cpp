// SPDX-License-Identifier: GPL-3.0-or-later
// Trois tirages et une pioche: the undo of the last move, the move search behind the hint and the
// end checks, and the double click to the foundations.
#include "core/table.h"
#include "games/trois_tirages/interne.h"
#include "games/trois_tirages/trois_tirages.h"

using namespace trois_tirages;

namespace {

bool tas_valide(int i) { return i >= 0 && i < nombre_tas; }

// The undo of a move that played the waiting picked card: it waits again at the button's place,
// selected, and the pick is not used up any more.
void remettre_en_attente(Table& t, int carte)
{
    montrer_commandes(t, false);
    Image& im = t.carte[carte];
    im.deplacer(t.melangerb.left, t.melangerb.top);
    im.devant();
    im.montrer();
    im.etat_carte = 1;
    regler_compte(t.choisirb, 1);
    t.choisirb.actif = true;
    t.choisir(carte);
}

}  // namespace

void annuler_trois_tirages(Table& t)
{
    if (!t.actif(Commande::annuler)) return;   // nothing recorded since the deal or the last undo
    t.oublier_choisie();
    const bool piochee = t.memo_coup[memo_piochee] == 1;
    if (t.dernier_coup == coup_tas) {
        const int source = t.memo_coup[0], dest = t.memo_coup[1];
        const int c = tas_valide(dest) ? sommet(t, dest) : -1;
        if (c < 0 || (!piochee && !tas_valide(source))) return;
        --t.tas[dest].nombre;
        if (piochee) {
            remettre_en_attente(t, c);
        } else {
            Tas& s = t.tas[source];
            s.cellules[s.nombre++] = c;
            etaler_tas(t, source);
        }
        if (t.tas[dest].nombre > 0) etaler_tas(t, dest);
    } else {
        const int fondation = t.memo_coup[0], source = t.memo_coup[1];
        if (fondation < 0 || fondation > 3 || (!piochee && !tas_valide(source))) return;
        const int c = t.rangement[fondation];
        if (rang_carte(c) == 0) return;   // an ace never leaves its foundation
        t.rangement[fondation] = c - 1;
        if (piochee) {
            remettre_en_attente(t, c);
        } else {
            Tas& s = t.tas[source];
            s.cellules[s.nombre++] = c;
            etaler_tas(t, source);
        }
        --t.compte_points;
        t.afficher_points();
    }
    t.activer(Commande::annuler, false);
}

bool conseil_trois_tirages(Table& t, int mode)
{
    int a = -1, b = -1;   // the card to move and the card it goes on
    for (int i = 0; i < nombre_tas && a < 0; ++i) {
        const int s = sommet(t, i);
        if (s < 0) continue;
        for (int k = 0; k < 4; ++k) {
            if (s == t.rangement[k] + 1) {
                a = s;
                b = t.rangement[k];
                break;
            }
        }
    }
    for (int i = 0; i < nombre_tas && a < 0; ++i) {
        const int s = sommet(t, i);
        if (s < 0) continue;
        for (int k = 0; k < nombre_tas; ++k) {
            const int dessus = sommet(t, k);
            if (k != i && dessus >= 0 && s == dessus + 1) {
                a = dessus;
                b = s;
                break;
            }
        }
    }
    if (a < 0) return false;
    if (mode == 1) return true;

    const double W = t.largeur_carte, H = t.hauteur_carte;
    if (t.choisie != aucune_carte) t.carte[t.choisie].redessiner();
    for (int c : {a, b}) t.dessiner_inverse(c, t.carte[c].left, t.carte[c].top, W, H);
    t.pause_conseil();
    t.carte[a].redessiner();
    t.carte[b].redessiner();
    t.reinverser_choisie();
    return false;
}

void conseil_trois_tirages(Table& t) { conseil_trois_tirages(t, 0); }

void double_clic_trois_tirages(Table& t, int code)
{
    if (code < 0 || code > 51 || !t.carte[code].visible || t.carte[code].etat_carte != 1) return;
    int fondation = -1;
    for (int k = 0; k < 4 && fondation < 0; ++k)
        if (t.rangement[k] + 1 == code) fondation = k;
    if (fondation < 0) return;
    monter(t, code, fondation);
    if (t.compte_points == 52) {
        gagner(t);
        return;
    }
    t.oublier_choisie();
    if (t.melangerb.actif || t.choisirb.actif || conseil_trois_tirages(t, 1)) return;
    finir_sans_coup(t);
}
