#include "settings/bienvenue.h"

#include "core/table.h"
#include "tournament/tournoi.h"

void accueillir_joueur(Table& t)
{
    saluer_joueur(t);
    t.ecrire_reglages();
}
