// SPDX-License-Identifier: GPL-3.0-or-later
// Running a piece of a test in a child process: bounded in time (a hang is killed and reported),
// bounded in memory when the build allows it, and, if asked, as an ordinary user rather than root.
#pragma once

#include <functional>
#include <string>

// The user the child becomes when the tests run as root ("nobody").
constexpr unsigned utilisateur_ordinaire = 65534;

struct OptionsEnfant {
    int secondes = 20;              // the child is killed past this
    bool ordinaire = false;         // drop root's rights first (no effect when not root)
};

// Forks, runs `corps` in the child and returns what it returned. Only that answer crosses over, so
// `corps` reports everything the test checks in it. When the child hangs (it is then killed), dies,
// throws or cannot drop its rights, the answer is a line in brackets saying so, which no test
// expects.
std::string dans_un_enfant(const std::function<std::string()>& corps, OptionsEnfant options = {});
