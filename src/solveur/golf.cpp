// SPDX-License-Identifier: GPL-3.0-or-later
// Golf: the seven columns by deck position (column k % 7, row k / 7), the pile's top, the stock
// from deck position 36. A column's uncovered card goes onto the pile one rank up or down, nothing
// on a king; the stock turns one card onto the pile. Every card on the pile is a point.
#include <cstdlib>

#include "core/cartes.h"
#include "solveur/position.h"
#include "solveur/solveur.h"

namespace {

struct Golf {
    struct Etat {
        std::array<int, 7> hauteur{};   // cards left in each column
        int pioche = 36;                // next stock card, 52 when the stock is empty
        int sommet = 0;                 // the pile's top card
    };
    struct Coup {
        int colonne = -1;   // -1: turn the stock
    };

    const Jeu52& jeu;
    // Heights 6^7, stock 36-52, the top's rank: every position has its own number.
    static constexpr std::uint64_t cles_directes = 279936ull * 17 * 13;

    Etat depart() const
    {
        Etat e;
        e.hauteur.fill(5);
        e.sommet = jeu[35];
        return e;
    }
    int libre(const Etat& e, int c) const { return jeu[7 * (e.hauteur[c] - 1) + c]; }
    void coups(const Etat& e, std::vector<Coup>& v) const
    {
        if (!est_roi(e.sommet))
            for (int c = 0; c < 7; ++c)
                if (e.hauteur[c] > 0 && std::abs(rang_carte(libre(e, c)) - rang_carte(e.sommet)) == 1) v.push_back({c});
        if (e.pioche < 52) v.push_back({-1});
    }
    Etat jouer(Etat e, Coup c) const
    {
        if (c.colonne < 0) {
            e.sommet = jeu[e.pioche++];
        } else {
            e.sommet = libre(e, c.colonne);
            --e.hauteur[c.colonne];
        }
        return e;
    }
    int points(const Etat& e) const
    {
        int dans_les_colonnes = 0;
        for (int h : e.hauteur) dans_les_colonnes += h;
        return 1 + (35 - dans_les_colonnes) + (e.pioche - 36);
    }
    bool gagne(const Etat& e) const { return points(e) == 52; }
    Cle cle(const Etat& e) const
    {
        std::uint64_t a = 0;
        for (int h : e.hauteur) a = a * 6 + static_cast<std::uint64_t>(h);
        // Only the top card's rank matters for what may follow.
        a = (a * 17 + static_cast<std::uint64_t>(e.pioche - 36)) * 13 + static_cast<std::uint64_t>(rang_carte(e.sommet));
        return {a, 0};
    }
    std::vector<std::string> script(const std::vector<Coup>& ligne) const
    {
        std::vector<std::string> s = debut_script(jeu, "golf");
        Etat e = depart();
        for (const Coup& c : ligne) {
            s.push_back(c.colonne < 0 ? "press left dos 0" : "press left carte " + std::to_string(libre(e, c.colonne)));
            e = jouer(e, c);
        }
        return s;
    }
};

}  // namespace

Resultat resoudre_golf(const Jeu52& jeu, const Budget& budget) { return chercher(Golf{jeu}, budget); }

// The table of a Golf in play: a column's cards still there are shown and are not the pile's top
// (`choisie`); the stock's back shows while cards are left to turn, the next at `pioche`.
std::function<Resultat()> recherche_golf_depuis(const VueTable& t, const Budget& b)
{
    Golf::Etat e;
    for (int c = 0; c < 7; ++c) {
        e.hauteur[c] = 0;
        for (int r = 0; r < 5; ++r) {
            const int carte = t.jeu[7 * r + c];
            if (t.carte[carte].visible && carte != t.choisie) e.hauteur[c] = r + 1;
        }
    }
    e.pioche = t.dos[0].visible ? t.pioche : 52;
    e.sommet = t.choisie;
    return recherche_depuis<Golf>(t.jeu, e, b);
}
