// SPDX-License-Identifier: GPL-3.0-or-later
// The search shared by every game's solver: a depth-first walk over the positions a deal can
// reach, each position met once (a table of the positions seen), the best points met on the way,
// within a budget of positions and of time.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

struct Budget {
    std::uint64_t etats = 4'000'000;   // positions looked at
    double secondes = 10;
};

enum class Issue { gagnee, perdue, inconnue };

struct Resultat {
    Issue issue = Issue::inconnue;
    int meilleur = 0;                    // the best points met
    std::uint64_t etats = 0;             // positions looked at
    std::vector<std::string> gain;       // the script of the win, or of the best score met
    int coups = 0;                       // moves in that line of play
};

// A position's key: two 64-bit words, built exactly where they suffice, hashed otherwise.
struct Cle {
    std::uint64_t a = 0, b = 0;
    bool operator==(const Cle& o) const { return a == o.a && b == o.b; }
};

// The positions met, by key: open addressing, grown as it fills. The key of all ones marks an
// empty slot (no position has it: it is kept apart).
class Vus {
public:
    Vus();
    bool inserer(const Cle& c);   // false when it was there already

private:
    std::vector<Cle> cases_;
    std::size_t nombre_ = 0;
    bool vide_vu_ = false;   // the key of all ones itself
    void agrandir();
};

inline std::uint64_t melanger(std::uint64_t x)
{
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    x ^= x >> 33;
    return x;
}

// The positions met, by a key that numbers them all from 0 to n - 1: one bit each.
class VusDirects {
public:
    explicit VusDirects(std::uint64_t n) : bits_((n + 63) / 64, 0) {}
    bool inserer(const Cle& c)
    {
        std::uint64_t& mot = bits_[c.a >> 6];
        const std::uint64_t bit = 1ull << (c.a & 63);
        if (mot & bit) return false;
        mot |= bit;
        return true;
    }

private:
    std::vector<std::uint64_t> bits_;
};

template <class J, class = void>
struct ClesDirectes {
    static constexpr std::uint64_t n = 0;
};
template <class J>
struct ClesDirectes<J, std::void_t<decltype(J::cles_directes)>> {
    static constexpr std::uint64_t n = J::cles_directes;
};

// The walk. J gives: `Etat`, `Coup`, `Etat depart()`, `void coups(const Etat&, std::vector<Coup>&)`
// (appends the moves in the order to try them; none at the end of a game), `Etat jouer(const Etat&, Coup)`,
// `int points(const Etat&)`, `bool gagne(const Etat&)`, `Cle cle(const Etat&)`, and
// `std::vector<std::string> script(const std::vector<Coup>&)` (the replay script of a line of play);
// `static constexpr std::uint64_t cles_directes = n` when its keys number the positions from 0 to
// n - 1 in `Cle::a` (a table of bits then holds the positions met).
template <class J>
Resultat chercher(const J& jeu, const Budget& budget)
{
    using Etat = typename J::Etat;
    using Coup = typename J::Coup;
    // The moves of every position on the path lie end to end in one buffer.
    struct Noeud {
        Etat etat;
        std::size_t debut, fin, suivant;
        Coup par;   // the move that led here
    };
    const auto debut = std::chrono::steady_clock::now();
    Resultat r;
    std::conditional_t<ClesDirectes<J>::n != 0, VusDirects, Vus> vus = [] {
        if constexpr (ClesDirectes<J>::n != 0)
            return VusDirects(ClesDirectes<J>::n);
        else
            return Vus();
    }();
    std::vector<Noeud> pile;
    std::vector<Coup> coups;
    std::vector<Coup> meilleure;

    auto chemin = [&](const Coup* dernier) {
        std::vector<Coup> c;
        for (std::size_t i = 1; i < pile.size(); ++i) c.push_back(pile[i].par);
        if (dernier) c.push_back(*dernier);
        return c;
    };
    auto empiler = [&](Etat&& e, const Coup& par) {
        const std::size_t d = coups.size();
        jeu.coups(e, coups);
        pile.push_back(Noeud{std::move(e), d, coups.size(), d, par});
    };

    Etat depart = jeu.depart();
    vus.inserer(jeu.cle(depart));
    r.etats = 1;
    r.meilleur = jeu.points(depart);
    if (jeu.gagne(depart)) {
        r.issue = Issue::gagnee;
        r.gain = jeu.script({});
        return r;
    }
    empiler(std::move(depart), Coup{});

    while (!pile.empty()) {
        Noeud& haut = pile.back();
        if (haut.suivant == haut.fin) {
            coups.resize(haut.debut);
            pile.pop_back();
            continue;
        }
        const Coup c = coups[haut.suivant++];
        Etat e = jeu.jouer(haut.etat, c);
        if (!vus.inserer(jeu.cle(e))) continue;
        ++r.etats;
        const int p = jeu.points(e);
        if (p > r.meilleur) {
            r.meilleur = p;
            meilleure = chemin(&c);
        }
        if (jeu.gagne(e)) {
            r.issue = Issue::gagnee;
            const auto ligne = chemin(&c);
            r.coups = static_cast<int>(ligne.size());
            r.gain = jeu.script(ligne);
            return r;
        }
        if (r.etats >= budget.etats ||
            ((r.etats & 1023) == 0 &&
             std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count() > budget.secondes)) {
            r.issue = Issue::inconnue;
            r.coups = static_cast<int>(meilleure.size());
            r.gain = jeu.script(meilleure);
            return r;
        }
        empiler(std::move(e), c);
    }
    r.issue = Issue::perdue;
    r.coups = static_cast<int>(meilleure.size());
    r.gain = jeu.script(meilleure);
    return r;
}
