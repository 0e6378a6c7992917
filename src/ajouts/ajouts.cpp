// SPDX-License-Identifier: GPL-3.0-or-later
#include "ajouts/ajouts.h"

#include "core/table.h"

Ajouts::Ajouts(Table& t, PlateformeAjouts& p) : table(t), plateforme(p)
{
    for (const auto& d : descriptions_ajouts()) menu[static_cast<int>(d.ajout)].actif = d.actif_au_depart;
}

void creer_ajouts(Ajouts& a, const std::string& repertoire_configuration)
{
    a.options = FichierOptions(repertoire_configuration);
    a.options.lire();
    a.menu[static_cast<int>(Ajout::taille_100)].coche = true;
    synchroniser_ajouts(a);
}

void executer_ajout(Ajouts& a, Ajout c)
{
    if (!a.actif(c) || !a.table.menu_actif[static_cast<int>(description(c).menu)]) return;
    switch (c) {
    case Ajout::rejouer:
    case Ajout::numero:
    case Ajout::gagnables:
    case Ajout::encore:
    case Ajout::statistiques:
    case Ajout::taille_100:
    case Ajout::taille_125:
    case Ajout::taille_150:
    case Ajout::taille_175:
    case Ajout::taille_200:
    case Ajout::taille_ecran:
    case Ajout::nombre: break;
    }
    synchroniser_ajouts(a);
}

void synchroniser_ajouts(Ajouts&) {}
