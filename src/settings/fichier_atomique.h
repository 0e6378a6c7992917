// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a small file whole, and replacing one atomically: what every file the program keeps
// between runs needs, so that a crash, a kill or a full disk never leaves a torn file.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

enum class Lecture { absent, lue, illisible };

// Reads the first `maximum` bytes of the file at most. Only a file that does not exist is absent:
// any other failure (no right to read it, an error of the disk, something else than a regular
// file: a directory, a FIFO, a device) leaves it unread, and it must then not be replaced.
Lecture lire_debut_fichier(const std::string& chemin, std::size_t maximum, std::string& contenu);
// The same for a whole file of at most `maximum` bytes: a longer one is illisible.
Lecture lire_petit_fichier(const std::string& chemin, std::size_t maximum, std::string& contenu);

// Makes a file new, never opening what already lies under its name: whoever may write in the
// directory could have put a link there to a file of theirs, or of the player's, which would then
// be written over. What is found there is removed (a link itself, not what it points to) and the
// file made again. The descriptor, or -1.
int creer_fichier_neuf(const std::string& chemin, unsigned mode);

// Replaces `chemin` with `contenu`: the temporary file `temporaire` (by default "<chemin>.<pid>.tmp"),
// made new, written and flushed, then renamed over it, and its directory flushed. False when it
// could not be done; the previous file is then whole. `avant_renommage`, for the tests, is called
// before the rename: false stops there as if the program were killed (the temporary is left).
bool remplacer_fichier(const std::string& chemin, const std::string& contenu, std::string temporaire = "",
                       const std::function<bool()>& avant_renommage = {});

// Creates the directory and its parents as needed (mode 0700 for the ones it makes); false when
// it is not a directory in the end.
bool creer_repertoires(const std::string& repertoire);
