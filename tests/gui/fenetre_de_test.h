// SPDX-License-Identifier: GPL-3.0-or-later
// A main window for the GUI tests: the real card art, the settings and a help file in a fresh
// temporary directory, and the welcome of the first activation already done.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ui/tapis.h"

// A key pressed and released on a widget.
inline void touche(QWidget* w, int k)
{
    QKeyEvent appui(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &appui);
    QKeyEvent relache(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(w, &relache);
}

inline QString repertoire_cartes_test()
{
#ifdef SOLVANE_BIN_DIR
    const QString copie = QStringLiteral(SOLVANE_BIN_DIR "/cartes");
    if (QFileInfo::exists(copie + "/dos_5.svg")) return copie;
#endif
    return QFileInfo(QStringLiteral(__FILE__)).dir().absoluteFilePath("../../assets/cartes");
}

// The help file built with the program, copied into a test's program directory.
inline bool poser_aide(const QString& repertoire)
{
    return QFile::copy(QStringLiteral(SOLVANE_BIN_DIR "/Solvane.hlp"), QDir(repertoire).filePath("Solvane.hlp"));
}

struct FenetreDeTest {
    QTemporaryDir repertoire;
    std::unique_ptr<Tapis> tapis;

    explicit FenetreDeTest(bool montrer = true)
    {
        poser_aide(repertoire.path());
        tapis = std::make_unique<Tapis>(repertoire_cartes_test(), repertoire.path(),
                                        repertoire.filePath("config"));
        tapis->table().premiere_activation = false;
        if (montrer) {
            tapis->show();
            attendre([&] { return tapis->windowHandle() && tapis->windowHandle()->isExposed(); });
        }
    }

    Table& table() { return tapis->table(); }

    // Game k (1 to 8) dealt from the menu, its deck shuffled from `graine` by the test: the same
    // seed gives the same deck in every window.
    void distribuer(int k, std::uint64_t graine)
    {
        std::vector<int> jeu(52);
        for (int i = 0; i < 52; ++i) jeu[i] = i;
        for (int i = 51; i > 0; --i) {
            graine = graine * 6364136223846793005ull + 1442695040888963407ull;
            std::swap(jeu[i], jeu[(graine >> 33) % static_cast<std::uint64_t>(i + 1)]);
        }
        auto& tirages = tapis->plateforme().tirages_imposes;
        tirages.clear();
        for (int c : jeu) tirages.push_back((c + 0.5) / 52.0);
        tapis->action(static_cast<Commande>(static_cast<int>(Commande::pyramide) + k - 1))->trigger();
        QCoreApplication::processEvents();
    }

    // Lets events run until `condition` holds (or a few seconds have passed).
    static bool attendre(const std::function<bool()>& condition, int ms = 3000)
    {
        QElapsedTimer t;
        t.start();
        while (!condition() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }

    // A mouse event on the table surface, as the window system delivers it.
    void souris(QEvent::Type type, QPointF ou, Qt::MouseButton bouton)
    {
        QWidget* s = tapis->surface();
        const Qt::MouseButtons enfonces = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(bouton);
        QMouseEvent e(type, ou, s->mapToGlobal(ou), bouton, enfonces, Qt::NoModifier);
        QApplication::sendEvent(s, &e);
    }
    void clic(QPointF ou, Qt::MouseButton bouton = Qt::LeftButton)
    {
        souris(QEvent::MouseButtonPress, ou, bouton);
        souris(QEvent::MouseButtonRelease, ou, bouton);
    }
    // What the window system sends for a double click: press, release, double click, release.
    void double_clic(QPointF ou, Qt::MouseButton bouton = Qt::LeftButton)
    {
        clic(ou, bouton);
        souris(QEvent::MouseButtonDblClick, ou, bouton);
        souris(QEvent::MouseButtonRelease, ou, bouton);
    }
};

// The same whole numbers in [0, n) for the same seed, for tests that play at random.
class HasardDeTest {
public:
    explicit HasardDeTest(std::uint64_t graine) : h_(graine) {}
    int operator()(int n)
    {
        h_ = h_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((h_ >> 33) % static_cast<std::uint64_t>(n));
    }

private:
    std::uint64_t h_;
};

// The cards, backs and slot markers shown, where a test may press.
inline std::vector<const Image*> images_montrees(const Table& t)
{
    std::vector<const Image*> vus;
    for (const Image& i : t.carte)
        if (i.visible) vus.push_back(&i);
    for (const Image& i : t.dos)
        if (i.visible) vus.push_back(&i);
    for (const Marqueur& m : t.libre)
        if (m.visible) vus.push_back(&m);
    return vus;
}

// Runs `action` on the modal widget (dialog, message box) once it is shown; gives up after a few
// seconds.
inline void quand_modal(const std::function<void(QWidget*)>& action)
{
    auto* sonde = new QTimer;
    auto* depuis = new QElapsedTimer;
    depuis->start();
    sonde->setInterval(10);
    QObject::connect(sonde, &QTimer::timeout, [sonde, depuis, action] {
        QWidget* w = QApplication::activeModalWidget();
        const bool pret = w && w->isVisible();
        if (!pret && depuis->elapsed() < 5000) return;
        sonde->stop();
        sonde->deleteLater();
        delete depuis;
        if (pret) action(w);
    });
    sonde->start();
}
