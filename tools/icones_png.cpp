// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the application icon into the usual hicolor sizes, as the program draws its cards
// (anti-aliased, through Qt's SVG renderer): the small drawing for 16 to 32 pixels, the full one
// from 48 pixels up.
//
//     icones_png <icon.svg> <small icon.svg> <hicolor directory> <icon name>
//
// writes <hicolor directory>/<N>x<N>/apps/<icon name>.png for every size N.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

constexpr int tailles[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr int plus_grande_petite = 32;

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <icon.svg> <small icon.svg> <hicolor directory> <icon name>\n",
                     argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSvgRenderer grande(QString::fromLocal8Bit(argv[1]));
    QSvgRenderer petite(QString::fromLocal8Bit(argv[2]));
    if (!grande.isValid() || !petite.isValid()) {
        std::fprintf(stderr, "icones_png: cannot read %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    const QDir hicolor(QString::fromLocal8Bit(argv[3]));
    const QString nom = QString::fromLocal8Bit(argv[4]) + QStringLiteral(".png");
    for (const int n : tailles) {
        QImage image(n, n, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter peintre(&image);
            peintre.setRenderHint(QPainter::Antialiasing);
            peintre.setRenderHint(QPainter::SmoothPixmapTransform);
            (n <= plus_grande_petite ? petite : grande).render(&peintre, QRectF(0, 0, n, n));
        }
        const QString dossier = QStringLiteral("%1x%1/apps").arg(n);
        const QString fichier = hicolor.filePath(dossier + QLatin1Char('/') + nom);
        if (!hicolor.mkpath(dossier) || !image.convertToFormat(QImage::Format_ARGB32).save(fichier, "PNG")) {
            std::fprintf(stderr, "icones_png: cannot write %s\n", qPrintable(fichier));
            return 1;
        }
    }
    return 0;
}
