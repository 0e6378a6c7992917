#include "ui/images_cartes.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace {

const char* const couleurs[4] = {"trefle", "carreau", "coeur", "pique"};

QString chemin(const QString& repertoire, int i)
{
    return QDir(repertoire).filePath(ImagesCartes::nom_fichier(i));
}

// Reads the file into the renderer; false when it is missing, unreadable or not a picture with a
// size.
bool ouvrir(const QString& fichier, QSvgRenderer& rendu)
{
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray donnees = f.readAll();
    return !donnees.isEmpty() && rendu.load(donnees) && rendu.isValid()
           && !rendu.defaultSize().isEmpty();
}

QPixmap dessiner(QSvgRenderer& rendu, const QSize& taille, qreal dpr)
{
    const int largeur = std::max(1, int(std::lround(taille.width() * dpr)));
    const int hauteur = std::max(1, int(std::lround(taille.height() * dpr)));
    QImage image(largeur, hauteur, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter peintre(&image);
        peintre.setRenderHint(QPainter::Antialiasing);
        peintre.setRenderHint(QPainter::SmoothPixmapTransform);
        rendu.render(&peintre, QRectF(0, 0, largeur, hauteur));
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

const QPixmap& vide()
{
    static const QPixmap pixmap;
    return pixmap;
}

}  // namespace

QString ImagesCartes::nom_fichier(int i)
{
    if (i < 0 || i >= nb_images)
        return QString();
    if (i < nb_faces)
        return QStringLiteral("%1_%2.svg")
            .arg(QLatin1String(couleurs[i / 13]))
            .arg(i % 13 + 1, 2, 10, QLatin1Char('0'));
    return QStringLiteral("dos_%1.svg").arg(i - nb_faces);
}

QString ImagesCartes::verifier(const QString& repertoire)
{
    for (int i = 0; i < nb_images; ++i) {
        const QString fichier = chemin(repertoire, i);
        QSvgRenderer rendu;
        if (!ouvrir(fichier, rendu))
            return fichier;
    }
    return QString();
}

bool ImagesCartes::charger(const QString& repertoire, qreal dpr)
{
    if (!(dpr > 0))
        dpr = 1.0;
    std::array<QPixmap, nb_faces> faces;
    std::array<QPixmap, nb_dos> dos;
    QSize taille;
    for (int i = 0; i < nb_images; ++i) {
        QSvgRenderer rendu;
        if (!ouvrir(chemin(repertoire, i), rendu)) {
            en_defaut_ = chemin(repertoire, i);
            return false;
        }
        if (i == 0)
            taille = rendu.defaultSize();
        QPixmap pixmap = dessiner(rendu, taille, dpr);
        if (i < nb_faces)
            faces[i] = std::move(pixmap);
        else
            dos[i - nb_faces] = std::move(pixmap);
    }
    taille_ = taille;
    dpr_ = dpr;
    faces_ = std::move(faces);
    dos_ = std::move(dos);
    inversees_ = {};
    en_defaut_.clear();
    return true;
}

const QPixmap& ImagesCartes::face(int code) const
{
    return code >= 0 && code < nb_faces ? faces_[code] : vide();
}

const QPixmap& ImagesCartes::dos(int design) const
{
    return design >= 0 && design < nb_dos ? dos_[design] : vide();
}

const QPixmap& ImagesCartes::face_inversee(int code) const
{
    if (code < 0 || code >= nb_faces)
        return vide();
    QPixmap& inversee = inversees_[code];
    if (inversee.isNull() && !faces_[code].isNull()) {
        QImage image = faces_[code].toImage().convertToFormat(QImage::Format_ARGB32);
        image.invertPixels(QImage::InvertRgb);
        inversee = QPixmap::fromImage(std::move(image));
        inversee.setDevicePixelRatio(dpr_);
    }
    return inversee;
}

void ImagesCartes::dessiner_inverse(QPainter& peintre, int code, const QPointF& position,
                                    const QSizeF& partie) const
{
    dessiner_partie(peintre, position, face_inversee(code), partie);
}

void ImagesCartes::dessiner_partie(QPainter& peintre, const QPointF& position,
                                   const QPixmap& image, const QSizeF& partie)
{
    if (image.isNull() || partie.isEmpty())
        return;
    const qreal dpr = image.devicePixelRatio();
    const QSizeF logique = QSizeF(image.size()) / dpr;
    const QSizeF taille = partie.boundedTo(logique);
    // The source rectangle is in the pixmap's own (device) pixels.
    const QRectF source(0, 0, taille.width() * dpr, taille.height() * dpr);
    peintre.drawPixmap(QRectF(position, taille), image, source);
}
