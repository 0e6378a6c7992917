// Not dealt yet: the table stays empty and every event is ignored.
#include "games/quatre_coins/quatre_coins.h"

#include "core/table.h"

void distribuer_quatre_coins(Table&) {}
void clic_quatre_coins(Table&, int, int, int) {}
void conseil_quatre_coins(Table&) {}
void annuler_quatre_coins(Table&) {}
void double_clic_quatre_coins(Table&, int) {}
void signaler_quatre_coins(Table&, int) {}
