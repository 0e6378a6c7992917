// SPDX-License-Identifier: GPL-3.0-or-later
// Trois tirages et une pioche: pile i (0-15) in `tas[i]` on `libre(i)`, three rows of five and one
// of one; its top card two fifths of a card right of the slot (state 1, free), the one under it
// one fifth (state 2), all the others at the slot (state 2) -- a pile of two: the top a fifth to
// the right; of one: at the slot. A pile may grow to 14 cards (three dealt with a king on top, then
// the queen down to the two of that suit). The foundations `rangement[s]` hold suit s from the ace,
// every card exactly on the one under it, state 0, in a row right of the buttons. While a pick
// waits (`melangerb` hidden, with `choisirb` and the points frame) the picked card lies in no pile
// at the place of `melangerb`, state 1, its pile in `memo_coup[9]` and its cell there in [10].
// Every card is shown. The buttons' captions end with the uses left: "&Tirage (2)" to "(0)",
// "&Piocher... (1)" or "(0)", a button at 0 disabled. The points are the foundations' cards.
#include <cmath>
#include <string>

#include "constats.h"

void verifier_trois_tirages(const Table& t, Constats& c)
{
    const double W = t.largeur_carte, H = t.hauteur_carte;
    const double F = t.cadre_points.largeur, B = t.melangerb.hauteur;
    Lieux lieux;
    Libres libres{};
    int rangees = 0;

    verifier_decor(t, c, 0, 0xffffu, "Trois tirages:");
    for (int i = 0; i < 16; ++i) {
        const double x = W / 8 + (i % 5) * 1.5 * W, y = H / 16 + (i / 5) * 1.0625 * H;
        EXIGER(c, t.libre[i].visible && std::fabs(t.libre[i].left - x) < 0.01 && std::fabs(t.libre[i].top - y) < 0.01,
               "libre: la place " + std::to_string(i) + " n'est pas là où la table la met");
    }
    const double gauche = t.libre[11].left, haut = t.libre[15].top;

    for (int s = 0; s < 4; ++s) {
        const int sommet = t.rangement[s];
        if (sommet < 0 || sommet > 51 || sommet / 13 != s) {
            c.fautes.push_back("fondation: la fondation " + std::to_string(s) + " a pour dessus " +
                               std::to_string(sommet));
            continue;
        }
        const std::vector<int> cartes = cartes_de_fondation(sommet);
        for (int carte : cartes) {
            lieux.placer(carte, {"fondation", s});
            exiger_montree(t, c, carte, gauche + 1.03 * F + s * 1.1 * W, haut, 0, Ou("de la fondation", s));
            ++rangees;
        }
        exiger_empilees(t, c, cartes, Ou("de la fondation", s));
    }

    for (int i = 0; i < 16; ++i) {
        const Tas& tas = t.tas[i];
        const Ou ou("du tas", i);
        EXIGER(c, tas.nombre >= 0 && tas.nombre <= 14,
               "tas: le tas " + std::to_string(i) + " compte " + std::to_string(tas.nombre) + " cartes");
        const int n = std::min(tas.nombre, capacite_tas);
        std::vector<int> cartes;
        for (int k = 0; k < n; ++k) {
            const int carte = tas.cellules[k];
            if (carte < 0 || carte > 51) {
                c.fautes.push_back("tas: une case du tas " + std::to_string(i) + " tient " + std::to_string(carte));
                break;
            }
            lieux.placer(carte, {"tas", i});
            const int depuis_le_haut = n - 1 - k;
            const double decalage = depuis_le_haut == 0 ? (n >= 3 ? W / 2.5 : n == 2 ? W / 5 : 0)
                                    : depuis_le_haut == 1 ? (n >= 3 ? W / 5 : 0)
                                                          : 0;
            exiger_montree(t, c, carte, t.libre[i].left + decalage, t.libre[i].top, depuis_le_haut == 0 ? 1 : 2, ou);
            cartes.push_back(carte);
        }
        exiger_empilees(t, c, cartes, ou);
        if (!cartes.empty()) libres[cartes.back()] = true;
    }

    // The pick waiting, or the buttons and the points frame.
    const bool attente = !t.melangerb.visible;
    EXIGER(c, t.choisirb.visible == !attente && t.cadre_points.visible == !attente,
           "pioche: les boutons et le cadre des points ne se montrent pas ensemble");
    int piochees = 0;
    for (int carte = 0; carte < 52; ++carte) {
        bool ailleurs = false;
        for (int s = 0; s < 4 && !ailleurs; ++s)
            ailleurs = t.rangement[s] >= 0 && t.rangement[s] / 13 == carte / 13 && carte % 13 <= t.rangement[s] % 13;
        for (int i = 0; i < 16 && !ailleurs; ++i)
            for (int k = 0; k < t.tas[i].nombre && k < capacite_tas && !ailleurs; ++k)
                ailleurs = t.tas[i].cellules[k] == carte;
        if (ailleurs) continue;
        if (!attente) continue;   // a card lost: the places' check says so
        ++piochees;
        lieux.placer(carte, {"piochée"});
        exiger_montree(t, c, carte, t.melangerb.left, t.melangerb.top, 1, "piochée");
        libres[carte] = true;
    }
    if (attente) {
        EXIGER(c, piochees == 1, "pioche: " + std::to_string(piochees) + " cartes attendent hors des tas");
        // Where it goes back when pressed: its pile, at its cell (on top if the pile has since
        // lost cards under it).
        EXIGER(c, t.memo_coup[9] >= 0 && t.memo_coup[9] < 16 && t.memo_coup[10] >= 0 && t.memo_coup[10] < 14,
               "pioche: la carte piochée n'a plus de place où revenir (tas " + std::to_string(t.memo_coup[9]) +
                   ", case " + std::to_string(t.memo_coup[10]) + ")");
    }

    const struct {
        const BoutonTable& b;
        const char* libelle;
        int maximum;
    } boutons[2] = {{t.melangerb, "&Tirage (", 2}, {t.choisirb, "&Piocher... (", 1}};
    for (const auto& b : boutons) {
        const std::string& l = b.b.libelle;
        const std::string debut = b.libelle;
        const int n = l.size() == debut.size() + 2 ? l[l.size() - 2] - '0' : -1;
        EXIGER(c, l.compare(0, debut.size(), debut) == 0 && n >= 0 && n <= b.maximum && l.back() == ')',
               "bouton: le bouton dit « " + l + " »");
        EXIGER(c, b.b.actif == (n > 0), "bouton: le bouton « " + l + " » est " + (b.b.actif ? "permis" : "grisé"));
    }
    EXIGER(c, a_la_place(t.melangerb, gauche, haut) && a_la_place(t.choisirb, gauche, haut + 1.2 * B),
           "bouton: les boutons ne sont pas à leur place");

    lieux.verifier(c);
    verifier_choisie(t, c, libres);
    EXIGER(c, t.compte_points == rangees, "points: " + std::to_string(t.compte_points) + " points pour " +
                                              std::to_string(rangees) + " cartes rangées");
}
