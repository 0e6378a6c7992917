// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: a bare Qt main window of Solvane's size with four
// menus and a status bar, and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("Fenetre nue"));
    for (const char* titre : {"&Fichier", "&Options", "&Fen\u00eatre", "&?"}) {
        QMenu* m = fenetre.menuBar()->addMenu(QString::fromUtf8(titre));
        m->addAction(QStringLiteral("&Premier"));
        m->addAction(QStringLiteral("&Second"));
    }
    fenetre.statusBar()->showMessage(QStringLiteral("Pr\u00eat."));
    fenetre.setFixedSize(575, 515);
    fenetre.move(0, 0);
    fenetre.show();
    return app.exec();
}
