// SPDX-License-Identifier: GPL-3.0-or-later
// Solitaire's moves: the presses on its table, the stock turned three at a time and put back, the
// cards and runs moved onto piles, foundations and empty slots.
#include <algorithm>

#include "core/table.h"
#include "games/commun/descend_alterne.h"
#include "games/commun/pioche_par_trois.h"
#include "games/solitaire/solitaire.h"
#include "games/solitaire/tas_solitaire.h"

using namespace solitaire;

namespace {

// Handed as a callback to the shared turning and putting-back routines, which use it to hide a
// card's image.
void cacher_image(Table& t, int c) { t.carte[c].cacher(); }

// Up to three stock cards onto the waste; the stock back goes with the last one.
void tourner_pioche(Table& t)
{
    if (!t.dos[0].visible) return;
    // The selection is dropped before the waste changes, so that no card stays selected while the
    // turn covers it.
    t.oublier_choisie();
    t.dernier_coup = coup_pioche;
    t.activer(Commande::annuler, true);
    tourner_par_trois(t, t.marques[derniere_pioche], cacher_image);
}

// The waste goes back into the stock in the order it was turned; an empty waste finishes the stock
// for the rest of the game. `deja_demande`: the end question has just been asked for this press.
void remettre_talon(Table& t, bool deja_demande)
{
    // Putting back is possible only when the back is hidden, the exact opposite of the condition
    // in `tourner_pioche`, so the two never both act on one state of the stock.
    if (t.dos[0].visible) return;
    t.activer(Commande::annuler, false);
    t.oublier_choisie();
    const int derniere = remettre_en_pioche(t, cacher_image);
    // A negative index means there was nothing to put back. `pioche_finie` then makes
    // `clic_solitaire` look for a blocked game at each left press, and the hint search stops
    // looking ahead in the stock.
    t.marques[derniere_pioche] = derniere < 0 ? pioche_finie : derniere;
    if (!deja_demande && t.detection() && !conseil_solitaire(t, 1)) proposer_fin(t);
}

// The empty foundation f takes only an ace.
void poser_sur_fondation_vide(Table& t, int f)
{
    if (f < 0 || f > 3 || t.rangement[f] != fondation_vide || t.choisie == aucune_carte) return;
    const int c = t.choisie;
    if (rang_carte(c) != 0) {
        signaler_solitaire(t, 1);
        t.reinverser_choisie();
        return;
    }
    Image& as = t.carte[c];
    // The old state is kept because it decides below where the ace is removed from.
    const int etat = as.etat_carte;
    if (etat == etat_fondation) return;   // an ace moves from one foundation to another for nothing
    t.activer(Commande::annuler, false);
    const Marqueur& m = t.libre[premier_libre_fondation + f];
    placer(as, m.left, m.top);
    t.rangement[f] = c;
    // No win check is needed after an ace: the three other foundations hold 39 cards at most, so
    // the count cannot exceed 40 here.
    ++t.compte_points;
    t.afficher_points();
    // Foundation aces have already returned and covered cards cannot be selected, so an ace that
    // is not a tableau top comes from the waste.
    if (etat != etat_sommet) {
        --t.nb_retournees;
        t.etaler_retournees();
    } else {
        enlever_du_tas(t, c);
    }
    as.etat_carte = etat_fondation;
    t.choisie = aucune_carte;
}

// The empty pile q takes a king, alone or as the base of its whole run.
void poser_sur_pile_vide(Table& t, int q)
{
    if (q < 0 || q >= nombre_piles || t.tas[q].nombre != 0 || t.choisie == aucune_carte) return;
    const int c = t.choisie;
    Image& im = t.carte[c];
    const Marqueur& m = t.libre[premier_libre_pile + q];
    const double H = t.hauteur_carte;

    if (est_roi(c) && im.etat_carte == etat_fondation) {
        // Taken back from a foundation, like any card played from there: a point less, no undo.
        const int f = fondation_de(t, c);
        if (f < 0) return;
        t.activer(Commande::annuler, false);
        // The queen becomes the top again, for instance 11 after king 12. A foundation showing its
        // king also holds the lower cards, so the empty case cannot arise.
        t.rangement[f] = c - 1;
        --t.compte_points;
        t.afficher_points();
        placer(im, m.left, m.top);
        im.etat_carte = etat_sommet;
        t.tas[q].cellules[0] = c;
        t.tas[q].nombre = 1;
        t.choisie = aucune_carte;
        return;
    }

    if (est_roi(c)) {
        // -1 stands for a king coming from the waste; the record then gets `depuis_talon` in place
        // of a pile number.
        const int e = im.etat_carte == etat_sommet ? pile_de(t, c) : -1;
        t.activer(Commande::annuler, true);
        t.dernier_coup = coup_tableau;
        t.memo_coup[1] = c;
        // `annuler_tableau` reads this cell to choose its path: 1 for a single card, 2 for a whole
        // run.
        t.memo_coup[4] = 1;
        t.memo_coup[3] = q;
        t.memo_coup[2] = e >= 0 ? e : depuis_talon;
        placer(im, m.left, m.top);
        if (e < 0) {
            im.etat_carte = etat_sommet;
            --t.nb_retournees;
            t.etaler_retournees();
        } else {
            --t.tas[e].nombre;
            decouvrir_carte(t, c, false);
        }
        t.tas[q].cellules[0] = c;
        t.tas[q].nombre = 1;
        t.choisie = aucune_carte;
        return;
    }

    // The selected card is the top of a run whose base is a king. A waste card belongs to no pile
    // and falls through to the refusal.
    const int j = pile_de(t, c);
    if (j >= 0 && t.tas[j].nombre >= 2 && est_roi(base(t, j))) {
        t.activer(Commande::annuler, true);
        t.dernier_coup = coup_tableau;
        t.memo_coup[1] = c;
        t.memo_coup[4] = 2;
        t.memo_coup[3] = q;
        t.memo_coup[2] = j;
        // The run starts at cell 0 of the pile it reaches. Undo takes back everything from this
        // cell upwards, here the whole pile.
        t.memo_coup[6] = 0;
        // Read before the pile is emptied, because `decouvrir_carte` needs the old base after the
        // count has gone to 0.
        const int ancienne_base = base(t, j);
        // Cards go from base to top, each brought to the front in turn, so that each overlaps the
        // one before. With a height of 98 they lie 0, 14, 28 below the slot.
        for (int l = 0; l < t.tas[j].nombre; ++l) {
            const int carte = t.tas[j].cellules[l];
            Image& i = t.carte[carte];
            i.cacher();
            i.deplacer(m.left, m.top + l * H / 7);
            i.devant();
            i.montrer();
            t.tas[q].cellules[l] = carte;
        }
        t.tas[q].nombre = t.tas[j].nombre;
        t.tas[j].nombre = 0;
        t.choisie = aucune_carte;
        decouvrir_carte(t, ancienne_base, false);
        return;
    }

    signaler_solitaire(t, 4);
    t.reinverser_choisie();
}

// A press on card p.
void jouer_carte(Table& t, int p)
{
    if (p < 0 || p > 51) return;
    const double W = t.largeur_carte, H = t.hauteur_carte;
    Image& im = t.carte[p];
    // Covered cards of the tableau and of the waste share one state, so their height tells them
    // apart: the waste lies on the row of the stock.
    if (im.etat_carte == etat_couverte) {
        // Only the part that shows is highlighted: the top strip of a covered tableau card, the left
        // strip of a waste card under the top one.
        if (im.top != t.dos[0].top)
            t.dessiner_inverse(p, im.left, im.top, W, H / 7);
        else
            t.dessiner_inverse(p, im.left, im.top, W / 6, H);
        signaler_solitaire(t, 2);
        im.redessiner();
        t.reinverser_choisie();
        return;
    }
    // When this answers true the press is finished. Otherwise p is from here on the destination of
    // the card selected earlier.
    if (t.choisir_ou_oublier(p)) return;
    if (im.etat_carte == etat_talon) {
        t.dessiner_inverse(p, im.left, im.top, W, H);
        signaler_solitaire(t, 6);
        im.redessiner();
        t.reinverser_choisie();
        return;
    }
    deplacer_solitaire(t, p);
    // `deplacer_solitaire` raises the count without testing for a win, so each caller has to; the
    // double click does the same.
    if (t.compte_points == 52) gagner(t);
}

}  // namespace

