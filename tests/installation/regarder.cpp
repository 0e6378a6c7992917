// SPDX-License-Identifier: GPL-3.0-or-later
// Looks at a window of the X display: grabs it and tells how much of a part of it is the table's
// green, white (card faces, pages) and dark (text, pips).
//
//     regarder <window id> [left top right bottom]      (fractions of the window, default 0 0 1 1)
//
// prints "vert <fraction> blanc <fraction> sombre <fraction>"; exit 1 when the window cannot be
// grabbed.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr, "usage: %s <window id> [left top right bottom]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    const WId fenetre = std::strtoul(argv[1], nullptr, 0);
    const QImage image = application.primaryScreen()->grabWindow(fenetre).toImage();
    if (image.isNull()) {
        std::fprintf(stderr, "regarder: cannot grab window %s\n", argv[1]);
        return 1;
    }
    const double gauche = argc == 6 ? std::atof(argv[2]) : 0, haut = argc == 6 ? std::atof(argv[3]) : 0;
    const double droite = argc == 6 ? std::atof(argv[4]) : 1, bas = argc == 6 ? std::atof(argv[5]) : 1;
    const int x0 = int(gauche * image.width()), x1 = int(droite * image.width());
    const int y0 = int(haut * image.height()), y1 = int(bas * image.height());
    long vert = 0, blanc = 0, sombre = 0, total = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const QRgb p = image.pixel(x, y);
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            ++total;
            if (r < 20 && g > 110 && g < 146 && b < 20) ++vert;
            else if (r > 240 && g > 240 && b > 240) ++blanc;
            else if (r + g + b < 200) ++sombre;
        }
    if (total == 0) return 1;
    std::printf("vert %.4f blanc %.4f sombre %.4f\n", double(vert) / total, double(blanc) / total,
                double(sombre) / total);
    return 0;
}
