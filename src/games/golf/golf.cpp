// Not dealt yet: the table stays empty and every event is ignored.
#include "games/golf/golf.h"

#include "core/table.h"

void distribuer_golf(Table&) {}
void clic_golf(Table&, int, int, int) {}
void conseil_golf(Table&) {}
void annuler_golf(Table&) {}
