// Not dealt yet: the table stays empty and every event is ignored.
#include "games/impossible/impossible.h"

#include "core/table.h"

void distribuer_impossible(Table&) {}
void clic_impossible(Table&, int, int, int) {}
void conseil_impossible(Table&) {}
void annuler_impossible(Table&) {}
void double_clic_impossible(Table&, int) {}
void signaler_impossible(Table&, int) {}
