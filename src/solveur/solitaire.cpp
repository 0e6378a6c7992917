// SPDX-License-Identifier: GPL-3.0-or-later
// Solitaire: pile k (0-6) owns the deck positions k(k+1)/2 to k(k+1)/2 + k, the last one dealt face
// up, the others face down and turned up from the highest as the pile's base leaves. The stock,
// from deck position 28, is turned three cards at a time onto the waste, whose top plays; once the
// stock is empty the waste goes back into it in the same order, as often as wanted. A pile's top
// card moves alone, or its whole face-up run when the run's base fits; an empty pile takes only a
// king (alone, or under its run). A foundation's top may come back onto a pile, a point less.
// Every card on a foundation is a point.
//
// The stock and the waste together are always the stock cards not played yet, in their first
// turning order: the waste is the first `w` of them. Piles whose face-down cards are all turned up
// are interchangeable, so their order is left out of a position's key.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/cartes.h"
#include "games/commun/descend_alterne.h"
#include "solveur/relances.h"
#include "solveur/position.h"
#include "solveur/talon_fige.h"
#include "solveur/solveur.h"
#include "solveur/tables_cartes.h"

namespace {

constexpr int debut_pile(int k) { return k * (k + 1) / 2; }
int pile_de_position(int i)
{
    int k = 0;
    while (debut_pile(k + 1) <= i) ++k;
    return k;
}

// The replay's table, 575 x 440 with 71 x 96 cards: the centres of the empty slots.
constexpr double W = 71, H = 96, T0 = 440.0 / 100;
std::string presser_case(double gauche, double haut)
{
    char l[64];
    std::snprintf(l, sizeof l, "press left table %.2f %.2f", gauche + W / 2, haut + H / 2);
    return l;
}
std::string case_pioche() { return presser_case(W / 10, T0); }
std::string case_fondation(int f) { return presser_case(W / 10 + 11 * W / 10 + 22 * W / 10 + f * 11 * W / 10, T0); }
std::string case_pile(int q) { return presser_case(W / 10 + q * 11 * W / 10, T0 + 11 * H / 10); }
std::string presser(int carte) { return "press left carte " + std::to_string(carte); }

struct Solitaire {
    struct Pile {
        std::array<std::int8_t, 13> cartes{};   // the face-up run, its base first
        std::int8_t n = 0;                       // face-up cards
        std::int8_t d = 0;                       // face-down cards under them
        std::uint64_t ha = 0, hb = 0;            // its share of the position's key (`coder`)
    };
    struct Etat {
        std::array<Pile, 7> piles{};
        std::array<std::int8_t, 4> fondations{};   // cards up, by suit
        std::uint32_t talon = 0;                    // bit i: the card of deck position 28 + i not played yet
        std::int8_t w = 0;                          // how many of those lie on the waste
        bool montee = false;                        // reached by a pile card sent up (see `figee`)
    };
    enum class Genre : std::uint8_t {
        talon_fondation,    // the stock turned (and put back) until card `de` of it tops the waste, then up
        talon_pile,         // the same, then onto pile `vers`
        sommet_fondation,   // the top of pile `de` up
        sommet_pile,        // the top of pile `de` alone onto pile `vers`
        suite_pile,         // the whole face-up run of pile `de` onto pile `vers`
        fondation_pile,     // the top of suit `de`'s foundation back onto pile `vers`
    };
    struct Coup {
        Genre genre = Genre::sommet_fondation;
        std::int8_t de = -1, vers = -1;
    };

    const Jeu52& jeu;
    mutable std::uint64_t ordre = 0;   // 0: the order below; else a shuffle of it
    // The relaxed game: every stock card not played yet can be played at any time, the stock and
    // the waste a mere set of cards (`w` means nothing there).
    bool relache = false;

    Etat depart() const
    {
        Etat e;
        for (int k = 0; k < 7; ++k) {
            e.piles[k].d = static_cast<std::int8_t>(k);
            e.piles[k].n = 1;
            e.piles[k].cartes[0] = static_cast<std::int8_t>(jeu[debut_pile(k) + k]);
            coder(e.piles[k], k);
        }
        e.talon = (1u << 24) - 1;
        return e;
    }

