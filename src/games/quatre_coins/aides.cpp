// SPDX-License-Identifier: GPL-3.0-or-later
// Quatre coins: the undo of the last move, the hint (whose search also tells the end check whether
// a move is left) and the double click to a corner.
#include <optional>

#include "games/quatre_coins/plateau.h"
#include "games/quatre_coins/quatre_coins.h"

using namespace quatre_coins;

namespace {

// A move the hint proposes: a card onto a card, or onto an empty slot.
struct Proposition {
    int source;
    int carte = -1;   // the destination card, or -1
    int libre = -1;   // the destination slot, or -1
};

std::optional<Proposition> vers_coin_vide(const Table& t, int s)
{
    const int k = premier_coin_vide(t);
    if (k < 0) return std::nullopt;
    return Proposition{s, -1, cases_coins[k]};
}

std::optional<Proposition> vers_coin_suivi(const Table& t, int s)
{
    const int k = premier_coin_suivi(t, s);
    if (k < 0) return std::nullopt;
    return Proposition{s, t.rangement[k], -1};
}

std::optional<Proposition> vers_croix_vide(const Table& t, int s)
{
    for (int j = 0; j < nombre_croix; ++j)
        if (t.tas[j].nombre == 0) return Proposition{s, -1, cases_croix[j]};
    return std::nullopt;
}

std::optional<Proposition> vers_croix(const Table& t, int s)
{
    for (int j = 0; j < nombre_croix; ++j) {
        const int sommet = sommet_croix(t, j);
        if (sommet >= 0 && va_sur_croix(s, sommet)) return Proposition{s, sommet, -1};
    }
    return std::nullopt;
}

// A base card can only open a corner; any other card can only follow one.
std::optional<Proposition> vers_coin(const Table& t, int s)
{
    return est_base(t, s) ? vers_coin_vide(t, s) : vers_coin_suivi(t, s);
}

// The first move found: the turned card, then the cross piles' tops to the corners, then the
// waste's top card, then (when asked) a top card of the cross onto another.
std::optional<Proposition> chercher_coup(const Table& t, bool entre_croix)
{
    const int tournee = carte_retournee(t);
    if (tournee != aucune) {
        if (auto p = vers_coin(t, tournee)) return p;
        if (auto p = vers_croix_vide(t, tournee)) return p;
        if (auto p = vers_croix(t, tournee)) return p;
    }
    for (int j = 0; j < nombre_croix; ++j) {
        const int s = sommet_croix(t, j);
        if (s < 0) continue;
        if (auto p = vers_coin(t, s)) return p;
    }
    if (t.nb_retournees > 0) {
        const int s = t.retournees[t.nb_retournees - 1];
        if (auto p = vers_coin(t, s)) return p;
        if (auto p = vers_croix(t, s)) return p;
        if (auto p = vers_croix_vide(t, s)) return p;
    }
    if (entre_croix) {
        for (int l = 0; l < nombre_croix; ++l) {
            const int dessous = sommet_croix(t, l);
            if (dessous < 0) continue;
            for (int m = 0; m < nombre_croix; ++m) {
                const int dessus = sommet_croix(t, m);
                if (m != l && dessus >= 0 && va_sur_croix(dessus, dessous)) return Proposition{dessus, dessous, -1};
            }
        }
    }
    return std::nullopt;
}

void inverser(Table& t, int code)
{
    const Image& im = t.carte[code];
    t.dessiner_inverse(code, im.left, im.top, t.largeur_carte, t.hauteur_carte);
}

// The proposal shown for the length of the pause; the selection is left as it was.
void montrer(Table& t, const Proposition& p)
{
    const int choisie = t.choisie;
    if (choisie != aucune_carte) t.carte[choisie].redessiner();
    inverser(t, p.source);
    if (p.libre >= 0)
        t.libre[p.libre].rempli = true;
    else
        inverser(t, p.carte);
    t.pause_conseil();
    t.carte[p.source].redessiner();
    if (p.libre >= 0)
        t.libre[p.libre].rempli = false;
    else
        t.carte[p.carte].redessiner();
    if (choisie != aucune_carte)
        t.dessiner_inverse(choisie, t.position_choisie[0], t.position_choisie[1], t.largeur_carte, t.hauteur_carte);
}

// Card c goes back where the move record says it came from.
void rendre_a_la_source(Table& t, int c)
{
    switch (t.memo_coup[0]) {
    case depuis_talon:
        ++t.nb_retournees;   // the entry above the top still holds it
        // As when a card is laid on the waste, the card pushed down to fourth place is hidden.
        if (t.nb_retournees >= 4) t.carte[t.retournees[t.nb_retournees - 4]].cacher();
        t.etaler_retournees();
        break;
    case depuis_retournee:
        placer_retournee(t, c);
        t.dos[0].etat_carte = pioche_bloquee;
        break;
    case depuis_croix: {
        const int j = t.memo_coup[1];
        ++t.tas[j].nombre;   // the cell above the top still holds it
        Image& im = t.carte[c];
        im.deplacer(t.libre[cases_croix[j]].left, t.libre[cases_croix[j]].top);
        im.devant();
        im.montrer();
        im.etat_carte = sur_croix;
        break;
    }
    default: break;
    }
}

}  // namespace

void annuler_quatre_coins(Table& t)
{
    if (!t.actif(Commande::annuler)) return;   // nothing recorded since the last move that clears it
    t.activer(Commande::annuler, false);
    t.oublier_choisie();
    switch (t.dernier_coup) {
    case coup_talon: {
        const int c = t.retournees[--t.nb_retournees];
        t.dos[0].etat_carte = pioche_bloquee;
        t.etaler_retournees();
        placer_retournee(t, c);
        break;
    }
    case coup_croix: {
        Tas& pile = t.tas[t.memo_coup[2]];
        rendre_a_la_source(t, pile.cellules[--pile.nombre]);
        break;
    }
    case coup_coin: {
        const int k = t.memo_coup[2];
        const int c = t.rangement[k];
        t.rangement[k] = t.memo_coup[3];
        rendre_a_la_source(t, c);
        --t.compte_points;
        t.afficher_points();
        break;
    }
    default: break;
    }
}

bool conseil_quatre_coins(Table& t, int mode)
{
    const auto p = chercher_coup(t, mode == 0);
    if (mode != 0) return p.has_value();
    if (p) montrer(t, *p);
    return false;
}

void conseil_quatre_coins(Table& t) { conseil_quatre_coins(t, 0); }

void double_clic_quatre_coins(Table& t, int p)
{
    if (p < 0 || p > 51 || p != t.choisie) return;
    ClicEnCours clic(t);
    if (est_base(t, p)) {
        const int k = premier_coin_vide(t);
        if (k >= 0) poser_sur_case(t, cases_coins[k]);
        return;
    }
    const int k = premier_coin_suivi(t, p);
    if (k < 0) return;
    poser_quatre_coins(t, t.rangement[k]);
    if (t.compte_points == 52) victoire(t);
}
