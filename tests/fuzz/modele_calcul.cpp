// SPDX-License-Identifier: GPL-3.0-or-later
// Calcul: the four foundations (`rangement` their tops, every foundation card shown with state 0),
// the four waiting piles in `tas` 0-3, the stock in `marques` 0-47 from `pioche`, the turned card
// waiting in `memo_coup[10]` (52 when none). The points are the foundations' cards.
#include <string>

#include "constats.h"

// Checks one table of this game by working out where each of the 52 cards lies and adding a
// message to `c` for what doesn't fit. The order matters: waiting piles and the turned card are
// recorded first, foundation cards are then picked from what remains, and hidden stock cards come
// last.
void verifier_calcul(const Table& t, Constats& c)
{
    const double W = t.largeur_carte, H = t.hauteur_carte;
    Lieux lieux;
    // Marks the cards found in a pile or turned, so that the foundation scan below can't count one
    // of them again, even if its state is wrongly 0.
    std::array<bool, 52> place{};
    for (int k = 0; k < 4; ++k) {
        const Tas& tas = t.tas[k];
        EXIGER(c, tas.nombre >= 0 && tas.nombre <= 13, "tas: le tas d'attente " + std::to_string(k) + " compte " +
                                                            std::to_string(tas.nombre) + " cartes");
        // A wrong count has been reported but not corrected, so the second bound keeps the reads
        // inside `cellules`.
        for (int j = 0; j < tas.nombre && j < capacite_tas; ++j) {
            const int carte = tas.cellules[j];
            if (carte < 0 || carte > 51) {
                c.fautes.push_back("tas: une case du tas " + std::to_string(k) + " tient " + std::to_string(carte));
                continue;
            }
            lieux.placer(carte, {"tas", k});
            place[carte] = true;
            const Image& im = t.carte[carte];
            // Pile k lies on slot k + 1 and each card is H/8 lower than the one before: in pile 0,
            // the card at j = 3 belongs 3H/8 below the top of `libre[1]`.
            EXIGER(c, im.visible && a_la_place(im, t.libre[k + 1].left, t.libre[k + 1].top + j * H / 8),
                   "image: la carte " + std::to_string(carte) + " n'est pas à sa place dans le tas " + std::to_string(k));
            EXIGER(c, im.etat_carte == (j == tas.nombre - 1 ? 1 : 2),
                   "etat: la carte " + std::to_string(carte) + " du tas " + std::to_string(k) + " a l'état " +
                       std::to_string(im.etat_carte));
        }
    }
    const int retournee = t.memo_coup[10];
    if (retournee != 52) {
        EXIGER(c, retournee >= 0 && retournee < 52, "pioche: la carte retournée vaut " + std::to_string(retournee));
        // The range is tested again because a bad value is only reported above and must not index
        // `place` or `t.carte`.
        if (retournee >= 0 && retournee < 52) {
            lieux.placer(retournee, {"retournée"});
            place[retournee] = true;
            const Image& im = t.carte[retournee];
            EXIGER(c, im.visible && im.etat_carte == 3 && a_la_place(im, t.dos[0].left + W / 4, t.dos[0].top),
                   "image: la carte retournée " + std::to_string(retournee) + " n'est pas à côté de la pioche");
        }
    }
    // Once the last card is turned the stock's back is gone: its state then says nothing.
    if (t.dos[0].visible)
        EXIGER(c, (retournee == 52) == (t.dos[0].etat_carte == 1),
               "pioche: le dos de la pioche ne dit pas si une carte attend");
    int rangees = 0;
    for (int carte = 0; carte < 52; ++carte) {
        if (place[carte]) continue;
        const Image& im = t.carte[carte];
        if (im.visible && im.etat_carte == 0) {
            lieux.placer(carte, {"fondation"});
            ++rangees;
        }
    }
    for (int f = 0; f < 4; ++f) {
        const int sommet = t.rangement[f];
        // The range tests come first so that a bad `sommet` stops the condition before it is used
        // as an index.
        EXIGER(c, sommet >= 0 && sommet < 52 && t.carte[sommet].visible && t.carte[sommet].etat_carte == 0,
               "fondation: le dessus de la fondation " + std::to_string(f) + " n'y est pas");
    }
    EXIGER(c, t.pioche >= 0 && t.pioche <= 47, "pioche: pioche = " + std::to_string(t.pioche));
    // With `pioche` at 45 this reads cells 45, 46 and 47; a negative value ends the loop at once.
    for (int i = t.pioche; i <= 47 && i >= 0; ++i) {
        const int carte = t.marques[i];
        // A visible card isn't counted as stock, so one already recorded above isn't placed twice.
        if (carte < 0 || carte > 51 || t.carte[carte].visible) continue;
        lieux.placer(carte, {"pioche", i});
    }
    // Has to follow the last `placer` call, since it judges the places gathered so far.
    lieux.verifier(c);
    // Only a waiting pile's top (state 1) or the turned card (3) is ever selected.
    Libres libres{};
    for (int k = 0; k < 52; ++k)
        libres[k] = t.carte[k].visible && (t.carte[k].etat_carte == 1 || t.carte[k].etat_carte == 3);
    verifier_choisie(t, c, libres);
    EXIGER(c, t.compte_points == rangees, "points: " + std::to_string(t.compte_points) + " points pour " +
                                              std::to_string(rangees) + " cartes rangées");
}