    static int sommet(const Pile& p) { return p.cartes[p.n - 1]; }
    static int restants(const Etat& e) { return __builtin_popcount(e.talon); }
    // The i-th stock card not played yet, in turning order (its bit).
    static int bit_talon(const Etat& e, int i)
    {
        std::uint32_t t = e.talon;
        for (; i > 0; --i) t &= t - 1;
        return __builtin_ctz(t);
    }
    int carte_talon(const Etat& e, int i) const { return jeu[28 + bit_talon(e, i)]; }
    // The waste sizes the stock can be turned to from here, putting the waste back when the stock is
    // empty (bit p: p cards on the waste, its top the p-th card): this pass's, w + 3, w + 6 ...,
    // the whole, then the next pass's 3, 6 ...
    static std::uint32_t accessibles(const Etat& e)
    {
        const int n = restants(e);
        if (n == 0) return 0;
        std::uint32_t a = 1u << n;
        for (int p = e.w; p < n; p += 3) a |= 1u << p;
        for (int p = 3; p < n; p += 3) a |= 1u << p;
        return a & ~1u;
    }
    std::uint32_t a_portee(const Etat& e) const
    {
        return relache ? ((2u << restants(e)) - 1) & ~1u : accessibles(e);
    }
    static bool monte(const Etat& e, int c) { return e.fondations[couleur_carte(c)] == rang_carte(c); }
    static int premiere_vide(const Etat& e)
    {
        for (int k = 0; k < 7; ++k)
            if (e.piles[k].n == 0) return k;
        return -1;
    }
    // Card c, free and able to go up, can be sent there at once: nothing could ever be wanted on
    // it that does not lie on a foundation already (an ace takes nothing; the aces a two takes can
    // always go up instead; above that, both cards of the other colour one rank lower and the other
    // suit of its colour two ranks lower are up).
    static bool montee_sure(const std::array<std::int8_t, 4>& fondations, int c)
    {
        const int r = rang_carte(c), s = couleur_carte(c);
        if (r <= 1) return true;
        const int autre = 3 - s;   // the other suit of its colour
        const int a = s == 0 || s == 3 ? 1 : 0, b = s == 0 || s == 3 ? 2 : 3;
        return fondations[a] >= r && fondations[b] >= r && fondations[autre] >= r - 1;
    }
    // The piles whose top takes card x (bit q: pile q), for every card.
    static std::array<std::uint8_t, 52> preneurs(const Etat& e)
    {
        std::array<std::uint8_t, 52> p{};
        for (int q = 0; q < 7; ++q) {
            if (e.piles[q].n == 0) continue;
            const int t = sommet(e.piles[q]), r = rang_carte(t);
            if (r == 0) continue;
            const bool rouge = carte_rouge(t);
            p[(rouge ? 0 : 13) + r - 1] |= static_cast<std::uint8_t>(1u << q);
            p[(rouge ? 39 : 26) + r - 1] |= static_cast<std::uint8_t>(1u << q);
        }
        return p;
    }

    // The cards that could be put onto a card next: the piles' tops and the bases of their face-up
    // runs, the foundations' tops and the stock cards within reach (`a_portee`).
    static std::uint64_t cartes_posables(const Etat& e, const std::array<std::int8_t, 24>& talon, std::uint32_t a_portee)
    {
        std::uint64_t m = 0;
        for (const Pile& p : e.piles)
            if (p.n > 0) m |= 1ull << p.cartes[0] | 1ull << sommet(p);
        for (int s = 0; s < 4; ++s)
            if (e.fondations[s] > 0) m |= 1ull << (s * 13 + e.fondations[s] - 1);
        for (std::uint32_t a = a_portee; a; a &= a - 1) m |= 1ull << talon[__builtin_ctz(a) - 1];
        return m;
    }
    // A line of play that moves a pile's top off the card under it (turning nothing
    // up) can as well leave it there until that card is wanted: until it goes up, a card is put onto
    // it or it moves alone (then move the top first). Nothing can lie meanwhile on the card the top
    // went onto; the top's new run moves as well without it, and the run under it carries it along
    // (its base is the same), the top going later from where that run went. So the top moves only
    // when the card under it can go up, take a card that can be put onto it (another than the top)
    // or move alone.
    bool decouvre_utile(const Etat& e, const Pile& p, std::uint64_t posables, int vide) const
    {
        const int y = sommet(p), z = p.cartes[p.n - 2];
        if (monte(e, z) || (preneuses[z] & posables & ~(1ull << y))) return true;
        if (est_roi(z)) return vide >= 0;
        for (const Pile& q : e.piles)
            if (q.n > 0 && (porteurs[z] >> sommet(q) & 1)) return true;
        return false;
    }
    // Alike, a line of play that takes a foundation's top back onto a pile can as well leave it
    // up until a card is put onto it, it moves, or the card under it on its foundation comes back
    // too (then take it back first): up, it only holds the next card of its suit, which cannot
    // go up anyway while it is down, and nothing can lie meanwhile on the card it went onto. So it
    // comes back only when a card can be put onto it next (another foundation's top, say), or the
    // card under it onto a pile's top.
    static bool descente_utile(const Etat& e, int c, std::uint64_t posables)
    {
        if (preneuses[c] & posables) return true;
        for (const Pile& q : e.piles)
            if (q.n > 0 && (porteurs[c - 1] >> sommet(q) & 1)) return true;
        return false;
    }
    // Per card, the cards that fit onto it on a pile.
    static constexpr std::array<std::uint64_t, 52> preneuses = [] {
        std::array<std::uint64_t, 52> t{};
        for (int y = 0; y < 52; ++y)
            for (int x = 0; x < 52; ++x)
                if (porteurs[y] >> x & 1) t[x] |= 1ull << y;
        return t;
    }();

