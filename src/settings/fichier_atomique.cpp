// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/fichier_atomique.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

// Gathers the file in pieces of up to 4096 bytes until its end or `maximum`. On failure `contenu`
// is left empty, so a partial read never reaches the caller.
Lecture lire_debut_fichier(const std::string& chemin, std::size_t maximum, std::string& contenu)
{
    contenu.clear();
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang before `fstat` could reject
    // it; O_NOCTTY keeps a terminal from becoming the controlling one.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return errno == ENOENT ? Lecture::absent : Lecture::illisible;
    struct stat etat;
    bool bon = ::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode);
    char morceau[4096];
    while (bon && contenu.size() < maximum) {
        // Never asks beyond the limit: for a maximum of 5000, at most 4096 bytes, then the
        // remaining 904.
        const ssize_t n = ::read(fd, morceau, std::min(sizeof morceau, maximum - contenu.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Zero is the normal end of the file; a negative count here is a real error, since
            // EINTR was retried above.
            bon = n == 0;
            break;
        }
        contenu.append(morceau, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (!bon) contenu.clear();
    return bon ? Lecture::lue : Lecture::illisible;
}

Lecture lire_petit_fichier(const std::string& chemin, std::size_t maximum, std::string& contenu)
{
    // The extra byte tells a full file from a longer one: with a maximum of 100, 100 bytes pass
    // and 101 are refused.
    const Lecture l = lire_debut_fichier(chemin, maximum + 1, contenu);
    if (l != Lecture::lue || contenu.size() <= maximum) return l;
    contenu.clear();
    return Lecture::illisible;
}

int creer_fichier_neuf(const std::string& chemin, unsigned mode)
{
    for (int essai = 0; essai < 2; ++essai) {
        const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(mode));
        if (fd >= 0 || errno != EEXIST) return fd;
        // ENOENT means the obstacle vanished in the meantime, so the second try goes ahead.
        // Anything that can't be unlinked, such as a directory, ends in failure.
        if (::unlink(chemin.c_str()) != 0 && errno != ENOENT) return -1;
    }
    return -1;
}

bool remplacer_fichier(const std::string& chemin, const std::string& contenu, std::string temporaire,
                       const std::function<bool()>& avant_renommage)
{
    // Placed beside the target because `rename` can't cross file systems.
    if (temporaire.empty()) temporaire = chemin + "." + std::to_string(::getpid()) + ".tmp";
    const int fd = creer_fichier_neuf(temporaire, 0644);
    if (fd < 0) return false;
    const char* p = contenu.data();
    std::size_t reste = contenu.size();
    bool bon = true;
    // `write` may take only part of the data, so the loop advances by what was accepted.
    while (bon && reste > 0) {
        const ssize_t n = ::write(fd, p, reste);
        if (n < 0 && errno == EINTR) continue;
        bon = n > 0;
        if (bon) {
            p += n;
            reste -= static_cast<std::size_t>(n);
        }
    }
    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // incomplete contents.
    bon = bon && ::fsync(fd) == 0;
    // `close` comes first in the expression so that the descriptor is released even after an
    // earlier failure.
    bon = (::close(fd) == 0) && bon;
    if (!bon) {
        ::unlink(temporaire.c_str());
        return false;
    }
    if (avant_renommage && !avant_renommage()) return false;   // as if killed here
    if (::rename(temporaire.c_str(), chemin.c_str()) != 0) {
        ::unlink(temporaire.c_str());
        return false;
    }
    // The directory itself flushed, so that the rename survives a power cut.
    const fs::path cible(chemin);
    const std::string repertoire = cible.has_parent_path() ? cible.parent_path().string() : ".";
    const int d = ::open(repertoire.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The replacement has already happened, so a directory that can't be opened doesn't turn the
    // result into failure.
    if (d >= 0) {
        ::fsync(d);
        ::close(d);
    }
    return true;
}

// Recurses up to the nearest existing directory, then creates downwards: for a/b/c with only a
// present, b is made before c.
bool creer_repertoires(const std::string& repertoire)
{
    std::error_code e;
    if (fs::is_directory(repertoire, e)) return true;
    const fs::path p(repertoire);
    if (p.has_parent_path() && p.parent_path() != p && !creer_repertoires(p.parent_path().string())) return false;
    // EEXIST is tolerated because another process may have just made it; the last check still
    // refuses a plain file of that name.
    if (::mkdir(repertoire.c_str(), 0700) != 0 && errno != EEXIST) return false;
    return fs::is_directory(repertoire, e);
}
