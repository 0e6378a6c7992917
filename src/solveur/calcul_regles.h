// SPDX-License-Identifier: GPL-3.0-or-later
// Calcul: foundation f (0-3) starts with the card of rank f + 1 (ace of hearts, two of clubs, three of
// diamonds, four of spades) and takes, whatever the suit, the card f + 1 ranks above its top, from
// king round to ace: each takes twelve more, its king last. The other 48 cards are the stock in deck
// order, turned one at a time; the turned card goes onto a foundation or onto one of four waiting
// piles (13 cards at most) before the next is turned, and a waiting pile's top goes only up.
// Every card on a foundation is a point, the four first ones included.
//
// Only ranks count in play, and the four waiting piles are alike: a position's key is the ranks
// of its piles, sorted, with the foundations and the stock.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/cartes.h"
#include "solveur/recherche.h"
#include "solveur/solveur.h"

namespace calcul_solveur {

constexpr int departs[4] = {26, 1, 15, 42};   // the first card of each foundation
constexpr int places_tas = 13;

// How many cards foundation f takes before it wants rank r (13 when it never will again), once it
// holds m cards more than its first.
using Delais = std::array<std::array<std::array<std::int8_t, 13>, 13>, 4>;
constexpr Delais table_delais()
{
    Delais d{};
    for (int f = 0; f < 4; ++f)
        for (int m = 0; m < 13; ++m)
            for (int r = 0; r < 13; ++r) {
                d[f][m][r] = 13;
                for (int j = 0; j < 12 - m; ++j)
                    if ((f + (m + 1 + j) * (f + 1)) % 13 == r) {
                        d[f][m][r] = static_cast<std::int8_t>(j);
                        break;
                    }
            }
    return d;
}
constexpr Delais delais = table_delais();

// The rank of foundation f's card m (0: its first), m up to 13 (13 stands for none, as the
// foundation is full at 12).
constexpr std::array<std::array<std::int8_t, 14>, 4> table_voulus()
{
    std::array<std::array<std::int8_t, 14>, 4> v{};
    for (int f = 0; f < 4; ++f)
        for (int m = 0; m < 14; ++m) v[f][m] = static_cast<std::int8_t>(m < 13 ? (f + m * (f + 1)) % 13 : -1);
    return v;
}
constexpr auto voulus = table_voulus();
// The same from card 1 on, each foundation's row padded past its king with 13, a rank of none:
// `besoins` walks the four foundations side by side, as many steps each.
constexpr std::array<std::array<std::int8_t, 25>, 4> table_suites()
{
    std::array<std::array<std::int8_t, 25>, 4> s{};
    for (int f = 0; f < 4; ++f)
        for (int j = 0; j < 25; ++j) s[f][j] = static_cast<std::int8_t>(j < 12 ? voulus[f][j + 1] : 13);
    return s;
}
constexpr auto suites = table_suites();

struct Calcul {
    struct Etat {
        std::array<std::uint64_t, 4> tas{};   // the ranks of each pile, four bits each, its top lowest
        std::array<std::int8_t, 4> n{};       // cards in each pile
        std::array<std::int8_t, 4> fondations{};                     // cards put on each since the deal
        std::int8_t pioche = 0;                                      // stock cards turned
        bool attente = false;                                        // the last one turned waits
    };
    enum class Genre : std::uint8_t {
        tourner,              // the next stock card turned
        retournee_fondation,  // the turned card onto foundation `vers`
        retournee_tas,        // the turned card onto waiting pile `vers`
        tas_fondation,        // the top of pile `de` onto foundation `vers`
    };
    struct Coup {
        Genre genre = Genre::tourner;
        std::int8_t de = -1, vers = -1;
    };

    const Jeu52& jeu;
    std::array<int, 48> pioche{};   // the stock in turning order
    mutable std::uint64_t ordre = 0;   // 0: the order below; else a shuffle of it

    // The first place of each rank in the stock from each place on (48: none).
    std::array<std::array<std::int8_t, 13>, 49> prochain{};
    std::array<unsigned, 49> rangs_pioche{};   // the ranks in the stock from each place on, one bit each
    // From each place on, in how many turns the stock turns each rank (100: never).
    std::array<std::array<std::int8_t, 13>, 49> dispo_pioche{};

