// SPDX-License-Identifier: GPL-3.0-or-later
// Champ: the table of champ_commun.h with a reserve of twelve (deck positions 4-15) and a stock of
// 36 (deck positions 16-51) turned three at a time onto the waste, whose top card may be played;
// once the stock is empty a press on its slot deals the waste back into it, in the order it was
// turned, as often as wanted. The stock and the waste together are thus always the stock cards not
// played yet, in their first order, the first so many of them on the waste: a mask of the 36 and a
// count are all a redeal depends on, and they make the walk end.
//
// Turning the stock changes nothing else, and nothing else changes the stock: the turns (and a
// redeal) are made just before the waste card they bring up is played, as part of its move, and the
// positions in between are never walked. So the end question a redeal asks when the game's own look
// at the stock finds nothing never comes: that look sees the card about to be played. A waste card
// is never sent up at once: leaving it changes how the next rounds of three fall.
#include <optional>

#include "solveur/champ_commun.h"
#include "solveur/faisceau.h"
#include "solveur/position.h"
#include "solveur/relances.h"
#include "solveur/talon_fige.h"

namespace {

using namespace champ_solveur;

constexpr int taille_reserve = 12;
constexpr int debut_pioche = 16;
constexpr int taille_pioche = 36;

constexpr std::uint64_t tout = (1ull << 52) - 1;

// The i-th set bit of m (i from 0), or -1.
int ieme(std::uint64_t m, int i)
{
    for (; m; m &= m - 1)
        if (i-- == 0) return __builtin_ctzll(m);
    return -1;
}

struct Champ {
    struct Etat {
        Tableau t;
        std::uint64_t reste = (1ull << taille_pioche) - 1;   // bit i: stock card i not played yet
        std::int8_t talon = 0;                                // how many of them lie on the waste
        bool degagee = false;   // reached by a move that only frees cards (see `figee`)
        std::int8_t suite = -1;   // relaxed game: the pile a stock card was just put on (see `coups`)
    };
    using Coup = champ_solveur::Coup;

    const Jeu52& jeu;
    bool libre = false;   // the relaxed game: the stock and the waste a set of cards, any of them playable
    Generateur g{jeu, taille_reserve, false, true};
    Generateur g_tous{jeu, taille_reserve, true, true};   // every move, none forced
    // Each card's place in the stock, or -1.
    static std::array<std::int8_t, 52> places_pioche(const Jeu52& j)
    {
        std::array<std::int8_t, 52> p;
        p.fill(-1);
        for (int i = 0; i < taille_pioche; ++i) p[static_cast<std::size_t>(j[debut_pioche + i])] = static_cast<std::int8_t>(i);
        return p;
    }
    const std::array<std::int8_t, 52> place_pioche = places_pioche(jeu);
    std::uint64_t cartes_pioche(std::uint64_t reste) const   // by card
    {
        std::uint64_t m = 0;
        for (; reste; reste &= reste - 1) m |= 1ull << jeu[debut_pioche + __builtin_ctzll(reste)];
        return m;
    }
    // Relaxed game: c goes up with the cards of its suit under it that lie in the stock, all of them there.
    static bool monte_avec_pioche(const Tableau& t, std::uint64_t pioche, int c)
    {
        const int s = couleur_carte(c), h = t.hauteur[s], r = rang_carte(c);
        if (r <= h) return false;
        const std::uint64_t sous = (((1ull << r) - 1) & ~((1ull << h) - 1)) << (13 * s);
        return (sous & ~pioche) == 0;
    }
    mutable std::uint64_t ordre = 0;   // 0: the order below; else a shuffle of it

    static int restants(const Etat& e) { return __builtin_popcountll(e.reste); }
    int sommet_talon(const Etat& e) const { return e.talon ? jeu[debut_pioche + ieme(e.reste, e.talon - 1)] : -1; }

    Etat depart() const
    {
        Etat e;
        for (int p = 0; p < 4; ++p) e.t.poser(p, jeu[p]);
        return e;
    }

