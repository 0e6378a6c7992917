// SPDX-License-Identifier: GPL-3.0-or-later
// What Champ and Impossible share: four waiting piles built down in alternating colours from deck
// positions 0-3, four foundations built up by suit from the ace, a reserve showing deck position 4
// then 5 onward, whose card alone may fill an empty waiting pile until it is used up (then a king of
// the first stock: Champ's waste top, Impossible's waste top or turned card). A waiting pile's top
// goes onto another top, or the whole pile when only its bottom card fits; a foundation's top may
// come back onto a waiting pile. The two games differ in their stocks, which each keeps in its own
// position beside this table.
//
// The table as the replay sees it (575 x 440, cards 71 x 96): foundation slots at left 241.4 +
// 78.1 f and top 4.4, waiting-pile slots at the same lefts and top 110; the aces fill the foundation
// slots from the left, in the order they go up.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "core/cartes.h"
#include "solveur/position.h"
#include "solveur/solveur.h"
#include "solveur/tables_cartes.h"

namespace champ_solveur {

inline bool rouge(int c) { return carte_rouge(c); }

// Card y goes onto card x of a waiting pile (the games' rule, read from its table).
inline bool va_sur_attente(int x, int y) { return (porteurs[y] >> x & 1) != 0; }

struct Tableau {
    std::array<std::array<std::int8_t, 13>, 4> cartes{};   // waiting pile p, cell 0 its bottom
    std::array<std::int8_t, 4> nombre{};
    std::array<std::int8_t, 4> hauteur{};   // cards on the foundation of each suit
    std::int8_t reserve = 0;                // reserve cards played

    int sommet(int p) const { return nombre[p] ? cartes[p][nombre[p] - 1] : -1; }
    int points() const { return hauteur[0] + hauteur[1] + hauteur[2] + hauteur[3]; }
    bool prend(int c) const { return hauteur[couleur_carte(c)] == rang_carte(c); }   // its foundation takes c
    int vide() const   // the first empty waiting pile, or -1
    {
        for (int p = 0; p < 4; ++p)
            if (!nombre[p]) return p;
        return -1;
    }
    // c on its foundation can never be wanted back: every card that could ever lie on it in a
    // waiting pile (one rank lower of the other colour, two lower of its own, and so on down) is on
    // its foundation already, and so is every card that could lie on those. Going up is then at
    // least as good as any other play of c; coming back from there is never needed.
    bool inutile_en_bas(int c) const
    {
        const int v = rang_carte(c) + 1, s = couleur_carte(c);
        for (int o = 0; o < 4; ++o) {
            if (o == s) continue;
            const int faut = rouge(o * 13) != rouge(c) ? v - 1 : v - 2;
            if (hauteur[o] < faut) return false;
        }
        return true;
    }
    void poser(int p, int c) { cartes[p][nombre[p]++] = static_cast<std::int8_t>(c); }
};

// A move. `depuis` says where the card comes from, `source` which pile or suit, `cible` which pile.
// Champ plays a waste card after `tours` turns of the stock, `redistribuer` first when the waste
// goes back into the stock before them; it brings a foundation's top back as the first half of a
// move (`retour`).
enum class Genre : std::int8_t { tourner, jeter, vers_fondation, sur_attente, sur_attente_vide };
enum class Depuis : std::int8_t { rien, attente, pile_entiere, talon, reserve, fondation, retournee };
struct Coup {
    Genre genre = Genre::tourner;
    Depuis depuis = Depuis::rien;
    std::int8_t source = -1;
    std::int8_t cible = -1;
    std::int8_t tours = 0;
    bool redistribuer = false;
    // Champ: the top of suit `retour`'s foundation comes back first, then the card under it, and
    // so on, `retours` cards in all, the k-th onto waiting pile `retours_sur >> 2k & 3`.
    std::int8_t retour = -1;
    std::int8_t retours = 0;
    std::uint32_t retours_sur = 0;
};

// A card of the first stock that may be played, and the move that takes it (its `depuis`, Champ's
// turns), whose kind and target are filled in.
struct Premiere {
    int carte;
    Coup coup;
};
// At most one per turn of Champ's stock and again after a redeal, beside the waste's top (every
// stock card in Champ's relaxed game). The slots are left unwritten until used: the list is made
// afresh for every position.
struct Premieres {
    union {
        Premiere l[36];
    };
    int n = 0;
    Premieres() {}
    void push_back(const Premiere& p) { new (&l[n++]) Premiere(p); }
    const Premiere* begin() const { return l; }
    const Premiere* end() const { return l + n; }
};
static_assert(std::is_trivially_copyable_v<Premiere> && std::is_trivially_destructible_v<Premiere>);

// The moves, in the order to try them: the table's own cards, and the cards of the first stock
// that may be played (`premieres`), a king of which may fill an empty pile once the reserve is used
// up. `apres_fondations`: where the moves up end in v.
//
// Unless `fin_surveillee`, a card that is better on its foundation goes there alone:
// - a card of the reserve or a waiting pile no card will ever be wanted on (`inutile_en_bas`);
// - a waiting pile's top that leaves cards under it, when nothing could go onto it now and the card
//   under it on its foundation will never be wanted back (its own `inutile_en_bas`). A
//   foundation's top can come back onto the card it left, which still lies there: whatever the
//   card could do below, it can do once brought back, and brought back for a card to go onto it,
//   it is not sent up again since that card is there to go onto it. With `monte_toujours` (Champ,
//   where a card comes back only together with what follows it) such a top goes up whenever it
//   can.
// A card of the first stock never goes up at once: in Champ, leaving the waste changes how the next
// rounds of three fall.
struct Generateur {
    const Jeu52& jeu;
    int taille_reserve;   // 12 or 14
    // Impossible: once its stock is used up, the game's own search for a move ends the game when it
    // finds none, and that search tells the piles apart by their places and never sees a
    // foundation's top coming back. No move there is as good as another: every empty pile is a move
    // of its own, every foundation's top may come back, and nothing goes up at once.
    bool fin_surveillee = false;
    bool monte_toujours = false;
    int carte_reserve(const Tableau& t) const { return t.reserve < taille_reserve ? jeu[4 + t.reserve] : -1; }
    bool reserve_finie(const Tableau& t) const { return t.reserve >= taille_reserve; }

