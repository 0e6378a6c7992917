// SPDX-License-Identifier: GPL-3.0-or-later
// solvane-essai [--taille N] [DECKS]: the real program's window, for trying games by hand or with xdotool under
// Xvfb, with the shuffles given in advance. DECKS holds one deck per line, 52 card codes each
// (code = suit x 13 + rank; suits clubs, diamonds, hearts, spades; rank 0 ace ... 12 king); each
// shuffle takes the next line, and once they are used up the shuffles are the program's own. The
// settings live in a fresh temporary directory (the welcome asks for a name), never the user's.
// --taille N shows the cards at N % (100, 125, 150, 175 or 200).
// A test tool: it is built with the tests and never installed.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextStream>

#include <array>
#include <iostream>

#include "ui/aide_qt.h"
#include "ui/echelle.h"
#include "ui/images_cartes.h"
#include "ui/signaux.h"
#include "ui/tapis.h"

namespace {

bool lire_jeux(const QString& chemin, std::deque<double>& tirages)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::cerr << "solvane-essai: cannot read " << chemin.toStdString() << "\n";
        return false;
    }
    QTextStream in(&f);
    int numero = 0;
    while (!in.atEnd()) {
        const QString ligne = in.readLine().section('#', 0, 0).trimmed();
        ++numero;
        if (ligne.isEmpty()) continue;
        const QStringList mots = ligne.split(' ', Qt::SkipEmptyParts);
        std::array<bool, 52> vus{};
        bool bon = mots.size() == 52;
        for (const QString& m : mots) {
            bool nombre = false;
            const int c = m.toInt(&nombre);
            if (!nombre || c < 0 || c > 51 || vus[c]) {
                bon = false;
                break;
            }
            vus[c] = true;
        }
        if (!bon) {
            std::cerr << "solvane-essai: line " << numero << ": not 52 different codes from 0 to 51\n";
            return false;
        }
        for (const QString& m : mots) tirages.push_back((m.toInt() + 0.5) / 52.0);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    retenir_signaux_de_fin();   // as the program does
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Solvane"));
    traduire_qt();   // as the program does
    QString erreur;
    const int taille = argument_taille(QCoreApplication::arguments(), erreur);
    // The arguments but the size.
    QStringList args;
    for (const QString& a : QCoreApplication::arguments()) {
        if (!args.isEmpty() && args.back() == QLatin1String("--taille")) args.pop_back();
        else if (!a.startsWith(QLatin1String("--taille="))) args.push_back(a);
    }
    if (taille == 0 || args.size() > 2 || (args.size() == 2 && args[1].startsWith('-'))) {
        std::cerr << "usage: solvane-essai [--taille N] [DECKS]\n";
        return 2;
    }
    std::deque<double> tirages;
    if (args.size() == 2 && !lire_jeux(args[1], tirages)) return 2;

    const QString cartes = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cartes"));
    const QString manque = ImagesCartes::verifier(cartes);
    if (!manque.isEmpty()) {
        std::cerr << "solvane-essai: " << manque.toStdString() << " is missing or unreadable\n";
        return 1;
    }
    // The help file of the build beside the temporary settings, so that the help works too.
    QTemporaryDir repertoire;
    QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Solvane.hlp")),
                repertoire.filePath(QStringLiteral("Solvane.hlp")));
    Tapis tapis(cartes, repertoire.path(), repertoire.filePath(QStringLiteral("config")),
                Tapis::Creation::tout_de_suite, PlaceReglages::programme, repertoire.filePath(QStringLiteral("donnees")));
    tapis.plateforme().tirages_imposes = tirages;
    // Ended by a signal as the program is, so that the temporary settings go with it.
    const FinSurSignal fin([&tapis] { tapis.finir_sur_signal(); });
    if (taille > 0) tapis.imposer_taille(taille);
    QObject::connect(&tapis, &Tapis::fermee, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    tapis.show();
    tapis.activateWindow();
    return app.exec();
}