    // The stock and the waste, in turning order.
    struct Pioche {
        std::array<int, taille_pioche> cartes;   // [0, n) written
        int n = 0;
    };
    Pioche pioche(const Etat& e) const
    {
        Pioche p;
        for (std::uint64_t m = e.reste; m; m &= m - 1) p.cartes[p.n++] = jeu[debut_pioche + __builtin_ctzll(m)];
        return p;
    }

    // The waste cards that turns of the stock, and a redeal, can bring to the top: each once, by
    // the fewest presses.
    Premieres atteignables(const Etat& e, const Pioche& p) const
    {
        Premieres l;
        if (libre) {   // every one, by its place in the stock
            for (std::uint64_t m = e.reste; m; m &= m - 1) {
                Coup c{Genre::tourner, Depuis::talon};
                c.source = static_cast<std::int8_t>(__builtin_ctzll(m));
                l.push_back({jeu[debut_pioche + c.source], c});
            }
            return l;
        }
        const std::array<int, taille_pioche>& cartes = p.cartes;
        const int n = p.n;
        std::uint64_t atteints = 0;
        auto ajouter = [&](int k, int tours, bool redistribuer) {
            if (k == 0 || (atteints >> k & 1)) return;
            atteints |= 1ull << k;
            Coup c{Genre::tourner, Depuis::talon};
            c.tours = static_cast<std::int8_t>(tours);
            c.redistribuer = redistribuer;
            l.push_back({cartes[k - 1], c});
        };
        ajouter(e.talon, 0, false);
        for (int k = e.talon, tours = 1; k < n; ++tours) ajouter(k = std::min(k + 3, n), tours, false);
        for (int k = 0, tours = 1; k < n; ++tours) ajouter(k = std::min(k + 3, n), tours, true);
        return l;
    }

