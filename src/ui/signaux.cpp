// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/signaux.h"

#include <QSocketNotifier>

#include <cerrno>
#include <iterator>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

constexpr int signaux_de_fin[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe's writing end, for the handler; -1 when no handler is in place.
volatile sig_atomic_t ecriture = -1;

extern "C" void noter_signal(int numero)
{
    const int garde = errno;
    const int fd = ecriture;
    if (fd >= 0) {
        const unsigned char octet = static_cast<unsigned char>(numero);
        // A full pipe already holds a signal that has not been read yet: nothing is lost.
        [[maybe_unused]] const ssize_t n = ::write(fd, &octet, 1);
    }
    errno = garde;
}

// The three signals as one set.
sigset_t ensemble_de_fin()
{
    sigset_t ensemble;
    sigemptyset(&ensemble);
    for (const int s : signaux_de_fin) sigaddset(&ensemble, s);
    return ensemble;
}

}  // namespace

void retenir_signaux_de_fin()
{
    const sigset_t ensemble = ensemble_de_fin();
    ::pthread_sigmask(SIG_BLOCK, &ensemble, nullptr);
}

FinSurSignal::FinSurSignal(std::function<void()> quitter, QObject* parent)
    : QObject(parent), quitter_(std::move(quitter))
{
    const sigset_t ensemble = ensemble_de_fin();
    if (::pipe2(tube_, O_CLOEXEC | O_NONBLOCK) != 0) {
        // No way to end from the event loop: the signals get their default action.
        tube_[0] = tube_[1] = -1;
        ::pthread_sigmask(SIG_UNBLOCK, &ensemble, nullptr);
        return;
    }
    ecriture = tube_[1];
    notificateur_ = new QSocketNotifier(tube_[0], QSocketNotifier::Read, this);
    connect(notificateur_, &QSocketNotifier::activated, this, &FinSurSignal::lire);
    struct sigaction action = {};
    action.sa_handler = noter_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t k = 0; k < std::size(signaux_de_fin); ++k) {
        // A signal ignored from the start stays so: `nohup solvane` must outlive its terminal.
        struct sigaction avant = {};
        if (::sigaction(signaux_de_fin[k], nullptr, &avant) == 0 && avant.sa_handler == SIG_IGN) continue;
        installes_[k] = ::sigaction(signaux_de_fin[k], &action, nullptr) == 0;
    }
    // A signal held back since the start comes now, into the pipe.
    ::pthread_sigmask(SIG_UNBLOCK, &ensemble, nullptr);
}

FinSurSignal::~FinSurSignal()
{
    if (!notificateur_) return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (std::size_t k = 0; k < std::size(signaux_de_fin); ++k)
        if (installes_[k]) ::sigaction(signaux_de_fin[k], &action, nullptr);
    ecriture = -1;
    ::close(tube_[0]);
    ::close(tube_[1]);
}

void FinSurSignal::lire()
{
    unsigned char octets[16];
    while (::read(tube_[0], octets, sizeof octets) > 0) {
    }
    if (quitte_) return;
    quitte_ = true;
    if (quitter_) quitter_();
}