    // Cards that no line of play can move from here on, so that the position is lost: the largest
    // set of the cards on the piles and in the stock none of which can be the first of them to move.
    // Each card outside the set counts as free to move anywhere, a card on a foundation as free to
    // come back; so a card leaves the set as soon as it could move, and what is left never can:
    // - a pile card that no card of the set lies on, and that can go up (no lower card of its suit
    //   in the set), or onto a card it fits that can be a pile's top (no card of the set on it; a
    //   stock card outside the set), or, a king, into a pile that can be empty (see `vide`);
    // - every card of a face-up run whose base can go onto such a card, or, a king, into such a pile;
    // - a stock card that can come on top of the waste and go somewhere as a pile card would. It
    //   can come on top when a card before it is out of the set (its leaving shifts the rounds of
    //   three), or when a turn can bring on top it or a card after it with none of the set between
    //   them (those played off the waste one by one uncover it).
    // A pile card sent up only frees cards (it no longer lies on any, and as a foundation's top it
    // may come back), so a position it reaches is never lost this way when the one before was not:
    // it is not looked at.
    bool figee(const Etat& e) const
    {
        using u64 = std::uint64_t;
        // Each pile bottom up. Only the highest card of the set in a pile can be the first of its
        // pile to move, alone; a card can be a pile's top once no card of the set lies on it, at or
        // above the highest one: `bloque` holds the cards that cannot, those under it and the stock
        // cards of the set.
        std::array<std::array<std::int8_t, 19>, 7> pile;
        std::array<int, 7> haut{}, taille{};   // the height of the highest card of the set in each pile (or -1), its cards
        u64 s = 0;
        for (int k = 0; k < 7; ++k) {
            const Pile& p = e.piles[k];
            int m = 0;
            for (int i = 0; i < p.d; ++i) pile[k][m++] = static_cast<std::int8_t>(jeu[debut_pile(k) + i]);
            for (int i = 0; i < p.n; ++i) pile[k][m++] = p.cartes[i];
            for (int i = 0; i < m; ++i) s |= 1ull << pile[k][i];
            haut[k] = m - 1;
            taille[k] = m;
        }
        u64 bloque = s;
        for (int k = 0; k < 7; ++k)
            if (taille[k] > 0) bloque &= ~(1ull << pile[k][taille[k] - 1]);
        std::array<int, 24> talon{};
        int n = 0;
        u64 au_talon = 0;
        for (std::uint32_t t = e.talon; t; t &= t - 1) {
            talon[n] = jeu[28 + __builtin_ctz(t)];
            au_talon |= 1ull << talon[n++];
        }
        s |= au_talon;
        bloque |= au_talon;
        u64 d = (1ull << n) - 1;   // the stock cards of the set, by their places
        const std::uint32_t a_portee = this->a_portee(e);
        auto dans = [&](int c) { return (s >> c & 1) != 0; };
        // A pile can be empty when it is, or once its cards, all out of the set, have left: the
        // king at its bottom, if any, only by going up (into another empty pile it would leave as
        // many empty piles as before). A king asked about is one of the set, so its own pile, if
        // any, still holds a card of the set and is not counted.
        auto monte = [&](int c) { return (s & dessous_couleur[c]) == 0; };
        auto vide = [&] {
            for (int q = 0; q < 7; ++q)
                if (haut[q] < 0 && (taille[q] == 0 || !est_roi(pile[q][0]) || monte(pile[q][0]))) return true;
            return false;
        };
        auto deposer = [&](int c) {   // onto a card, or a king into an empty pile (a run goes nowhere else)
            const int r = rang_carte(c);
            if (r == 12) return vide();
            return (porteurs[c] & ~bloque) != 0;
        };
        auto ailleurs = [&](int c) { return monte(c) || deposer(c); };
        auto sortir = [&](int k, int h) {   // the pile's cards from height h up leave the set
            const int avant = haut[k];
            for (int i = h; i <= avant; ++i) s &= ~(1ull << pile[k][i]);
            while (haut[k] >= 0 && !dans(pile[k][haut[k]])) --haut[k];
            for (int i = std::max(haut[k], 0); i < avant; ++i) bloque &= ~(1ull << pile[k][i]);
        };
        for (bool change = true; change && s;) {
            change = false;
            for (int k = 0; k < 7; ++k) {
                const Pile& p = e.piles[k];
                if (p.n > 1 && haut[k] >= p.d && deposer(p.cartes[0])) {
                    sortir(k, p.d);
                    change = true;
                }
                while (haut[k] >= 0 && ailleurs(pile[k][haut[k]])) {
                    sortir(k, haut[k]);
                    change = true;
                }
            }
            if (d && liberer_talon_places(talon, n, a_portee, d, s, ailleurs)) {
                bloque = (bloque & ~au_talon) | (s & au_talon);
                change = true;
            }
        }
        return s != 0;
    }

