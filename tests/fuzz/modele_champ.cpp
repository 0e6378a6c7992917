// SPDX-License-Identifier: GPL-3.0-or-later
// Champ and Impossible, on one table: waiting pile p (0-3) in `tas[p]` from `libre(7 + p)`, each
// card H/7 below the one under it, running down in alternating colours, the top one free (state 1);
// the foundations `rangement` (52 empty) at `libre(2)` to `libre(5)`, every card of one exactly on
// the one under it, state 3; the reserve: the showing card (state 4) a third of a card right of
// `libre(6)` over the back `dos(1)`, then the hidden cards after it in cells 0 onward of `tas[4]`,
// whose count cell says which shows (52 the deck-position-4 card, 0 onward a cell, one past the
// last once used up), `dos(1)` shown while a card lies under the showing one; the stock in `marques`
// from `pioche` to the index after the stock's cells (100: used up), under `dos(0)`; the waste fanned
// at `libre(1)`. Impossible's card turned from the stock waits in `memo_coup[10]` (52: none), a
// quarter of a card right of `dos(0)`, state 5, `dos(0)` then in state 0 (1 while it may be turned).
// The points are the foundations' cards.
#include <cmath>
#include <string>

#include "constats.h"
#include "games/commun/descend_alterne.h"

namespace {

struct Forme {
    const char* titre;
    int cartes_reserve;    // 12 or 14
    int cartes_pioche;     // 36 or 34: also the `marques` cell holding the stock's last index
    double ecart_talon;    // the waste's left minus the stock's, in card widths
    bool carte_tournee;    // Impossible: one card turned onto the stock at a time
};

const Forme champ = {"Champ:", 12, 36, 1.1, false};
const Forme impossible = {"Impossible:", 14, 34, 1.5, true};

void verifier_table_champ(const Table& t, Constats& c, const Forme& forme)
{
    const double W = t.largeur_carte, H = t.hauteur_carte;
    const double y1 = t.hauteur_tapis / 100, y2 = y1 + 11 * H / 10;
    Lieux lieux;
    Libres libres{};
    int rangees = 0;

    // The slots where the layout puts them.
    const double gauches[11] = {W / 10,
                                W / 10 + forme.ecart_talon * W,
                                W / 10 + 3.3 * W,
                                W / 10 + 4.4 * W,
                                W / 10 + 5.5 * W,
                                W / 10 + 6.6 * W,
                                W / 10 + forme.ecart_talon * W,
                                W / 10 + 3.3 * W,
                                W / 10 + 4.4 * W,
                                W / 10 + 5.5 * W,
                                W / 10 + 6.6 * W};
    verifier_decor(t, c, 2, 0x7ffu, forme.titre);
    for (int i = 0; i <= 10; ++i)
        EXIGER(c, t.libre[i].visible && std::fabs(t.libre[i].left - gauches[i]) < 0.01 &&
                      std::fabs(t.libre[i].top - (i <= 5 ? y1 : y2)) < 0.01,
               "libre: la place " + std::to_string(i) + " n'est pas là où la table la met");

    rangees += verifier_fondations(t, c, lieux, libres);

    for (int p = 0; p < 4; ++p) {
        const Marqueur& m = t.libre[7 + p];
        const Tas& tas = t.tas[p];
        const Ou ou("du tas d'attente", p);
        EXIGER(c, tas.nombre >= 0 && tas.nombre <= 13,
               "tas: le tas d'attente " + std::to_string(p) + " compte " + std::to_string(tas.nombre) + " cartes");
        std::vector<int> cartes;
        for (int j = 0; j < tas.nombre && j < 13; ++j) {
            const int carte = tas.cellules[j];
            if (carte < 0 || carte > 51) {
                c.fautes.push_back("tas: une case du tas d'attente " + std::to_string(p) + " tient " +
                                   std::to_string(carte));
                break;
            }
            lieux.placer(carte, {"tas d'attente", p});
            exiger_montree(t, c, carte, m.left, m.top + j * H / 7, j == tas.nombre - 1 ? 1 : 0, ou);
            if (j > 0)
                EXIGER(c, descend_alterne(cartes.back(), carte),
                       "tas: la carte " + std::to_string(carte) + " ne va pas sur la carte " +
                           std::to_string(cartes.back()) + " " + ou.str());
            cartes.push_back(carte);
        }
        exiger_empilees(t, c, cartes, ou);
        if (!cartes.empty()) libres[cartes.back()] = true;
    }

    // The reserve.
    const int derniere = forme.cartes_reserve - 2, finie = forme.cartes_reserve - 1;
    const int indice = t.tas[4].nombre;
    const Image& dos_reserve = t.dos[1];
    if (indice == 52 || (indice >= 0 && indice <= finie)) {
        const int premiere_cachee = indice == 52 ? 0 : indice + 1;
        if (indice != finie) {
            const int montree = indice == 52 ? t.jeu[4] : t.tas[4].cellules[indice];
            lieux.placer(montree, {"réserve"});
            exiger_montree(t, c, montree, t.libre[6].left + W / 3, t.libre[6].top, 4, "montrée par la réserve");
            libres[montree] = true;
            EXIGER(c, montree == t.jeu[indice == 52 ? 4 : 5 + indice],
                   "reserve: la carte montrée " + std::to_string(montree) + " n'est pas celle de la donne");
            if (dos_reserve.visible)
                EXIGER(c, t.carte[montree].ordre > dos_reserve.ordre,
                       "ordre: la carte de la réserve passe sous son dos");
        }
        for (int i = premiere_cachee; i <= derniere; ++i) {
            const int carte = t.tas[4].cellules[i];
            if (carte < 0 || carte > 51) continue;
            lieux.placer(carte, {"réserve", i});
            exiger_cachee(t, c, carte, 0, "sous la réserve");
        }
        const bool dessous = premiere_cachee <= derniere;
        EXIGER(c,
               dos_reserve.visible == dessous && (!dessous || a_la_place(dos_reserve, t.libre[6].left, t.libre[6].top)),
               std::string("reserve: le dos de la réserve ") + (dos_reserve.visible ? "se voit" : "manque") + " avec " +
                   std::to_string(dessous ? derniere - premiere_cachee + 1 : 0) + " cartes dessous");
    } else {
        c.fautes.push_back("reserve: sommet_seconde_pioche = " + std::to_string(indice));
    }

    // The stock, and Impossible's turned card.
    const int fin = t.marques[forme.cartes_pioche];
    const Image& dos = t.dos[0];
    if (fin == 100) {
        EXIGER(c, !dos.visible, "pioche: la pioche est finie mais son dos se voit");
        if (!forme.carte_tournee)
            EXIGER(c, t.nb_retournees == 0, "pioche: la pioche est finie mais le talon tient des cartes");
    } else if (dos.visible) {
        EXIGER(c, a_la_place(dos, t.libre[0].left, t.libre[0].top), "pioche: le dos de la pioche n'est pas à sa place");
        EXIGER(c, fin >= 0 && fin < forme.cartes_pioche && t.pioche >= 0 && t.pioche <= fin,
               "pioche: pioche = " + std::to_string(t.pioche) + " pour une dernière carte en " + std::to_string(fin));
        for (int i = t.pioche; i <= fin && i >= 0 && fin < forme.cartes_pioche; ++i) {
            const int carte = t.marques[i];
            if (carte < 0 || carte > 51) continue;
            lieux.placer(carte, {"pioche", i});
            exiger_cachee(t, c, carte, -1, "de la pioche");
        }
    } else {
        // Champ: the last card turned, the waste not yet put back. Impossible's stock is never empty
        // before its last card is turned, which makes it finished.
        EXIGER(c, !forme.carte_tournee, "pioche: le dos de la pioche est caché avant sa dernière carte");
    }
    if (forme.carte_tournee) verifier_tournee(t, c, lieux, libres, 5);

    verifier_fin_avec_talon(t, c, lieux, libres, rangees, "cartes rangées");
}

}  // namespace

void verifier_champ(const Table& t, Constats& c) { verifier_table_champ(t, c, champ); }
void verifier_impossible(const Table& t, Constats& c) { verifier_table_champ(t, c, impossible); }
