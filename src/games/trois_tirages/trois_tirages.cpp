// Not dealt yet: the table stays empty and every event is ignored.
#include "games/trois_tirages/trois_tirages.h"

#include "core/table.h"

void distribuer_trois_tirages(Table&) {}
void clic_trois_tirages(Table&, int, int, int) {}
void conseil_trois_tirages(Table&) {}
void annuler_trois_tirages(Table&) {}
void double_clic_trois_tirages(Table&, int) {}
void bouton_trois_tirages(Table&, int) {}
void signaler_trois_tirages(Table&, int) {}
