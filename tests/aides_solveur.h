// SPDX-License-Identifier: GPL-3.0-or-later
// What the solver's tests share: decks made by hand or dealt from a seed, and a line of play
// replayed through the replay engine.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/table.h"
#include "rejeu.h"
#include "solveur/solveur.h"

inline Budget large() { return Budget{50'000'000, 120}; }

// A line of play through the replay engine, as the window would play it.
struct Rejoue {
    std::string trace;
    std::size_t reponses_restees = 0;   // "answer" lines no question took
};
inline Rejoue rejouer_ligne(const Resultat& r)
{
    std::ostringstream trace;
    MoteurRejeu m(trace);
    for (const std::string& l : r.gain) m.jouer(l);   // throws when the replay stops
    m.finir();
    return {trace.str(), m.reponses_en_attente()};
}
inline bool victoire(const Rejoue& r)
{
    return r.trace.find("|  | Bravo!") != std::string::npos || r.trace.find("|  | Exceptionnel!") != std::string::npos;
}

// The deck the program's shuffle deals from the replay's generator after `seed N`.
inline Jeu52 jeu_de_la_graine(int n)
{
    std::ostringstream trace;
    MoteurRejeu m(trace);
    m.jouer("seed " + std::to_string(n));
    m.jouer("menu quatre_coins");
    return m.table().jeu;
}

// Cards in the order of a foundation sequence, turned three at a time from Champ's stock so that
// each turn brings them up in that order: each three reversed.
inline std::vector<int> par_trois(const std::vector<int>& ordre)
{
    std::vector<int> v;
    for (std::size_t i = 0; i < ordre.size(); i += 3)
        for (std::size_t j = std::min(i + 3, ordre.size()); j > i; --j) v.push_back(ordre[j - 1]);
    return v;
}
inline std::vector<int> suite(int premier, int dernier)
{
    std::vector<int> v;
    for (int c = premier; c <= dernier; ++c) v.push_back(c);
    return v;
}
inline std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
inline Jeu52 jeu_de(const std::vector<int>& v)
{
    Jeu52 j{};
    EXPECT_EQ(v.size(), 52u);
    std::copy(v.begin(), v.begin() + std::min<std::size_t>(52, v.size()), j.begin());
    return j;
}
inline const std::vector<int> rois = {12, 25, 38, 51};