    // Cards that no line of play can move from here on, so that the position is lost: the largest
    // set of the cards on the waiting piles, in the reserve and in the stock none of which can be
    // the first of them to move. Each card outside the set counts as free to move anywhere, a card
    // on a foundation as free to come back; so a card leaves the set as soon as it could move, and
    // what is left never can:
    // - a waiting pile's card that no card of the set lies on, and that can go up (no lower card of
    //   its suit in the set) or onto a card it fits that can be a pile's top (no card of the set on
    //   it; a reserve or stock card outside the set);
    // - every card of a waiting pile whose bottom card can go onto such a card;
    // - a reserve card with none of the set before it, that can go up, onto such a card or into an
    //   empty pile (one whose cards are all out of the set);
    // - a stock card that can come on top of the waste (as in Solitaire: a card before it out of
    //   the set, or a turn that brings on top it or a card after it with none of the set between
    //   them), and go up, onto such a card, or, a king, into such an empty pile once the reserve
    //   can be used up (all of it out of the set).
    // A position reached from one not lost this way is not lost this way either, and is not looked
    // at, when the move only frees cards: a card of a waiting pile or the reserve sent up, or a
    // waiting pile's top moved onto another top, leaving a card under it. That card is still a
    // pile's top that the moved card fits on, so the moved card leaves any set at once, and what is
    // left of the set holds the same cards in the same places as before the move.
    bool figee(const Etat& e, const Pioche& pioche) const
    {
        using u64 = std::uint64_t;
        const Tableau& t = e.t;
        // The set, and the cards that can be a pile's top: on a foundation, out of the set, or the
        // highest card of the set on its pile (the set holds the lowest cards of each pile, the far
        // end of the reserve). `haut`: the height of the highest card of the set on each pile and
        // in the reserve (counted from its far end), or -1.
        // Every card not on a foundation lies on a waiting pile, in the reserve or in the stock.
        u64 s = tout;
        for (int f = 0; f < 4; ++f) s &= ~(((1ull << t.hauteur[f]) - 1) << (13 * f));
        std::array<int, 5> haut{};
        for (int p = 0; p < 4; ++p) haut[p] = t.nombre[p] - 1;
        haut[4] = taille_reserve - 1 - t.reserve;
        auto reserve = [&](int i) { return jeu[4 + taille_reserve - 1 - i]; };
        const std::array<int, taille_pioche>& talon = pioche.cartes;
        const int n = pioche.n;
        u64 libres = ~s & tout;
        for (int p = 0; p < 4; ++p)
            if (haut[p] >= 0) libres |= 1ull << t.cartes[p][haut[p]];
        // The waste sizes the turns and the redeals can bring (bit k: k cards, the k-th on top).
        u64 a_portee = 0;
        if (n > 0 && libre) {
            a_portee = ((1ull << n) - 1) << 1;
        } else if (n > 0) {
            a_portee = 1ull << n;
            for (int k = e.talon; k < n; k += 3) a_portee |= 1ull << k;
            for (int k = 3; k < n; k += 3) a_portee |= 1ull << k;
            a_portee &= ~1ull;
        }
        auto vide = [&] { return haut[0] < 0 || haut[1] < 0 || haut[2] < 0 || haut[3] < 0; };
        // Up, or onto a card.
        auto sur = [&](int c) { return (s & dessous_couleur[c]) == 0 || (libres & porteurs[c]) != 0; };
        u64 d = (1ull << n) - 1;   // the stock's cards of the set, by their places in turning order
        auto ailleurs = [&](int c) {
            if (!sur(c) && !(porteurs[c] == 0 && haut[4] < 0 && vide())) return false;   // a king
            libres |= 1ull << c;
            return true;
        };
        auto sortir = [&](int k, int h) {   // the cards from height h up leave the set
            for (int i = h; i <= haut[k]; ++i) {
                const u64 b = 1ull << (k < 4 ? t.cartes[k][i] : reserve(i));
                s &= ~b;
                libres |= b;
            }
            haut[k] = h - 1;
            if (k < 4 && h > 0) libres |= 1ull << t.cartes[k][h - 1];
        };
        for (bool change = true; change && s;) {
            change = false;
            for (int p = 0; p < 4; ++p) {
                if (haut[p] < 0) continue;
                if (t.nombre[p] > 1 && (libres & porteurs[t.cartes[p][0]]) != 0) {
                    sortir(p, 0);
                    change = true;
                    continue;
                }
                while (haut[p] >= 0 && sur(t.cartes[p][haut[p]])) {
                    sortir(p, haut[p]);
                    change = true;
                }
            }
            while (haut[4] >= 0 && (vide() || sur(reserve(haut[4])))) {
                sortir(4, haut[4]);
                change = true;
            }
            if (d && liberer_talon_places(talon, n, a_portee, d, s, ailleurs)) change = true;
        }
        return s != 0;
    }

    void coups(const Etat& e, std::vector<Coup>& v) const
    {
        const Pioche p = pioche(e);
        if (!ordre && !e.degagee && figee(e, p)) return;
        std::size_t apres_fondations;
        const Premieres premieres = atteignables(e, p);
        if (libre && e.suite >= 0) {
            const std::size_t d = v.size();
            g_tous.coups(e.t, premieres, v, apres_fondations);
            retours(e, premieres, v);
            const auto ailleurs = [&](const Coup& c) {
                return c.retours ? static_cast<int>(c.retours_sur & 3) != e.suite
                                 : c.genre != Genre::sur_attente || c.cible != e.suite;
            };
            v.erase(std::remove_if(v.begin() + static_cast<std::ptrdiff_t>(d), v.end(), ailleurs), v.end());
            return;
        }
        if (libre)
            for (const Premiere& k : premieres)
                if (e.t.prend(k.carte) && e.t.inutile_en_bas(k.carte)) {
                    v.push_back(Generateur::avec(k.coup, Genre::vers_fondation, -1));
                    return;
                }
        const std::size_t d = v.size();
        if (!g.coups(e.t, premieres, v, apres_fondations)) return;
        if (libre) {
            // A stock card goes up only with a card of its suit above it that lies elsewhere.
            v.erase(std::remove_if(v.begin() + static_cast<std::ptrdiff_t>(d), v.end(),
                                   [](const Coup& c) { return c.depuis == Depuis::talon && c.genre == Genre::vers_fondation; }),
                    v.end());
            const std::uint64_t m = cartes_pioche(e.reste);
            for (int q = 0; q < 4; ++q)
                if (e.t.nombre[q] && monte_avec_pioche(e.t, m, e.t.sommet(q)))
                    v.push_back({Genre::vers_fondation, Depuis::attente, static_cast<std::int8_t>(q), -1});
            const int r = g.carte_reserve(e.t);
            if (r >= 0 && monte_avec_pioche(e.t, m, r)) v.push_back({Genre::vers_fondation, Depuis::reserve, -1, -1});
        }
        retours(e, premieres, v);
        if (ordre) remuer_coups(v, apres_fondations, ordre, 6);
    }

