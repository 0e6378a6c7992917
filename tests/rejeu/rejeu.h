// SPDX-License-Identifier: GPL-3.0-or-later
// solvane-rejeu: plays a script of events through the table core, as the window would, and prints
// what the player saw (dialogs, pauses, beeps) and, at each `dump`, the table in a stable text form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

class FakePlateforme;
class Table;

// Reads the whole script from `entree`, checks every line, then plays it. Writes the trace to
// `sortie` and a failure, naming its line, to `erreurs`.
// Returns the exit code: 0 played to the end (or until the player quit), 1 stopped while playing,
// 2 a wrong line (nothing was played).
int rejouer(std::istream& entree, std::ostream& sortie, std::ostream& erreurs);

// The same engine, a line at a time, for tools that write their events as script lines and look
// at the table between them (the fuzzer).
class MoteurRejeu {
public:
    explicit MoteurRejeu(std::ostream& trace);
    ~MoteurRejeu();
    MoteurRejeu(const MoteurRejeu&) = delete;
    MoteurRejeu& operator=(const MoteurRejeu&) = delete;

    // Reads and plays one line (the window starts before the first event line). Throws
    // std::runtime_error with the tool's message on a wrong line or a stop while playing.
    void jouer(const std::string& ligne);
    // The end of the script: the window starts if no event line did.
    void finir();
    bool demarre() const;
    bool fini() const;   // the player quit
    const Table& table() const;
    const FakePlateforme& plateforme() const;
    std::size_t reponses_en_attente() const;    // Oui/Non answers queued
    std::size_t dialogues_en_attente() const;   // picker and chooser answers queued
    // Forgets what the scripted platform recorded so far (messages, pauses, sheets…), which a long
    // run would otherwise pile up.
    void oublier_historique();
    // The generator the game draws from next (after any queued draws).
    std::uint64_t generateur() const;

private:
    struct Etat;
    std::unique_ptr<Etat> etat_;
};
