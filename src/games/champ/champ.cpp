// Not dealt yet: the table stays empty and every event is ignored.
#include "games/champ/champ.h"

#include "core/table.h"

void distribuer_champ(Table&) {}
void clic_champ(Table&, int, int, int) {}
void conseil_champ(Table&) {}
void annuler_champ(Table&) {}
void double_clic_champ(Table&, int) {}
void signaler_champ(Table&, int) {}
