// SPDX-License-Identifier: GPL-3.0-or-later
// A line of play the solver found, played through the program itself (its games' own code, as the
// window would run it) before the solver calls the deal won: the solver's compact positions stand
// beside the games, and a fault there must never come out as a win the game does not give.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Controle {
    bool gagne = false;   // the game showed its victory message
    int points = 0;       // the points on the table at the end (52 for a victory)
    std::string faute;    // why the line could not be played as written ("" when it could)
};

// Plays the script lines the solver writes (`deck`, `seed`, `menu`, `press left carte|dos N`,
// `press left table X Y`, `press left choisirb|melangerb`, `answer oui|non`, `pick I|none`, `dump`)
// on a table of 575 x 440 with fresh settings, as the replay tool plays them.
Controle controler(const std::vector<std::string>& script);
