// SPDX-License-Identifier: GPL-3.0-or-later
// Quatre coins: the grid's slots `libre(2)` to `libre(10)` row by row; the corners `rangement` 0-3
// (slots 2, 4, 10, 8; 52 an empty one, never corner 0) hold one suit each from the base rank (that
// of the deck's first card) up to their top, round from the king to the ace: the base card at the
// slot, the later ones on one spot a sixth of a card further out along the diagonal, each in front,
// all with state 0; the cross piles `tas` 0-4 (slots 3, 5, 6, 7, 9) lie exactly on their slot,
// state 1, each card one rank below the one under it whatever the suits (a king on an ace), and may
// grow past 13 cards; `tas[5]` rows 0-3 the four base cards. The stock is `marques` from `pioche`
// to 45 while `dos(0)` shows, `dos(0)` in state 1 while a card may be turned and 0 while the turned
// card (`memo_coup[10]`, 52 none) waits a quarter of a card to its right with state 3. The waste is
// fanned at `libre(1)`. The points are the corners' cards.
#include <cmath>
#include <string>

#include "constats.h"

namespace {

const int cases_coins[4] = {2, 4, 10, 8};
const int cases_croix[5] = {3, 5, 6, 7, 9};

bool va_sur_croix(int c, int sommet)
{
    if (sommet % 13 == 0) return c % 13 == 12;
    return c % 13 == sommet % 13 - 1;
}

}  // namespace

void verifier_quatre_coins(const Table& t, Constats& c)
{
    const double W = t.largeur_carte, H = t.hauteur_carte;
    Lieux lieux;
    Libres libres{};
    int rangees = 0;

    // The slots where the layout puts them.
    verifier_decor(t, c, 1, 0x7ffu, "Quatre Coins:");
    const double x0 = std::floor(W / 3), y0 = std::floor(t.hauteur_tapis / 8);
    for (int i = 0; i <= 10; ++i) {
        double x = x0, y = y0;
        if (i == 1) x = x0 + 1.3 * W;
        if (i >= 2) {
            x = x0 + 1.3 * W + 2.25 * W + ((i - 2) % 3) * 1.1 * W;
            y = y0 + ((i - 2) / 3) * 1.1 * H;
        }
        EXIGER(c, t.libre[i].visible && std::fabs(t.libre[i].left - x) < 0.01 && std::fabs(t.libre[i].top - y) < 0.01,
               "libre: la place " + std::to_string(i) + " n'est pas là où la table la met");
    }

    const int base = t.jeu[0] % 13;
    for (int s = 0; s < 4; ++s)
        EXIGER(c, t.tas[5].cellules[s] == base + 13 * s,
               "coin: la carte de base " + std::to_string(s) + " vaut " + std::to_string(t.tas[5].cellules[s]));
    EXIGER(c, t.rangement[0] != 52, "coin: le coin en haut à gauche est vide");
    for (int k = 0; k < 4; ++k) {
        const int sommet = t.rangement[k];
        if (sommet == 52) continue;
        if (sommet < 0 || sommet > 51) {
            c.fautes.push_back("coin: le coin " + std::to_string(k) + " a pour dessus " + std::to_string(sommet));
            continue;
        }
        const Marqueur& m = t.libre[cases_coins[k]];
        const double x = (k == 0 || k == 3) ? t.libre[2].left - W / 6 : t.libre[4].left + W / 6;
        const double y = (k == 0 || k == 1) ? t.libre[2].top - H / 6 : t.libre[8].top + H / 6;
        const std::vector<int> cartes = cartes_de_fondation(sommet, base);
        const Ou ou("du coin", k);
        for (std::size_t i = 0; i < cartes.size(); ++i) {
            lieux.placer(cartes[i], {"coin", k});
            if (i == 0)
                exiger_montree(t, c, cartes[i], m.left, m.top, 0, ou);
            else
                exiger_montree(t, c, cartes[i], x, y, 0, ou);
            ++rangees;
        }
        exiger_empilees(t, c, cartes, ou);
    }

    for (int j = 0; j < 5; ++j) {
        const Marqueur& m = t.libre[cases_croix[j]];
        const Tas& tas = t.tas[j];
        const Ou ou("de la croix", j);
        EXIGER(c, tas.nombre >= 0 && tas.nombre <= capacite_tas,
               "tas: la croix " + std::to_string(j) + " compte " + std::to_string(tas.nombre) + " cartes");
        std::vector<int> cartes;
        for (int i = 0; i < tas.nombre && i < capacite_tas; ++i) {
            const int carte = tas.cellules[i];
            if (carte < 0 || carte > 51) {
                c.fautes.push_back("tas: une case de la croix " + std::to_string(j) + " tient " +
                                   std::to_string(carte));
                break;
            }
            lieux.placer(carte, {"croix", j});
            exiger_montree(t, c, carte, m.left, m.top, 1, ou);
            if (i > 0)
                EXIGER(c, va_sur_croix(carte, cartes.back()),
                       "tas: la carte " + std::to_string(carte) + " ne va pas sur la carte " +
                           std::to_string(cartes.back()) + " " + ou.str());
            cartes.push_back(carte);
        }
        exiger_empilees(t, c, cartes, ou);
        if (!cartes.empty()) libres[cartes.back()] = true;
    }

    const Image& dos = t.dos[0];
    EXIGER(c, t.marques[46] == 45,
           "pioche: la dernière carte de la pioche est notée en " + std::to_string(t.marques[46]));
    if (dos.visible) {
        EXIGER(c, a_la_place(dos, t.libre[0].left, t.libre[0].top), "pioche: le dos de la pioche n'est pas à sa place");
        EXIGER(c, t.pioche >= 0 && t.pioche <= 45, "pioche: pioche = " + std::to_string(t.pioche));
        for (int i = t.pioche; i <= 45 && i >= 0; ++i) {
            const int carte = t.marques[i];
            if (carte < 0 || carte > 51) continue;
            lieux.placer(carte, {"pioche", i});
            exiger_cachee(t, c, carte, -1, "de la pioche");
        }
    }
    verifier_tournee(t, c, lieux, libres, 3);

    verifier_fin_avec_talon(t, c, lieux, libres, rangees, "cartes dans les coins");
}