    explicit Calcul(const Jeu52& j) : jeu(j)
    {
        int n = 0;
        for (int c : jeu)
            if (std::find(std::begin(departs), std::end(departs), c) == std::end(departs)) pioche[n++] = c;
        prochain[48].fill(48);
        for (int p = 47; p >= 0; --p) {
            prochain[p] = prochain[p + 1];
            prochain[p][rang_carte(pioche[p])] = static_cast<std::int8_t>(p);
            rangs_pioche[p] = rangs_pioche[p + 1] | 1u << rang_carte(pioche[p]);
        }
        for (int p = 0; p < 49; ++p)
            for (int r = 0; r < 13; ++r)
                dispo_pioche[p][r] = static_cast<std::int8_t>(prochain[p][r] < 48 ? prochain[p][r] - p + 1 : 100);
    }

    // True when some cards can never go up, whatever is played: a set of them none of which can
    // be the first of the set to go. That first one would go onto a foundation whose earlier
    // wants were all met by cards out of the set, so none of a rank whose every card left lies in
    // the set; and, from a pile, once every card over it had gone, none of the set. The largest
    // such set is what is left of every card once the cards that can go by that are taken out,
    // again and again: a rank is reached when some foundation wants it with only ranks taken out
    // before it, and then its stock cards are taken out, and a pile's top of it, and the pile's
    // next ones down while they are reached.
    bool impasse(const Etat& e) const
    {
        if (e.n[0] + e.n[1] + e.n[2] + e.n[3] == 0) return false;
        const unsigned en_pioche = rangs_pioche[e.pioche - (e.attente ? 1 : 0)];
        unsigned atteint = 0, sorti = 0;   // the ranks reached; those one of whose cards is taken out
        std::array<int, 4> h{}, m{};       // the piles' cards left; each foundation's cards, its wants met
        std::array<std::uint64_t, 4> t = e.tas;   // each pile's cards left, top lowest
        for (int k = 0; k < 4; ++k) h[k] = e.n[k];
        for (int f = 0; f < 4; ++f) {
            m[f] = e.fondations[f];
            if (m[f] < 12) atteint |= 1u << voulus[f][m[f] + 1];
        }
        // Out go the cards of the ranks reached within reach, and what they uncover; each
        // foundation goes on past the ranks taken out, reaching its next want; until nothing moves.
        for (unsigned avant = ~0u; avant != atteint;) {
            avant = atteint;
            sorti |= atteint & en_pioche;
            for (int k = 0; k < 4; ++k)
                for (; h[k] > 0 && (atteint >> (t[k] & 15) & 1); t[k] >>= 4, --h[k]) sorti |= 1u << (t[k] & 15);
            for (int f = 0; f < 4; ++f)
                while (m[f] < 12 && (sorti >> voulus[f][m[f] + 1] & 1))
                    if (++m[f] < 12) atteint |= 1u << voulus[f][m[f] + 1];
        }
        return h[0] + h[1] + h[2] + h[3] > 0 || (en_pioche & ~sorti) != 0;
    }

    Etat depart() const { return {}; }

    // The rank foundation f takes next (-1 once it holds its thirteen cards).
    static int attendu(const Etat& e, int f)
    {
        return voulus[f][e.fondations[f] + 1];
    }
    // How soon rank r is wanted: the fewest cards a foundation takes before it wants it.
    static int urgence(const Etat& e, int r)
    {
        int u = 13;
        for (int f = 0; f < 4; ++f) u = std::min(u, static_cast<int>(delais[f][e.fondations[f]][r]));
        return u;
    }
    // When each rank is wanted, roughly, in cards turned from now: each foundation takes its next
    // wants one a turn at most, each no sooner than a card of its rank is to be had (on a pile's
    // top now, three turns a card over it further down, or when the stock turns it).
    std::array<int, 13> besoins(const Etat& e) const
    {
        std::array<int, 14> dispo;   // 13: the rank of none's, a spare
        for (int r = 0; r < 13; ++r) dispo[r] = dispo_pioche[e.pioche][r];
        dispo[13] = 0;
        for (int k = 0; k < 4; ++k) {
            std::uint64_t t = e.tas[k];
            for (int d = 0; d < e.n[k]; ++d, t >>= 4) {   // d cards over it
                int& x = dispo[t & 15];
                x = std::min(x, 3 * d);
            }
        }
        std::array<int, 14> besoin;
        besoin.fill(1000);
        const std::int8_t* s0 = &suites[0][e.fondations[0]];
        const std::int8_t* s1 = &suites[1][e.fondations[1]];
        const std::int8_t* s2 = &suites[2][e.fondations[2]];
        const std::int8_t* s3 = &suites[3][e.fondations[3]];
        int t0 = 0, t1 = 0, t2 = 0, t3 = 0;
        const int pas = 12 - std::min(std::min(e.fondations[0], e.fondations[1]), std::min(e.fondations[2], e.fondations[3]));
        for (int j = 0; j < pas; ++j) {
            const int r0 = s0[j], r1 = s1[j], r2 = s2[j], r3 = s3[j];
            t0 = std::max(t0, dispo[r0]) + 1;
            t1 = std::max(t1, dispo[r1]) + 1;
            t2 = std::max(t2, dispo[r2]) + 1;
            t3 = std::max(t3, dispo[r3]) + 1;
            besoin[r0] = std::min(besoin[r0], t0);
            besoin[r1] = std::min(besoin[r1], t1);
            besoin[r2] = std::min(besoin[r2], t2);
            besoin[r3] = std::min(besoin[r3], t3);
        }
        std::array<int, 13> b;
        std::copy(besoin.begin(), besoin.begin() + 13, b.begin());
        return b;
    }
    int retournee(const Etat& e) const { return pioche[e.pioche - 1]; }
    // The rank of pile k's card with d cards over it (0: its top).
    static int rang_tas(const Etat& e, int k, int d) { return static_cast<int>(e.tas[k] >> (4 * d) & 15); }

