// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>
#include <future>

#include "ui/aide_qt.h"
#include "ui/echelle.h"
#include "ui/images_cartes.h"
#include "ui/signaux.h"
#include "ui/tapis.h"

namespace {

// The program's own directory, found without the application object.
QString repertoire_du_programme()
{
    const QFileInfo programme(QStringLiteral("/proc/self/exe"));
    return programme.exists() ? programme.canonicalPath() : QString();
}

// Where the card art and the help file are: beside the program in the built tree, in
// <prefix>/share/solvane once installed (SOLVANE_DONNEES, relative to the installed program).
// When neither holds the card art, the program's own directory, which the missing-file message
// then names. The program counts as installed when the art is not beside it.
QString repertoire_donnees(const QString& programme)
{
    const QDir ici(programme);
    if (QFileInfo(ici.filePath(QStringLiteral("cartes"))).isDir())
        return programme;
    const QString installe = QDir::cleanPath(ici.filePath(QStringLiteral(SOLVANE_DONNEES)));
    return QFileInfo(QDir(installe).filePath(QStringLiteral("cartes"))).isDir() ? installe : programme;
}

// The application's icon in its hicolor sizes (SOLVANE_ICONES, relative to the program: the
// installed icon theme, or the same layout in the built tree).
QIcon icone_application(const QString& programme)
{
    const QDir hicolor(QDir(programme).filePath(QStringLiteral(SOLVANE_ICONES)));
    QIcon icone;
    for (const int n : {16, 24, 32, 48, 64, 128}) {
        const QString fichier = hicolor.filePath(QStringLiteral("%1x%1/apps/" SOLVANE_ID ".png").arg(n));
        if (QFileInfo::exists(fichier))
            icone.addFile(fichier, QSize(n, n));
    }
    return icone;
}

}  // namespace

int main(int argc, char** argv)
{
    // A signal to end sent while the program starts up waits for the handlers below.
    retenir_signaux_de_fin();
    // The art is checked while the application and the window start up. This thread is Qt's main
    // thread: it says so before any other thread uses Qt.
    QThread::currentThread();
    const QString programme_tot = repertoire_du_programme();
    const QString cartes_tot =
        programme_tot.isEmpty() ? QString() : QDir(repertoire_donnees(programme_tot)).filePath(QStringLiteral("cartes"));
    std::future<QString> verification;
    if (!cartes_tot.isEmpty())
        verification = std::async(std::launch::async, [cartes_tot] { return ImagesCartes::verifier(cartes_tot); });

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Solvane"));
    // The desktop matches the window to its menu entry by this name (and shows its icon).
    QGuiApplication::setDesktopFileName(QStringLiteral(SOLVANE_ID));

    QApplication::setWindowIcon(icone_application(QCoreApplication::applicationDirPath()));
    traduire_qt();

    // --taille N: the cards at N % for this run, for launchers and tests (the choice kept in the
    // options is left as it is).
    QString erreur;
    const int taille = argument_taille(QCoreApplication::arguments(), erreur);
    if (taille == 0) {
        std::fprintf(stderr, "solvane: %s\n", qPrintable(erreur));
        return 2;
    }

    const QString programme = QCoreApplication::applicationDirPath();
    const QString donnees = repertoire_donnees(programme);
    const QString cartes = QDir(donnees).filePath(QStringLiteral("cartes"));
    // An installed program keeps its settings in the user's configuration directory and only reads
    // the data directory's Solvane.ini, whoever runs it; the built tree keeps them beside itself.
    const PlaceReglages place = donnees == programme ? PlaceReglages::programme : PlaceReglages::configuration;
    // The window is built meanwhile; the table itself (settings, help file) is set up once the
    // window shows, so nothing is touched if the art is missing.
    // The statistics live in the user's data directory (~/.local/share/Solvane, or under
    // XDG_DATA_HOME), apart from the settings.
    Tapis tapis(cartes, donnees, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                Tapis::Creation::apres_affichage, place,
                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // A signal to end ends it as "Quitter" does.
    const FinSurSignal fin([&tapis] { tapis.finir_sur_signal(); });
    const QString manque = verification.valid() && cartes == cartes_tot ? verification.get() : ImagesCartes::verifier(cartes);
    if (!manque.isEmpty()) {
        QMessageBox::critical(nullptr, QStringLiteral("Solvane 1.0"),
                              QStringLiteral("Le fichier %1 est absent ou illisible, il faut réinstaller Solvane 1.0.")
                                  .arg(QDir::toNativeSeparators(manque)));
        return 1;
    }

    if (taille > 0) tapis.imposer_taille(taille);
    QObject::connect(&tapis, &Tapis::fermee, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    tapis.show();
    tapis.activateWindow();
    return app.exec();
}
