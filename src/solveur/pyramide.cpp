// Pyramide: the 28 cards of the pyramid by deck position (row r starts at r(r+1)/2), the stock
// from deck position 28 turned one card at a time onto itself, the waste a pile of stock cards in
// the order they were turned. Two free cards adding up to 13 go, a king alone; a card may also go
// with the one card still covering it. The turned card may be put onto the waste (the empty
// waste's marker, or the waste's top when the two do not make 13). Every card gone is a point.
#include "core/cartes.h"
#include "solveur/solveur.h"

namespace {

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

    Etat depart() const { return {}; }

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
    std::vector<int> libres(const Etat& e) const
    {
        std::vector<int> l;
        for (int i = 0; i < 28; ++i)
            if (libre_pyramide(e, i)) l.push_back(i);
        if (e.posee) l.push_back(e.pioche);
        if (e.talon) l.push_back(sommet_talon(e));
        return l;
    }

    void coups(const Etat& e, std::vector<Coup>& v) const
    {
        const std::vector<int> l = libres(e);
        // A free king goes at once: it can pair with nothing, and its going only frees cards.
        for (int p : l)
            if (est_roi(jeu[p])) {
                v.push_back({Genre::retirer, p, -1});
                return;
            }
        for (std::size_t i = 0; i < l.size(); ++i)
            for (std::size_t j = i + 1; j < l.size(); ++j)
                if (valeur_carte(jeu[l[i]]) + valeur_carte(jeu[l[j]]) == 13) v.push_back({Genre::retirer, l[i], l[j]});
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
        if (!e.posee && !e.finie) v.push_back({Genre::tourner});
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
        return __builtin_popcount(e.parties) + sorties - __builtin_popcount(e.talon);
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
