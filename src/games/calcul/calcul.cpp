// Not dealt yet: the table stays empty and every event is ignored.
#include "games/calcul/calcul.h"

#include "core/table.h"

void distribuer_calcul(Table&) {}
void clic_calcul(Table&, int, int, int) {}
void conseil_calcul(Table&) {}
void annuler_calcul(Table&) {}
void signaler_calcul(Table&, int) {}