    // A foundation's top c brought back onto a waiting pile, always with the moves that follow: a
    // card put onto c, or the card under c brought back too, and so on. A line of play that
    // brings c back to do anything else can bring it back later, when it is wanted: until then c
    // only covers the card it lies on and keeps the card under it on its foundation.
    void retours(const Etat& e, const Premieres& premieres, std::vector<Coup>& v) const
    {
        std::vector<Coup>& r = tampon_;
        r.clear();
        g.retours(e.t, r);
        for (const Coup& k : r) {
            Tableau t = e.t;
            g.jouer(t, k, -1);
            suites_retour(t, k.source, 1, static_cast<std::uint32_t>(k.cible), premieres, v);
        }
    }
    // The moves after `n` cards of suit s came back, the last onto pile `sur >> 2(n - 1) & 3`.
    void suites_retour(const Tableau& t, int s, int n, std::uint32_t sur, const Premieres& premieres,
                       std::vector<Coup>& v) const
    {
        const auto s8 = [](int x) { return static_cast<std::int8_t>(x); };
        const int q = static_cast<int>(sur >> (2 * (n - 1)) & 3), c = t.sommet(q);
        auto suivre = [&](Coup m) {
            m.retour = s8(s);
            m.retours = s8(n);
            m.retours_sur = sur;
            v.push_back(m);
        };
        // In the order of the generator's moves: the reserve card, a top or a whole pile, a card of
        // the first stock, another foundation's top, onto c; then the card under c.
        const int x = g.carte_reserve(t);
        if (x >= 0 && va_sur_attente(c, x)) suivre({Genre::sur_attente, Depuis::reserve, -1, s8(q)});
        for (int p = 0; p < 4; ++p) {
            if (p == q || !t.nombre[p]) continue;
            if (va_sur_attente(c, t.sommet(p)))
                suivre({Genre::sur_attente, Depuis::attente, s8(p), s8(q)});
            else if (t.nombre[p] > 1 && va_sur_attente(c, t.cartes[p][0]))
                suivre({Genre::sur_attente, Depuis::pile_entiere, s8(p), s8(q)});
        }
        for (const auto& [y, m] : premieres)
            if (va_sur_attente(c, y)) suivre(Generateur::avec(m, Genre::sur_attente, q));
        for (int f = 0; f < 4; ++f) {
            if (f == s || !t.hauteur[f]) continue;
            const int y = 13 * f + t.hauteur[f] - 1;
            if (!t.inutile_en_bas(y) && va_sur_attente(c, y)) suivre({Genre::sur_attente, Depuis::fondation, s8(f), s8(q)});
        }
        if (!t.hauteur[s] || n == 13) return;
        const int y = 13 * s + t.hauteur[s] - 1;
        if (t.inutile_en_bas(y)) return;
        for (int p = 0; p < 4; ++p) {
            const int u = t.sommet(p);
            if (u < 0 || !va_sur_attente(u, y)) continue;
            Tableau u_t = t;
            --u_t.hauteur[s];
            u_t.poser(p, y);
            suites_retour(u_t, s, n + 1, sur | static_cast<std::uint32_t>(p) << (2 * n), premieres, v);
        }
    }
    mutable std::vector<Coup> tampon_{};

