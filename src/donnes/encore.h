// SPDX-License-Identifier: GPL-3.0-or-later
// "Puis-je encore gagner ?": the solver run from the position on the table, on a worker thread with
// a budget of a few seconds, its answer given in a message: won in so many moves, lost, or unknown.
// It changes nothing on the table. An answer that comes back once the table has changed is dropped.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "solveur/position.h"

class Table;

constexpr double secondes_encore = 3;

struct Encore {
    // The search's time budget; the tests, which want the same answer on any machine, give it
    // so much time that the positions' budget alone ends it.
    double secondes = secondes_encore;
    bool en_cours = false;        // a search is running
    std::uint64_t empreinte = 0;  // the table it was asked on
};

// Whether the question may be asked now: a game in play outside a tournament, between two moves,
// no search running.
bool peut_demander_encore(const Encore& e, const Table& t);
// The search from the table as it stands (`graine`: the generator the game draws from next);
// empty when the question cannot be asked.
std::function<Resultat()> preparer_encore(Encore& e, const Table& t, std::uint64_t graine);
// What the table holds that a game's position is made of: when it differs from the one the search
// started on, the answer no longer holds.
std::uint64_t empreinte_table(const Table& t);
// The answer's message lines (line 0 empty, as every message of the program); none when the table
// changed meanwhile. The search is over either way.
std::vector<std::string> reponse_encore(Encore& e, const Table& t, const Resultat& r);
