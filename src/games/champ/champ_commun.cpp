// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/champ/champ_commun.h"

#include "core/table.h"
#include "games/commun/descend_alterne.h"

namespace champ {

namespace {

constexpr int attentes = 4;   // waiting piles 0-3, on markers 7-10
constexpr int premier_libre_attente = 7;
constexpr int premier_libre_fondation = 2;

// Moving comes before showing, so the image appears only at its final place; coming to the front
// last puts it over anything already laid there, such as the marker or the card below.
void placer(Image& i, double gauche, double haut)
{
    i.deplacer(gauche, haut);
    i.montrer();
    i.devant();
}

// A card moved to another place of the table, in front of what lies there.
void porter(Image& i, double gauche, double haut)
{
    i.cacher();
    placer(i, gauche, haut);
}

// Compares with the four tops only: a card buried in a foundation gives -1, which poser_sur_carte
// takes as "cannot be reached".
int fondation_de(const Table& t, int sommet)
{
    for (int f = 0; f < 4; ++f)
        if (t.rangement[f] == sommet) return f;
    return -1;
}

// The card leaves the place it had, by its state before the move: a waiting pile's top, the waste's
// top or the showing reserve card. (A foundation card and Impossible's turned card are the
// callers' affair.)
void retirer_de_son_origine(Table& t, const FormeChamp& f, int c, int etat)
{
    // The state comes as an argument, read by the caller before the move, because it alone tells
    // which pile must give up the card. A state not listed here changes nothing.
    switch (etat) {
    case etat_attente: {
        const int q = attente_de(t, c);
        if (q < 0) break;
        Tas& tas = t.tas[q];
        // Only the count drops; the card's code stays in the cell past the end. The card it
        // uncovers, if there is one, becomes the pile's playable top.
        --tas.nombre;
        if (tas.nombre > 0) t.carte[tas.cellules[tas.nombre - 1]].etat_carte = etat_attente;
        break;
    }
    case etat_talon:
        --t.nb_retournees;
        t.etaler_retournees();
        break;
    case etat_reserve: avancer_seconde_pioche(t, f); break;
    default: break;
    }
}

// The selection is kept after a refusal: choisie is unchanged and its highlight is drawn again
// after the message, so the next click can try another place for the same card.
void refuser(Table& t, const FormeChamp& f, int code)
{
    f.signaler(t, code);
    t.reinverser_choisie();
}

}  // namespace

// Held as a local variable for the length of a click, so that the flag is lowered again on every
// way out, including early returns. It is a plain flag, not a counter: of two nested guards, the
// inner one ending would already lower it.
ClicEnCours::ClicEnCours(Table& table) : t(table) { t.fenetre_inactive = true; }
ClicEnCours::~ClicEnCours() { t.fenetre_inactive = false; }

// ---------------------------------------------------------------- named cells

int& sommet_seconde_pioche(Table& t) { return t.tas[tas_reserve].nombre; }
// For the reserve pile, nombre is not a number of cards but a position: the starting value, then
// the index of the showing cell, then the finished value. Code that treats nombre as a size must
// not be used on this pile.
int sommet_seconde_pioche(const Table& t) { return t.tas[tas_reserve].nombre; }
int& fin_pioche(Table& t, const FormeChamp& f) { return t.marques[f.cartes_pioche]; }
int fin_pioche(const Table& t, const FormeChamp& f) { return t.marques[f.cartes_pioche]; }
// The move records written in this code use cells 0-4 and 6, so playing a card leaves the
// remembered hint alone.
int& dernier_conseil(Table& t) { return t.memo_coup[9]; }

bool reserve_epuisee(const Table& t, const FormeChamp& f) { return sommet_seconde_pioche(t) == reserve_finie(f); }

int carte_reserve(const Table& t, const FormeChamp& f)
{
    const int s = sommet_seconde_pioche(t);
    // The first showing card never enters the reserve cells: it stays jeu[4], and the cells hold
    // the cards that follow it. Once the reserve is used up (11 against a last index of 10 in
    // Champ), the range test gives -1.
    if (s == reserve_au_depart) return t.jeu[4];
    if (s < 0 || s > derniere_reserve(f)) return -1;
    return t.tas[tas_reserve].cellules[s];
}

int sommet_talon(const Table& t) { return t.nb_retournees > 0 ? t.retournees[t.nb_retournees - 1] : -1; }

int sommet_attente(const Table& t, int p)
{
    // An empty pile gives -1, which callers must rule out before testing whether a card can
    // follow.
    const Tas& tas = t.tas[p];
    return tas.nombre > 0 ? tas.cellules[tas.nombre - 1] : -1;
}

int attente_de(const Table& t, int c)
{
    // Finds covered cards as well as tops, but reads only the first nombre cells, so a code left
    // behind past the end of a pile is not found. The reserve pile is outside the loop.
    for (int p = 0; p < attentes; ++p)
        for (int i = 0; i < t.tas[p].nombre; ++i)
            if (t.tas[p].cellules[i] == c) return p;
    return -1;
}

// ---------------------------------------------------------------- rules

bool est_as(int c) { return rang_carte(c) == 0; }

int fondation_pour(const Table& t, int c)
{
    for (int f = 0; f < 4; ++f) {
        const int sommet = t.rangement[f];
        // A card follows a foundation's top when its code is one higher, so code 5 goes on code 4.
        // Aces take the other branch and accept only an empty foundation; otherwise an ace whose
        // code comes just after a king's would seem to follow that king.
        if (est_as(c) ? sommet == sans_carte : (sommet != sans_carte && c == sommet + 1)) return f;
    }
    return -1;
}

int premiere_attente_vide(const Table& t)
{
    for (int p = 0; p < attentes; ++p)
        if (t.tas[p].nombre == 0) return p;
    return -1;
}

// ---------------------------------------------------------------- the deal

void disposer_champ(Table& t, const FormeChamp& f)
{
    const double W = t.largeur_carte, H = t.hauteur_carte, T = t.hauteur_tapis;
    // The table has two rows, the second 1.1 card heights below the first. Later positions are
    // taken from markers already placed, so the order of these calls matters.
    const double y1 = T / 100, y2 = y1 + 11 * H / 10;
    t.cadre_points.titre = f.titre;

    placer(t.libre[0], W / 10, y1);
    placer(t.dos[0], t.libre[0].left, y1);
    placer(t.libre[1], t.libre[0].left + f.ecart_talon * W / 10, y1);
    placer(t.libre[2], t.libre[0].left + 33 * W / 10, y1);
    for (int i = 3; i <= 5; ++i) placer(t.libre[i], t.libre[i - 1].left + 11 * W / 10, y1);

    placer(t.libre[6], t.libre[1].left, y2);
    placer(t.dos[1], t.libre[6].left, y2);
    // The pack is shared out by position. In Champ, jeu[0] to jeu[3] start the waiting piles,
    // jeu[4] is the showing reserve card, jeu[5] to jeu[15] fill reserve cells 0-10, and jeu[16]
    // to jeu[51] become the stock.
    Image& montree = t.carte[t.jeu[4]];
    montree.deplacer(t.libre[6].left + W / 3, y2);
    montree.etat_carte = etat_reserve;
    montree.montrer();
    montree.devant();

    for (int p = 0; p < attentes; ++p) {
        Marqueur& m = t.libre[premier_libre_attente + p];
        // The first waiting pile takes the left edge of the first foundation and the others keep
        // the same 1.1 width step, so each pile lies below a foundation.
        placer(m, p == 0 ? t.libre[2].left : t.libre[premier_libre_attente + p - 1].left + 11 * W / 10, y2);
        Image& c = t.carte[t.jeu[p]];
        c.deplacer(m.left, y2);
        c.etat_carte = etat_attente;
        c.montrer();
        c.devant();
        t.tas[p].cellules[0] = t.jeu[p];
        t.tas[p].nombre = 1;
    }

    for (int i = 0; i <= derniere_reserve(f); ++i) t.tas[tas_reserve].cellules[i] = t.jeu[5 + i];
    sommet_seconde_pioche(t) = reserve_au_depart;
    const int premiere_pioche = 4 + f.cartes_reserve;
    for (int i = 0; i < f.cartes_pioche; ++i) t.marques[i] = t.jeu[premiere_pioche + i];
    t.pioche = 0;
    // This is the index of the last stock card, not the number of cards: 35 for a stock of 36.
    fin_pioche(t, f) = f.cartes_pioche - 1;

    CadrePoints& cadre = t.cadre_points;
    cadre.deplacer(cadre.largeur / 2, T - 2 * cadre.hauteur);
    cadre.montrer();

    t.compte_points = 0;
    t.choisie = aucune_carte;
    t.nb_retournees = 0;
    t.rangement.fill(sans_carte);
    dernier_conseil(t) = sans_carte;
    t.afficher_points();
}

// ---------------------------------------------------------------- moves

void avancer_seconde_pioche(Table& t, const FormeChamp& f)
{
    // Called when the showing reserve card has been played. In Champ the position goes 52, 0, 1
    // and so on to 10, then 11. When the card of cell 10 leaves, no other is shown and only the
    // position changes.
    int& s = sommet_seconde_pioche(t);
    if (s == reserve_finie(f)) return;
    if (s == derniere_reserve(f)) {
        s = reserve_finie(f);
        return;
    }
    s = s == reserve_au_depart ? 0 : s + 1;
    Image& c = t.carte[t.tas[tas_reserve].cellules[s]];
    c.deplacer(t.libre[6].left + t.largeur_carte / 3, t.libre[6].top);
    c.etat_carte = etat_reserve;
    c.montrer();
    c.devant();
    // The card now showing is the last one, so nothing is left under the back and it goes while
    // that card is still in play.
    if (s == derniere_reserve(f)) t.dos[1].cacher();
}

void montrer_partie_visible(Table& t, int p)
{
    const Image& c = t.carte[p];
    const double W = t.largeur_carte, H = t.hauteur_carte;
    // The row tells the two kinds of covered card apart: waste cards share the top of the waste
    // marker, while waiting piles start on the row below and only go down from there.
    if (c.top == t.libre[1].top)
        t.dessiner_inverse(p, c.left, c.top, W / 6, H);   // a waste card under the top: its left sixth
    else
        t.dessiner_inverse(p, c.left, c.top, W, H / 7);   // a covered waiting-pile card: its top seventh
}

int poser_sur_carte(Table& t, const FormeChamp& f, int p)
{
    const double H = t.hauteur_carte;
    const int c = t.choisie;
    // The result is the state the selected card had before the move, or -1 when nothing moved.
    // Callers use it to learn where the card came from, since its state has changed by then.
    if (c < 0 || c > 51) return -1;
    Image& cible = t.carte[p];
    Image& carte = t.carte[c];
    const int etat = carte.etat_carte;

    if (cible.etat_carte == etat_fondation) {
        const int fondation = fondation_de(t, p);
        if (fondation < 0) return -1;   // not a foundation's top: it cannot be reached
        if (couleur_carte(c) != couleur_carte(p) || rang_carte(c) != rang_carte(p) + 1) {
            refuser(t, f, 0);
            return -1;
        }
        // A move to a foundation writes no record, so undo must be turned off: left on, it would
        // act on the record of an earlier move.
        t.activer(Commande::annuler, false);
        porter(carte, cible.left, cible.top);
        t.rangement[fondation] = c;
        ++t.compte_points;
        t.afficher_points();
        retirer_de_son_origine(t, f, c, etat);
        carte.etat_carte = etat_fondation;
        t.choisie = aucune_carte;
        return etat;
    }

    // From here the target is a waiting pile. The selected card alone is tried first, and the
    // whole pile only if that card does not fit.
    const int d = attente_de(t, p);
    if (d < 0) return -1;
    if (descend_alterne(p, c)) {
        t.activer(Commande::annuler, true);
        t.dernier_coup = 1;
        t.memo_coup[0] = p;
        t.memo_coup[1] = c;
        t.memo_coup[4] = 1;
        cible.etat_carte = etat_couverte;
        // This value stays for a card from the waste, the reserve or a foundation, yet
        // annuler_sur_attente reads it as "from the waste". Undo therefore has to be turned off
        // for the other two: the foundation case below does it, and poser_champ does it for the
        // reserve.
        t.memo_coup[2] = hors_attente;
        // The old pile must be looked up before the card is added to the new one; afterwards the
        // card would be in two piles and the lower-numbered one would be returned.
        const int q = attente_de(t, c);
        if (q >= 0) {
            t.memo_coup[2] = q;
            Tas& source = t.tas[q];
            // The code left in the freed cell is what undo relies on to put the card back by
            // raising the count alone.
            --source.nombre;
            if (source.nombre > 0) t.carte[source.cellules[source.nombre - 1]].etat_carte = etat_attente;
        }
        Tas& but = t.tas[d];
        but.cellules[but.nombre++] = c;
        t.memo_coup[3] = d;
        porter(carte, cible.left, cible.top + H / 7);
        switch (etat) {
        case etat_talon:
            --t.nb_retournees;
            t.etaler_retournees();
            break;
        case etat_reserve: avancer_seconde_pioche(t, f); break;
        case etat_fondation: {
            t.activer(Commande::annuler, false);
            --t.compte_points;
            t.afficher_points();
            const int k = fondation_de(t, c);
            // A card may come back down from a foundation. The one below becomes the top again,
            // found by its code: when code 5 leaves, code 4 is the top. When an ace leaves, the
            // foundation is empty.
            if (k >= 0) t.rangement[k] = est_as(c) ? sans_carte : c - 1;
            break;
        }
        default: break;
        }
        carte.etat_carte = etat_attente;
        t.choisie = aucune_carte;
        return etat;
    }

    // Only a waiting pile's top can bring other cards with it, so a card from anywhere else is
    // refused at once.
    if (etat != etat_attente) {
        refuser(t, f, 5);
        return -1;
    }
    // The selected top does not fit: its whole pile moves when the pile's bottom card does.
    const int q = attente_de(t, c);
    // With a black nine as target and a pile of red eight, black seven, red six, the selected six
    // does not fit but the eight does, so all three cards move. A pile of one card is its own
    // bottom and has already failed the test above.
    if (q < 0 || t.tas[q].nombre < 2 || !descend_alterne(p, t.tas[q].cellules[0])) {
        refuser(t, f, 5);
        return -1;
    }
    t.activer(Commande::annuler, true);
    t.dernier_coup = 1;
    t.memo_coup[0] = p;
    t.memo_coup[1] = c;
    t.memo_coup[2] = q;
    t.memo_coup[4] = 2;
    t.memo_coup[3] = d;
    Tas& source = t.tas[q];
    Tas& but = t.tas[d];
    const int m = but.nombre;
    // The target's size before the move marks where the added cards begin. With 4 cards there and
    // 3 arriving, they fill cells 4-6, and undo later takes back everything from cell 4.
    t.memo_coup[6] = m;
    but.nombre = m + source.nombre;
    for (int j = 0; j < source.nombre; ++j) {
        Image& i = t.carte[source.cellules[j]];
        i.cacher();
        i.deplacer(cible.left, cible.top + (j + 1) * H / 7);
        i.devant();
        i.montrer();
        but.cellules[m + j] = source.cellules[j];
    }
    t.choisie = aucune_carte;
    source.nombre = 0;
    // No other state changes: the moved cards keep their order, so the covered ones stay covered
    // and the selected card is still a top.
    cible.etat_carte = etat_couverte;
    return etat;
}

int poser_sur_fondation_vide(Table& t, const FormeChamp& f, int s)
{
    const int c = t.choisie;
    if (c < 0 || c > 51) return -1;
    if (!est_as(c)) {
        refuser(t, f, 1);
        return -1;
    }
    Image& carte = t.carte[c];
    const int etat = carte.etat_carte;
    // An ace already on a foundation is left there without a message; moving it to another slot
    // would count its point twice.
    if (etat == etat_fondation) return -1;
    t.activer(Commande::annuler, false);
    porter(carte, t.libre[s].left, t.libre[s].top);
    // The slot clicked decides the foundation: marker 4 is foundation 2.
    t.rangement[s - premier_libre_fondation] = c;
    ++t.compte_points;
    t.afficher_points();
    retirer_de_son_origine(t, f, c, etat);
    carte.etat_carte = etat_fondation;
    t.choisie = aucune_carte;
    return etat;
}

int poser_sur_attente_vide(Table& t, const FormeChamp& f, int s)
{
    const int c = t.choisie;
    if (c < 0 || c > 51) return -1;
    Image& carte = t.carte[c];
    const int etat = carte.etat_carte;
    // An empty waiting pile takes the showing reserve card whatever its rank. Once the reserve is
    // used up it takes a king, but only from the waste or the turned card, not from another
    // waiting pile or a foundation.
    const bool roi_de_pioche =
        (etat == etat_talon || etat == etat_retournee) && reserve_epuisee(t, f) && est_roi(c);
    if (etat != etat_reserve && !roi_de_pioche) {
        refuser(t, f, 4);
        return -1;
    }
    t.activer(Commande::annuler, false);
    porter(carte, t.libre[s].left, t.libre[s].top);
    carte.etat_carte = etat_attente;
    Tas& tas = t.tas[s - premier_libre_attente];
    tas.cellules[0] = c;
    tas.nombre = 1;
    // The selected card already has its new state and place here, so bringing up the next reserve
    // card does not disturb it.
    if (etat == etat_reserve) avancer_seconde_pioche(t, f);
    if (etat == etat_talon) {
        --t.nb_retournees;
        t.etaler_retournees();
    }
    t.choisie = aucune_carte;
    return etat;
}

// ---------------------------------------------------------------- undo

void annuler_sur_attente(Table& t)
{
    const double H = t.hauteur_carte;
    const int p = t.memo_coup[0], c = t.memo_coup[1], q = t.memo_coup[2], d = t.memo_coup[3];
    Tas& but = t.tas[d];
    Image& carte = t.carte[c];
    // The card that received the move becomes its pile's top again, whichever kind of move is
    // undone.
    t.carte[p].etat_carte = etat_attente;
    if (q == hors_attente) {   // from the waste: its top again
        t.retournees[t.nb_retournees++] = c;
        --but.nombre;
        t.etaler_retournees();
        return;
    }
    Tas& source = t.tas[q];
    const Marqueur& place = t.libre[premier_libre_attente + q];
    if (t.memo_coup[4] == 1) {
        // The card below is looked up before the count rises, while the last counted cell is still
        // that card. If the pile had been emptied, the card returns to the marker itself.
        if (source.nombre > 0) {
            Image& dessous = t.carte[source.cellules[source.nombre - 1]];
            dessous.etat_carte = etat_couverte;
            carte.deplacer(dessous.left, dessous.top + H / 7);
        } else {
            carte.deplacer(place.left, place.top);
        }
        carte.montrer();
        carte.devant();
        ++source.nombre;   // c still lies in that cell
        --but.nombre;
        return;
    }
    // Takes back a whole pile. With m = 4 and 7 cards now in the target, cells 4-6 return to cells
    // 0-2, the source counts 3 again and the target 4. The source was empty, so its cards are laid
    // out from its marker.
    const int m = t.memo_coup[6];
    for (int i = m; i < but.nombre; ++i) {
        Image& im = t.carte[but.cellules[i]];
        im.cacher();
        im.deplacer(place.left, place.top + (i - m) * H / 7);
        im.montrer();
        im.devant();
        source.cellules[i - m] = but.cellules[i];
    }
    source.nombre = but.nombre - m;
    but.nombre = m;
    if (m > 0) t.carte[but.cellules[m - 1]].etat_carte = etat_attente;
}

// ---------------------------------------------------------------- the move search

namespace {

// c to the first foundation that takes it: onto its top, or an ace onto the empty slot.
bool vers_fondation(const Table& t, int c, Coup& coup)
{
    const int f = fondation_pour(t, c);
    if (f < 0) return false;
    // A found move has either a card or a marker as its target, and the other field stays -1;
    // montrer_conseil relies on this to choose what to highlight.
    coup = {c, -1, -1};
    if (est_as(c))
        coup.libre = premier_libre_fondation + f;
    else
        coup.carte = t.rangement[f];
    return true;
}

}  // namespace

bool chercher_pour(const Table& t, int c, bool tas_vide, Coup& coup)
{
    if (vers_fondation(t, c, coup)) return true;
    // The caller decides whether this card may fill an empty pile; conseil_champ allows it for the
    // reserve card. An empty pile is proposed before a place on another pile.
    if (tas_vide) {
        const int v = premiere_attente_vide(t);
        if (v >= 0) {
            coup = {c, -1, premier_libre_attente + v};
            return true;
        }
    }
    for (int p = 0; p < attentes; ++p) {
        const int sommet = sommet_attente(t, p);
        if (sommet >= 0 && descend_alterne(sommet, c)) {
            coup = {c, sommet, -1};
            return true;
        }
    }
    return false;
}

bool chercher_entre_attentes(Table& t, Coup& coup)
{
    for (int i = 0; i < attentes; ++i) {
        const int sommet = sommet_attente(t, i);
        if (sommet < 0) continue;
        if (vers_fondation(t, sommet, coup)) return true;
        for (int k = 0; k < attentes; ++k) {
            if (k == i) continue;
            const int u = sommet_attente(t, k);
            // The card u would go onto sommet, so here the move's source field holds the receiving
            // card; the hint highlights both alike. The card last proposed is passed over, so that
            // a card which fits on two piles is not suggested back and forth. Remembering it is
            // why the table is not const.
            if (u >= 0 && descend_alterne(sommet, u) && u != dernier_conseil(t)) {
                dernier_conseil(t) = u;
                coup = {sommet, u, -1};
                return true;
            }
        }
    }
    return false;
}

bool chercher_pour_talon(const Table& t, const FormeChamp& f, Coup& coup)
{
    const int w = sommet_talon(t);
    if (w < 0) return false;
    if (vers_fondation(t, w, coup)) return true;
    // A king is proposed for an empty pile under the same condition that poser_sur_attente_vide
    // applies, so the hint does not show a move that would be refused.
    if (est_roi(w) && reserve_epuisee(t, f)) {
        const int v = premiere_attente_vide(t);
        if (v >= 0) {
            coup = {w, -1, premier_libre_attente + v};
            return true;
        }
    }
    for (int p = 0; p < attentes; ++p) {
        const int sommet = sommet_attente(t, p);
        if (sommet >= 0 && descend_alterne(sommet, w)) {
            coup = {sommet, w, -1};
            return true;
        }
    }
    return false;
}

bool chercher_piles_entieres(const Table& t, Coup& coup)
{
    for (int j = 0; j < attentes; ++j) {
        // Piles of one card are left to chercher_entre_attentes, which compares the tops.
        if (t.tas[j].nombre <= 1) continue;
        const int base = t.tas[j].cellules[0];
        for (int k = 0; k < attentes; ++k) {
            if (k == j) continue;
            const int u = sommet_attente(t, k);
            if (u >= 0 && descend_alterne(u, base)) {
                // The bottom card decides whether the pile fits, but the hint shows its top, since
                // that is the card to select for poser_sur_carte to move the whole pile.
                coup = {sommet_attente(t, j), u, -1};
                return true;
            }
        }
    }
    return false;
}

void montrer_conseil(Table& t, const Coup& coup)
{
    const double W = t.largeur_carte, H = t.hauteur_carte;
    // The player's selection loses its highlight during the hint, so that only the two places of
    // the move stand out, and gets it back at the end.
    if (t.choisie != aucune_carte) t.carte[t.choisie].redessiner();
    auto inverser = [&](int c) { t.dessiner_inverse(c, t.carte[c].left, t.carte[c].top, W, H); };
    inverser(coup.source);
    if (coup.carte >= 0)
        inverser(coup.carte);
    else
        t.libre[coup.libre].rempli = true;
    t.pause_conseil();
    t.carte[coup.source].redessiner();
    if (coup.carte >= 0)
        t.carte[coup.carte].redessiner();
    else
        t.libre[coup.libre].rempli = false;
    t.reinverser_choisie();
}

// ---------------------------------------------------------------- double click

Visee viser_fondation(Table& t, int p)
{
    Visee v;
    const int etat = t.carte[p].etat_carte;
    if (etat == etat_couverte) return v;
    // An ace already on a foundation has nowhere further to go: left as it is, so that it never
    // becomes the selection without being drawn as one.
    if (est_as(p) && etat == etat_fondation) return v;
    const int f = fondation_pour(t, p);
    if (f < 0) return v;
    // A card selected before, left selected by a refused first press, loses its highlight with
    // its selection.
    if (t.choisie != aucune_carte && t.choisie != p) t.oublier_choisie();
    // The card becomes the selection only once a foundation is known to take it, so the caller can
    // play it at once on the card or slot returned. In the earlier returns the selection is
    // unchanged.
    t.choisie = p;
    if (est_as(p))
        v.libre = premier_libre_fondation + f;
    else
        v.carte = t.rangement[f];
    return v;
}

// ---------------------------------------------------------------- reports

bool signaler_refus_champ(Table& t, int code)
{
    // Handles the refusals common to the games that share this table. True means the message was
    // shown; false leaves the code to the caller, as signaler_champ does for its codes 3, 6 and 7.
    switch (code) {
    case 0:
        t.rapporter(false, 3, {"Vous devez choisir une carte immédiatement",
                               "supérieure à celle du tas de rangement, et", "dans la même couleur."});
        return true;
    case 1:
        t.rapporter(false, 5, {"Vous ne pouvez poser que des as sur un tas", "vide de rangement en haut à gauche!"});
        return true;
    case 2: t.rapporter(false, 5, {"La carte que vous avez choisie n'est pas libre!"}); return true;
    case 4:
        t.rapporter(false, 5, {"Vous ne pouvez poser sur un tas vide que", "des cartes de la seconde pioche ou quand",
                               "quand celle-ci est terminée, les rois de", "la première pioche!"});
        return true;
    case 5:
        t.rapporter(false, 3, {"Vous devez choisir une carte immédiatement",
                               "inférieure à celle du tas d'attente, en", "alternant rouge et noir."});
        return true;
    default: return false;
    }
}

}  // namespace champ
