// SPDX-License-Identifier: GPL-3.0-or-later
// Quatre coins: deck position 0 opens the top-left corner and fixes the base rank; each corner is
// built up by suit from its base card, the king followed by the ace, so a corner is only its suit's
// count. Deck positions 1-5 start the five cross piles, built down whatever the suits (every king on
// every ace), whose tops alone move: onto a corner, onto another top, into an empty cross pile.
// The stock, deck positions 6-51, is turned one card at a time; the turned card must be played or
// laid on the waste before the next is turned, and the waste's top card stays playable: the waste
// is the turned cards laid there, in the order they were turned (a mask of the stock).
//
// A cross pile is kept as links, each card to the card under it. The piles are alike, and so are
// the corners a base card may open: a position is the same whatever pile or corner holds what.
// Once the stock is used up a move may ask the end question (the game's own search finds nothing
// left); the line of play answers it "&Non" and goes on.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/cartes.h"
#include "solveur/recherche.h"
#include "solveur/relances.h"
#include "solveur/solveur.h"

namespace quatre_coins_solveur {

constexpr int piles = 5;
constexpr int debut_pioche = 6;
constexpr int taille_pioche = 46;

// The replay's table (575 x 440, cards 71 x 96): the stock at (23, 55), the waste 92.3 further
// right, the grid's slot at row r and column c at (275.05 + 78.1 c, 55 + 105.6 r).
constexpr int cases_croix[piles] = {3, 5, 6, 7, 9};
constexpr int cases_coins[4] = {2, 4, 10, 8};   // the corners in the order the game opens them
inline std::string presser_case(int s)
{
    const double x = s == 1 ? 115.3 : 275.05 + 78.1 * ((s - 2) % 3), y = s == 1 ? 55 : 55 + 105.6 * ((s - 2) / 3);
    char l[64];
    std::snprintf(l, sizeof l, "press left table %.2f %.2f", x + 35.5, y + 48);
    return l;
}
inline std::string presser_carte(int c) { return "press left carte " + std::to_string(c); }

// A number for each card lying on each card (or at the bottom of a pile): the cross piles, told
// apart only by what lies on what, hash to the exclusive or of these numbers for their cards.
struct Liens {
    std::array<std::array<std::uint64_t, 53>, 52> n{};
    Liens()
    {
        std::uint64_t x = 0x5eed;
        for (auto& l : n)
            for (auto& v : l) v = melanger(x += 0x9e3779b97f4a7c15ull);
    }
    std::uint64_t operator()(int c, int dessous) const { return n[c][dessous + 1]; }
};
const Liens liens;
// The cards that go onto each card on the cross.
const std::array<std::uint64_t, 52> dessus = [] {
    std::array<std::uint64_t, 52> d{};
    for (int u = 0; u < 52; ++u)
        for (int c = 0; c < 52; ++c)
            if (rang_carte(c) == (rang_carte(u) + 12) % 13) d[u] |= 1ull << c;
    return d;
}();

enum class Genre : std::int8_t { tourner, vers_coin, sur_croix, croix_vide, sur_talon };
enum class Depuis : std::int8_t { rien, croix, talon, retournee };
struct CoupCoins {
    Genre genre = Genre::tourner;
    Depuis depuis = Depuis::rien;
    std::int8_t source = -1;   // the cross pile
    std::int8_t cible = -1;    // the cross pile
};

struct QuatreCoins {
    struct Etat {
        std::array<std::int8_t, 52> dessous{};   // the card under c on its cross pile, -1 at the bottom
        std::array<std::int8_t, piles> sommet{}, nombre{};   // the top card, -1 for an empty pile
        std::array<std::int8_t, 4> hauteur{};    // cards on the corner of each suit
        std::uint64_t talon = 0;                 // bit i: stock card i lies on the waste
        std::int8_t pioche = 0;                  // stock cards turned
        bool retournee = false;                  // the last one turned waits to be played
        std::uint64_t croix = 0;                 // the cross piles' number (`Liens`)
    };
    using Coup = CoupCoins;

