// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/jeux.h"

#include "core/table.h"
#include "games/calcul/calcul.h"
#include "games/champ/champ.h"
#include "games/golf/golf.h"
#include "games/impossible/impossible.h"
#include "games/pyramide/pyramide.h"
#include "games/quatre_coins/quatre_coins.h"
#include "games/solitaire/solitaire.h"
#include "games/trois_tirages/trois_tirages.h"

namespace {

// Presses on backs: every back is the stock (origin 1), Golf's stock (origin 2), or only dos(0)
// turns cards while a right press on any back asks for the hint (Solitaire and Champ).
int dos_pioche(int, int) { return 1; }
int dos_golf(int, int) { return 2; }
int dos_zero_ou_droit(int k, int bouton) { return k == 0 || bouton == bouton_droit ? 1 : -1; }

// Left presses on the bare table, by slot marker.
int libres_pyramide(int) { return 1; }
int libres_solitaire(int i) { return i == 0 ? 2 : (i >= 2 && i <= 5) ? 3 : (i >= 6 && i <= 12) ? 4 : -1; }
int libres_champ(int i) { return i == 0 ? 2 : (i >= 2 && i <= 5) ? 3 : (i >= 7 && i <= 10) ? 4 : -1; }
int libres_quatre_coins(int i)
{
    if (i == 1) return 4;
    if (i == 2 || i == 4 || i == 8 || i == 10) return 3;
    if (i == 3 || i == 5 || i == 6 || i == 7 || i == 9) return 2;
    return -1;
}
int libres_calcul(int i) { return (i >= 1 && i <= 4) ? 2 : -1; }
int libres_impossible(int i) { return i == 1 ? 2 : (i >= 2 && i <= 5) ? 3 : (i >= 7 && i <= 10) ? 4 : -1; }

void conseil_golf_montre(Table& t) { conseil_golf(t, 1); }

}  // namespace

const RoutinesJeu& routines_jeu(int k)
{
    // name, deal, click, double click, report, hint, hint on the menu, undo, buttons, backs, slot
    // markers, `choisie` a selection
    static const RoutinesJeu jeux[8] = {
        {"Pyramide", distribuer_pyramide, clic_pyramide, nullptr, signaler_pyramide,
         conseil_pyramide, true, annuler_pyramide, nullptr, dos_pioche, libres_pyramide, true},
        {"Golf", distribuer_golf, clic_golf, nullptr, signaler_golf,
         conseil_golf_montre, true, annuler_golf, nullptr, dos_golf, nullptr, false},
        {"Solitaire", distribuer_solitaire, clic_solitaire, double_clic_solitaire, signaler_solitaire,
         conseil_solitaire, true, annuler_solitaire, nullptr, dos_zero_ou_droit, libres_solitaire, true},
        {"Champ", distribuer_champ, clic_champ, double_clic_champ, signaler_champ,
         conseil_champ, true, annuler_champ, nullptr, dos_zero_ou_droit, libres_champ, true},
        {"Quatre coins", distribuer_quatre_coins, clic_quatre_coins, double_clic_quatre_coins, signaler_quatre_coins,
         conseil_quatre_coins, true, annuler_quatre_coins, nullptr, dos_pioche, libres_quatre_coins, true},
        {"Calcul", distribuer_calcul, clic_calcul, nullptr, signaler_calcul,
         conseil_calcul, true, annuler_calcul, nullptr, dos_pioche, libres_calcul, true},
        {"Trois tirages", distribuer_trois_tirages, clic_trois_tirages, double_clic_trois_tirages, signaler_trois_tirages,
         conseil_trois_tirages, false, annuler_trois_tirages, bouton_trois_tirages, nullptr, nullptr, true},
        {"Impossible", distribuer_impossible, clic_impossible, double_clic_impossible, signaler_impossible,
         conseil_impossible, false, annuler_impossible, nullptr, dos_pioche, libres_impossible, true},
    };
    return jeux[k - 1];
}
