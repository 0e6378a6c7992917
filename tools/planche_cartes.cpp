// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the whole deck on the green table, as the program draws it: the 52 faces in four rows
// (clubs, diamonds, hearts, spades) and the six backs below.
//
//     planche_cartes <card directory> <picture.png> [device pixel ratio, default 1]

#include "ui/images_cartes.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

// Checks the card directory, loads the pictures at the requested pixel ratio, lays them out on one
// image and saves it. Each stage must succeed before the next starts: bad usage returns 2, a card
// or write failure returns 1.
int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <card directory> <picture.png> [device pixel ratio]\n",
                     argv[0]);
        return 2;
    }
    // Qt picks its platform plugin when the application object is built, so this has to come
    // first; a plugin already chosen or a display session is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString repertoire = QString::fromLocal8Bit(argv[1]);
    const QString sortie = QString::fromLocal8Bit(argv[2]);
    const qreal dpr = argc > 3 ? std::atof(argv[3]) : 1.0;

    const QString manquant = ImagesCartes::verifier(repertoire);
    if (!manquant.isEmpty()) {
        std::fprintf(stderr, "missing or unreadable card image: %s\n", qPrintable(manquant));
        return 1;
    }
    ImagesCartes images;
    if (!images.charger(repertoire, dpr))
        return 1;

    const int w = images.taille().width(), h = images.taille().height();
    const int marge = 8, ecart = 6;
    const int largeur = 2 * marge + 13 * w + 12 * ecart;
    // Five rows with four gaps, plus one more gap that sets the backs apart from the faces.
    const int hauteur = 2 * marge + 5 * h + 4 * ecart + ecart;
    QImage planche(int(largeur * dpr), int(hauteur * dpr), QImage::Format_ARGB32_Premultiplied);
    // From here the painter works in logical units, so the positions below stay the same at any
    // ratio.
    planche.setDevicePixelRatio(dpr);
    planche.fill(QColor(0, 128, 0));
    QPainter peintre(&planche);
    // Code 27 goes to column 1 of row 2.
    for (int code = 0; code < ImagesCartes::nb_faces; ++code)
        peintre.drawPixmap(QPointF(marge + (code % 13) * (w + ecart), marge + (code / 13) * (h + ecart)),
                           images.face(code));
    const int y_dos = marge + 4 * (h + ecart) + ecart;
    // Centres six backs separated by five half-card gaps.
    const int x_dos = (largeur - 6 * w - 5 * (w / 2)) / 2;
    for (int design = 0; design < ImagesCartes::nb_dos; ++design)
        peintre.drawPixmap(QPointF(x_dos + design * (w + w / 2), y_dos), images.dos(design));
    peintre.end();
    if (!planche.save(sortie)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(sortie));
        return 1;
    }
    return 0;
}
