// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/trois_tirages/trois_tirages.h"

#include <string>
#include <vector>

#include "core/table.h"
#include "games/trois_tirages/interne.h"
#include "settings/dosf.h"
#include "tournament/tournoi.h"

namespace trois_tirages {

// Runs a game whose piles are stored bottom to top, with the last cell as the only free card, and
// whose foundations start from the aces. A press first selects a card and a second press plays it
// on a pile or a foundation; each move records itself in `memo_coup` for undo, then checks for
// victory or a blocked game. A picked card waits outside the piles while the buttons are hidden,
// and carte_piochee recognises it by exactly that. The button captions themselves store how many
// redeals and picks remain.
int sommet(const Table& t, int i)
{
    const Tas& p = t.tas[i];
    return p.nombre > 0 ? p.cellules[p.nombre - 1] : -1;
}

int tas_de(const Table& t, int carte)
{
    // Covered cards are not found. The argument must be a real card: -1 would match the first
    // empty pile, whose top is also -1.
    for (int i = 0; i < nombre_tas; ++i)
        if (sommet(t, i) == carte) return i;
    return -1;
}

int carte_piochee(const Table& t)
{
    // Visible buttons mean that no pick waits, so montrer_commandes must hide them for as long as
    // one does.
    if (t.melangerb.visible) return -1;
    // Foundation cards have state 0 and covered ones state 2, so a visible card in state 1 that
    // tops no pile can only be the picked one.
    for (int c = 0; c < 52; ++c)
        if (t.carte[c].visible && t.carte[c].etat_carte == 1 && tas_de(t, c) < 0) return c;
    return -1;
}

int compte(const BoutonTable& b)
{
    const std::string& l = b.libelle;
    // The digit stands just before the closing bracket: "(2)" gives 2. Only one digit is read, so
    // counts must stay between 0 and 9.
    return l.size() >= 2 ? l[l.size() - 2] - '0' : 0;
}

void regler_compte(BoutonTable& b, int n)
{
    // Drops the old digit and bracket and keeps the opening one: "(2)" becomes "(", then "(1)".
    if (b.libelle.size() >= 2) b.libelle.erase(b.libelle.size() - 2);
    b.libelle += std::to_string(n) + ")";
}

void montrer_commandes(Table& t, bool montrer)
{
    for (Image* i : {static_cast<Image*>(&t.cadre_points), static_cast<Image*>(&t.melangerb),
                     static_cast<Image*>(&t.choisirb)}) {
        if (montrer)
            i->montrer();
        else
            i->cacher();
    }
}

void pioche_utilisee(Table& t)
{
    // Once the buttons are visible, carte_piochee gives -1, so callers must have asked about the
    // pick before this.
    montrer_commandes(t, true);
    regler_compte(t.choisirb, 0);
    t.choisirb.actif = false;
    t.activer(Commande::annuler, true);
}

void monter(Table& t, int carte, int fondation)
{
    // Asked before anything moves, because the state and the buttons that identify a waiting card
    // change below. The caller has already checked that the card fits.
    const bool piochee = carte == carte_piochee(t);
    t.activer(Commande::annuler, true);
    t.dernier_coup = coup_rangement;
    // The old top gives the place, so it is looked up before `rangement` is overwritten.
    const Image& dessous = t.carte[t.rangement[fondation]];
    Image& c = t.carte[carte];
    c.deplacer(dessous.left, dessous.top);
    c.montrer();
    c.devant();
    t.rangement[fondation] = carte;
    // For a foundation move cell 0 is the foundation and cell 1 the source pile; a pile move
    // stores its source in cell 0 and its destination in cell 1. Undo tells them apart by
    // `dernier_coup`.
    t.memo_coup[0] = fondation;
    t.memo_coup[memo_piochee] = piochee ? 1 : 0;
    ++t.compte_points;
    t.afficher_points();
    t.memo_coup[1] = aucun_tas;
    // A picked card tops no pile, so its source stays at 100 and no pile shrinks.
    const int source = tas_de(t, carte);
    if (source >= 0) {
        --t.tas[source].nombre;
        t.memo_coup[1] = source;
        if (t.tas[source].nombre > 0) etaler_tas(t, source);
    }
    c.etat_carte = 0;
    if (piochee) pioche_utilisee(t);
}

void finir_sans_coup(Table& t)
{
    t.activer(Commande::annuler, false);
    // The message adds this game's points to the tournament total itself, so it must come before
    // the score is entered.
    signaler_trois_tirages(t, 3);
    if (t.tournoi_actif) inscrire_partie(t);
    finir_partie(t);
}

void verifier_fin(Table& t)
{
    // A remaining redeal or pick can still open a move, so the search is made only when both are
    // gone.
    if (t.choisirb.actif || t.melangerb.actif || !t.detection()) return;
    if (conseil_trois_tirages(t, 1)) return;
    finir_sans_coup(t);
}

void gagner(Table& t)
{
    inscrire_partie(t);   // before the animation clears the table
    t.animation_victoire();
    // The game is already entered at this point, and message 7 shows the tournament total as it
    // stands.
    signaler_trois_tirages(t, 7);
    finir_partie(t);
}

void etaler_tas(Table& t, int i)
{
    const Tas& p = t.tas[i];
    const int n = p.nombre;
    if (n <= 0) return;
    const double W = t.largeur_carte;
    const double x = t.libre[i].left, y = t.libre[i].top;
    for (int k = 0; k < n; ++k) {
        // The top card two fifths of a card to the right, the one under it one fifth, all the others
        // at the slot.
        const int depuis_le_haut = n - 1 - k;
        // Two cards lie at 0 and W/5, three at 0, W/5 and 2W/5; with five, the lowest three share
        // the slot's place.
        const double decalage = depuis_le_haut == 0 ? (n >= 3 ? W / 2.5 : n == 2 ? W / 5 : 0)
                                : depuis_le_haut == 1 ? (n >= 3 ? W / 5 : 0)
                                                      : 0;
        Image& c = t.carte[p.cellules[k]];
        c.cacher();
        c.deplacer(x + decalage, y);
        c.montrer();
        // The loop runs from the bottom up, so the top card is brought forward last and ends in
        // front.
        c.devant();
        // State 1 marks the one free card and 2 the covered ones; clic_trois_tirages relies on
        // this, so each change to a pile must be followed by a new spread.
        c.etat_carte = depuis_le_haut == 0 ? 1 : 2;
    }
}

}  // namespace trois_tirages

