// Not dealt yet: the table stays empty and every event is ignored.
#include "games/pyramide/pyramide.h"

#include "core/table.h"

void distribuer_pyramide(Table&) {}
void clic_pyramide(Table&, int, int, int) {}
void conseil_pyramide(Table&) {}
void annuler_pyramide(Table&) {}
