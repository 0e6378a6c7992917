// SPDX-License-Identifier: GPL-3.0-or-later
// The card artwork: 52 faces and 6 back designs read from SVG files and drawn once, at start,
// into pixmaps at the screen's device pixel ratio.
//
// Files, in the directory given (at run time <directory of the program>/cartes/):
//   faces  <suit>_<rank>.svg, suit trefle, carreau, coeur, pique (codes 0-12, 13-25, 26-38, 39-51),
//          rank 01 (ace) ... 10, 11 (valet), 12 (dame), 13 (roi);
//   backs  dos_0.svg ... dos_5.svg.
// The size of card 0's face (its SVG width and height) is the card size W x H in logical pixels;
// every image is drawn at that size (or at that size scaled, for cards shown larger on the table),
// so a 2x screen gets 142 x 192 real pixels for 71 x 96. Only
// regular files of at most 1 MiB are read, and card 0 must have a card's size (16 to 400 wide, as
// high as wide to twice as high).
#pragma once

#include <QPixmap>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <array>

class QPainter;

class ImagesCartes
{
public:
    static constexpr int nb_faces = 52;
    static constexpr int nb_dos = 6;
    static constexpr int nb_images = nb_faces + nb_dos;

    // File name of image i of the 58: faces by card code, then the backs 0-5.
    static QString nom_fichier(int i);
    static QString nom_fichier_face(int code) { return nom_fichier(code); }
    static QString nom_fichier_dos(int design) { return nom_fichier(nb_faces + design); }

    // Path of the first of the 58 files that is missing, unreadable or not a valid picture (or, for
    // card 0, not of a card's size); an empty string when all of them are fine.
    static QString verifier(const QString& repertoire);
    // The card size W x H read from card 0's picture without drawing it; empty when the picture
    // cannot be used.
    static QSize taille_face(const QString& repertoire);

    // Reads and draws every image at the device pixel ratio dpr, `echelle` times the card size
    // (in whole logical pixels). Returns false, leaving what was loaded before untouched, when a
    // file is missing or invalid; fichier_en_defaut() then names it, as verifier would.
    bool charger(const QString& repertoire, qreal dpr, double echelle = 1.0);
    QString fichier_en_defaut() const { return en_defaut_; }

    bool charge() const { return !taille_.isEmpty(); }
    QSize taille() const { return taille_; }   // W x H, logical pixels
    QSize taille_dessinee() const { return dessinee_; }   // the images' size, logical pixels
    qreal dpr() const { return dpr_; }

    const QPixmap& face(int code) const;
    const QPixmap& dos(int design) const;

    // The face with every colour component c turned into 255 - c (transparency kept), at the same
    // resolution as face(); made on first use and kept.
    const QPixmap& face_inversee(int code) const;

    // Draws the top-left part (partie, logical pixels) of the inverted face of `code` at `position`:
    // the whole card, its top half or a left strip, at full resolution.
    void dessiner_inverse(QPainter& peintre, int code, const QPointF& position,
                          const QSizeF& partie) const;

    // Draws the top-left part (logical pixels) of any pixmap made with a device pixel ratio.
    static void dessiner_partie(QPainter& peintre, const QPointF& position, const QPixmap& image,
                                const QSizeF& partie);

private:
    QSize taille_;
    QSize dessinee_;
    qreal dpr_ = 1.0;
    std::array<QPixmap, nb_faces> faces_;
    std::array<QPixmap, nb_dos> dos_;
    mutable std::array<QPixmap, nb_faces> inversees_;
    QString en_defaut_;
};
