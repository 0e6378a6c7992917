// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGINT and SIGHUP (a session ending, Ctrl+C in the terminal, a kill) end the program
// the way its "Quitter" does: the event loop is left and every destructor runs, so that the help
// viewer's temporary files go with it. The handler only writes a byte into a pipe; the event loop
// reads it and calls the program's own quit, outside the handler. A signal already ignored when
// the program starts (nohup) is left ignored.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

class FinSurSignal : public QObject {
    Q_OBJECT
public:
    // quitter: what ends the program, called once from the event loop at the first signal.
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