    // A card that could go onto x now: a top, a whole pile, the reserve card, a card of the first
    // stock, a foundation's top.
    bool recevrait(const Tableau& t, int x, const Premieres& premieres) const
    {
        for (int p = 0; p < 4; ++p)
            if (t.nombre[p] && (va_sur_attente(x, t.sommet(p)) || (t.nombre[p] > 1 && va_sur_attente(x, t.cartes[p][0]))))
                return true;
        const int r = carte_reserve(t);
        if (r >= 0 && va_sur_attente(x, r)) return true;
        for (const Premiere& pr : premieres)
            if (va_sur_attente(x, pr.carte)) return true;
        for (int s = 0; s < 4; ++s)
            if (t.hauteur[s] && va_sur_attente(x, 13 * s + t.hauteur[s] - 1)) return true;
        return false;
    }
    bool monte_sans_perte(const Tableau& t, int c, const Premieres& premieres) const
    {
        return t.prend(c) && (monte_toujours || ((rang_carte(c) == 0 || t.inutile_en_bas(c - 1)) && !recevrait(t, c, premieres)));
    }

    static Coup avec(Coup k, Genre g, int cible)
    {
        k.genre = g;
        k.cible = static_cast<std::int8_t>(cible);
        return k;
    }

    // False when a forced move was given alone.
    bool coups(const Tableau& t, const Premieres& premieres, std::vector<Coup>& v, std::size_t& apres_fondations) const
    {
        const int r = carte_reserve(t);
        const std::array<int, 4> sommet = {t.sommet(0), t.sommet(1), t.sommet(2), t.sommet(3)};
        if (!fin_surveillee) {
            for (int p = 0; p < 4; ++p) {
                const int c = sommet[p];
                if (c >= 0 &&
                    ((t.prend(c) && t.inutile_en_bas(c)) || (t.nombre[p] > 1 && monte_sans_perte(t, c, premieres)))) {
                    v.push_back({Genre::vers_fondation, Depuis::attente, static_cast<std::int8_t>(p), -1});
                    return false;
                }
            }
            if (r >= 0 && t.prend(r) && t.inutile_en_bas(r)) {
                v.push_back({Genre::vers_fondation, Depuis::reserve, -1, -1});
                return false;
            }
        }
        const auto s8 = [](int x) { return static_cast<std::int8_t>(x); };
        // Up to the foundations.
        for (int p = 0; p < 4; ++p) {
            const int c = sommet[p];
            if (c >= 0 && t.prend(c)) v.push_back({Genre::vers_fondation, Depuis::attente, s8(p), -1});
        }
        if (r >= 0 && t.prend(r)) v.push_back({Genre::vers_fondation, Depuis::reserve, -1, -1});
        for (const auto& [c, k] : premieres)
            if (t.prend(c)) v.push_back(avec(k, Genre::vers_fondation, -1));
        apres_fondations = v.size();
        // The reserve card: into an empty pile (any one, when they are alike), onto a top.
        const int vide = t.vide();
        auto vides = [&](Coup k) {
            for (int q = vide; q >= 0 && q < 4; q = fin_surveillee ? q + 1 : 4)
                if (!t.nombre[q]) v.push_back(avec(k, Genre::sur_attente_vide, q));
        };
        if (r >= 0) {
            vides({Genre::sur_attente_vide, Depuis::reserve});
            for (int q = 0; q < 4; ++q) {
                const int u = sommet[q];
                if (u >= 0 && va_sur_attente(u, r)) v.push_back({Genre::sur_attente, Depuis::reserve, -1, s8(q)});
            }
        }
        // A top onto another top, or the whole pile when only its bottom card fits.
        for (int p = 0; p < 4; ++p) {
            const int c = sommet[p];
            if (c < 0) continue;
            const int base = t.cartes[p][0];
            for (int q = 0; q < 4; ++q) {
                const int u = q == p ? -1 : sommet[q];
                if (u < 0) continue;
                if (va_sur_attente(u, c))
                    v.push_back({Genre::sur_attente, Depuis::attente, s8(p), s8(q)});
                else if (t.nombre[p] > 1 && va_sur_attente(u, base))
                    v.push_back({Genre::sur_attente, Depuis::pile_entiere, s8(p), s8(q)});
            }
        }
        // The first stock's cards onto the tops, a king into an empty pile.
        std::uint64_t sommets = 0;
        for (int q = 0; q < 4; ++q)
            if (sommet[q] >= 0) sommets |= 1ull << sommet[q];
        for (const auto& [c, k] : premieres) {
            if (est_roi(c) && reserve_finie(t)) vides(k);
            if ((porteurs[c] & sommets) == 0) continue;
            for (int q = 0; q < 4; ++q) {
                const int u = sommet[q];
                if (u >= 0 && va_sur_attente(u, c)) v.push_back(avec(k, Genre::sur_attente, q));
            }
        }
        return true;
    }