    bool coupe = true;   // positions with cards that can never go up are given up
    bool ordonner = true;   // the moves in the order above (a search that tries them all needs none)

    void coups(const Etat& e, std::vector<Coup>& v) const
    {
        if (coupe && impasse(e)) return;
        const std::size_t debut = v.size();
        auto i8 = [](int x) { return static_cast<std::int8_t>(x); };
        for (int f = 0; f < 4; ++f) {
            const int a = attendu(e, f);
            if (a < 0) continue;
            if (e.attente && rang_carte(retournee(e)) == a) v.push_back({Genre::retournee_fondation, -1, i8(f)});
            for (int k = 0; k < 4; ++k)
                if (e.n[k] > 0 && rang_tas(e, k, 0) == a) v.push_back({Genre::tas_fondation, i8(k), i8(f)});
        }
        if (!e.attente) {
            if (e.pioche < 48) v.push_back({Genre::tourner});
            return;
        }
        // The turned card onto a pile: first where it will leave before the card it covers, the
        // closest in time first; an empty pile (one is as good as another) next; the others last.
        if (!ordonner) {   // every pile alike but the empty ones, of which the first comes last
            int vide = -1;
            for (int k = 0; k < 4; ++k)
                if (e.n[k] == 0) {
                    if (vide < 0) vide = k;
                } else if (e.n[k] < places_tas) {
                    v.push_back({Genre::retournee_tas, -1, i8(k)});
                }
            if (vide >= 0) v.push_back({Genre::retournee_tas, -1, i8(vide)});
            melanger_coups(v, debut);
            return;
        }
        const int r = rang_carte(retournee(e));
        const std::array<int, 13> b = besoins(e);
        const int u = b[r];
        std::array<std::pair<int, int>, 4> choix{};
        int m = 0;
        bool vide_vue = false;
        for (int k = 0; k < 4; ++k) {
            if (e.n[k] >= places_tas) continue;
            int rang_choix;
            if (e.n[k] == 0) {
                if (vide_vue) continue;
                vide_vue = true;
                rang_choix = 5000;
            } else {
                const int sous = b[rang_tas(e, k, 0)];
                rang_choix = sous >= u ? sous - u : 10000 + u - sous;
            }
            choix[m++] = {rang_choix, k};
        }
        for (int i = 1; i < m; ++i)   // by rank of choice, m being at most 4
            for (int j = i; j > 0 && choix[j] < choix[j - 1]; --j) std::swap(choix[j], choix[j - 1]);
        for (int i = 0; i < m; ++i) v.push_back({Genre::retournee_tas, -1, i8(choix[i].second)});
        melanger_coups(v, debut);
    }
    // A walk of its own (`ordre` not 0): the order of the moves from `debut` on, each swapped with
    // the next one time in four.
    void melanger_coups(std::vector<Coup>& v, std::size_t debut) const
    {
        if (!ordre) return;
        for (std::size_t i = debut; i + 1 < v.size(); ++i) {
            ordre = melanger(ordre + 0x9e3779b97f4a7c15ull);
            if ((ordre & 3) == 0) std::swap(v[i], v[i + 1]);
        }
    }

    Etat jouer(Etat e, Coup c) const
    {
        switch (c.genre) {
        case Genre::tourner:
            ++e.pioche;
            e.attente = true;
            break;
        case Genre::retournee_fondation:
            ++e.fondations[c.vers];
            e.attente = false;
            break;
        case Genre::retournee_tas:
            e.tas[c.vers] = e.tas[c.vers] << 4 | static_cast<std::uint64_t>(rang_carte(retournee(e)));
            ++e.n[c.vers];
            e.attente = false;
            break;
        case Genre::tas_fondation:
            e.tas[c.de] >>= 4;
            --e.n[c.de];
            ++e.fondations[c.vers];
            break;
        }
        return e;
    }

