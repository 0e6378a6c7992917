// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/images_cartes.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const couleurs[4] = {"trefle", "carreau", "coeur", "pique"};

QString chemin(const QString& repertoire, int i)
{
    return QDir(repertoire).filePath(ImagesCartes::nom_fichier(i));
}

// No card picture comes near this size: a longer file is not one.
constexpr qint64 taille_max_fichier = 1 << 20;

// The bytes of a card file. Only a regular file (its links followed) of at most taille_max_fichier
// is read: a pipe would wait for a writer for ever, and a device may never end.
bool lire_fichier(const QString& fichier, QByteArray& donnees)
{
    const QByteArray nom = QFile::encodeName(fichier);
    struct stat etat;
    if (::stat(nom.constData(), &etat) != 0 || !S_ISREG(etat.st_mode) || etat.st_size > taille_max_fichier)
        return false;
    // Opened without waiting and looked at once more, in case the file was replaced meanwhile; the
    // size is checked again while reading, for files that grow or do not know their size.
    const int fd = ::open(nom.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    bool bon = ::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode);
    donnees.clear();
    char tampon[16384];
    while (bon) {
        const ssize_t lus = ::read(fd, tampon, sizeof tampon);
        if (lus < 0 && errno == EINTR)
            continue;
        if (lus <= 0) {
            bon = lus == 0;
            break;
        }
        donnees.append(tampon, lus);
        bon = donnees.size() <= taille_max_fichier;
    }
    ::close(fd);
    return bon;
}

// Reads the file into the renderer; false when it is missing, unreadable or not a picture with a
// size.
bool ouvrir(const QString& fichier, QSvgRenderer& rendu)
{
    QByteArray donnees;
    return lire_fichier(fichier, donnees) && !donnees.isEmpty() && rendu.load(donnees) && rendu.isValid()
           && !rendu.defaultSize().isEmpty();
}

// The sizes card 0 may give the deck: 16 to 400 pixels wide, from as high as wide to twice as
// high. Anything else makes a window no screen can show.
bool taille_de_carte(const QSize& t)
{
    return t.width() >= 16 && t.width() <= 400 && t.height() >= t.width() && t.height() <= 2 * t.width();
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
        if (!ouvrir(fichier, rendu) || (i == 0 && !taille_de_carte(rendu.defaultSize())))
            return fichier;
    }
    return QString();
}

QSize ImagesCartes::taille_face(const QString& repertoire)
{
    QSvgRenderer face;
    return ouvrir(chemin(repertoire, 0), face) && taille_de_carte(face.defaultSize()) ? face.defaultSize() : QSize();
}

bool ImagesCartes::charger(const QString& repertoire, qreal dpr, double echelle)
{
    if (!(echelle > 0))
        echelle = 1.0;
    if (!(dpr > 0))
        dpr = 1.0;
    std::array<QPixmap, nb_faces> faces;
    std::array<QPixmap, nb_dos> dos;
    QSize taille, dessinee;
    for (int i = 0; i < nb_images; ++i) {
        QSvgRenderer rendu;
        if (!ouvrir(chemin(repertoire, i), rendu) || (i == 0 && !taille_de_carte(rendu.defaultSize()))) {
            en_defaut_ = chemin(repertoire, i);
            return false;
        }
        if (i == 0) {
            taille = rendu.defaultSize();
            dessinee = QSize(int(std::lround(taille.width() * echelle)), int(std::lround(taille.height() * echelle)));
        }
        QPixmap pixmap = dessiner(rendu, dessinee, dpr);
        if (i < nb_faces)
            faces[i] = std::move(pixmap);
        else
            dos[i - nb_faces] = std::move(pixmap);
    }
    taille_ = taille;
    dessinee_ = dessinee;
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
