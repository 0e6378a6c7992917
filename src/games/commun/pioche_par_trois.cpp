// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/commun/pioche_par_trois.h"

#include <algorithm>

void tourner_par_trois(Table& t, int derniere, CacherCarte cacher)
{
    // With 7 cards on the waste this hides cells 4 to 6; with fewer than 3 the start is clamped to
    // 0.
    for (int i = std::max(0, t.nb_retournees - 3); i < t.nb_retournees; ++i) cacher(t, t.retournees[i]);
    for (int n = 1; n <= 3; ++n) {
        t.retournees[t.nb_retournees++] = t.marques[t.pioche];
        t.memo_coup[0] = n;
        if (t.pioche == derniere) {
            t.dos[0].cacher();
            break;
        }
        ++t.pioche;
    }
    t.etaler_retournees();
}

int remettre_en_pioche(Table& t, CacherCarte cacher)
{
    if (t.nb_retournees == 0) return -1;
    for (int k = 0; k < t.nb_retournees; ++k) {
        t.marques[k] = t.retournees[k];
        cacher(t, t.retournees[k]);
    }
    // Read before the count is reset. Seven waste cards fill cells 0 to 6 and give 6; later cells
    // keep old cards, so the stock must end at this index.
    const int derniere = t.nb_retournees - 1;
    t.pioche = 0;
    t.nb_retournees = 0;
    t.dos[0].montrer();
    return derniere;
}
