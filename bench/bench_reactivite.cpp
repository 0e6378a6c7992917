// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the table answers the player, on the real window (real widgets, the program's dispatch,
// the painting), under the offscreen platform unless a display is asked for:
//   - for every game whose deal puts something on the table, a few hundred presses from fixed
//     decks, mostly the moves the hints show (the cards, then the slot markers they fill), the
//     stock when there is no hint, and presses on the cards, backs, slot markers and buttons the
//     game shows; each timed from the press to the end of the repaint it causes. Refused moves
//     beep only (error messages off); the presses that open a dialog (the end of a game) have it
//     answered and are kept out of the figures; the hints (right press) are timed apart, their
//     pause left out;
//   - one full victory animation, three times: processor time over its length, as a share of one
//     core;
//   - the hint pause itself, three times: never more than a second, and no processor meanwhile.
// The same presses are played in every round (same decks, same choices), so the rounds differ only
// by the machine. The table is printed, and written to DIR/reactivite-<date>-<time>.txt when a
// directory is given.
//
//     bench_reactivite [--appuis N] [--tours R] [--taille P] [--dossier DIR] [--essai]
//        N presses per game and round (default 300), R rounds (default 3), the cards at P % of
//        their size (100, 125, 150, 175 or 200; default 100); --essai: a short run that
//        checks only that every game that can be dealt gets its presses (40, one round, one
//        animation, no pause), for the test suite.
// Exit status 1 when a target is missed (with --essai: when a game got no press), 2 on a wrong
// argument or an unwritable file.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "ajouts/taille_cartes.h"
#include "banc.h"
#include "core/commandes.h"
#include "releves.h"

namespace {

double charge()
{
    std::ifstream f("/proc/loadavg");
    double c = 0;
    f >> c;
    return c;
}

int entier_option(const char* v, const char* nom)
{
    char* fin = nullptr;
    const long n = std::strtol(v, &fin, 10);
    if (!fin || *fin || n < 1 || n > 100000) {
        std::cerr << "bench_reactivite: " << nom << " wants a whole number from 1\n";
        std::exit(2);
    }
    return static_cast<int>(n);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    int appuis = 300, tours = 3, animations = 3, pauses = 3, taille = 100;
    bool essai = false;
    QString dossier;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--essai") {
            essai = true;
            appuis = 40;
            tours = animations = 1;
            pauses = 0;
        } else if (i + 1 < argc && a == "--appuis") {
            appuis = entier_option(argv[++i], "--appuis");
        } else if (i + 1 < argc && a == "--tours") {
            tours = entier_option(argv[++i], "--tours");
        } else if (i + 1 < argc && a == "--taille") {
            taille = entier_option(argv[++i], "--taille");
            if (!taille_valide(taille)) {
                std::cerr << "bench_reactivite: --taille wants 100, 125, 150, 175 or 200\n";
                return 2;
            }
        } else if (i + 1 < argc && a == "--dossier") {
            dossier = QString::fromLocal8Bit(argv[++i]);
        } else {
            std::cerr << "usage: bench_reactivite [--appuis N] [--tours R] [--taille P] [--dossier DIR] [--essai]\n";
            return 2;
        }
    }

    EnTete e;
    e.date = QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
    e.plateforme = QGuiApplication::platformName().toStdString();
    e.processeurs = static_cast<int>(std::thread::hardware_concurrency());
    e.charge_debut = charge();
    e.tours = tours;
    e.appuis_par_tour = appuis;
    e.taille = taille;

    Banc banc(taille);
    std::vector<ReleveJeu> jeux(8);
    for (int k = 1; k <= 8; ++k) {
        const Commande c = static_cast<Commande>(static_cast<int>(Commande::pyramide) + k - 1);
        jeux[k - 1].nom = QString::fromUtf8(description(c).libelle).remove('&').toStdString();
        jeux[k - 1].construit = banc.distribuer(k, 0);
    }
    // Round after round, the games one after the other, so that the machine's moods spread over
    // all of them.
    for (int tour = 0; tour < tours; ++tour)
        for (int k = 1; k <= 8; ++k)
            if (jeux[k - 1].construit) banc.jouer(k, appuis, jeux[k - 1]);

    ReleveAnimation animation;
    RelevePause pause;
    for (int k = 1; k <= 8; ++k) {
        if (!jeux[k - 1].construit) continue;
        for (int i = 0; i < animations; ++i) banc.mesurer_animation(k, animation);
        for (int i = 0; i < pauses; ++i) banc.mesurer_pause(pause);
        break;
    }
    e.charge_fin = charge();

    const std::string texte = tableau(e, jeux, animation, pause);
    std::cout << texte << std::flush;
    if (!dossier.isEmpty()) {
        QDir().mkpath(dossier);
        const QString fichier = QDir(dossier).filePath(QStringLiteral("reactivite-%1.txt")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
        std::ofstream sortie(QFile::encodeName(fichier).toStdString());
        sortie << texte;
        if (!sortie) {
            std::cerr << "bench_reactivite: cannot write " << fichier.toStdString() << "\n";
            return 2;
        }
        std::cout << "\nWritten to " << fichier.toStdString() << "\n";
    }

    if (essai) {
        for (const ReleveJeu& j : jeux)
            if (j.construit && j.appuis.nombre() == 0) return 1;
        return 0;
    }
    bool tient = animation.tient();
    for (const ReleveJeu& j : jeux) tient = tient && j.tient();
    return tient ? 0 : 1;
}