    void coups(const Etat& e, std::vector<Coup>& v) const
    {
        if (!ordre && !e.montee && figee(e)) return;
        for (int k = 0; k < 7; ++k) {
            const Pile& p = e.piles[k];
            if (p.n > 0 && monte(e, sommet(p)) && montee_sure(e.fondations, sommet(p))) {
                v.push_back({Genre::sommet_fondation, static_cast<std::int8_t>(k)});
                return;
            }
        }
        const std::array<std::uint8_t, 52> preneur = preneurs(e);
        const int vide = premiere_vide(e);
        auto i8 = [](int x) { return static_cast<std::int8_t>(x); };
        auto vers = [&](Genre g, int de, int x, int sauf) {
            if (est_roi(x)) {
                if (vide >= 0) v.push_back({g, i8(de), i8(vide)});
                return;
            }
            for (unsigned q = preneur[x] & ~(1u << sauf & 0x7fu); q; q &= q - 1) v.push_back({g, i8(de), i8(__builtin_ctz(q))});
        };
        // The stock cards within reach, by the waste size that puts each on top.
        std::array<std::int8_t, 24> talon{};
        int n = 0;
        for (std::uint32_t t = e.talon; t; t &= t - 1) talon[n++] = static_cast<std::int8_t>(jeu[28 + __builtin_ctz(t)]);
        const std::uint32_t a_portee = this->a_portee(e);
        // In the relaxed game a stock card that can go up where nothing will ever be wanted on it
        // goes there at once, as a pile's top does: the stock is left as it was but for that card.
        if (relache)
            for (int p = 1; p <= n; ++p)
                if (monte(e, talon[p - 1]) && montee_sure(e.fondations, talon[p - 1])) {
                    v.push_back({Genre::talon_fondation, i8(p)});
                    return;
                }
        // Up first.
        for (int k = 0; k < 7; ++k)
            if (e.piles[k].n > 0 && monte(e, sommet(e.piles[k]))) v.push_back({Genre::sommet_fondation, i8(k)});
        // In the relaxed game, a stock card goes up only when a higher card of its suit is a pile's
        // top with every card of the suit between them in the stock, to go up after it: until the
        // next card of its suit goes up, a line of play can as well leave it in the stock, and play
        // it from there if it comes back onto a pile; the next card, if in the stock, likewise. (The
        // cards left at the end of a won line all go up at once, the lowest first, safely.)
        std::uint64_t au_talon = 0;
        for (int i = 0; i < n; ++i) au_talon |= 1ull << talon[i];
        std::uint64_t montantes = ~0ull;
        if (relache) {
            std::uint64_t sommets = 0;
            for (const Pile& p : e.piles)
                if (p.n > 0) sommets |= 1ull << sommet(p);
            montantes = 0;
            for (int c = 0; c < 4; ++c)
                for (int r = e.fondations[c] + 1; r < 13; ++r) {
                    const int x = c * 13 + r;
                    if (sommets >> x & 1) montantes |= 1ull << (x - r + e.fondations[c]);
                    if (!(au_talon >> x & 1)) break;
                }
        }
        for (std::uint32_t a = a_portee; a; a &= a - 1) {
            const int p = __builtin_ctz(a);
            if (monte(e, talon[p - 1]) && (montantes >> talon[p - 1] & 1)) v.push_back({Genre::talon_fondation, i8(p)});
        }
        const std::size_t apres_fondations = v.size();
        // Then the moves that turn a card up, the deepest face-down piles first.
        for (int d = 6; d >= 1; --d)
            for (int k = 0; k < 7; ++k) {
                const Pile& p = e.piles[k];
                if (p.d == d) vers(p.n == 1 ? Genre::sommet_pile : Genre::suite_pile, k, p.cartes[0], k);
            }
        // A stock card onto a pile. In the relaxed game, only when a card can be put onto it next:
        // a line of play that puts it there can as well leave it in the stock until a card is put
        // onto it (then put it there first) or it moves (then play it from the stock). Nothing can
        // lie on the card under it meanwhile, the run it tops moves as well without it, and a card
        // that lies under another enables no move. The card put onto it, if a stock card, likewise:
        // so a chain of stock cards, each fitting onto the one before, must lead from it to a card
        // out of the stock that can be put onto the last (`attendues`, the stock cards that lead so).
        const std::uint64_t posables = cartes_posables(e, talon, a_portee);
        std::uint64_t attendues = ~0ull;
        if (relache) {
            attendues = 0;
            const std::uint64_t hors_talon = posables & ~au_talon;
            for (int r = 1; r < 13; ++r)
                for (int c = 0; c < 4; ++c) {
                    const int x = c * 13 + r;
                    if ((au_talon >> x & 1) && (preneuses[x] & (hors_talon | attendues))) attendues |= 1ull << x;
                }
        }
        for (std::uint32_t a = a_portee; a; a &= a - 1) {
            const int p = __builtin_ctz(a);
            if (attendues >> talon[p - 1] & 1) vers(Genre::talon_pile, p, talon[p - 1], 7);
        }
        // Moves between piles that turn nothing up: a top card off the card under it, or a whole
        // pile emptied (a king's pile moved to an empty one would only swap two piles).
        for (int k = 0; k < 7; ++k) {
            const Pile& p = e.piles[k];
            if (p.n == 0 || (p.d > 0 && p.n == 1)) continue;
            if (p.n >= 2 && !est_roi(sommet(p)) && decouvre_utile(e, p, posables, vide))
                vers(Genre::sommet_pile, k, sommet(p), k);
            if (p.d == 0 && !est_roi(p.cartes[0])) vers(p.n == 1 ? Genre::sommet_pile : Genre::suite_pile, k, p.cartes[0], k);
        }
        // A foundation's top back onto a pile; one that would be sent up again at once is left.
        for (int s = 0; s < 4; ++s) {
            if (e.fondations[s] == 0) continue;
            const int c = s * 13 + e.fondations[s] - 1;
            std::array<std::int8_t, 4> sans = e.fondations;
            --sans[s];
            if (!montee_sure(sans, c) && descente_utile(e, c, posables)) vers(Genre::fondation_pile, s, c, 7);
        }
        if (ordre) melanger_coups(v, apres_fondations, ordre);
    }

