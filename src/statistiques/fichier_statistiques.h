// SPDX-License-Identifier: GPL-3.0-or-later
// The record's file, statistiques.txt in the user's data directory (~/.local/share/Solvane),
// replaced whole and atomically at each change. A file that is there but cannot be read is never
// replaced: the record then lives in memory for the run. A file of a newer version, or one that is
// not a whole record (damaged, cut short, another file), is set aside under another name beside it,
// and the record starts afresh.
#pragma once

#include <string>

#include "statistiques/statistiques.h"

constexpr const char* nom_fichier_statistiques = "statistiques.txt";

class FichierStatistiques {
public:
    // repertoire: the data directory, created when first written; "" keeps the record in memory.
    explicit FichierStatistiques(std::string repertoire = "");

    // Reads the record into `s` (an empty record when there is none). Returns what the player must
    // be told about the file, "" when nothing.
    std::string lire(Statistiques& s);
    // Replaces the file with `s`. False when the record could not be kept on disk (and then it is
    // kept in memory: en_memoire() tells why); nothing is tried for a file that could not be read.
    bool ecrire(const Statistiques& s);

    const std::string& chemin() const { return chemin_; }
    // Why the record is kept in memory only ("" while it is kept on disk).
    const std::string& en_memoire() const { return en_memoire_; }

private:
    std::string repertoire_;
    std::string chemin_;
    std::string en_memoire_;
    bool protege_ = false;   // a file we could not read: never replaced
};
