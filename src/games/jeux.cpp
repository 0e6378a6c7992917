#include "games/jeux.h"

#include "games/calcul/calcul.h"
#include "games/champ/champ.h"
#include "games/golf/golf.h"
#include "games/impossible/impossible.h"
#include "games/pyramide/pyramide.h"
#include "games/quatre_coins/quatre_coins.h"
#include "games/solitaire/solitaire.h"
#include "games/trois_tirages/trois_tirages.h"

const RoutinesJeu& routines_jeu(int k)
{
    static const RoutinesJeu jeux[8] = {
        {distribuer_pyramide, clic_pyramide, nullptr, conseil_pyramide, annuler_pyramide, nullptr},
        {distribuer_golf, clic_golf, nullptr, [](Table& t) { conseil_golf(t, 1); }, annuler_golf, nullptr},
        {distribuer_solitaire, clic_solitaire, nullptr, conseil_solitaire, annuler_solitaire, nullptr},
        {distribuer_champ, clic_champ, nullptr, conseil_champ, annuler_champ, nullptr},
        {distribuer_quatre_coins, clic_quatre_coins, nullptr, conseil_quatre_coins, annuler_quatre_coins, nullptr},
        {distribuer_calcul, clic_calcul, nullptr, conseil_calcul, annuler_calcul, nullptr},
        {distribuer_trois_tirages, clic_trois_tirages, nullptr, conseil_trois_tirages, annuler_trois_tirages, nullptr},
        {distribuer_impossible, clic_impossible, nullptr, conseil_impossible, annuler_impossible, nullptr},
    };
    return jeux[k - 1];
}