using namespace trois_tirages;

namespace {

// Sets `fenetre_inactive` for the length of a press, whichever way the handler leaves.
struct ClicEnCours {
    Table& t;
    explicit ClicEnCours(Table& table) : t(table) { t.fenetre_inactive = true; }
    ~ClicEnCours() { t.fenetre_inactive = false; }
};

// The waiting picked card goes back into its pile at the cell it had (or on top, if the pile has
// since lost cards below that cell); the pick stays available.
void reprendre_pioche(Table& t, int carte)
{
    const int tas = t.memo_coup[memo_tas_piochee];
    if (tas < 0 || tas >= nombre_tas) return;   // no pile to go back to: it keeps waiting
    t.carte[carte].cacher();
    montrer_commandes(t, true);
    Tas& p = t.tas[tas];
    int cellule = t.memo_coup[memo_cellule_piochee];
    // A pick from cell 2 of a pile that now holds one card goes to cell 1, leaving no gap.
    if (cellule < 0 || cellule > p.nombre) cellule = p.nombre;
    // Shifts from the top down so that no card is overwritten before it is copied. Back into cell
    // 1 of a two-card pile, the old cell 1 moves to cell 2.
    for (int k = p.nombre; k > cellule; --k) p.cellules[k] = p.cellules[k - 1];
    p.cellules[cellule] = carte;
    ++p.nombre;
    etaler_tas(t, tas);
    // Undo takes whatever card tops the recorded destination, which may now be the returned one.
    t.activer(Commande::annuler, false);
}

// The selected card c onto the top card p of pile `dest`.
void poser_sur_tas(Table& t, int c, int dest)
{
    // Must be known before c joins the pile, since from then on tas_de finds it there.
    const bool piochee = c == carte_piochee(t);
    t.activer(Commande::annuler, true);
    t.dernier_coup = coup_tas;
    t.memo_coup[memo_piochee] = piochee ? 1 : 0;
    t.memo_coup[0] = aucun_tas;
    // The source is looked up while c still tops it; after the push below, the search could find
    // the destination instead.
    const int source = tas_de(t, c);
    if (source >= 0) {
        --t.tas[source].nombre;
        t.memo_coup[0] = source;
        if (t.tas[source].nombre > 0) etaler_tas(t, source);
    }
    Tas& d = t.tas[dest];
    t.memo_coup[1] = dest;
    d.cellules[d.nombre++] = c;
    etaler_tas(t, dest);
    if (piochee) pioche_utilisee(t);
    t.choisie = aucune_carte;
    // Comes after pioche_utilisee, which switches off the pick button tested there.
    verifier_fin(t);
}

void poser_sur_rangement(Table& t, int c, int fondation)
{
    monter(t, c, fondation);
    t.choisie = aucune_carte;
    // Tested before verifier_fin, because a finished game has no move left either and would be
    // announced as blocked.
    if (t.compte_points == 52) {
        gagner(t);
        return;
    }
    verifier_fin(t);
}

// Press on "&Tirage": a redeal, the last one possibly ending the game.
void tirer(Table& t)
{
    redistribuer(t);
    t.activer(Commande::annuler, false);
    // The caption still shows the count before this press: 2 becomes 1 and play goes on, 1 becomes
    // 0 and the button is switched off.
    if (compte(t.melangerb) >= 2) {
        regler_compte(t.melangerb, 1);
        return;
    }
    regler_compte(t.melangerb, 0);
    t.melangerb.actif = false;
    // Unlike verifier_fin, this check doesn't ask whether detection is on.
    if (!t.choisirb.actif && !conseil_trois_tirages(t, 1)) finir_sans_coup(t);
}

}  // namespace