    // The waste as it lies once the move's turns are made.
    Etat tourne(Etat e, const Coup& c) const
    {
        if (c.redistribuer) e.talon = 0;
        e.talon = static_cast<std::int8_t>(std::min(e.talon + 3 * c.tours, restants(e)));
        return e;
    }

    Etat jouer(Etat e, const Coup& c) const
    {
        e.degagee = c.retours == 0 &&
                    ((c.genre == Genre::vers_fondation && (c.depuis == Depuis::attente || c.depuis == Depuis::reserve)) ||
                     (c.genre == Genre::sur_attente && c.depuis == Depuis::attente && e.t.nombre[c.source] > 1));
        int premiere = -1;
        e.suite = -1;
        if (c.depuis == Depuis::talon && libre) {
            premiere = jeu[debut_pioche + c.source];
            e.reste &= ~(1ull << c.source);
            if (c.genre != Genre::vers_fondation) e.suite = c.cible;
        } else if (c.depuis == Depuis::talon) {
            e = tourne(e, c);
            const int i = ieme(e.reste, e.talon - 1);
            premiere = jeu[debut_pioche + i];
            e.reste &= ~(1ull << i);
            --e.talon;
        }
        for (int k = 0; k < c.retours; ++k) g.jouer(e.t, retour(c, k), -1);
        if (libre && c.genre == Genre::vers_fondation && c.depuis != Depuis::talon) {
            const int x = g.carte(e.t, c, premiere), s = couleur_carte(x);
            for (; e.t.hauteur[s] < rang_carte(x); ++e.t.hauteur[s])
                e.reste &= ~(1ull << place_pioche[static_cast<std::size_t>(13 * s + e.t.hauteur[s])]);
        }
        g.jouer(e.t, c, premiere);
        return e;
    }
    // The k-th card brought back before move c.
    static Coup retour(const Coup& c, int k)
    {
        return {Genre::sur_attente, Depuis::fondation, c.retour, static_cast<std::int8_t>(c.retours_sur >> (2 * k) & 3)};
    }

    int points(const Etat& e) const { return e.t.points(); }
    // In the relaxed game, once every card left lies in the stock, they go up one after another.
    bool gagne(const Etat& e) const { return points(e) + (libre ? restants(e) : 0) == 52; }
    Cle cle(const Etat& e) const
    {
        using u64 = std::uint64_t;
        // The waste sizes one can turn to and back from are one position: every multiple of three,
        // and the whole (the same cards within reach, by the same turns and redeals).
        const int n = restants(e);
        const u64 w = libre ? (e.suite >= 0 ? static_cast<u64>(e.t.cartes[e.suite][0] + 1) : 0)
                      : e.talon % 3 == 0 || e.talon == n ? 0 : static_cast<u64>(e.talon);
        u64 a = e.reste | w << 36 | static_cast<u64>(e.t.reserve) << 42;
        for (int s = 0; s < 4; ++s) a |= static_cast<u64>(e.t.hauteur[s]) << (46 + 4 * s);
        return {a, cle_attentes(e.t, true)};
    }

