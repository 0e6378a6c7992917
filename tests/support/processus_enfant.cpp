// SPDX-License-Identifier: GPL-3.0-or-later
#include "processus_enfant.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <exception>

#include <grp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define SOLVANE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOLVANE_ASAN 1
#endif
#endif

namespace {

// Writes the whole string to `fd`. A single write may take only part of it, so `fait` counts what
// has gone and the next call starts from there. An interrupted call is repeated; another failure
// gives false.
bool tout_ecrire(int fd, const std::string& s)
{
    std::size_t fait = 0;
    while (fait < s.size()) {
        const ssize_t n = ::write(fd, s.data() + fait, s.size() - fait);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        fait += static_cast<std::size_t>(n);
    }
    return true;
}

// The child's whole life: limits, rights, `corps`, answer. It must end with `_exit`, since
// returning would run the rest of the test program a second time, and a plain exit would run
// handlers copied from the parent.
[[noreturn]] void vivre_en_enfant(int fd, const std::function<std::string()>& corps, const OptionsEnfant& options)
{
#ifndef SOLVANE_ASAN
    // A runaway read stops at a few gigabytes instead of taking the machine's memory (the sanitizer
    // reserves too much address space for such a limit).
    const rlimit memoire{rlim_t(2) << 30, rlim_t(2) << 30};
    ::setrlimit(RLIMIT_AS, &memoire);
#endif
    if (options.ordinaire && ::geteuid() == 0) {
        // The order matters: once the user id is given up, the process may no longer change its
        // groups. Status 3 is what the parent turns into its message about root's rights.
        if (::setgroups(0, nullptr) != 0 || ::setgid(utilisateur_ordinaire) != 0 ||
            ::setuid(utilisateur_ordinaire) != 0)
            ::_exit(3);
    }
    std::string reponse;
    try {
        // The "=" marks a normal return, so an empty result still sends one character and differs
        // from a child that died silently.
        reponse = "=" + corps();
    } catch (const std::exception& e) {
        reponse = std::string("[exception: ") + e.what() + "]";
    } catch (...) {
        reponse = "[exception]";
    }
    tout_ecrire(fd, reponse);
    ::close(fd);
    ::_exit(0);
}

}  // namespace

// The parent closes its copy of the writing end right after the fork, reads until end of file or
// the deadline, then reaps the child. A timeout is tested before the signal, because the parent's
// own SIGKILL would otherwise be reported as the cause of death.
std::string dans_un_enfant(const std::function<std::string()>& corps, OptionsEnfant options)
{
    int tube[2];
    if (::pipe(tube) != 0) return "[pipe impossible]";
    const pid_t enfant = ::fork();
    if (enfant < 0) {
        ::close(tube[0]);
        ::close(tube[1]);
        return "[fork impossible]";
    }
    if (enfant == 0) {
        ::close(tube[0]);
        vivre_en_enfant(tube[1], corps, options);
    }
    ::close(tube[1]);

    using horloge = std::chrono::steady_clock;
    const auto limite = horloge::now() + std::chrono::seconds(options.secondes);
    std::string recu;
    bool fini = false, trop_long = false;
    while (!fini) {
        const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(limite - horloge::now()).count();
        if (reste <= 0) {
            trop_long = true;
            break;
        }
        pollfd p{tube[0], POLLIN, 0};
        const int n = ::poll(&p, 1, static_cast<int>(reste));
        if (n < 0 && errno == EINTR) continue;
        // An expired wait goes back to the top, where the remaining time decides.
        if (n <= 0) continue;
        char tampon[4096];
        const ssize_t lus = ::read(tube[0], tampon, sizeof tampon);
        if (lus < 0 && errno == EINTR) continue;
        if (lus <= 0)
            fini = true;
        else
            recu.append(tampon, static_cast<std::size_t>(lus));
    }
    ::close(tube[0]);
    // Must precede `waitpid`, which would otherwise wait for the hung child.
    if (trop_long) ::kill(enfant, SIGKILL);
    int etat = 0;
    while (::waitpid(enfant, &etat, 0) < 0 && errno == EINTR) {
    }
    if (trop_long) return "[bloqué plus de " + std::to_string(options.secondes) + " s, arrêté]";
    if (WIFSIGNALED(etat)) return "[mort du signal " + std::to_string(WTERMSIG(etat)) + "]";
    if (WIFEXITED(etat) && WEXITSTATUS(etat) == 3) return "[droits de root impossibles à quitter]";
    if (recu.empty() || recu[0] != '=') return recu.empty() ? std::string("[aucune réponse]") : recu;
    return recu.substr(1);
}