void distribuer_trois_tirages(Table& t)
{
    const double W = t.largeur_carte, H = t.hauteur_carte;
    const double F = t.cadre_points.largeur, B = t.melangerb.hauteur;
    t.cadre_points.titre = "Trois tirages:";

    // Rows of five, each slot placed from an earlier one, so the order matters: slot 7 takes its
    // left from slot 6 and its top, through slot 5, from slot 0.
    for (int i = 0; i < nombre_tas; ++i) {
        Marqueur& m = t.libre[i];
        if (i == 0)
            m.deplacer(W / 8, H / 16);
        else if (i % 5 == 0)
            m.deplacer(W / 8, t.libre[i - 5].top + 1.0625 * H);
        else
            m.deplacer(t.libre[i - 1].left + 1.5 * W, t.libre[i - 1].top);
        m.montrer();
        m.devant();
    }
    // Second column, fourth row: the buttons, the points frame and the aces stand to the right of
    // slot 15.
    const double gauche = t.libre[11].left, haut = t.libre[15].top;

    int n = 0;
    for (int k = 0; k < 52; ++k) {
        const int c = t.jeu[k];
        if (rang_carte(c) != 0) {
            // The other 48 cards keep their deck order and are dealt by threes: pile 2 gets cells
            // 6 to 8.
            t.marques[n++] = c;
            continue;
        }
        const int s = couleur_carte(c);
        Image& as = t.carte[c];
        as.deplacer(gauche + 1.03 * F + s * 1.1 * W, haut);
        as.montrer();
        as.etat_carte = 0;
        as.devant();
        // The foundation's index is the suit, which clic_trois_tirages counts on when it looks up
        // a pressed foundation card.
        t.rangement[s] = c;
    }
    for (int i = 0; i < nombre_tas; ++i) {
        Tas& p = t.tas[i];
        for (int k = 0; k < 3; ++k) p.cellules[k] = t.marques[3 * i + k];
        p.nombre = 3;
        etaler_tas(t, i);
    }

    t.melangerb.deplacer(gauche, haut);
    t.melangerb.actif = true;
    t.melangerb.montrer();
    regler_compte(t.melangerb, 2);
    t.choisirb.deplacer(gauche, haut + 1.2 * B);
    regler_compte(t.choisirb, 1);
    t.choisirb.actif = true;
    t.choisirb.montrer();
    t.cadre_points.deplacer(gauche, t.choisirb.top + 1.2 * B);
    t.cadre_points.montrer();

    // The four aces are already up, so 52 points mean that all the cards are.
    t.compte_points = 4;
    t.afficher_points();
    t.dernier_coup = coup_tas;
    // 100 names no pile; cell 2 is a yes or no and is set to 0 afterwards.
    t.memo_coup.fill(aucun_tas);
    t.memo_coup[memo_piochee] = 0;
    t.tas_choisi = aucun_tas;

    t.etat = "Réussite Trois tirages une pioche, pour:" + t.nom_joueur();
    t.etat += marque_tournoi(t, 7);
}

