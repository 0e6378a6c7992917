// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/echelle.h"

#include <cmath>

#include "ajouts/taille_cartes.h"

// Maps table pixels to surface pixels through the single factor s. Points and lengths go to the
// nearest whole pixel, while rectangles and regions grow outwards, so a repaint misses no partly
// covered pixel. The painter's transform is anchored on those same rounded points. The two free
// functions deal in percent sizes: one finds the largest that fits, the other reads the option.
int Echelle::point(int v) const { return static_cast<int>(std::lround(v * s)); }

double Echelle::longueur(double v) const { return unite() ? v : std::round(v * s); }

QRect Echelle::contenant(const QRect& r) const
{
    if (unite() || r.isEmpty()) return r;
    const int gauche = static_cast<int>(std::floor(r.left() * s));
    const int haut = static_cast<int>(std::floor(r.top() * s));
    // QRect's right() is the last pixel inside, hence the + 1: at s = 1.25, left 1 and width 3
    // give floor(1.25) = 1 to ceil(5) = 5, width 4.
    const int droite = static_cast<int>(std::ceil((r.right() + 1) * s));
    const int bas = static_cast<int>(std::ceil((r.bottom() + 1) * s));
    return QRect(gauche, haut, droite - gauche, bas - haut);
}

QRegion Echelle::contenant(const QRegion& r) const
{
    if (unite()) return r;
    QRegion resultat;
    for (const QRect& morceau : r) resultat += contenant(morceau);
    return resultat;
}

QTransform Echelle::autour(int x, int y) const
{
    // The translation makes up for the rounding: with s = 1.25 and x = 3, it is 4 - 3.75 = 0.25,
    // so x lands exactly on 4.
    return QTransform(s, 0, 0, s, point(x) - s * x, point(y) - s * y);
}

int plus_grande_taille(const std::function<QSize(int)>& fenetre, const QSize& place)
{
    // Tried from the largest down, so the first fit wins; 100 is returned unmeasured.
    for (int p : {200, 175, 150, 125}) {
        const QSize t = fenetre(p);
        if (t.width() <= place.width() && t.height() <= place.height()) return p;
    }
    return 100;
}

int argument_taille(const QStringList& arguments, QString& erreur)
{
    // The last of several options wins, but a bad one before it already ends with 0.
    int trouve = -1;
    for (int i = 1; i < arguments.size(); ++i) {
        QString valeur;
        if (arguments[i] == QLatin1String("--taille")) {
            if (i + 1 == arguments.size()) {
                erreur = QStringLiteral("--taille: a size is expected (100, 125, 150, 175 or 200)");
                return 0;
            }
            valeur = arguments[++i];
        } else if (arguments[i].startsWith(QLatin1String("--taille="))) {
            valeur = arguments[i].mid(9);
        } else {
            continue;
        }
        trouve = lire_taille(valeur.toStdString());
        if (trouve <= 0) {
            erreur = QStringLiteral("--taille: '%1' is not 100, 125, 150, 175 or 200").arg(valeur.left(20));
            return 0;
        }
    }
    return trouve;
}