    const Jeu52& jeu;
    int rang_base = rang_carte(jeu[0]);
    mutable std::uint64_t ordre = 0;   // 0: the order below; else a shuffle of it
    // Each card's rank counted from the base rank (its height on its corner), and the four cards
    // of each such rank.
    std::array<std::int8_t, 52> q_ = [this] {
        std::array<std::int8_t, 52> q{};
        for (int c = 0; c < 52; ++c) q[c] = static_cast<std::int8_t>((rang_carte(c) - rang_base + 13) % 13);
        return q;
    }();
    std::array<std::uint64_t, 13> rangs_ = [this] {
        std::array<std::uint64_t, 13> r{};
        for (int c = 0; c < 52; ++c) r[q_[c]] |= 1ull << c;
        return r;
    }();

    static constexpr std::uint64_t toutes = (1ull << 52) - 1;
    // The cards of each suit on their corner at each height.
    std::array<std::array<std::uint64_t, 14>, 4> chez_soi_ = [this] {
        std::array<std::array<std::uint64_t, 14>, 4> m{};
        for (int s = 0; s < 4; ++s)
            for (int h = 0; h <= 13; ++h)
                for (int c = 13 * s; c < 13 * s + 13; ++c)
                    if (q_[c] < h) m[s][h] |= 1ull << c;
        return m;
    }();
    // The cards next in their suit after those of m (the ace after the king).
    static std::uint64_t apres(std::uint64_t m)
    {
        constexpr std::uint64_t rois = 0x8004002001ull << 12, autres = 0xfff * 0x8004002001ull;
        return (m & autres) << 1 | (m & rois) >> 12;
    }

    // Card c goes on its suit's corner (its base card onto an empty one).
    bool prend(const Etat& e, int c) const { return e.hauteur[couleur_carte(c)] == q_[c]; }
    // c onto the cross top u: one rank lower, a king on an ace.
    static bool va_sur(int c, int u) { return dessus[u] >> c & 1; }
    bool chez_soi(const Etat& e, int c) const { return q_[c] < e.hauteur[couleur_carte(c)]; }
    // c, free and able to go up, goes there at once: whatever line wins from here still wins with c
    // up first. The cards that could be put on c on the cross are the four one rank lower; each
    // must be on its corner already or next to go there, and so, in turn, must the four a rank
    // lower than each of those next ones (at most one per suit, so a few ranks at most; a base
    // card's lower rank is the last of every corner, so a base card waits for the others to be
    // full or next). Then a winning line is followed with each of those cards sent up at its
    // first move instead (it is free then, and its corner has not moved): no card ever needs to
    // be put on one of them, every other move is played as it was, onto the same cards.
    bool inutile_en_bas(const Etat& e, int c) const
    {
        for (int q = q_[c], n = 0; n < 13; ++n) {
            q = (q + 12) % 13;
            bool suivante = false;
            for (std::uint64_t r = rangs_[q]; r; r &= r - 1) {
                const int d = __builtin_ctzll(r);
                if (chez_soi(e, d)) continue;
                if (!prend(e, d)) return false;
                suivante = true;
            }
            if (!suivante) return true;
        }
        return false;
    }
    int carte_retournee(const Etat& e) const { return e.retournee ? jeu[debut_pioche + e.pioche - 1] : -1; }
    int sommet_talon(const Etat& e) const { return e.talon ? jeu[debut_pioche + 63 - __builtin_clzll(e.talon)] : -1; }
    static int vide(const Etat& e)
    {
        for (int j = 0; j < piles; ++j)
            if (e.sommet[j] < 0) return j;
        return -1;
    }
    int carte(const Etat& e, const Coup& c) const
    {
        switch (c.depuis) {
        case Depuis::croix: return e.sommet[c.source];
        case Depuis::talon: return sommet_talon(e);
        case Depuis::retournee: return carte_retournee(e);
        default: return -1;
        }
    }

