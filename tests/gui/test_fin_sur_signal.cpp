// SPDX-License-Identifier: GPL-3.0-or-later
// The end on a signal: during the victory animation the program ends at once, not once the
// animation is over; during start-up the signal waits for the handlers.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <signal.h>

#include <sstream>
#include <string>

#include "fenetre_de_test.h"
#include "ui/signaux.h"

TEST(FinSurSignal, PendantLAnimationDeVictoireElleArreteTout)
{
    FenetreDeTest f;
    f.distribuer(2, 4);
    Table& t = f.table();
    bool fin_demandee = false;
    const FinSurSignal fin([&] {
        fin_demandee = true;
        f.tapis->finir_sur_signal();
    });
    // A won line of this deal, played from the main loop as a player's presses: c<card>, d<back>.
    QTimer::singleShot(0, [&] {
        std::istringstream coups(
            "c27 c41 c3 c2 c42 c43 d0 d0 c49 d0 c19 c46 c47 c48 c10 c11 c12 d0 c18 c32 d0 c1 c39 d0 c25 d0 "
            "c4 c5 c30 c16 c28 d0 d0 c20 c21 c7 c45 d0 d0 c36 c50 d0 c29 d0 c14 c13 d0 c23 d0 d0 c34");
        for (std::string c; coups >> c;) {
            const Image& i = c[0] == 'c' ? static_cast<const Image&>(t.carte[std::stoi(c.substr(1))])
                                         : static_cast<const Image&>(t.dos[std::stoi(c.substr(1))]);
            f.clic({i.left + 20, i.top + 12});
        }
    });
    // The last press sets the animation going; the signal comes during it.
    QElapsedTimer depuis_le_signal;
    bool animation_vue = false;
    QTimer::singleShot(1000, [&] {
        animation_vue = t.timer1_actif;
        depuis_le_signal.start();
        ::raise(SIGTERM);
    });
    QCoreApplication::exec();
    EXPECT_TRUE(animation_vue);
    EXPECT_TRUE(fin_demandee);
    EXPECT_LT(depuis_le_signal.elapsed(), 1000) << "the animation went on after the signal";
}

// A signal sent while the program starts up, before its handlers are in place, waits for them
// and then ends the program the same way (held back from main's first step).
TEST(FinSurSignal, UnSignalAuDemarrageAttendLesGestionnaires)
{
    retenir_signaux_de_fin();
    ::raise(SIGTERM);   // held back: it would end the test's process here otherwise
    bool fin_demandee = false;
    const FinSurSignal fin([&] {
        fin_demandee = true;
        QCoreApplication::quit();
    });
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, [] { QCoreApplication::quit(); });
    garde.start(2000);
    QCoreApplication::exec();
    EXPECT_TRUE(fin_demandee);
}
