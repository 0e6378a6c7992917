// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/fichier_atomique.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

Lecture lire_petit_fichier(const std::string& chemin, std::size_t maximum, std::string& contenu)
{
    contenu.clear();
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return errno == ENOENT ? Lecture::absent : Lecture::illisible;
    struct stat etat;
    bool bon = ::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode);
    char morceau[4096];
    while (bon) {
        const ssize_t n = ::read(fd, morceau, sizeof morceau);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            bon = n == 0;
            break;
        }
        contenu.append(morceau, static_cast<std::size_t>(n));
        if (contenu.size() > maximum) bon = false;
    }
    ::close(fd);
    if (!bon) contenu.clear();
    return bon ? Lecture::lue : Lecture::illisible;
}

bool remplacer_fichier(const std::string& chemin, const std::string& contenu)
{
    const fs::path cible(chemin);
    const std::string temporaire =
        (cible.parent_path() / (cible.filename().string() + "." + std::to_string(::getpid()) + ".tmp")).string();
    int fd = -1;
    for (int essai = 0; essai < 2 && fd < 0; ++essai) {
        fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && (errno != EEXIST || (::unlink(temporaire.c_str()) != 0 && errno != ENOENT))) return false;
    }
    if (fd < 0) return false;
    const char* p = contenu.data();
    std::size_t reste = contenu.size();
    bool bon = true;
    while (bon && reste > 0) {
        const ssize_t n = ::write(fd, p, reste);
        if (n < 0 && errno == EINTR) continue;
        bon = n > 0;
        if (bon) {
            p += n;
            reste -= static_cast<std::size_t>(n);
        }
    }
    bon = bon && ::fsync(fd) == 0;
    bon = (::close(fd) == 0) && bon;
    if (!bon || ::rename(temporaire.c_str(), chemin.c_str()) != 0) {
        ::unlink(temporaire.c_str());
        return false;
    }
    const std::string repertoire = cible.has_parent_path() ? cible.parent_path().string() : ".";
    const int d = ::open(repertoire.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d >= 0) {
        ::fsync(d);
        ::close(d);
    }
    return true;
}

bool creer_repertoires(const std::string& repertoire)
{
    std::error_code e;
    if (fs::is_directory(repertoire, e)) return true;
    const fs::path p(repertoire);
    if (p.has_parent_path() && p.parent_path() != p && !creer_repertoires(p.parent_path().string())) return false;
    if (::mkdir(repertoire.c_str(), 0700) != 0 && errno != EEXIST) return false;
    return fs::is_directory(repertoire, e);
}
