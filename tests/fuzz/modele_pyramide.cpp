// SPDX-License-Identifier: GPL-3.0-or-later
// Pyramide: 28 cards in the pyramid by deck position, the stock in deck order from position 28,
// `pioche` the card lying turned on the stock or the next one to turn, the waste in `retournees`,
// the cards taken off hidden and counted in the points.
#include <string>

#include "constats.h"

void verifier_pyramide(const Table& t, Constats& c)
{
    const double W = t.largeur_carte, H = t.hauteur_carte, L = t.largeur_tapis, T = t.hauteur_tapis;
    Lieux lieux;
    int retirees = 0;
    for (int r = 0, i = 0; r < 7; ++r)
        for (int k = 0; k <= r; ++k, ++i) {
            const int carte = t.jeu[i];
            const Image& im = t.carte[carte];
            if (!im.visible) {
                lieux.placer(carte, {"retirée"});
                ++retirees;
                continue;
            }
            lieux.placer(carte, {"pyramide", i});
            EXIGER(c, a_la_place(im, (L - (r + 1) * W) / 2 + k * W, T / 25 + r * H / 2),
                     "image: la carte " + std::to_string(carte) + " n'est pas à sa place dans la pyramide");
        }

    const int n = t.nb_retournees;
    std::array<int, 52> au_talon{};
    au_talon.fill(-1);
    for (int k = 0; k < n; ++k) {
        const int carte = t.retournees[k];
        if (carte < 0 || carte > 51) {
            c.fautes.push_back("talon: une case du talon tient " + std::to_string(carte));
            continue;
        }
        lieux.placer(carte, {"talon", k});
        au_talon[carte] = k;
        EXIGER(c, t.carte[carte].visible, "image: la carte " + std::to_string(carte) + " du talon est cachée");
    }
    if (n > 0)
        EXIGER(c, t.carte[t.retournees[n - 1]].etat_carte == 2, "etat: le dessus du talon n'est pas libre");

    EXIGER(c, t.pioche >= 28 && t.pioche <= 51, "pioche: pioche = " + std::to_string(t.pioche));
    for (int j = 28; j < 52; ++j) {
        const int carte = t.jeu[j];
        if (au_talon[carte] >= 0) continue;
        const Image& im = t.carte[carte];
        if (j > t.pioche || (j == t.pioche && !im.visible && t.dos[0].visible && t.dos[0].etat_carte == 2)) {
            lieux.placer(carte, {"pioche"});
            EXIGER(c, !im.visible, "image: la carte " + std::to_string(carte) + " de la pioche se voit");
        } else if (j == t.pioche && im.visible) {
            lieux.placer(carte, {"tirée"});
            EXIGER(c, t.dos[0].etat_carte == 0 && im.etat_carte == 2,
                     "etat: la carte tirée " + std::to_string(carte) + " n'est pas libre sur la pioche");
            EXIGER(c, a_la_place(im, t.dos[0].left + W / 10, t.dos[0].top + H / 10),
                     "image: la carte tirée " + std::to_string(carte) + " n'est pas sur la pioche");
        } else {
            lieux.placer(carte, {"retirée"});
            ++retirees;
            EXIGER(c, !im.visible, "image: la carte " + std::to_string(carte) + " sortie de la pioche se voit encore");
        }
    }
    lieux.verifier(c);
    // Only a free card (state 2) is ever selected: in the pyramid, turned on the stock, the waste's top.
    Libres libres{};
    for (int k = 0; k < 52; ++k) libres[k] = t.carte[k].visible && t.carte[k].etat_carte == 2;
    verifier_choisie(t, c, libres);
    EXIGER(c, t.compte_points == retirees, "points: " + std::to_string(t.compte_points) + " points pour " +
                                              std::to_string(retirees) + " cartes retirées");
}