    Etat depart() const
    {
        Etat e;
        e.dessous.fill(-1);
        for (int j = 0; j < piles; ++j) {
            e.sommet[j] = static_cast<std::int8_t>(jeu[1 + j]);
            e.nombre[j] = 1;
            e.croix ^= liens(jeu[1 + j], -1);
        }
        e.hauteur[couleur_carte(jeu[0])] = 1;
        return e;
    }

    // True when some cards can never go up, whatever is played: a set of cards none of which can be
    // the first of them to go onto the cross or a corner (a stock card of the set may still be
    // laid on the waste, over every card there). A card of the set cannot be first when it lies
    // under one of the set on its cross pile or on the waste, or when it can go neither up (the
    // card under it in its suit is in the set), nor onto a cross card it fits (each is on its
    // corner, lies under one of the set, or is of the set itself off the cross), nor into an
    // empty pile (every pile holds one of the set). The largest such set: from all the cards not
    // on their corners, those that could be first taken out until none is.
    bool figee(const Etat& e) const
    {
        using u64 = std::uint64_t;
        u64 reste = toutes;
        for (int s = 0; s < 4; ++s) reste &= ~chez_soi_[s][e.hauteur[s]];
        // Each pile top first, and below each place the cards under it; the waste likewise.
        std::array<std::array<std::int8_t, 52>, piles> pile;
        std::array<std::array<u64, 53>, piles> sous;
        std::array<int, piles> haut{};   // the place of the highest card of the set, top first
        std::array<int, piles> hauteurs{};
        u64 sur_croix = 0;
        for (int j = 0; j < piles; ++j) {
            if (e.sommet[j] < 0) return false;
            int n = 0;
            for (int c = e.sommet[j]; c >= 0; c = e.dessous[c]) pile[j][n++] = static_cast<std::int8_t>(c);
            hauteurs[j] = n;
            sous[j][n - 1] = 0;
            for (int i = n - 1; i > 0; --i) sous[j][i - 1] = sous[j][i] | 1ull << pile[j][i];
            sur_croix |= sous[j][0] | 1ull << pile[j][0];
        }
        std::array<std::int8_t, taille_pioche> talon;   // the waste, top first
        std::array<u64, taille_pioche + 1> sous_talon;
        int n = 0;
        for (u64 t = e.talon; t; t &= ~(1ull << (63 - __builtin_clzll(t))))
            talon[n++] = static_cast<std::int8_t>(jeu[debut_pioche + 63 - __builtin_clzll(t)]);
        sous_talon[n] = 0;
        for (int i = n; i > 0; --i) sous_talon[i - 1] = sous_talon[i] | 1ull << talon[i - 1];
        int haut_talon = 0;
        // The set only shrinks from round to round, so the highest card of it in each pile only
        // goes down.
        for (u64 f = reste;;) {
            u64 dessous = 0;   // under one of the set
            for (int j = 0; j < piles; ++j) {
                int& i = haut[j];
                while (i < hauteurs[j] && !(f >> pile[j][i] & 1)) ++i;
                if (i == hauteurs[j]) return false;   // the pile can be emptied
                dessous |= sous[j][i];
            }
            while (haut_talon < n && !(f >> talon[haut_talon] & 1)) ++haut_talon;
            if (haut_talon < n) dessous |= sous_talon[haut_talon + 1];
            const u64 cibles = reste & ~dessous & (~f | sur_croix);
            // Out of the set: the base cards, the cards whose card before them in their suit is
            // out of it, the cards of a rank with a card one rank higher among `cibles`.
            u64 partent = rangs_[0] | apres(toutes & ~f);
            for (int q = 0; q < 13; ++q) partent |= rangs_[q] & -static_cast<u64>((cibles & rangs_[(q + 1) % 13]) != 0);
            const u64 g = f & ~(f & ~dessous & partent);
            if (g == f) return f != 0;
            f = g;
        }
    }

