// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/table.h"

#include <algorithm>

// Changes an image's visibility, place or stacking, each time ending in redessiner, which drops a
// card's recorded highlights.
void Image::montrer()
{
    visible = true;
    redessiner();
}

void Image::cacher()
{
    visible = false;
    redessiner();
}

void Image::deplacer(double gauche, double haut)
{
    left = gauche;
    top = haut;
    redessiner();
}

void Image::devant()
{
    ordre = table_->ordre_suivant();
    redessiner();
}

void Image::redessiner()
{
    if (genre_ != Genre::carte) return;
    auto& inv = table_->inverses;
    inv.erase(std::remove_if(inv.begin(), inv.end(), [&](const DessinInverse& d) { return d.code == index_; }),
              inv.end());
}

bool Image::contient(double x, double y) const
{
    // Left and top edges count, right and bottom do not: a width of 109 at left 0 covers x from 0
    // to just under 109.
    return visible && x >= left && x < left + largeur && y >= top && y < top + hauteur;
}