void clic_trois_tirages(Table& t, int index, int bouton, int origine_clic)
{
    ClicEnCours clic(t);
    if (origine_clic != 0 || index < 0 || index > 51) return;
    if (bouton != bouton_gauche) {
        conseil_trois_tirages(t, 0);
        return;
    }
    const int p = index;
    Image& im = t.carte[p];
    if (!im.visible) return;
    const int choisie = t.choisie;

    if (im.etat_carte == 2) {
        // Only the fifth of a card that a covered card shows is inverted, so the card above it is
        // not painted over.
        t.dessiner_inverse(p, im.left, im.top, t.largeur_carte / 5, t.hauteur_carte);
        signaler_trois_tirages(t, 2);
        im.redessiner();
        t.reinverser_choisie();
        return;
    }
    if (im.etat_carte == 1 && choisie == aucune_carte) {
        t.choisir(p);
        return;
    }
    // A second press on the selected card gives it up: a waiting pick returns to its pile, another
    // card just loses its highlight.
    if (p == choisie) {
        if (p == carte_piochee(t))
            reprendre_pioche(t, p);
        else
            im.redessiner();
        t.choisie = aucune_carte;
        verifier_fin(t);
        return;
    }
    if (im.etat_carte == 0) {
        const int s = couleur_carte(p);
        // The number after a king's is another suit's ace, which has state 0 and can't be
        // selected, so p + 1 is always the next card of the same suit.
        if (choisie != aucune_carte && choisie == p + 1 && t.rangement[s] == p) {
            poser_sur_rangement(t, choisie, s);
        } else if (choisie == aucune_carte) {
            signaler_trois_tirages(t, 1);
        } else {
            signaler_trois_tirages(t, 0);
            t.reinverser_choisie();
        }
        return;
    }
    // A free card while another one is selected.
    if (p == carte_piochee(t)) {
        // The waiting picked card lies on no pile, so nothing can be put on it: the selection moves
        // to it, ready to be played.
        t.oublier_choisie();
        t.choisir(p);
        return;
    }
    const int dest = tas_de(t, p);
    // Piles are built downwards in suit, so the selected card must be numbered one below p: a five
    // goes on its six.
    if (dest >= 0 && p == choisie + 1) {
        poser_sur_tas(t, choisie, dest);
    } else {
        signaler_trois_tirages(t, 6);
        t.reinverser_choisie();
    }
}

void bouton_trois_tirages(Table& t, int numero)
{
    ClicEnCours clic(t);
    BoutonTable& b = numero == 1 ? t.choisirb : t.melangerb;
    // The buttons are hidden while a pick waits, which also keeps a redeal from starting:
    // redistribuer gathers only the cards on piles and would leave the waiting one out.
    if (!b.visible || !b.actif) return;
    if (numero == 1)
        piocher(t);
    else
        tirer(t);
}