    void coups(const Etat& e, std::vector<Coup>& v) const
    {
        if (!ordre && figee(e)) return;
        const auto s8 = [](int x) { return static_cast<std::int8_t>(x); };
        // The free cards: the cross tops, the turned card, the waste's top.
        std::array<std::pair<int, Coup>, piles + 2> libres;
        int n = 0;
        for (int j = 0; j < piles; ++j)
            if (e.sommet[j] >= 0) libres[n++] = {e.sommet[j], Coup{Genre::vers_coin, Depuis::croix, s8(j), -1}};
        if (e.retournee) libres[n++] = {carte_retournee(e), Coup{Genre::vers_coin, Depuis::retournee}};
        if (e.talon) libres[n++] = {sommet_talon(e), Coup{Genre::vers_coin, Depuis::talon}};

        for (int i = 0; i < n; ++i)
            if (prend(e, libres[i].first) && inutile_en_bas(e, libres[i].first)) {
                v.push_back(libres[i].second);
                return;
            }
        for (int i = 0; i < n; ++i)
            if (prend(e, libres[i].first)) v.push_back(libres[i].second);
        const std::size_t apres_coins = v.size();
        const int j_vide = vide(e);
        auto placer = [&](int i) {
            const int c = libres[i].first;
            Coup k = libres[i].second;
            for (int j = 0; j < piles; ++j) {
                if (e.sommet[j] < 0 || (k.depuis == Depuis::croix && k.source == j) || !va_sur(c, e.sommet[j])) continue;
                k.genre = Genre::sur_croix;
                k.cible = s8(j);
                v.push_back(k);
            }
            // Into an empty pile (any one: they are alike), unless the card is alone on its own.
            if (j_vide >= 0 && !(k.depuis == Depuis::croix && e.nombre[k.source] == 1)) {
                k.genre = Genre::croix_vide;
                k.cible = s8(j_vide);
                v.push_back(k);
            }
        };
        // The turned card and the waste's top onto the cross, then the stock, then the cross's own
        // tops from pile to pile.
        for (int i = 0; i < n; ++i)
            if (libres[i].second.depuis != Depuis::croix) placer(i);
        if (e.retournee)
            v.push_back({Genre::sur_talon, Depuis::retournee});
        else if (e.pioche < taille_pioche)
            v.push_back({Genre::tourner});
        for (int i = 0; i < n; ++i)
            if (libres[i].second.depuis == Depuis::croix) placer(i);
        if (ordre) melanger_coups(v, apres_coins, ordre);
    }

    Etat jouer(Etat e, const Coup& c) const
    {
        if (c.genre == Genre::tourner) {
            ++e.pioche;
            e.retournee = true;
            return e;
        }
        const int x = carte(e, c);
        switch (c.depuis) {
        case Depuis::croix: {
            const int j = c.source;
            e.croix ^= liens(x, e.dessous[x]);
            e.sommet[j] = e.dessous[x];
            --e.nombre[j];
            break;
        }
        case Depuis::talon: e.talon &= ~(1ull << (63 - __builtin_clzll(e.talon))); break;
        case Depuis::retournee: e.retournee = false; break;
        default: break;
        }
        switch (c.genre) {
        case Genre::vers_coin: ++e.hauteur[couleur_carte(x)]; break;
        case Genre::sur_talon: e.talon |= 1ull << (e.pioche - 1); break;
        default: {
            const int j = c.cible;
            e.dessous[x] = e.sommet[j];
            e.croix ^= liens(x, e.dessous[x]);
            e.sommet[j] = static_cast<std::int8_t>(x);
            ++e.nombre[j];
        }
        }
        return e;
    }

    int points(const Etat& e) const { return e.hauteur[0] + e.hauteur[1] + e.hauteur[2] + e.hauteur[3]; }
    bool gagne(const Etat& e) const { return points(e) == 52; }
    Cle cle(const Etat& e) const
    {
        std::uint64_t a = e.talon | 1ull << e.pioche;   // the waste, and above it the count turned
        a |= static_cast<std::uint64_t>(e.retournee) << 47;
        for (int s = 0; s < 4; ++s) a |= static_cast<std::uint64_t>(e.hauteur[s]) << (48 + 4 * s);
        return {a, e.croix};
    }