    // A foundation's top back onto a waiting pile's top: last, and never a card that is not wanted
    // below any more.
    void retours(const Tableau& t, std::vector<Coup>& v) const
    {
        for (int s = 0; s < 4; ++s) {
            if (!t.hauteur[s]) continue;
            const int c = 13 * s + t.hauteur[s] - 1;
            if (t.inutile_en_bas(c) && !fin_surveillee) continue;
            for (int q = 0; q < 4; ++q) {
                const int u = t.sommet(q);
                if (u >= 0 && va_sur_attente(u, c))
                    v.push_back({Genre::sur_attente, Depuis::fondation, static_cast<std::int8_t>(s),
                                 static_cast<std::int8_t>(q)});
            }
        }
    }

    // The card a move takes, before it is played (the first stock's card given by the game).
    int carte(const Tableau& t, const Coup& c, int premiere) const
    {
        switch (c.depuis) {
        case Depuis::attente:
        case Depuis::pile_entiere: return t.sommet(c.source);
        case Depuis::reserve: return carte_reserve(t);
        case Depuis::fondation: return 13 * c.source + t.hauteur[c.source] - 1;
        default: return premiere;
        }
    }

    // Plays a move of the table's cards; the game has taken a first stock card off its stock.
    void jouer(Tableau& t, const Coup& c, int premiere) const
    {
        const int x = carte(t, c, premiere);
        if (c.depuis == Depuis::pile_entiere) {
            const int p = c.source, q = c.cible;
            for (int i = 0; i < t.nombre[p]; ++i) t.poser(q, t.cartes[p][i]);
            t.nombre[p] = 0;
            return;
        }
        switch (c.depuis) {
        case Depuis::attente: --t.nombre[c.source]; break;
        case Depuis::reserve: ++t.reserve; break;
        case Depuis::fondation: --t.hauteur[c.source]; break;
        default: break;
        }
        if (c.genre == Genre::vers_fondation)
            ++t.hauteur[couleur_carte(x)];
        else
            t.poser(c.cible, x);
    }
};

// Bits reversed, 12 of them.
struct Renverse12 {
    std::array<std::uint16_t, 4096> v{};
    constexpr Renverse12()
    {
        for (int x = 0; x < 4096; ++x)
            for (int i = 0; i < 12; ++i)
                if (x >> i & 1) v[x] = static_cast<std::uint16_t>(v[x] | 1 << (11 - i));
    }
};
inline constexpr Renverse12 renverse12;

// For the l cards above the bottom of waiting pile p, one bit each, hearts and spades set, the
// lowest card in the highest bit. The cells are read eight at a time (the piles lie in one block
// of the table, so sixteen bytes from any pile's first cell are still within it): a byte's top bit
// is set once 102 is added to a card from 26 up, and one product gathers the eight top bits.
inline std::uint64_t couleurs_au_dessus(const Tableau& t, int p, int l)
{
    using u64 = std::uint64_t;
    static_assert(sizeof(Tableau::cartes) == 4 * 13 && sizeof(Tableau) >= 4 * 13 + 3, "sixteen bytes from the last pile's first cell");
    const unsigned char* o = reinterpret_cast<const unsigned char*>(&t.cartes) + 13 * p;
    u64 w[2];
    std::memcpy(w, o, sizeof w);
    auto huit = [](u64 x) { return (((x + 0x6666666666666666ull) & 0x8080808080808080ull) >> 7) * 0x0102040810204080ull >> 56; };
    const u64 m = (huit(w[0]) | huit(w[1]) << 8) >> 1 & ((1ull << l) - 1);   // bit i: cell i + 1
    return renverse12.v[m] >> (12 - l);
}

// The waiting piles in 64 bits: exact while they fit (a leading bit, then each pile's bottom card
// and length and one bit per card above the bottom for which of the two suits of its colour it is),
// hashed otherwise (the top bit set). With `canonique` the piles are taken in the order of their
// bottom cards, so that the same piles in other places are the same position.
inline std::uint64_t cle_attentes(const Tableau& t, bool canonique)
{
    std::array<int, 4> ordre = {0, 1, 2, 3};
    if (canonique) {
        // Sorted by bottom card in five exchanges; the empty piles, which tie, give the same key in
        // any order.
        std::array<int, 4> bas;
        for (int p = 0; p < 4; ++p) bas[p] = t.nombre[p] ? t.cartes[p][0] : -1;
        auto echanger = [&](int i, int j) {
            if (bas[ordre[j]] < bas[ordre[i]]) std::swap(ordre[i], ordre[j]);
        };
        echanger(0, 1);
        echanger(2, 3);
        echanger(0, 2);
        echanger(1, 3);
        echanger(1, 2);
    }
    int bits = 0;
    for (int p : ordre) bits += 10 + std::max(t.nombre[p] - 1, 0);
    using u64 = std::uint64_t;
    auto entete = [&](int p) {
        const int n = t.nombre[p];
        return static_cast<u64>(n ? t.cartes[p][0] + 1 : 0) << 4 | static_cast<u64>(n);
    };
    if (bits <= 62) {
        u64 exacte = 1;
        for (int p : ordre) {
            exacte = exacte << 10 | entete(p);
            const int l = t.nombre[p] - 1;
            if (l > 0) exacte = exacte << l | couleurs_au_dessus(t, p, l);
        }
        return exacte;
    }
    u64 hachee = 0x9e3779b97f4a7c15ull;
    for (int p : ordre) {
        hachee = melanger(hachee ^ entete(p));
        for (int i = 1; i < t.nombre[p]; ++i) hachee = melanger(hachee ^ static_cast<u64>(t.cartes[p][i]));
    }
    return hachee | 1ull << 63;
}

// ---- the move search the games run on their own (the end question, the end of Impossible), as
// they run it: the first move found, the waiting piles' tops proposing a top onto another only when
// that top is not `dernier_conseil`, which it then becomes.

// The four tries for a free card of the reserve or the stock.
inline bool trouve_pour(const Tableau& t, int c, bool tas_vide)
{
    if (t.prend(c)) return true;
    if (tas_vide && t.vide() >= 0) return true;
    for (int q = 0; q < 4; ++q) {
        const int u = t.sommet(q);
        if (u >= 0 && va_sur_attente(u, c)) return true;
    }
    return false;
}

inline bool trouve_entre_attentes(const Tableau& t, int& dernier_conseil)
{
    for (int i = 0; i < 4; ++i) {
        const int s = t.sommet(i);
        if (s < 0) continue;
        if (t.prend(s)) return true;
        for (int k = 0; k < 4; ++k) {
            const int u = k == i ? -1 : t.sommet(k);
            if (u >= 0 && va_sur_attente(s, u) && u != dernier_conseil) {
                dernier_conseil = u;
                return true;
            }
        }
    }
    return false;
}

inline bool trouve_pile_entiere(const Tableau& t)
{
    for (int j = 0; j < 4; ++j) {
        if (t.nombre[j] <= 1) continue;
        for (int k = 0; k < 4; ++k) {
            const int u = k == j ? -1 : t.sommet(k);
            if (u >= 0 && va_sur_attente(u, t.cartes[j][0])) return true;
        }
    }
    return false;
}

// ---- the lines of play

inline std::string presser_carte(int c) { return "press left carte " + std::to_string(c); }
inline std::string presser_table(double x, double y)
{
    char l[64];
    std::snprintf(l, sizeof l, "press left table %.2f %.2f", x, y);
    return l;
}
// The middle of a slot marker whose top-left corner is (x, y).
inline std::string presser_case(double x, double y) { return presser_table(x + 35.5, y + 48); }
inline double gauche_colonne(int i) { return 241.4 + 78.1 * i; }   // foundation i, waiting pile i

// Which foundation slot each suit's ace was put on (-1: none); an ace goes on the leftmost free
// slot, and a slot is free again once its ace has come back onto a waiting pile.
struct PlacesFondations {
    std::array<int, 4> place{-1, -1, -1, -1};
    int libre() const
    {
        int f = 0;
        while (std::find(place.begin(), place.end(), f) != place.end()) ++f;
        return f;
    }
};

// The presses of a move of the table's cards: the card, then its target (a top, the foundation's
// top, the empty foundation the ace fills, the empty waiting pile).
inline void presses(const Generateur& g, const Tableau& t, const Coup& c, int premiere, PlacesFondations& places,
                    std::vector<std::string>& s)
{
    const int x = g.carte(t, c, premiere);
    s.push_back(presser_carte(x));
    if (c.genre == Genre::vers_fondation) {
        if (rang_carte(x) == 0) {
            const int f = places.libre();
            places.place[couleur_carte(x)] = f;
            s.push_back(presser_case(gauche_colonne(f), 4.4));
        } else {
            s.push_back(presser_carte(x - 1));
        }
        return;
    }
    if (c.depuis == Depuis::fondation && t.hauteur[c.source] == 1) places.place[c.source] = -1;
    if (c.genre == Genre::sur_attente_vide)
        s.push_back(presser_case(gauche_colonne(c.cible), 110));
    else
        s.push_back(presser_carte(t.sommet(c.cible)));
}

// The table of a Champ or an Impossible in play: the waiting piles are `tas` 0-3, bottom first; a
// foundation's top is in `rangement` (52: empty); the showing reserve card is told by pile 4's
// count cell (52: deck position 4; then the cell of pile 4 showing, deck position 5 onward;
// `taille_reserve` - 1 once the reserve is used up). `sur_table` receives the cards on the
// foundations and the waiting piles.
inline Tableau tableau_de(const VueTable& v, int taille_reserve, std::array<bool, 52>& sur_table)
{
    Tableau t;
    sur_table.fill(false);
    for (int p = 0; p < 4; ++p) {
        t.nombre[p] = static_cast<std::int8_t>(std::min(v.tas[p][52], 13));
        for (int i = 0; i < t.nombre[p]; ++i) {
            t.cartes[p][i] = static_cast<std::int8_t>(v.tas[p][i]);
            sur_table[v.tas[p][i]] = true;
        }
    }
    for (int top : v.rangement)
        if (top >= 0 && top < 52) t.hauteur[couleur_carte(top)] = static_cast<std::int8_t>(rang_carte(top) + 1);
    for (int c = 0; c < 52; ++c)
        if (rang_carte(c) < t.hauteur[couleur_carte(c)]) sur_table[c] = true;
    const int montree = v.tas[4][52];
    t.reserve = static_cast<std::int8_t>(montree == 52                   ? 0
                                         : montree >= taille_reserve - 1 ? taille_reserve
                                                                         : montree + 1);
    return t;
}

}  // namespace champ_solveur
