// SPDX-License-Identifier: GPL-3.0-or-later
// How long a new game takes to appear on the real window with "Donnes gagnables seulement" on:
// for every game, the menu command chosen again and again (the abandon of the game in play
// answered "&Oui"), each timed from the command to the end of the repaint of the new deal, the
// deal checked to be one of the proven numbers. Target: the 99th percentile within 0.5 s in every
// game. Offscreen unless a display is asked for.
//
//     bench_donnes [--donnes N] [--essai]
//        N deals per game (default 200); --essai: 5 deals per game and no target, for the test suite
//        (it checks only that each deal is a proven one).
// Exit status 1 when a target is missed or a deal is not a proven one, 2 on a wrong argument.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "donnes/donnes.h"
#include "fenetre_de_test.h"
#include "ui/dialogue_message.h"

namespace {

double maintenant()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

// "&Oui" to the abandon of the game in play.
class Repondeur : public QObject {
public:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            if (auto* m = qobject_cast<DialogueMessage*>(objet))
                QTimer::singleShot(0, m, [m] { (m->bouton_oui()->isVisible() ? m->bouton_oui() : m->bouton_ok())->click(); });
        return QObject::eventFilter(objet, e);
    }
};

double centile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5))];
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    int donnes = 200;
    bool essai = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--essai") {
            essai = true;
            donnes = 5;
        } else if (a == "--donnes" && i + 1 < argc) {
            donnes = std::atoi(argv[++i]);
            if (donnes < 1) return 2;
        } else {
            std::cerr << "usage: bench_donnes [--donnes N] [--essai]\n";
            return 2;
        }
    }

    FenetreDeTest f(false);
    QFile::copy(QStringLiteral(SOLVANE_BIN_DIR "/gagnables.txt"), f.repertoire.filePath("gagnables.txt"));
    // The table is made again so that it finds the proven numbers in its program directory.
    f.tapis = std::make_unique<Tapis>(repertoire_cartes_test(), f.repertoire.path(), f.repertoire.filePath("config"));
    f.tapis->table().premiere_activation = false;
    f.tapis->show();
    FenetreDeTest::attendre([&] { return f.tapis->windowHandle() && f.tapis->windowHandle()->isExposed(); });
    Repondeur repondeur;
    qApp->installEventFilter(&repondeur);
    f.tapis->action(Ajout::gagnables)->trigger();

    bool rate = false;
    std::printf("%-28s %7s %10s %10s %10s  %s\n", "jeu", "donnes", "médiane", "99 %", "max", essai ? "" : "(cible : 99 % ≤ 500 ms)");
    for (int k = 1; k <= 8; ++k) {
        const auto& prouvees = f.tapis->ajouts().donnes.gagnables.du_jeu(k);
        std::vector<double> ms;
        int hors_liste = 0;
        for (int i = 0; i < donnes; ++i) {
            const double t0 = maintenant();
            f.tapis->action(static_cast<Commande>(static_cast<int>(Commande::pyramide) + k - 1))->trigger();
            QCoreApplication::processEvents();
            ms.push_back((maintenant() - t0) * 1e3);
            const auto& d = f.tapis->ajouts().donnes;
            if (f.table().jeu_en_cours != k || !d.gagnable ||
                std::find(prouvees.begin(), prouvees.end(), d.numero) == prouvees.end())
                ++hors_liste;
        }
        const bool manque = !essai && centile(ms, 0.99) > 500;
        rate = rate || manque || hors_liste;
        std::printf("%-28s %7d %7.2f ms %7.2f ms %7.2f ms  %s", nom_du_jeu(k), donnes, centile(ms, 0.5), centile(ms, 0.99),
                    centile(ms, 1), essai ? "" : manque ? "MISSED" : "ok");
        if (hors_liste) std::printf(" (%d donnes hors de la liste prouvée)", hors_liste);
        std::printf("\n");
    }
    return rate ? 1 : 0;
}
