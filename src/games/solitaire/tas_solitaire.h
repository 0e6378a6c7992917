// SPDX-License-Identifier: GPL-3.0-or-later
// What Solitaire's routines share: the places of its table, the ends of its piles, and the two ways
// a game ends.
#pragma once

#include "core/table.h"

namespace solitaire {

constexpr int nombre_piles = 7;
constexpr int cartes_tableau = 28;
constexpr int derniere_pioche = 24;   // the `marques` cell holding the index of the last stock card
constexpr int pioche_finie = 100;     // that cell once stock and waste are finished
constexpr int fondation_vide = 52;
constexpr int depuis_talon = 100;     // `memo_coup[2]` of a card taken from the waste
constexpr int rien_decouvert = 255;   // `memo_coup[5]` and `[8]`

// `dernier_coup`
constexpr int coup_pioche = 0;
constexpr int coup_tableau = 1;

// `etat_carte`
constexpr int etat_couverte = 0;
constexpr int etat_sommet = 1;
constexpr int etat_talon = 2;
constexpr int etat_fondation = 3;

constexpr int libre_pioche = 0;
constexpr int libre_talon = 1;
constexpr int premier_libre_fondation = 2;
constexpr int premier_libre_pile = 6;

// The first deck position of pile k.
inline int debut_pile(int k) { return k * (k + 1) / 2; }
// The pile that owns deck position i (0-27).
inline int pile_de_position(int i)
{
    int k = 0;
    while (debut_pile(k + 1) <= i) ++k;
    return k;
}
// The deck position of card c among the tableau's (0-27), or -1.
int position_tableau(const Table& t, int c);
// The pile whose face-up cards hold c, or -1.
int pile_de(const Table& t, int c);
inline int sommet(const Table& t, int k) { return t.tas[k].cellules[t.tas[k].nombre - 1]; }
inline int base(const Table& t, int k) { return t.tas[k].cellules[0]; }
int premiere_fondation_vide(const Table& t);
int premiere_pile_vide(const Table& t);
// The foundation card c goes on next: the first empty one for an ace, the one whose top is the card
// below c in its suit otherwise; -1 if none.
int fondation_pour(const Table& t, int c);
// The foundation whose top is c, or -1.
int fondation_de(const Table& t, int c);
inline int sommet_talon(const Table& t) { return t.nb_retournees > 0 ? t.retournees[t.nb_retournees - 1] : -1; }

// Hidden, moved and shown again: how a card changes places.
inline void placer(Image& i, double gauche, double haut)
{
    i.cacher();
    i.deplacer(gauche, haut);
    i.montrer();
}

// The top card c leaves its pile: the card below becomes the top, or the card face down under c
// is turned up when c was the base.
void enlever_du_tas(Table& t, int c);

// 52 points: the animation, the victory message, then the next tournament game or none.
void gagner(Table& t);
// The end question of a game probably blocked: true when the player answered "&Oui" (the game has
// then ended).
bool proposer_fin(Table& t);

// Sets `fenetre_inactive` for the length of a click, whichever way the handler leaves.
struct ClicEnCours {
    Table& t;
    explicit ClicEnCours(Table& table) : t(table) { t.fenetre_inactive = true; }
    ~ClicEnCours() { t.fenetre_inactive = false; }
};

}  // namespace solitaire