    // The bits set in x (at hand: no call out, whatever the processor).
    static int nombre_bits(std::uint64_t x)
    {
        x -= x >> 1 & 0x5555555555555555ull;
        x = (x & 0x3333333333333333ull) + (x >> 2 & 0x3333333333333333ull);
        x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
        return static_cast<int>(x * 0x0101010101010101ull >> 56);
    }
    // Points, against: each pair of cards of a cross pile whose upper card is wanted on its corner
    // later than the lower one, each waste card under one wanted later, and three for each waste
    // card (the waste is played from its top alone, so every card there waits).
    int note(const Etat& e, int poids_points) const
    {
        auto besoin = [&](int c) { return q_[c] - e.hauteur[couleur_carte(c)]; };   // cards of its suit to go up before it
        int contre = 0;
        for (int j = 0; j < piles; ++j) {
            // From the top down, the cards above by how soon each is wanted: four bits for each
            // count, as many of them set as cards (at most one per suit); those above this one
            // wanted later, the bits past its own four.
            std::uint64_t dessus = 0;
            for (int c = e.sommet[j]; c >= 0; c = e.dessous[c]) {
                const int b = 4 * besoin(c);
                contre += nombre_bits(dessus >> b >> 4);
                dessus |= ((dessus >> b & 0xf) << 1 | 1) << b;
            }
        }
        int haut = -1;   // from the waste's top down: the latest wanted over it
        for (std::uint64_t t = e.talon; t; t &= ~(1ull << (63 - __builtin_clzll(t)))) {
            const int b = besoin(jeu[debut_pioche + 63 - __builtin_clzll(t)]);
            contre += 3 + (b < haut);
            haut = std::max(haut, b);
        }
        return poids_points * points(e) - contre;
    }

    // The game's own search once the stock is used up (the end check): the turned card anywhere on
    // the grid, a cross top onto a corner, the waste's top anywhere on the grid.
    bool coup_reste(const Etat& e) const
    {
        const bool vide_la = vide(e) >= 0;
        auto sur_la_croix = [&](int c) {
            for (int j = 0; j < piles; ++j)
                if (e.sommet[j] >= 0 && va_sur(c, e.sommet[j])) return true;
            return false;
        };
        if (const int x = carte_retournee(e); x >= 0 && (prend(e, x) || vide_la || sur_la_croix(x))) return true;
        for (int j = 0; j < piles; ++j)
            if (e.sommet[j] >= 0 && prend(e, e.sommet[j])) return true;
        if (const int w = sommet_talon(e); w >= 0 && (prend(e, w) || sur_la_croix(w) || vide_la)) return true;
        return false;
    }

    std::vector<std::string> script(const std::vector<Coup>& ligne) const
    {
        std::vector<std::string> s = debut_script(jeu, "quatre_coins");
        Etat e = depart();
        int coins_ouverts = 1;
        for (const Coup& c : ligne) {
            const Etat apres = jouer(e, c);
            // Once the last card is turned every move but the turned card laid on the waste's top
            // card ends with the end check, victory first.
            const bool question = apres.pioche == taille_pioche && !gagne(apres) &&
                                  !(c.genre == Genre::sur_talon && e.talon) && !coup_reste(apres);
            std::string cible;
            if (c.genre == Genre::tourner) {
                cible = "press left dos 0";
            } else {
                const int x = carte(e, c);
                s.push_back(presser_carte(x));
                switch (c.genre) {
                case Genre::vers_coin: {
                    const int h = e.hauteur[couleur_carte(x)];
                    cible = h ? presser_carte(13 * couleur_carte(x) + (rang_base + h - 1) % 13)
                              : presser_case(cases_coins[coins_ouverts++]);
                    break;
                }
                case Genre::sur_croix: cible = presser_carte(e.sommet[c.cible]); break;
                case Genre::croix_vide: cible = presser_case(cases_croix[c.cible]); break;
                default: cible = e.talon ? presser_carte(sommet_talon(e)) : presser_case(1); break;
                }
            }
            if (question) s.push_back("answer non");
            s.push_back(cible);
            e = apres;
        }
        return s;
    }
};

}  // namespace quatre_coins_solveur
