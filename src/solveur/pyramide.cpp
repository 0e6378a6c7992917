// SPDX-License-Identifier: GPL-3.0-or-later
// Pyramide: the 28 cards of the pyramid by deck position (row r starts at r(r+1)/2), the stock
// from deck position 28 turned one card at a time onto itself, the waste a pile of stock cards in
// the order they were turned. Two free cards adding up to 13 go, a king alone; a card may also go
// with the one card still covering it. The turned card may be put onto the waste (the empty
// waste's marker, or the waste's top when the two do not make 13). Every card gone is a point.
//
// The walk gives up a position once the cards that may still go could not take its points past
// the best met (a win wants every card to go): a lost deal's best is the best the deal allows.
#include <algorithm>
#include <array>

#include "core/cartes.h"
#include "solveur/position.h"
#include "solveur/solveur.h"

namespace {

// The bits set, without counting on the processor's own instruction (the program is built for
// any x86-64, where the compiler's is a call into its library).
inline int compter(std::uint64_t x)
{
    x -= (x >> 1) & 0x5555555555555555ull;
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}

constexpr int rangee(int i) { return i >= 21 ? 6 : i >= 15 ? 5 : i >= 10 ? 4 : i >= 6 ? 3 : i >= 3 ? 2 : i >= 1 ? 1 : 0; }

struct Pyramide {
    struct Etat {
        std::uint32_t parties = 0;   // pyramid positions gone
        std::uint32_t talon = 0;     // stock cards (position - 28) lying on the waste
        int pioche = 28;             // the card lying turned on the stock, or the next to turn
        bool posee = false;          // a card lies turned on the stock
        bool finie = false;          // the last card has been turned: the stock's back is gone
    };
    // A move: `a` and `b` the deck positions of the cards taken (a king alone: b = -1), or the
    // stock turned, or the turned card put onto the waste.
    enum class Genre { retirer, tourner, talon };
    struct Coup {
        Genre genre = Genre::tourner;
        int a = -1, b = -1;
    };

    const Jeu52& jeu;
    // A pyramid position's cone: the positions below it that must all be gone before it is free,
    // but for the two lying straight on it (a card may go with the one card still covering it).
    std::array<std::uint32_t, 28> cone{};
    // The positions under it, the two straight on it included: while one stays, it is not free.
    std::array<std::uint32_t, 28> dessous{};
    // For a pyramid card, the cards it could ever be free with, as bits of deck positions: any card
    // off the pyramid, and the pyramid cards neither under the other.
    std::array<std::uint64_t, 28> compatibles{};
    std::array<std::uint64_t, 14> par_valeur{};   // the deck positions of the cards of each value
    // The best points met so far: the search shows `points` every position it meets before it
    // asks for its moves.
    mutable int meilleur = 0;

    explicit Pyramide(const Jeu52& j) : jeu(j)
    {
        for (int i = 0; i < 28; ++i) {
            const int r = rangee(i), k = i - r * (r + 1) / 2;
            for (int d = 2; r + d <= 6; ++d) {
                const int debut = (r + d) * (r + d + 1) / 2 + k;
                for (int x = 0; x <= d; ++x) cone[i] |= 1u << (debut + x);
            }
            if (r < 6) dessous[i] = cone[i] | 1u << (i + r + 1) | 1u << (i + r + 2);
        }
        for (int p = 0; p < 52; ++p) par_valeur[valeur_carte(jeu[p])] |= 1ull << p;
        for (int p = 0; p < 28; ++p) {
            compatibles[p] = ((1ull << 52) - 1) & ~0xFFFFFFFull;
            for (int q = 0; q < 28; ++q)
                if (!(cone[p] >> q & 1u) && !(cone[q] >> p & 1u)) compatibles[p] |= 1ull << q;
        }
    }

    Etat depart() const { return {}; }