    // The top card leaves pile k; the card face down under a base that leaves is turned up.
    void enlever(Etat& e, int k, int combien) const
    {
        Pile& p = e.piles[k];
        p.n = static_cast<std::int8_t>(p.n - combien);
        if (p.n == 0 && p.d > 0) {
            --p.d;
            p.cartes[0] = static_cast<std::int8_t>(jeu[debut_pile(k) + p.d]);
            p.n = 1;
        }
        coder(p, k);
    }
    static void poser(Etat& e, int q, int c)
    {
        Pile& p = e.piles[q];
        p.cartes[p.n++] = static_cast<std::int8_t>(c);
        coder(p, q);
    }
    static void ranger(Etat& e, int c) { ++e.fondations[couleur_carte(c)]; }
    // The stock turned until p cards lie on the waste, whose top then leaves it.
    static void prendre_talon(Etat& e, int p)
    {
        e.talon &= ~(1u << bit_talon(e, p - 1));
        e.w = static_cast<std::int8_t>(p - 1);
    }

    Etat jouer(Etat e, Coup c) const
    {
        e.montee = c.genre == Genre::sommet_fondation;
        switch (c.genre) {
        case Genre::talon_fondation:
            ranger(e, carte_talon(e, c.de - 1));
            prendre_talon(e, c.de);
            break;
        case Genre::talon_pile:
            poser(e, c.vers, carte_talon(e, c.de - 1));
            prendre_talon(e, c.de);
            break;
        case Genre::sommet_fondation: {
            const int carte = sommet(e.piles[c.de]);
            ranger(e, carte);
            enlever(e, c.de, 1);
            break;
        }
        case Genre::sommet_pile: {
            const int carte = sommet(e.piles[c.de]);
            enlever(e, c.de, 1);
            poser(e, c.vers, carte);
            break;
        }
        case Genre::suite_pile: {
            const Pile& p = e.piles[c.de];
            Pile& q = e.piles[c.vers];
            std::copy(p.cartes.begin(), p.cartes.begin() + p.n, q.cartes.begin() + q.n);
            q.n = static_cast<std::int8_t>(q.n + p.n);
            coder(q, c.vers);
            enlever(e, c.de, p.n);
            break;
        }
        case Genre::fondation_pile:
            poser(e, c.vers, c.de * 13 + e.fondations[c.de] - 1);
            --e.fondations[c.de];
            break;
        }
        return e;
    }

