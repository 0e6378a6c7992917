#include "settings/dosf.h"

#include "core/table.h"

void choisir_dos(Table& t)
{
    Dosf d(t);
    t.plateforme.dosf(d);
    t.reinverser_choisie();
}
