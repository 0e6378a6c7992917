// SPDX-License-Identifier: GPL-3.0-or-later
#include "solveur/solveur.h"

#include "core/generateur.h"

std::vector<std::string> debut_script(const Jeu52& jeu, const char* menu)
{
    std::string deck = "deck";
    // Position 0 comes first, so a deck starting 12, 40 gives "deck 12 40 ...".
    for (int c : jeu) deck += " " + std::to_string(c);
    return {deck, std::string("menu ") + menu};
}

double tirage_rejeu(std::uint64_t& graine)
{
    Generateur g{graine};
    const double r = g.reel();
    // The advanced state goes back to the caller; without this, each call would return the same
    // draw.
    graine = g.etat;
    return r;
}

// Keep this range in step with the cases of `resoudre`.
bool jeu_connu(int k) { return k >= 1 && k <= 8; }

Resultat resoudre(int k, const Jeu52& jeu, const Budget& budget, std::uint64_t graine)
{
    switch (k) {
    case 1: return resoudre_pyramide(jeu, budget);
    case 2: return resoudre_golf(jeu, budget);
    case 3: return resoudre_solitaire(jeu, budget);
    case 4: return resoudre_champ(jeu, budget);
    case 5: return resoudre_quatre_coins(jeu, budget);
    case 6: return resoudre_calcul(jeu, budget);
    case 7: return resoudre_trois_tirages(jeu, budget, graine);
    case 8: return resoudre_impossible(jeu, budget);
    // An unknown number raises no error: it yields a value-initialised result, without any search.
    default: return {};
    }
}