    int points(const Etat& e) const { return e.fondations[0] + e.fondations[1] + e.fondations[2] + e.fondations[3]; }
    bool gagne(const Etat& e) const { return points(e) == 52; }

    // A face-up run is a base and, for each card above it, which of the two suits of its colour it
    // has: its base, length, suits and face-down count fit in 25 bits. Pile k's share of the key
    // is worked out here, once per change of the pile.
    static void coder(Pile& p, int k)
    {
        std::uint32_t x = static_cast<std::uint32_t>(p.d) << 22 | static_cast<std::uint32_t>(p.n) << 18;
        if (p.n > 0) x |= static_cast<std::uint32_t>(p.cartes[0]) << 12;
        for (int i = 1; i < p.n; ++i) {
            const int s = couleur_carte(p.cartes[i]);
            x |= static_cast<std::uint32_t>(s == 0 || s == 1) << (i - 1);
        }
        // A pile with face-down cards is known by its number, the others only by what they hold.
        const std::uint64_t y = x | static_cast<std::uint64_t>(p.d > 0 ? k : 7) << 25;
        p.ha = melanger(y * 0x9E3779B97F4A7C15ull + 1);
        p.hb = melanger(y ^ 0xC2B2AE3D27D4EB4Full);
    }
    Cle cle(const Etat& e) const { return cle_de(e, relache ? 0 : e.w); }
    static Cle cle_de(const Etat& e, int w_reel)
    {
        // The waste sizes one can turn to and back from are one position: every multiple of three,
        // and the whole.
        const int n = restants(e);
        const int w = w_reel % 3 == 0 || w_reel == n ? 0 : w_reel;
        std::uint64_t a = static_cast<std::uint64_t>(e.talon) | static_cast<std::uint64_t>(w) << 24;
        for (int s = 0; s < 4; ++s) a |= static_cast<std::uint64_t>(e.fondations[s]) << (29 + 4 * s);
        std::uint64_t b = melanger(a ^ 0x5bd1e995u);
        a = melanger(a);
        for (const Pile& p : e.piles) {
            a += p.ha;
            b += p.hb;
        }
        return {a, b};
    }