    std::vector<std::string> script(const std::vector<Coup>& ligne) const
    {
        if (libre) return {};   // its lines are not the game's
        std::vector<std::string> s = debut_script(jeu, "champ");
        Etat e = depart();
        PlacesFondations places;
        for (const Coup& c : ligne) {
            // A foundation's top brought back first: the game's look for a move after a redeal
            // then sees the waste card about to go onto it.
            Etat avant = e;
            for (int k = 0; k < c.retours; ++k) {
                presses(g, avant.t, retour(c, k), -1, places, s);
                g.jouer(avant.t, retour(c, k), -1);
            }
            if (c.depuis == Depuis::talon) {
                const int n = restants(e);
                if (c.redistribuer) {
                    for (int k = e.talon; k < n; k += 3) s.push_back("press left dos 0");
                    s.push_back(presser_case(7.1, 4.4));   // the empty stock slot
                }
                for (int i = 0; i < c.tours; ++i) s.push_back("press left dos 0");
                avant = tourne(avant, c);
            }
            presses(g, avant.t, c, sommet_talon(avant), places, s);
            e = jouer(e, c);
        }
        return s;
    }
};

// A look for a win along the lines a good player would think of: move by move, only the `largeur`
// most promising positions kept, by their points, the reserve cards played, the empty piles, the
// stock cards within reach and the cards that could go up soon left covered in the piles. Each
// position is met once over the whole look. It proves nothing: a win it meets is a line of play.
template <class J>   // Champ, from the deal or from a table in play
struct FaisceauChamp {
    using Etat = Champ::Etat;
    using Coup = Champ::Coup;
    using Noeud = NoeudFaisceau<Etat, Coup>;
    const J& jeu;
    std::uint64_t etats = 0;

    int note(const Etat& e) const
    {
        const Tableau& t = e.t;
        int vides = 0, couvertes = 0;
        for (int p = 0; p < 4; ++p) {
            vides += t.nombre[p] == 0;
            for (int i = 0; i + 1 < t.nombre[p]; ++i) {
                const int c = t.cartes[p][i];
                couvertes += std::max(0, 4 - (rang_carte(c) - t.hauteur[couleur_carte(c)]));
            }
        }
        const int a_portee = jeu.atteignables(e, jeu.pioche(e)).n;
        // A reserve card played counts more than a point: the reserve is what holds this game back.
        return 12 * t.points() + 16 * t.reserve + 3 * vides + a_portee - couvertes;
    }

    // The line to a win met with this width (none: no win), within `etats_max` positions in all.
    std::vector<Coup> chercher(int largeur, std::uint64_t sel, std::uint64_t etats_max, Horloge::time_point echeance)
    {
        struct Pas {
            Etat etat;
            int noeud;
            Coup coup;
        };
        std::vector<Noeud> noeuds{{jeu.depart(), -1, {}}};
        std::vector<int> niveau{0};
        std::vector<Pas> pas;
        std::vector<std::uint64_t> rangs;
        std::vector<Coup> v;
        ClesDuNiveau vus;
        vus.inserer(jeu.cle(noeuds[0].etat));
        while (!niveau.empty()) {
            pas.clear();
            rangs.clear();
            for (int i : niveau) {
                v.clear();
                jeu.coups(noeuds[static_cast<std::size_t>(i)].etat, v);
                for (const Coup& c : v) {
                    Etat e = jeu.jouer(noeuds[static_cast<std::size_t>(i)].etat, c);
                    const Cle k = jeu.cle(e);
                    if (!vus.inserer(k)) continue;
                    if (jeu.gagne(e)) return ligne_faisceau(noeuds, i, {c});
                    if (++etats >= etats_max || ((etats & 1023) == 0 && Horloge::now() > echeance)) return {};
                    const int n = std::max(-2047, std::min(note(e), 2047));
                    rangs.push_back(static_cast<std::uint64_t>(2047 - n) << 52 | (melanger(k.a ^ k.b ^ sel) & 0xfffff) << 32 |
                                    pas.size());
                    pas.push_back({e, i, c});
                }
            }
            const std::size_t garder = std::min(rangs.size(), static_cast<std::size_t>(largeur));
            std::partial_sort(rangs.begin(), rangs.begin() + static_cast<std::ptrdiff_t>(garder), rangs.end());
            niveau.clear();
            for (std::size_t j = 0; j < garder; ++j) {
                const Pas& x = pas[rangs[j] & 0xffffffffu];
                noeuds.push_back({x.etat, x.noeud, {x.coup}});
                niveau.push_back(static_cast<int>(noeuds.size()) - 1);
            }
        }
        return {};
    }
};

}  // namespace

