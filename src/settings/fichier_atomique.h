// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a small file whole, and replacing one atomically: what every file the program keeps
// between runs needs, so that a crash, a kill or a full disk never leaves a torn file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

enum class Lecture { absent, lue, illisible };

// Reads at most `maximum` bytes of the file (a longer one is illisible). Only a file that does not
// exist is absent: any other failure (no right to read it, an error of the disk, something else
// than a regular file: a directory, a FIFO, a device) leaves it unread, and it must then not be
// replaced.
Lecture lire_petit_fichier(const std::string& chemin, std::size_t maximum, std::string& contenu);

// Replaces `chemin` with `contenu`: a temporary file beside it ("<name>.<pid>.tmp", made new,
// never one found under that name), flushed, then renamed over it, and the directory flushed.
// False when it could not be done; the previous file is then whole. The directory must exist.
bool remplacer_fichier(const std::string& chemin, const std::string& contenu);

// Creates the directory and its parents as needed (mode 0700 for the ones it makes); false when
// it is not a directory in the end.
bool creer_repertoires(const std::string& repertoire);