    // The check the game makes after the waste is put back (the end question when it finds no
    // move): its first look, with `memo` the card its last proposal between piles named.
    bool coup_vu(const Etat& e, int& memo) const
    {
        auto decouvrirait = [&](int c) {
            for (int i = 0; i < 28; ++i)
                if (jeu[i] == c) {
                    const int k = pile_de_position(i);
                    return i != debut_pile(k) && i - 1 < debut_pile(k) + e.piles[k].d;
                }
            return false;
        };
        for (int k = 0; k < 7; ++k)
            if (e.piles[k].n > 0 && monte(e, sommet(e.piles[k]))) return true;
        std::vector<int> a_venir;
        const int derniere = restants(e) - 1;
        for (int i = 2; i < derniere; i += 3) a_venir.push_back(jeu[28 + bit_talon(e, i)]);
        a_venir.push_back(jeu[28 + bit_talon(e, derniere)]);
        for (int c : a_venir)
            if (monte(e, c)) return true;
        const int vide = premiere_vide(e);
        for (int l = 0; l < 7; ++l) {
            if (e.piles[l].n == 0) continue;
            const int haut_l = sommet(e.piles[l]);
            if (est_roi(haut_l) && vide >= 0 && decouvrirait(haut_l)) return true;
            for (int m = 0; m < 7; ++m) {
                if (m == l || e.piles[m].n == 0) continue;
                const int haut_m = sommet(e.piles[m]);
                if (descend_alterne(haut_l, haut_m) && haut_m != memo) {
                    memo = haut_m;
                    return true;
                }
            }
        }
        for (int i = 0; i < 7; ++i) {
            if (e.piles[i].n < 2) continue;
            const int base = e.piles[i].cartes[0];
            if (est_roi(base) && vide >= 0 && decouvrirait(base)) return true;
            for (int j = 0; j < 7; ++j)
                if (j != i && e.piles[j].n > 0 && descend_alterne(sommet(e.piles[j]), base)) return true;
        }
        for (int c : a_venir) {
            if (est_roi(c) && vide >= 0) return true;
            for (int k = 0; k < 7; ++k)
                if (e.piles[k].n > 0 && descend_alterne(sommet(e.piles[k]), c)) return true;
        }
        return false;
    }

    // Each move as the player makes it: the card pressed, then where it goes. Aces go to the
    // leftmost empty foundation.
    std::vector<std::string> script(const std::vector<Coup>& ligne) const
    {
        std::vector<std::string> s = debut_script(jeu, "solitaire");
        Etat e = depart();
        std::array<int, 4> place{-1, -1, -1, -1};   // each suit's foundation slot
        int memo = 52;
        auto vers_fondation = [&](int c) {
            const int suit = couleur_carte(c);
            if (rang_carte(c) > 0) {
                s.push_back(presser(c - 1));
                return;
            }
            int f = 0;
            while (f < 4 && std::find(place.begin(), place.end(), f) != place.end()) ++f;
            place[suit] = f;
            s.push_back(case_fondation(f));
        };
        // The stock turned three at a time, and the waste put back when the stock is empty, until p
        // cards lie on the waste.
        auto tourner = [&](int p) {
            const int n = restants(e);
            const bool ce_tour = p == n || (p >= e.w && (p - e.w) % 3 == 0);
            if (!ce_tour) {
                for (; e.w < n; e.w = static_cast<std::int8_t>(std::min(e.w + 3, n))) s.push_back("press left dos 0");
                e.w = 0;
                if (!coup_vu(e, memo)) s.push_back("answer non");
                s.push_back(case_pioche());
            }
            for (; e.w < p; e.w = static_cast<std::int8_t>(std::min(e.w + 3, n))) s.push_back("press left dos 0");
        };
        auto vers_pile = [&](int q) {
            const Pile& p = e.piles[q];
            s.push_back(p.n > 0 ? presser(sommet(p)) : case_pile(q));
        };
        for (const Coup& c : ligne) {
            switch (c.genre) {
            case Genre::talon_fondation:
            case Genre::talon_pile: {
                tourner(c.de);
                const int x = carte_talon(e, c.de - 1);
                s.push_back(presser(x));
                if (c.genre == Genre::talon_fondation)
                    vers_fondation(x);
                else
                    vers_pile(c.vers);
                break;
            }
            case Genre::sommet_fondation:
                s.push_back(presser(sommet(e.piles[c.de])));
                vers_fondation(sommet(e.piles[c.de]));
                break;
            case Genre::sommet_pile:
            case Genre::suite_pile:
                s.push_back(presser(sommet(e.piles[c.de])));
                vers_pile(c.vers);
                break;
            case Genre::fondation_pile:
                s.push_back(presser(c.de * 13 + e.fondations[c.de] - 1));
                vers_pile(c.vers);
                if (e.fondations[c.de] == 1) place[c.de] = -1;
                break;
            }
            e = jouer(e, c);
        }
        return s;
    }
};

}  // namespace

