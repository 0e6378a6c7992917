#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QThread>

#include <future>

#include "ui/images_cartes.h"
#include "ui/tapis.h"

namespace {

// The card art beside the program, found without the application object.
QString repertoire_cartes_du_programme()
{
    const QFileInfo programme(QStringLiteral("/proc/self/exe"));
    return programme.exists() ? QDir(programme.canonicalPath()).filePath(QStringLiteral("cartes")) : QString();
}

}  // namespace

int main(int argc, char** argv)
{
    // The art is checked while the application and the window start up. This thread is Qt's main
    // thread: it says so before any other thread uses Qt.
    QThread::currentThread();
    const QString cartes_tot = repertoire_cartes_du_programme();
    std::future<QString> verification;
    if (!cartes_tot.isEmpty())
        verification = std::async(std::launch::async, [cartes_tot] { return ImagesCartes::verifier(cartes_tot); });

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Solvane"));

    const QString programme = QCoreApplication::applicationDirPath();
    const QString cartes = QDir(programme).filePath(QStringLiteral("cartes"));
    // The window is built meanwhile; the table itself (settings, help file) is set up once the
    // window shows, so nothing is touched if the art is missing.
    Tapis tapis(cartes, programme, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                Tapis::Creation::apres_affichage);
    const QString manque = verification.valid() && cartes == cartes_tot ? verification.get() : ImagesCartes::verifier(cartes);
    if (!manque.isEmpty()) {
        QMessageBox::critical(nullptr, QStringLiteral("Solvane 1.0"),
                              QStringLiteral("Le fichier %1 est absent ou illisible, il faut réinstaller Solvane 1.0.")
                                  .arg(QDir::toNativeSeparators(manque)));
        return 1;
    }

    QObject::connect(&tapis, &Tapis::fermee, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    tapis.show();
    tapis.activateWindow();
    return app.exec();
}
