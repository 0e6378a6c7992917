// SPDX-License-Identifier: GPL-3.0-or-later
#include "solveur/position.h"

#include "core/table.h"

// Turns the table in play into a search that can run later without it. recherche_depuis_table
// checks the game number and position_connue, has vue_table copy the table's fields into a
// VueTable, then hands that to the chosen game's builder. The Table is read only during the call,
// so it must not change until the call returns.
VueTable vue_table(const Table& t)
{
    VueTable v;
    v.jeu = t.jeu;
    auto copier = [](const Image& i) { return VueCarte{i.visible, i.left, i.top, i.etat_carte}; };
    for (int c = 0; c < 52; ++c) v.carte[c] = copier(t.carte[c]);
    for (int d = 0; d < nombre_dos && d < 22; ++d) v.dos[d] = copier(t.dos[d]);
    for (int p = 0; p < nombre_tas && p < 16; ++p) {
        // Cells past capacite_tas keep the 0 they were initialised with, so the count in cell 52
        // tells how many are real.
        for (int i = 0; i < 52 && i < capacite_tas; ++i) v.tas[p][i] = t.tas[p].cellules[i];
        v.tas[p][52] = t.tas[p].nombre;
    }
    v.rangement = t.rangement;
    v.retournees = t.retournees;
    v.nb_retournees = t.nb_retournees;
    v.pioche = t.pioche;
    v.choisie = t.choisie;
    v.memo_coup = t.memo_coup;
    v.compte_points = t.compte_points;
    v.libelle_choisirb = t.choisirb.libelle;
    v.libelle_melangerb = t.melangerb.libelle;
    v.largeur_carte = t.largeur_carte;
    v.hauteur_carte = t.hauteur_carte;
    return v;
}

bool position_connue(const Table& t)
{
    if (t.jeu_en_cours < 1 || t.jeu_en_cours > 8) return false;
    return t.jeu_en_cours != 7 || t.melangerb.visible;
}

std::function<Resultat()> recherche_depuis_table(int k, const Table& table, const Budget& b, std::uint64_t graine)
{
    // Past this test k is 1 to 8, so the switch's default is never reached. Callers must test the
    // result: calling an empty std::function throws.
    if (table.jeu_en_cours != k || !position_connue(table)) return {};
    const VueTable t = vue_table(table);
    switch (k) {
    case 1: return recherche_pyramide_depuis(t, b);
    case 2: return recherche_golf_depuis(t, b);
    case 3: return recherche_solitaire_depuis(t, b);
    case 4: return recherche_champ_depuis(t, b);
    case 5: return recherche_quatre_coins_depuis(t, b);
    case 6: return recherche_calcul_depuis(t, b);
    case 7: return recherche_trois_tirages_depuis(t, b, graine);
    case 8: return recherche_impossible_depuis(t, b);
    default: return {};
    }
}
