// SPDX-License-Identifier: GPL-3.0-or-later
// Trois tirages et une pioche: the four aces on their foundations, built up by suit; the 48 other
// cards in deck order dealt in sixteen piles of three, bottom first. A pile's top goes onto its
// foundation, or onto the top of another pile one rank higher in its suit; nothing goes onto an
// empty pile. Two redeals gather the piles in order, bottom first, shuffle them with the program's
// generator and deal them again in threes; one pick takes a card from anywhere in a pile, to be
// played at once like a top. Every card on a foundation is a point, the aces included.
//
// The redeals' draws are the replay tool's generator after the queued deck: splitmix64 from its
// `seed`, the top 53 bits as a real in [0, 1), drawn by rejection exactly as the game does.
#include <algorithm>
#include <string>

#include "core/cartes.h"
#include "solveur/position.h"
#include "solveur/relances.h"
#include "solveur/solveur.h"

namespace {

constexpr int nombre_tas = 16;
constexpr int places = 14;   // three dealt, a king on top, and the queen down to the two on it

// A number for each card in each cell of a pile: a pile hashes to the exclusive or of its cells'
// numbers.
struct Cases {
    std::array<std::array<std::uint64_t, 52>, places> n{};
    Cases()
    {
        std::uint64_t x = 0x3243F6A8885A308Dull;
        for (auto& k : n)
            for (auto& c : k) c = melanger(x += 0x9E3779B97F4A7C15ull);
    }
};
const Cases cases;

struct TroisTirages {
    struct Etat {
        std::array<std::array<std::int8_t, places>, nombre_tas> tas{};   // bottom first
        std::array<std::int8_t, nombre_tas> n{};
        std::array<std::int8_t, 4> fondations{};   // the rank of each suit's top, 0 for the ace alone
        std::int8_t tirages = 2;                   // redeals left
        bool pioche = true;                        // the pick not used yet
        std::uint64_t graine = 0;                  // the generator, for the redeals to come
    };
    enum class Genre : std::uint8_t {
        monter,          // the top of pile `de` onto its foundation
        poser,           // the top of pile `de` onto the top of pile `vers`
        tirage,          // a redeal
        pioche_monter,   // the card in cell `cellule` of pile `de` picked, then onto its foundation
        pioche_poser,    // the same, then onto the top of pile `vers`
    };
    struct Coup {
        Genre genre = Genre::tirage;
        std::int8_t de = -1, vers = -1, cellule = -1;
    };

    const Jeu52& jeu;
    std::uint64_t graine;
    mutable std::uint64_t ordre = 0;   // 0: the order below; else a shuffle of it

    Etat depart() const
    {
        Etat e;
        int n = 0;
        for (int c : jeu) {
            if (rang_carte(c) == 0) continue;
            e.tas[n / 3][n % 3] = static_cast<std::int8_t>(c);
            ++n;
        }
        e.n.fill(3);
        e.graine = graine;
        return e;
    }

    static int sommet(const Etat& e, int i) { return e.n[i] > 0 ? e.tas[i][e.n[i] - 1] : -1; }
    static bool monte(const Etat& e, int c) { return e.fondations[couleur_carte(c)] == rang_carte(c) - 1; }
    // The pile whose top card c goes onto (c's next card up its suit), or -1.
    static int tas_pour(const Etat& e, int c)
    {
        if (rang_carte(c) == 12) return -1;
        for (int i = 0; i < nombre_tas; ++i)
            if (sommet(e, i) == c + 1) return i;
        return -1;
    }

