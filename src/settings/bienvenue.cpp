// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/bienvenue.h"

#include "core/table.h"
#include "settings/reglages.h"
#include "tournament/tournoi.h"

// Passes the typed name from the dialog to the settings: `accepter_nom` is the dialog's check,
// then the text is cut, trimmed and stored before the greeting and the write. Quitting returns
// before the stored name or the file is touched.
bool accepter_nom(Table& t, const std::string& texte)
{
    if (!texte.empty()) return true;
    t.plateforme.bip();
    t.plateforme.boite(Icone::stop, "Solvane 1.0", "Vous devez entrer un nom pour jouer");
    return false;
}

std::string nom_saisi(const std::string& texte) { return sans_blancs(champ_fixe(texte)); }

void accueillir_joueur(Table& t)
{
    std::string texte;
    const bool ok = t.plateforme.bienvenue(
        sans_blancs(t.reglages.joueur), [&t](const std::string& s) { return accepter_nom(t, s); }, texte);
    if (!ok) {
        t.plateforme.quitter();
        return;
    }
    t.reglages.joueur = champ_enregistrable(nom_saisi(texte));
    saluer_joueur(t);
    t.ecrire_reglages();
}