void clic_solitaire(Table& t, int index, int bouton, int origine_clic)
{
    ClicEnCours clic(t);
    if (bouton != bouton_gauche) {
        conseil_solitaire(t, 0);
        return;
    }
    bool demande = false;
    // The question waits until the stock is finished for good. Accepting it drops the press; after
    // a refusal the press is still played, and `demande` keeps `remettre_talon` from asking again.
    if (t.marques[derniere_pioche] == pioche_finie && t.detection() && !conseil_solitaire(t, 1)) {
        demande = true;
        if (proposer_fin(t)) return;
    }
    switch (origine_clic) {
    case 0: jouer_carte(t, index); break;
    case 1: tourner_pioche(t); break;
    case 2: remettre_talon(t, demande); break;
    case 3: poser_sur_fondation_vide(t, index - premier_libre_fondation); break;
    case 4: poser_sur_pile_vide(t, index - premier_libre_pile); break;
    default: break;
    }
}

void deplacer_solitaire(Table& t, int p)
{
    const int c = t.choisie;
    if (c == aucune_carte || p < 0 || p > 51) return;
    const double H = t.hauteur_carte;
    Image& ip = t.carte[p];
    Image& ic = t.carte[c];

    if (ip.etat_carte == etat_sommet) {
        const int i = pile_de(t, p);
        if (i < 0) return;
        // The selected card is tried alone first; only if it does not fit on p is its whole run
        // tried, by its base.
        if (descend_alterne(p, c)) {
            t.activer(Commande::annuler, true);
            t.dernier_coup = coup_tableau;
            t.memo_coup[0] = p;
            t.memo_coup[1] = c;
            t.memo_coup[4] = 1;
            t.memo_coup[5] = 0;
            ip.etat_carte = etat_couverte;
            t.memo_coup[2] = depuis_talon;
            // Looked up before c is added to pile i, while the only pile that can contain it is
            // the one it leaves.
            const int e = pile_de(t, c);
            bool etait_base = false;
            if (e >= 0) {
                t.memo_coup[2] = e;
                // Compared before the count drops. If c was the base, its pile is now empty and a
                // card is turned up further down; if not, the card under c becomes the free top
                // and nothing is uncovered.
                etait_base = base(t, e) == c;
                --t.tas[e].nombre;
                if (!etait_base) {
                    t.carte[sommet(t, e)].etat_carte = etat_sommet;
                    t.memo_coup[5] = rien_decouvert;
                }
            }
            t.tas[i].cellules[t.tas[i].nombre++] = c;
            t.memo_coup[3] = i;
            placer(ic, ip.left, ip.top + H / 7);
            ic.devant();
            if (ic.etat_carte == etat_fondation) {
                t.activer(Commande::annuler, false);
                const int f = fondation_de(t, c);
                // An ace leaves its foundation empty. Subtracting 1 would name a card of another
                // suit: ace 13 would give 12, a king.
                if (f >= 0) t.rangement[f] = rang_carte(c) == 0 ? fondation_vide : c - 1;
                --t.compte_points;
                t.afficher_points();
                ic.etat_carte = etat_sommet;
            } else if (ic.etat_carte == etat_talon) {
                ic.etat_carte = etat_sommet;
                --t.nb_retournees;
                t.etaler_retournees();
            } else if (etait_base) {
                decouvrir_carte(t, c, false);
            }
        } else {
            const int b = pile_de(t, c);
            if (b < 0 || t.tas[b].nombre < 2 || !descend_alterne(p, base(t, b))) {
                signaler_solitaire(t, 5);
                t.reinverser_choisie();
                return;
            }
            // Both counts are taken before either pile changes. With G = 3 and n = 2 the run fills
            // cells 3 and 4, and undo later cuts the pile at cell 3.
            const int G = t.tas[i].nombre;
            const int n = t.tas[b].nombre;
            t.activer(Commande::annuler, true);
            t.dernier_coup = coup_tableau;
            t.memo_coup[0] = p;
            t.memo_coup[1] = c;
            t.memo_coup[4] = 2;
            t.memo_coup[2] = b;
            t.memo_coup[3] = i;
            t.memo_coup[6] = G;
            const int ancienne_base = base(t, b);
            t.tas[i].nombre += n;
            for (int j = 0; j < n; ++j) {
                const int carte = t.tas[b].cellules[j];
                Image& im = t.carte[carte];
                im.cacher();
                // Offsets start at j + 1 because p itself occupies the first step; the base of the
                // run lies a seventh of a card below it.
                im.deplacer(ip.left, ip.top + (j + 1) * H / 7);
                im.devant();
                im.montrer();
                t.tas[i].cellules[G + j] = carte;
            }
            t.choisie = aucune_carte;
            t.tas[b].nombre = 0;
            decouvrir_carte(t, ancienne_base, false);
            ip.etat_carte = etat_couverte;
        }
    } else if (ip.etat_carte == etat_fondation) {
        const int f = fondation_de(t, p);
        if (f < 0) return;
        // Only the selected card goes up, never its run, and it must be exactly one rank above p.
        // Aces do not pass here, as they go to an empty foundation slot.
        if (couleur_carte(c) != couleur_carte(p) || rang_carte(c) != rang_carte(p) + 1) {
            signaler_solitaire(t, 0);
            t.reinverser_choisie();
            return;
        }
        t.activer(Commande::annuler, false);
        placer(ic, ip.left, ip.top);
        ic.devant();
        t.rangement[f] = c;
        ++t.compte_points;
        t.afficher_points();
        // The old state tells which place loses the card, so the foundation state is written only
        // after both tests.
        if (ic.etat_carte == etat_talon) {
            --t.nb_retournees;
            t.etaler_retournees();
        } else if (ic.etat_carte == etat_sommet) {
            enlever_du_tas(t, c);
        }
        ic.etat_carte = etat_fondation;
    } else {
        return;
    }
    t.choisie = aucune_carte;
}
