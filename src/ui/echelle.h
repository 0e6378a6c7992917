// SPDX-License-Identifier: GPL-3.0-or-later
// The table at a card size other than the cards' own. The table keeps its own pixels: the
// layout, the deals, the hit tests and every place the games compute are those of the cards'
// size, whatever the card size chosen. Only the surface shows the table s times larger: each
// element drawn at its place scaled (rounded to a whole pixel here, and nowhere else), the cards
// drawn from their pictures at the size scaled, and the pointer's positions brought back into
// table pixels. At 1 every place is the table's own, to the pixel.
#pragma once

#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <functional>

struct Echelle {
    double s = 1.0;

    bool unite() const { return s == 1.0; }
    // The surface pixel where table pixel v lies.
    int point(int v) const;
    // A length of the table as drawn on the surface: whole surface pixels (the length itself at 1).
    double longueur(double v) const;
    // The surface pixels that cover a rectangle, or a region, of table pixels.
    QRect contenant(const QRect& r) const;
    QRegion contenant(const QRegion& r) const;
    // A point of the surface in table pixels.
    QPointF vers_table(const QPointF& p) const { return p / s; }
    // The painter's transform that draws, in table pixels, an element whose origin is the table
    // pixel (x, y): the origin lands on point(x), point(y) and the rest is scaled round it.
    QTransform autour(int x, int y) const;
};

// The largest of the card sizes 200, 175, 150 and 125 whose window (`fenetre` gives its size,
// frame included, at a size in percent) fits `place`; 100 when none does.
int plus_grande_taille(const std::function<QSize(int)>& fenetre, const QSize& place);

// `--taille N` (or `--taille=N`) among the program's arguments: N one of 100, 125, 150, 175, 200.
// Returns N, -1 when there is no such option, or 0 with `erreur` set when it is malformed.
int argument_taille(const QStringList& arguments, QString& erreur);
