// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGINT and SIGHUP (a session ending, Ctrl+C in the terminal, a kill) end the program
// the way its "Quitter" does: the event loop is left and every destructor runs, so that the help
// viewer's temporary files go with it. The handler only writes a byte into a pipe; the event loop
// reads it and calls the program's own quit, outside the handler. A signal already ignored when
// the program starts (nohup) is left ignored.
//
// The handlers can be in place only once the window is built; until then main holds the three
// signals back (`retenir_signaux_de_fin`, its first step), and a signal sent meanwhile waits and
// ends the program the same way as soon as the handlers are in place.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Holds SIGTERM, SIGINT and SIGHUP back in the calling thread (main's, before any other thread
// is started, so that the threads started later hold them back too) until a FinSurSignal is made.
void retenir_signaux_de_fin();

class FinSurSignal : public QObject {
    Q_OBJECT
public:
    // quitter: what ends the program, called once from the event loop at the first signal. Once
    // the handlers are in place the signals held back are let through again, those sent in the
    // meantime with them.
    explicit FinSurSignal(std::function<void()> quitter, QObject* parent = nullptr);
    // The signals handled get their default action back.
    ~FinSurSignal() override;

    // Whether the handlers are in place (a pipe could be made).
    bool actif() const { return notificateur_ != nullptr; }

private:
    void lire();

    std::function<void()> quitter_;
    QSocketNotifier* notificateur_ = nullptr;
    int tube_[2] = {-1, -1};
    bool installes_[3] = {false, false, false};   // SIGTERM, SIGINT, SIGHUP
    bool quitte_ = false;
};
