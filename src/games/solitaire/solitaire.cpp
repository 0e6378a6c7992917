// Not dealt yet: the table stays empty and every event is ignored.
#include "games/solitaire/solitaire.h"

#include "core/table.h"

void distribuer_solitaire(Table&) {}
void clic_solitaire(Table&, int, int, int) {}
void conseil_solitaire(Table&) {}
void annuler_solitaire(Table&) {}
void double_clic_solitaire(Table&, int) {}
void signaler_solitaire(Table&, int) {}