    // The cards on the table by deck position, as bits: the pyramid's, the waste's, the others
    // (turned on the stock or still in it).
    struct Table {
        std::uint64_t pyramide, talon, tout;
    };
    static Table table(const Etat& e)
    {
        Table t;
        t.pyramide = ~static_cast<std::uint64_t>(e.parties) & 0xFFFFFFFull;
        t.talon = static_cast<std::uint64_t>(e.talon) << 28;
        std::uint64_t pioche = (~0ull << (e.pioche + 1)) & ((1ull << 52) - 1);
        if (e.posee || !e.finie) pioche |= 1ull << e.pioche;
        t.tout = t.pyramide | t.talon | pioche;
        return t;
    }
    // The cards on the table with no partner they could ever go with, value by value: a card of
    // the partner value still in the stock or turned goes with any; one on the waste with any off
    // the waste; one in the pyramid with any off it, and with the pyramid cards neither under
    // the other.
    std::uint64_t seules(const Table& t) const
    {
        std::uint64_t s = 0;
        for (int v = 1; v <= 12; ++v) {
            const std::uint64_t q = t.tout & par_valeur[13 - v], p = t.tout & par_valeur[v];
            if (!p || q & ~t.pyramide & ~t.talon) continue;
            if (!q) {
                s |= p;
                continue;
            }
            if (!(q & ~t.talon)) s |= p & t.talon;
            if (q & ~t.pyramide) continue;
            for (std::uint64_t m = p & t.pyramide; m; m &= m - 1)
                if (!(q & compatibles[__builtin_ctzll(m)])) s |= m & -m;
        }
        return s;
    }
    // The most cards that may still go. Never: a card with no partner left, the pyramid cards over
    // any such card, and the waste cards under the topmost of them on the waste. Of the others, a
    // king goes alone, and the cards of two values making 13 go in pairs, so no more of them than
    // twice the fewer.
    int possibles(const Table& t) const
    {
        const std::uint64_t seules = Pyramide::seules(t);
        std::uint64_t jamais = seules & ~t.pyramide & ~t.talon;
        if (const std::uint64_t pyramide = seules & t.pyramide)
            for (std::uint64_t m = t.pyramide; m; m &= m - 1) {
                const int i = __builtin_ctzll(m);
                if (pyramide >> i & 1u || dessous[i] & pyramide) jamais |= 1ull << i;
            }
        if (const std::uint64_t talon = seules & t.talon) jamais |= t.talon & ((2ull << (63 - __builtin_clzll(talon))) - 1);
        const std::uint64_t restent = t.tout & ~jamais;
        int n = compter(restent & par_valeur[13]);
        for (int v = 1; v <= 6; ++v)
            n += 2 * std::min(compter(restent & par_valeur[v]), compter(restent & par_valeur[13 - v]));
        return n;
    }
    // The position cannot beat the best met.
    bool sans_issue(const Etat& e) const
    {
        return points(e) + possibles(table(e)) <= meilleur;
    }

    bool partie(const Etat& e, int i) const { return e.parties >> i & 1u; }
    // A pyramid card with nothing left over it.
    bool libre_pyramide(const Etat& e, int i) const
    {
        if (partie(e, i)) return false;
        const int r = rangee(i);
        return r == 6 || (partie(e, i + r + 1) && partie(e, i + r + 2));
    }
    int sommet_talon(const Etat& e) const { return e.talon ? 28 + (31 - __builtin_clz(e.talon)) : -1; }

    // The free cards by deck position: the pyramid's, the turned card, the waste's top.
    struct Libres {
        std::array<int, 9> p{};   // at most seven in the pyramid, with the turned card and the waste's top
        int n = 0;
    };
    Libres libres(const Etat& e) const
    {
        Libres l;
        for (int i = 0; i < 28; ++i)
            if (libre_pyramide(e, i)) l.p[l.n++] = i;
        if (e.posee) l.p[l.n++] = e.pioche;
        if (e.talon) l.p[l.n++] = sommet_talon(e);
        return l;
    }

    void coups(const Etat& e, std::vector<Coup>& v) const
    {
        if (sans_issue(e)) return;
        // With no card turned, turning one comes first: it takes nothing away (the pyramid and the
        // waste's top stay as they are), and any move made before it could as well be made after.
        if (!e.posee && !e.finie) {
            v.push_back({Genre::tourner});
            return;
        }
        const Libres l = libres(e);
        // A free king goes at once: it can pair with nothing, and its going only frees cards.
        for (int i = 0; i < l.n; ++i)
            if (est_roi(jeu[l.p[i]])) {
                v.push_back({Genre::retirer, l.p[i], -1});
                return;
            }
        for (int i = 0; i < l.n; ++i)
            for (int j = i + 1; j < l.n; ++j)
                if (valeur_carte(jeu[l.p[i]]) + valeur_carte(jeu[l.p[j]]) == 13)
                    v.push_back({Genre::retirer, l.p[i], l.p[j]});
        // A card with one card still over it, with that card.
        for (int i = 0; i < 21; ++i) {
            if (partie(e, i)) continue;
            const int r = rangee(i), g = i + r + 1, d = i + r + 2;
            const int dessus = partie(e, g) && !partie(e, d) ? d : partie(e, d) && !partie(e, g) ? g : -1;
            if (dessus >= 0 && libre_pyramide(e, dessus) && valeur_carte(jeu[i]) + valeur_carte(jeu[dessus]) == 13)
                v.push_back({Genre::retirer, dessus, i});
        }
        if (e.posee && (!e.talon || valeur_carte(jeu[e.pioche]) + valeur_carte(jeu[sommet_talon(e)]) != 13))
            v.push_back({Genre::talon});
    }