    void coups(const Etat& e, std::vector<Coup>& v) const
    {
        const std::size_t debut = v.size();
        auto i8 = [](int x) { return static_cast<std::int8_t>(x); };
        for (int i = 0; i < nombre_tas; ++i) {
            if (e.n[i] == 0 || !monte(e, sommet(e, i))) continue;
            // With no redeal to come, a card that can go up goes: nothing can ever go onto it (the
            // card below it in its suit is up already), and it only hides the cards under it.
            if (e.tirages == 0) {
                v.push_back({Genre::monter, i8(i)});
                return;
            }
            v.push_back({Genre::monter, i8(i)});
        }
        for (int i = 0; i < nombre_tas; ++i) {
            if (e.n[i] == 0) continue;
            const int q = tas_pour(e, sommet(e, i));
            if (q >= 0) v.push_back({Genre::poser, i8(i), i8(q)});
        }
        if (e.tirages > 0) v.push_back({Genre::tirage});
        if (ordre) melanger_coups(v, debut, ordre);
        if (!e.pioche) return;
        // The pick: a card under a pile's top (the top itself plays without it) that can then go up
        // or onto a top. The picker shows thirteen cards at most: a fourteenth is always a top.
        for (int i = 0; i < nombre_tas; ++i)
            for (int k = 0; k + 1 < e.n[i] && k < 13; ++k)
                if (monte(e, e.tas[i][k])) v.push_back({Genre::pioche_monter, i8(i), -1, i8(k)});
        for (int i = 0; i < nombre_tas; ++i)
            for (int k = 0; k + 1 < e.n[i] && k < 13; ++k) {
                const int q = tas_pour(e, e.tas[i][k]);
                if (q >= 0) v.push_back({Genre::pioche_poser, i8(i), i8(q), i8(k)});
            }
    }

    static int prendre(Etat& e, int i, int k)
    {
        const int c = e.tas[i][k];
        for (int j = k; j + 1 < e.n[i]; ++j) e.tas[i][j] = e.tas[i][j + 1];
        --e.n[i];
        return c;
    }
    static void poser(Etat& e, int q, int c) { e.tas[q][e.n[q]++] = static_cast<std::int8_t>(c); }
    static void monter(Etat& e, int c) { ++e.fondations[couleur_carte(c)]; }

    // The piles gathered in order, bottom first, drawn again by rejection, and dealt in threes.
    static void redistribuer(Etat& e)
    {
        std::array<int, 48> marques{};
        int a = 0;
        for (int i = 0; i < nombre_tas; ++i)
            for (int k = 0; k < e.n[i]; ++k) marques[a++] = e.tas[i][k];
        std::array<bool, 48> pris{};
        std::array<int, 48> ordre{};
        for (int n = 0; n < a;) {
            const int r = static_cast<int>(tirage_rejeu(e.graine) * a);
            if (r < 0 || r >= a || pris[r]) continue;
            pris[r] = true;
            ordre[n++] = marques[r];
        }
        for (int i = 0; i < nombre_tas; ++i) {
            const int debut = 3 * i;
            e.n[i] = static_cast<std::int8_t>(debut >= a ? 0 : std::min(3, a - debut));
            for (int k = 0; k < e.n[i]; ++k) e.tas[i][k] = static_cast<std::int8_t>(ordre[debut + k]);
        }
        --e.tirages;
    }

    Etat jouer(Etat e, Coup c) const
    {
        switch (c.genre) {
        case Genre::monter: monter(e, prendre(e, c.de, e.n[c.de] - 1)); break;
        case Genre::poser: poser(e, c.vers, prendre(e, c.de, e.n[c.de] - 1)); break;
        case Genre::tirage: redistribuer(e); break;
        case Genre::pioche_monter:
            monter(e, prendre(e, c.de, c.cellule));
            e.pioche = false;
            break;
        case Genre::pioche_poser:
            poser(e, c.vers, prendre(e, c.de, c.cellule));
            e.pioche = false;
            break;
        }
        return e;
    }

    int points(const Etat& e) const { return 4 + e.fondations[0] + e.fondations[1] + e.fondations[2] + e.fondations[3]; }
    bool gagne(const Etat& e) const { return points(e) == 52; }