void trois_tirages::redistribuer(Table& t)
{
    int a = 0;
    for (int i = 0; i < nombre_tas; ++i) {
        Tas& p = t.tas[i];
        for (int k = 0; k < p.nombre; ++k) {
            t.marques[a++] = p.cellules[k];
            t.carte[p.cellules[k]].cacher();
        }
    }
    // Drawn by rejection: a taken cell holds 0, which no pile card is (the ace of clubs never
    // leaves its foundation).
    for (int n = 0; n < a;) {
        const int r = static_cast<int>(t.plateforme.hasard() * a);
        // An index out of range or a cell already taken is drawn again; each success fills one
        // place of `jeu`, until all the gathered cards are placed.
        if (r < 0 || r >= a || t.marques[r] == 0) continue;
        t.jeu[n++] = t.marques[r];
        t.marques[r] = 0;
    }
    t.choisie = aucune_carte;   // its image was hidden, and its highlight with it
    for (int n = 0; n < a; ++n) t.marques[n] = t.jeu[n];
    for (int i = 0; i < nombre_tas; ++i) {
        Tas& p = t.tas[i];
        const int debut = 3 * i;
        // With 40 cards left, pile 12 gets three, pile 13 starts at 39 and gets one, and the piles
        // after it are empty.
        p.nombre = debut >= a ? 0 : (a - debut >= 3 ? 3 : a - debut);
        for (int k = 0; k < p.nombre; ++k) p.cellules[k] = t.marques[debut + k];
        if (p.nombre > 0) etaler_tas(t, i);
    }
}

void trois_tirages::piocher(Table& t)
{
    const int choisie = t.choisie;
    const int tas = choisie == aucune_carte ? -1 : tas_de(t, choisie);
    // A pile is chosen by selecting its top card first; without that the button does nothing.
    if (tas < 0) return;
    t.carte[choisie].redessiner();
    // Cleared before the picker opens, so that a card found here afterwards is the one picked and
    // no card means that nothing was taken.
    t.choisie = aucune_carte;
    t.tas_choisi = tas;
    piocher_carte(t, tas, etaler_tas);
    if (t.choisie == aucune_carte) return;
    const int c = t.choisie;
    t.memo_coup[memo_tas_piochee] = tas;
    montrer_commandes(t, false);
    Image& im = t.carte[c];
    // The card takes the redeal button's place, which is free because the buttons were hidden just
    // before.
    im.deplacer(t.melangerb.left, t.melangerb.top);
    im.devant();
    im.montrer();
    im.etat_carte = 1;
    t.choisir(c);
    // The move recorded before no longer describes the piles; the pick itself is taken back by a
    // press on the waiting card.
    t.activer(Commande::annuler, false);
}

void signaler_trois_tirages(Table& t, int code)
{
    switch (code) {
    case 0:
        t.rapporter(false, 3, {"Vous devez choisir une carte immédiatement",
                               "supérieure à celle du tas de rangement, et", "dans la même couleur."});
        break;
    case 1:
        // The repeated words are the message's own.
        t.rapporter(false, 5, {"Les cartes des tas de rangement ne sont", "ne sont pas libres!"});
        break;
    case 2: t.rapporter(false, 5, {"La carte que vous avez choisie n'est pas libre!"}); break;
    case 3: {
        // The four aces count as placed: with 40 points, 12 cards are left.
        std::vector<std::string> lignes = {
            "Réussite Trois tirages et une pioche terminée!",
            "Hélas il reste " + std::to_string(52 - t.compte_points) + " cartes."};
        // The points of this game are not entered yet: they count in the total shown.
        if (t.tournoi_actif) lignes.push_back(ligne_fin_tournoi(t.score_tournoi + t.compte_points, 7));
        t.rapporter(true, 4, lignes);
        t.etat = "Réussite Trois tirages et une pioche terminée.";
        break;
    }
    case 6:
        t.rapporter(false, 3, {"Sur les cartes retournées, vous ne pouvez poser",
                               "que des cartes de la même couleur, en descendant.",
                               "Exemple: Dame de coeur sur Roi de coeur."});
        break;
    case 7: {
        std::vector<std::string> lignes = {"Bravo! Réussite Trois tirages et une pioche", "réussie."};
        if (t.tournoi_actif) lignes.push_back(ligne_fin_tournoi(t.score_tournoi, 7));
        t.rapporter(true, 4, lignes);
        t.etat = "Réussite trois tirages et une pioche terminée.";
        break;
    }
    default: break;
    }
}