    static void quitter_pioche(Etat& e)
    {
        e.posee = false;
        if (e.pioche < 51) ++e.pioche;
    }

    Etat jouer(Etat e, Coup c) const
    {
        switch (c.genre) {
        case Genre::tourner:
            e.posee = true;
            if (e.pioche == 51) e.finie = true;
            break;
        case Genre::talon:
            e.talon |= 1u << (e.pioche - 28);
            quitter_pioche(e);
            break;
        case Genre::retirer:
            for (int p : {c.a, c.b}) {
                if (p < 0) continue;
                if (p < 28)
                    e.parties |= 1u << p;
                else if (e.posee && p == e.pioche)
                    quitter_pioche(e);
                else
                    e.talon &= ~(1u << (p - 28));
            }
            break;
        }
        return e;
    }

    int points(const Etat& e) const
    {
        int sorties = e.pioche - 28 + (e.finie && !e.posee ? 1 : 0);   // stock cards no longer on it
        const int p = compter(e.parties) + sorties - compter(e.talon);
        if (p > meilleur) meilleur = p;
        return p;
    }
    bool gagne(const Etat& e) const { return points(e) == 52; }
    Cle cle(const Etat& e) const
    {
        return {static_cast<std::uint64_t>(e.parties) | static_cast<std::uint64_t>(e.talon) << 28 |
                    static_cast<std::uint64_t>(e.pioche) << 52 | static_cast<std::uint64_t>(e.posee) << 58 |
                    static_cast<std::uint64_t>(e.finie) << 59,
                0};
    }

    std::vector<std::string> script(const std::vector<Coup>& ligne) const
    {
        std::vector<std::string> s = debut_script(jeu, "pyramide");
        auto carte = [&](int p) { return "press left carte " + std::to_string(jeu[p]); };
        Etat e = depart();
        for (const Coup& c : ligne) {
            switch (c.genre) {
            case Genre::tourner: s.push_back("press left dos 0"); break;
            case Genre::talon:
                // The empty waste's marker (575 x 440 table: left 88.75, top 4.4), or the turned
                // card then the waste's top.
                if (!e.talon) {
                    s.push_back("press left table 124.25 52.40");
                } else {
                    s.push_back(carte(e.pioche));
                    s.push_back(carte(sommet_talon(e)));
                }
                break;
            case Genre::retirer:
                s.push_back(carte(c.a));
                if (c.b >= 0) s.push_back(carte(c.b));
                break;
            }
            e = jouer(e, c);
        }
        return s;
    }
};

}  // namespace

Resultat resoudre_pyramide(const Jeu52& jeu, const Budget& budget) { return chercher(Pyramide{jeu}, budget); }

// The table of a Pyramide in play: a pyramid card gone is hidden; the waste lies in `retournees`
// in the order it was turned; a card turned on the stock lies face up on the back, which is
// hidden once the last card has been turned; `pioche` is that card, or the next one to turn.
std::function<Resultat()> recherche_pyramide_depuis(const VueTable& t, const Budget& b)
{
    std::array<int, 52> position{};
    for (int p = 0; p < 52; ++p) position[t.jeu[p]] = p;
    Pyramide::Etat e;
    for (int i = 0; i < 28; ++i)
        if (!t.carte[t.jeu[i]].visible) e.parties |= 1u << i;
    for (int i = 0; i < t.nb_retournees; ++i) e.talon |= 1u << (position[t.retournees[i]] - 28);
    e.pioche = t.pioche;
    const VueCarte& tiree = t.carte[t.jeu[t.pioche]];
    e.finie = !t.dos[0].visible;
    e.posee = t.dos[0].etat_carte == 0 && tiree.visible && tiree.etat_carte == 2 && !(e.talon >> (t.pioche - 28) & 1u);
    return recherche_depuis<Pyramide>(t.jeu, e, b);
}
