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
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/cartes.h"
#include "solveur/recherche.h"
#include "solveur/relances.h"
#include "solveur/solveur.h"
#include "solveur/talon_fige.h"
#include "solveur/tables_cartes.h"

namespace solitaire_solveur {

constexpr int debut_pile(int k) { return k * (k + 1) / 2; }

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
    bool coup_vu(const Etat& e, int& memo) const;

    // Each move as the player makes it: the card pressed, then where it goes. Aces go to the
    // leftmost empty foundation.
    std::vector<std::string> script(const std::vector<Coup>& ligne) const;
};

}  // namespace solitaire_solveur
