// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/aide.h"

#include "core/table.h"

// Decides once whether help is available and keeps the answer in `fichier_aide`, a path the
// platform could read or an empty string. Opening help later relies on that string alone, so the
// search has to run before any request for help.
void chercher_aide(Table& t, const std::string& repertoire_programme)
{
    const std::string chemin = repertoire_programme + "/Solvane.hlp";
    if (t.plateforme.aide_lisible(chemin)) {
        t.fichier_aide = chemin;
        return;
    }
    t.fichier_aide.clear();
    t.plateforme.bip();
    t.plateforme.boite(Icone::avertissement, "Solvane 1.0",
                       std::string("Solvane.hlp") + " n'a pas été trouvé, il faut réinstaller " + "Solvane 1.0" +
                           " ou copier " + "Solvane.hlp" + " dans " + repertoire_programme +
                           " si vous voulez obtenir de " + "de l'aide sur " + "Solvane 1.0" + ".");
    // Once greyed, these commands are stopped in `executer` before they reach `ouvrir_aide`.
    t.activer(Commande::index, false);
    t.activer(Commande::regles, false);
    t.activer(Commande::rechercher, false);
}

void ouvrir_aide(Table& t, OuvertureAide ou)
{
    if (!t.fichier_aide.empty()) t.plateforme.ouvrir_aide(t.fichier_aide, ou);
}