    // Whether the rules allow move c in position e: a card turned only when none waits and the
    // stock holds one; the turned card onto the foundation that takes its rank next, or onto a pile
    // not full; a pile's top onto the foundation that takes its rank next.
    bool permis(const Etat& e, const Coup& c) const
    {
        auto fondation = [&](int f, int rang) { return f >= 0 && f < 4 && attendu(e, f) >= 0 && rang == attendu(e, f); };
        switch (c.genre) {
        case Genre::tourner: return !e.attente && e.pioche < 48;
        case Genre::retournee_fondation: return e.attente && fondation(c.vers, rang_carte(retournee(e)));
        case Genre::retournee_tas: return e.attente && c.vers >= 0 && c.vers < 4 && e.n[c.vers] < places_tas;
        case Genre::tas_fondation: return c.de >= 0 && c.de < 4 && e.n[c.de] > 0 && fondation(c.vers, rang_tas(e, c.de, 0));
        }
        return false;
    }

    int points(const Etat& e) const { return 4 + e.fondations[0] + e.fondations[1] + e.fondations[2] + e.fondations[3]; }
    bool gagne(const Etat& e) const { return points(e) == 52; }

    Cle cle(const Etat& e) const
    {
        std::array<std::uint64_t, 4> tas{};   // each pile's count over its ranks
        for (int k = 0; k < 4; ++k) tas[k] = static_cast<std::uint64_t>(e.n[k]) << (4 * e.n[k]) | e.tas[k];
        auto trier = [&](int i, int j) {   // the four sorted by a network of five exchanges
            const std::uint64_t x = std::min(tas[i], tas[j]), y = std::max(tas[i], tas[j]);
            tas[i] = x;
            tas[j] = y;
        };
        trier(0, 1);
        trier(2, 3);
        trier(0, 2);
        trier(1, 3);
        trier(1, 2);
        std::uint64_t a = static_cast<std::uint64_t>(e.pioche) << 1 | static_cast<std::uint64_t>(e.attente);
        for (int f = 0; f < 4; ++f) a = a << 4 | static_cast<std::uint64_t>(e.fondations[f]);
        std::uint64_t b = melanger(a ^ 0x6a09e667f3bcc909ull);
        for (std::uint64_t x : tas) {
            a = melanger(a ^ x) + 0x9E3779B97F4A7C15ull;
            b = melanger(b + x * 0xC2B2AE3D27D4EB4Full);
        }
        return {a, b};
    }

    // Each move as the player makes it: the card pressed, then the card or the empty pile it goes
    // onto.
    std::vector<std::string> script(const std::vector<Coup>& ligne) const
    {
        std::vector<std::string> s = debut_script(jeu, "calcul");
        Etat e = depart();
        std::array<int, 4> sommets{departs[0], departs[1], departs[2], departs[3]};
        std::array<std::vector<int>, 4> cartes;   // each pile's cards, bottom first
        auto presser = [&](int c) { s.push_back("press left carte " + std::to_string(c)); };
        for (const Coup& c : ligne) {
            switch (c.genre) {
            case Genre::tourner: s.push_back("press left dos 0"); break;
            case Genre::retournee_fondation:
            case Genre::tas_fondation: {
                const int carte = c.genre == Genre::tas_fondation ? cartes[c.de].back() : retournee(e);
                if (c.genre == Genre::tas_fondation) cartes[c.de].pop_back();
                presser(carte);
                presser(sommets[c.vers]);
                sommets[c.vers] = carte;
                break;
            }
            case Genre::retournee_tas:
                presser(retournee(e));
                if (!cartes[c.vers].empty()) {
                    presser(cartes[c.vers].back());
                } else {
                    // The empty pile's slot, on the replay's 575 x 440 table with 71 x 96 cards.
                    static constexpr double colonnes[4] = {2, 3.4, 4.8, 6.2};
                    char l[64];
                    std::snprintf(l, sizeof l, "press left table %.2f %.2f", 7 + colonnes[c.vers] * 71 + 35.5,
                                  4 + 1.1 * 96 + 48);
                    s.push_back(l);
                }
                cartes[c.vers].push_back(retournee(e));
                break;
            }
            e = jouer(e, c);
        }
        return s;
    }
};

}  // namespace calcul_solveur