    Cle cle(const Etat& e) const
    {
        std::uint64_t a = static_cast<std::uint64_t>(e.tirages) << 1 | static_cast<std::uint64_t>(e.pioche);
        for (int s = 0; s < 4; ++s) a = a << 4 | static_cast<std::uint64_t>(e.fondations[s]);
        // The next redeal's draws: the same for every position until the first redeal, of no
        // matter after the last.
        const std::uint64_t g = e.tirages == 1 ? e.graine : 0;
        std::uint64_t b = melanger(a ^ melanger(g ^ 0x243F6A8885A308D3ull));
        a = melanger(a + g);
        for (int i = 0; i < nombre_tas; ++i) {
            if (!e.n[i]) continue;
            std::uint64_t x = 0;
            for (int k = 0; k < e.n[i]; ++k) x ^= cases.n[k][e.tas[i][k]];
            // Once no redeal is left, the piles are alike whatever their place.
            if (e.tirages > 0) x += static_cast<std::uint64_t>(i + 1) * 0x9E3779B97F4A7C15ull;
            a += melanger(x);
            b += melanger(x ^ 0xC2B2AE3D27D4EB4Full);
        }
        return {a, b};
    }

    // Each move as the player makes it: the card pressed, then the card it goes onto; the pick's
    // pile chosen by its top card, the card by its place in the picker.
    std::vector<std::string> script(const std::vector<Coup>& ligne) const
    {
        std::vector<std::string> s = debut_script(jeu, "trois_tirages");
        s.insert(s.end() - 1, "seed " + std::to_string(graine));
        auto presser = [&](int c) { s.push_back("press left carte " + std::to_string(c)); };
        Etat e = depart();
        for (const Coup& c : ligne) {
            switch (c.genre) {
            case Genre::monter:
            case Genre::poser: {
                const int carte = sommet(e, c.de);
                presser(carte);
                presser(c.genre == Genre::monter ? carte - 1 : carte + 1);
                break;
            }
            case Genre::tirage: s.push_back("press left melangerb"); break;
            case Genre::pioche_monter:
            case Genre::pioche_poser: {
                const int carte = e.tas[c.de][c.cellule];
                presser(sommet(e, c.de));
                s.push_back("pick " + std::to_string(c.cellule));
                s.push_back("press left choisirb");
                presser(c.genre == Genre::pioche_monter ? carte - 1 : carte + 1);
                break;
            }
            }
            e = jouer(e, c);
        }
        return s;
    }
};

}  // namespace

// A first step of 40 000 positions of the walk in the order above; then short walks in shuffled
// orders (a walk that took a bad redeal early spends its whole budget behind it), taking turns
// with steps of the first walk as long as they are.
constexpr Relances plan_trois_tirages{0.01, 2000, 0.5};

Resultat resoudre_trois_tirages(const Jeu52& jeu, const Budget& budget, std::uint64_t graine)
{
    return chercher_en_relances(TroisTirages{jeu, graine}, budget, plan_trois_tirages);
}

// The table of a Trois tirages in play: the piles are `tas` 0-15, bottom first; a suit's
// foundation top is `rangement` by suit; the redeals and the pick left are the counts in the
// buttons' captions ("... (2)"); the redeals to come draw from the generator as it stands. (While a
// picked card waits to be played the position is none the solver knows: `position_connue`.)
std::function<Resultat()> recherche_trois_tirages_depuis(const VueTable& t, const Budget& b, std::uint64_t graine)
{
    auto compte = [](const std::string& l) { return l.size() >= 2 ? l[l.size() - 2] - '0' : 0; };
    TroisTirages::Etat e;
    for (int i = 0; i < nombre_tas; ++i) {
        e.n[i] = static_cast<std::int8_t>(std::min(t.tas[i][52], places));
        for (int k = 0; k < e.n[i]; ++k) e.tas[i][k] = static_cast<std::int8_t>(t.tas[i][k]);
    }
    for (int s = 0; s < 4; ++s) e.fondations[s] = static_cast<std::int8_t>(rang_carte(t.rangement[s]));
    e.tirages = static_cast<std::int8_t>(std::clamp(compte(t.libelle_melangerb), 0, 2));
    e.pioche = compte(t.libelle_choisirb) > 0;
    e.graine = graine;
    // The deal's own search from there, its shuffled walks too: straight after the deal it walks
    // the very positions the deal's does.
    return [jeu = t.jeu, e, b] {
        return chercher_en_relances(DepuisPosition<TroisTirages>{TroisTirages{jeu, 0}, e}, b, plan_trois_tirages);
    };
}
