// SPDX-License-Identifier: GPL-3.0-or-later
#include "ajouts/plateforme_observee.h"

// Puts a notification in front of the real desktop: the dialog calls go through dialogue, and
// semer fires its own hook, before the same call is made on reelle_. An empty hook is skipped, so
// the wrapper then only forwards.
void PlateformeObservee::dialogue()
{
    if (avant_dialogue) avant_dialogue();
}

bool PlateformeObservee::message(const std::vector<std::string>& libelles, bool question)
{
    dialogue();
    return reelle_.message(libelles, question);
}

void PlateformeObservee::boite(Icone icone, const std::string& titre, const std::string& texte)
{
    dialogue();
    reelle_.boite(icone, titre, texte);
}

void PlateformeObservee::feuille(const std::vector<LigneFeuille>& lignes)
{
    dialogue();
    reelle_.feuille(lignes);
}

bool PlateformeObservee::bienvenue(const std::string& nom_initial,
                                   const std::function<bool(const std::string&)>& accepter, std::string& nom)
{
    // Forwarded without dialogue, so avant_dialogue stays silent for the welcome.
    return reelle_.bienvenue(nom_initial, accepter, nom);
}

void PlateformeObservee::dosf(Dosf& d)
{
    dialogue();
    reelle_.dosf(d);
}

// Every shuffle seeds the generator first, while the table still holds the game it ends.
void PlateformeObservee::semer()
{
    // The hook must run before reelle_.semer, while no draw has been made from the new seed.
    if (avant_melange) avant_melange();
    reelle_.semer();
}
