// solvane-rejeu: plays a script of events through the table core, as the window would, and prints
// what the player saw (dialogs, pauses, beeps) and, at each `dump`, the table in a stable text form.
#pragma once

#include <iosfwd>

// Reads the whole script from `entree`, checks every line, then plays it. Writes the trace to
// `sortie` and a failure, naming its line, to `erreurs`.
// Returns the exit code: 0 played to the end (or until the player quit), 1 stopped while playing,
// 2 a wrong line (nothing was played).
int rejouer(std::istream& entree, std::ostream& sortie, std::ostream& erreurs);
