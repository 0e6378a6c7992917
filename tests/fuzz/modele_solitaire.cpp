// SPDX-License-Identifier: GPL-3.0-or-later
// Solitaire: pile k (0-6) owns deck positions s(k) to s(k) + k, s(k) = k(k+1)/2; those of its
// cards still face down are the lowest of them, hidden under backs k(k-1)/2 + 1 onward, H/7 apart
// from the pile's slot `libre(6 + k)`; its face-up cards are `tas[k]`, each H/7 below the one
// under it, running down in alternating colours, the top one free (state 1). The stock is `marques`
// from `pioche` to the index in cell 24 while its back shows (100 there: stock and waste finished),
// the waste `retournees` fanned at `libre(1)`, the foundations `rangement` (52 empty) at `libre(2)`
// to `libre(5)`, every card of one exactly on the one under it, state 3. The points are the
// foundations' cards.
#include <string>

#include "constats.h"
#include "games/commun/descend_alterne.h"

void verifier_solitaire(const Table& t, Constats& c)
{
    const double H = t.hauteur_carte;
    Lieux lieux;
    Libres libres{};
    int rangees = 0;

    rangees += verifier_fondations(t, c, lieux, libres);

    for (int k = 0; k < 7; ++k) {
        const int debut = k * (k + 1) / 2;
        const Marqueur& m = t.libre[6 + k];
        const Ou ou("du tas", k);
        // Face down: the lowest positions of the pile whose cards are hidden.
        int cachees = 0;
        while (cachees < k && !t.carte[t.jeu[debut + cachees]].visible) ++cachees;
        for (int q = debut; q < debut + k; ++q) {
            const int carte = t.jeu[q];
            const Image& d = t.dos[q - k + 1];
            if (q < debut + cachees) {
                lieux.placer(carte, {"face cachée", k});
                exiger_cachee(t, c, carte, 0, Ou("face cachée du tas", k));
                EXIGER(c, d.visible && a_la_place(d, m.left, m.top + (q - debut) * H / 7),
                       "dos: le dos " + std::to_string(q - k + 1) + " de la carte face cachée " +
                           std::to_string(carte) + " " + ou.str() + " n'est pas à sa place");
            } else {
                EXIGER(c, !d.visible, "dos: le dos " + std::to_string(q - k + 1) + " " + ou.str() +
                                          " se voit sur une carte retournée");
            }
        }
        const Tas& tas = t.tas[k];
        EXIGER(c, tas.nombre >= 0 && tas.nombre <= 13,
               "tas: le tas " + std::to_string(k) + " compte " + std::to_string(tas.nombre) + " cartes");
        EXIGER(c, cachees == 0 || tas.nombre > 0,
               "tas: le tas " + std::to_string(k) + " n'a aucune carte retournée sur " + std::to_string(cachees) +
                   " cartes faces cachées");
        std::vector<int> cartes;
        for (int j = 0; j < tas.nombre && j < 13; ++j) {
            const int carte = tas.cellules[j];
            if (carte < 0 || carte > 51) {
                c.fautes.push_back("tas: une case du tas " + std::to_string(k) + " tient " + std::to_string(carte));
                break;
            }
            lieux.placer(carte, {"tas", k});
            exiger_montree(t, c, carte, m.left, m.top + (cachees + j) * H / 7, j == tas.nombre - 1 ? 1 : 0, ou);
            if (j > 0)
                EXIGER(c, descend_alterne(cartes.back(), carte),
                       "tas: la carte " + std::to_string(carte) + " ne va pas sur la carte " +
                           std::to_string(cartes.back()) + " " + ou.str());
            cartes.push_back(carte);
        }
        exiger_empilees(t, c, cartes, ou);
        if (!cartes.empty()) libres[cartes.back()] = true;
    }

    const int fin = t.marques[24];
    const Image& dos = t.dos[0];
    if (fin == 100) {
        EXIGER(c, !dos.visible && t.nb_retournees == 0,
               "pioche: la pioche est finie mais des cartes restent à tourner");
    } else if (dos.visible) {
        EXIGER(c, a_la_place(dos, t.libre[0].left, t.libre[0].top), "pioche: le dos de la pioche n'est pas à sa place");
        EXIGER(c, fin >= 0 && fin <= 23 && t.pioche >= 0 && t.pioche <= fin,
               "pioche: pioche = " + std::to_string(t.pioche) + " pour une dernière carte en " + std::to_string(fin));
        for (int i = t.pioche; i <= fin && i >= 0 && fin <= 23; ++i) {
            const int carte = t.marques[i];
            if (carte < 0 || carte > 51) continue;
            lieux.placer(carte, {"pioche", i});
            exiger_cachee(t, c, carte, -1, "de la pioche");
        }
    }
    verifier_talon(t, c, lieux, t.libre[1].left, t.libre[1].top);
    if (t.nb_retournees > 0) libres[t.retournees[t.nb_retournees - 1]] = true;

    verifier_decor(t, c, nombre_dos, 0x1fffu, "Solitaire:");
    lieux.verifier(c);
    verifier_choisie(t, c, libres);
    EXIGER(c, t.compte_points == rangees, "points: " + std::to_string(t.compte_points) + " points pour " +
                                              std::to_string(rangees) + " cartes rangées");
}