// A first step of the walk in the order above, then short walks in stirred orders taking turns with
// further steps of it, 1.2 times as long as each; past 400 000 positions, when the stirred walks
// have won what they win here, steps of it four times as long.
//
// Beside them, from the end of that first step, two searches of their own, each taken up whenever it
// has met fewer positions than its share of those of the walks:
// - the relaxed game's walk (as many positions as the walks), taken up where it stopped: its end
//   proves the deal lost. It ends at once, won, on most deals, and is then left: a relaxed win
//   proves nothing;
// - a beam (half as many), tried in widths 32, 64, 128, 256 and 512, each try new and whole: a win
//   it meets is the answer. Wider, it wins a few deals more, at a cost that loses more elsewhere.
namespace {

template <class J>   // the game, and the relaxed one, from the same position
Resultat chercher_champ(const J& exact, const J& libre, const Budget& budget)
{
    constexpr double part_relachee = 1.0, part_faisceau = 0.5;
    constexpr int essais = 5;
    std::optional<Marche<J>> relachee;   // made at its first step
    bool relachee_gagne = false;
    FaisceauChamp<J> faisceau{exact};
    int essai = 0;
    auto aussi = [&](std::uint64_t etats, std::uint64_t reste, Horloge::time_point echeance, Resultat& r) -> std::uint64_t {
        const std::uint64_t avant = (relachee ? relachee->etats() : 0) + faisceau.etats;
        const double marches = static_cast<double>(etats - avant);   // the walks' positions
        auto pris = [&] { return (relachee ? relachee->etats() : 0) + faisceau.etats - avant; };
        if (!relachee_gagne) {
            if (!relachee) relachee.emplace(libre);
            const std::uint64_t vise = static_cast<std::uint64_t>(marches * part_relachee);
            Issue i = relachee->issue();
            if (vise > relachee->etats()) i = relachee->avancer(std::min(vise - relachee->etats(), reste - std::min(reste, pris())), echeance);
            relachee_gagne = i == Issue::gagnee;
            if (i == Issue::perdue) {
                r.issue = Issue::perdue;
                return pris();
            }
        }
        while (essai < essais && static_cast<double>(faisceau.etats) < marches * part_faisceau && pris() < reste &&
               Horloge::now() <= echeance) {
            const std::vector<Coup> ligne =
                faisceau.chercher(32 << essai, static_cast<std::uint64_t>(essai), faisceau.etats + reste - pris(), echeance);
            ++essai;
            if (!ligne.empty()) {
                r.issue = Issue::gagnee;
                r.meilleur = 52;
                r.coups = static_cast<int>(ligne.size());
                r.gain = exact.script(ligne);
                break;
            }
        }
        return pris();
    };
    return chercher_en_relances(exact, budget, Relances{0.05, 150, 0.45, 400'000, 0.2}, aussi);
}

}  // namespace

Resultat resoudre_champ(const Jeu52& jeu, const Budget& budget)
{
    return chercher_champ(Champ{jeu}, Champ{jeu, true}, budget);
}

// The table of a Champ in play (champ_commun.h's `tableau_de`); the stock cards neither on a
// foundation nor on a waiting pile are the stock and the waste, `nb_retournees` of them on the
// waste. The same searches as for a deal, from there (the relaxed game ignores the waste's size).
std::function<Resultat()> recherche_champ_depuis(const VueTable& v, const Budget& b)
{
    std::array<bool, 52> sur_table{};
    Champ::Etat e;
    e.t = tableau_de(v, taille_reserve, sur_table);
    e.reste = 0;
    for (int i = 0; i < taille_pioche; ++i)
        if (!sur_table[v.jeu[debut_pioche + i]]) e.reste |= 1ull << i;
    e.talon = static_cast<std::int8_t>(v.nb_retournees);
    return [jeu = v.jeu, e, b] {
        using Depuis = DepuisPosition<Champ>;
        return chercher_champ(Depuis{Champ{jeu}, e}, Depuis{Champ{jeu, true}, e}, b);
    };
}