// The relaxed game's walk, beside the others: when it ends with no win the deal is lost. Every
// line of play of the game is one of the relaxed game (where every stock card not played yet can
// be played at any time). Once it meets a win, which may not be one of the game, it is not taken
// up again: its end would prove nothing.
struct CoteRelache {
    Marche<Solitaire>& marche;
    // After each step of the others, it walks on until it has met a fourth of the positions they
    // met past the first step of the walk in its own order: as many as each later step of that.
    std::uint64_t premiere;
    std::uint64_t operator()(std::uint64_t etats, std::uint64_t reste, Horloge::time_point echeance, Resultat& r)
    {
        const std::uint64_t autres = etats - marche.etats();
        const std::uint64_t but = autres > premiere ? (autres - premiere) / 4 : 0;
        if (marche.issue() == Issue::gagnee || but <= marche.etats()) return 0;
        const std::uint64_t avant = marche.etats();
        if (marche.avancer(std::min(but - avant, reste), echeance) == Issue::perdue) r.issue = Issue::perdue;
        return marche.etats() - avant;
    }
};

// A short first step of the walk in the order above, then short walks in shuffled orders (the
// moves after those up) taking turns with further steps of it, a third as long as each: a walk in
// one order can spend millions of positions behind an early wrong turn that another order never
// takes, while the walk in the order above, taken up again and again, proves the lost deals. The
// relaxed game's walk is taken up after each later step of it, for as many positions.
Resultat resoudre_solitaire(const Jeu52& jeu, const Budget& budget)
{
    Solitaire relache{jeu};
    relache.relache = true;
    Marche<Solitaire> marche(relache);
    Relances plan{0.05, 150, 0.75};
    plan.partage = true;
    const CoteRelache cote{marche, static_cast<std::uint64_t>(plan.premiere * 4'000'000)};
    return chercher_en_relances(Solitaire{jeu}, budget, plan, cote);
}

// The table of a Solitaire in play: pile k's face-up run is `tas` k, base first, over as many
// face-down cards as its backs still shown (dos k(k-1)/2 + 1 onwards); a foundation's top is in
// `rangement` (52: empty); the stock cards neither up nor on a pile are the stock and the waste,
// `nb_retournees` of them on the waste.
std::function<Resultat()> recherche_solitaire_depuis(const VueTable& t, const Budget& b)
{
    Solitaire::Etat e;
    std::array<bool, 52> sur_pile{};
    for (int k = 0; k < 7; ++k) {
        Solitaire::Pile& p = e.piles[k];
        for (int m = 0; m < k; ++m)
            if (t.dos[k * (k - 1) / 2 + 1 + m].visible) ++p.d;
        p.n = static_cast<std::int8_t>(std::min(t.tas[k][52], 13));
        for (int i = 0; i < p.n; ++i) {
            p.cartes[i] = static_cast<std::int8_t>(t.tas[k][i]);
            sur_pile[t.tas[k][i]] = true;
        }
        Solitaire::coder(p, k);
    }
    for (int f = 0; f < 4; ++f)
        if (t.rangement[f] >= 0 && t.rangement[f] < 52)
            e.fondations[couleur_carte(t.rangement[f])] = static_cast<std::int8_t>(rang_carte(t.rangement[f]) + 1);
    for (int i = 0; i < 24; ++i) {
        const int c = t.jeu[28 + i];
        if (!sur_pile[c] && rang_carte(c) >= e.fondations[couleur_carte(c)]) e.talon |= 1u << i;
    }
    e.w = static_cast<std::int8_t>(t.nb_retournees);
    return recherche_depuis<Solitaire>(t.jeu, e, b, Relances{0.05, 150, 0.25});
}
