// SPDX-License-Identifier: GPL-3.0-or-later
// What the table surface shows, element by element: where each one is painted and what it shows,
// bottom to top, with the inverted drawings above them all. Two scenes give the region where their
// paintings can differ, so that a change of the table repaints only the places it touches.
#pragma once

#include <QRect>
#include <QRegion>

#include <string>
#include <vector>

#include "core/table.h"

class SceneTapis {
public:
    SceneTapis() = default;
    explicit SceneTapis(const Table& t);

    // Where a painting of this scene and a painting of `avant` can differ: the places of the
    // elements that came, went, moved or changed, and where two elements that overlap changed
    // their stacking order.
    QRegion differences(const SceneTapis& avant) const;

    // The pixels a painting of element `c` can touch (the cards and backs, slot markers and points
    // frame the surface paints), or an empty rectangle for what it does not paint.
    static QRect rectangle(const Table& t, const Cible& c);
    static QRect rectangle(const DessinInverse& d);

    // Where an image at (left, top) is painted: the first whole pixel at or after it, the same pixel
    // the core's hit test starts from.
    static int pixel(double v);

private:
    struct Element {
        int id = 0;            // kind and index
        QRect rect;
        int contenu = 0;       // what is painted there: a card code, a back design, a filled marker
        std::string texte;     // the points frame's title and points, the places of its labels
        bool operator==(const Element& e) const
        {
            return id == e.id && rect == e.rect && contenu == e.contenu && texte == e.texte;
        }
    };
    std::vector<Element> elements_;   // bottom to top
    std::vector<Element> inverses_;   // in drawing order, above every element
};
