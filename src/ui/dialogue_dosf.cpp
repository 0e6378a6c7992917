// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogue_dosf.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <cmath>

#include "core/table.h"
#include "settings/dosf.h"
#include "ui/dialogue_commun.h"
#include "ui/dialogues.h"
#include "ui/images_cartes.h"

namespace {
// Rounds position and size each on their own to the nearest pixel, so x 10.5 and w 71.4 become 11
// and 71.
QRect rect_de(const Dosf::Rect& r)
{
    return QRect(static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                 static_cast<int>(std::lround(r.w)), static_cast<int>(std::lround(r.h)));
}
// Puts a picture's corner on a whole pixel, rounded as in `rect_de`.
QPointF coin(double x, double y) { return QPointF(std::round(x), std::round(y)); }
}  // namespace

// The sizes are rounded up so that a fractional design is not cut off: a width of 300.2 gives a
// surface of 301 pixels. `d` and `images` are kept by reference and must outlive the dialog.
DialogueDosf::DialogueDosf(QWidget* fenetre, Dosf& d, const ImagesCartes& images)
    : DialogueTitre(fenetre, static_cast<int>(std::ceil(d.largeur)), static_cast<int>(std::ceil(d.hauteur)),
                    QColor(255, 255, 128)),
      d_(d), images_(images)
{
    setObjectName("dosf");
    setWindowTitle(QString::fromStdString(d.titre));
    ok_ = new QPushButton(QString::fromUtf8("&Ok"), client());
    ok_->setObjectName("ok");
    ok_->setGeometry(rect_de(d.bouton_ok));
    // Buttons in a QDialog are auto-default; left so, "&Ok" would take Enter over from "&Annuler"
    // whenever it had the focus.
    ok_->setAutoDefault(false);
    annuler_ = new QPushButton(QString::fromUtf8("&Annuler"), client());
    annuler_->setObjectName("annuler");
    annuler_->setGeometry(rect_de(d.bouton_annuler));
    annuler_->setDefault(true);   // Enter cancels
    connect(ok_, &QPushButton::clicked, this, [this] {
        // The core gets the answer before the dialog ends, because `montrer_dosf` looks at `ferme`
        // as soon as `exec` returns.
        d_.ok();
        accept();
    });
    connect(annuler_, &QPushButton::clicked, this, [this] {
        d_.annuler();
        reject();
    });
    annuler_->setFocus();
    centrer_sur(this, fenetre);
}

// Draws everything again from the core's present state, so a handler only has to change `d_` and
// call `update`. The order matters: later images cover earlier ones, and the inverted card and the
// outline go on top.
void DialogueDosf::peindre_client(QPainter& p)
{
    const double W = d_.table.largeur_carte, H = d_.table.hauteur_carte;
    for (const Dosf::ImageDosf& im : d_.images) {
        if (!im.visible) continue;
        // A negative `carte` means the image shows a back, chosen by `design`.
        const QPixmap& pix = im.carte >= 0 ? images_.face(im.carte) : images_.dos(im.design);
        ImagesCartes::dessiner_partie(p, coin(im.left, im.top), pix, QSizeF(W, H));
    }
    if (d_.inverse)
        images_.dessiner_inverse(p, d_.inverse->code, coin(d_.inverse->r.x, d_.inverse->r.y),
                                 QSizeF(d_.inverse->r.w, d_.inverse->r.h));
    if (d_.bord_visible) {
        // A 4-pixel blue outline lying inside the image's rectangle.
        QPen stylo(QColor(0, 0, 255), 4);
        // Qt's default join would cut the outline's corners off; the miter keeps them square.
        stylo.setJoinStyle(Qt::MiterJoin);
        p.setPen(stylo);
        p.setBrush(Qt::NoBrush);
        // The pen straddles its path, two pixels to each side, hence the inset of 2: in a
        // rectangle 100 wide the path runs from 2 to 98 and the ink covers 0 to 4 and 96 to 100.
        p.drawRect(QRectF(coin(d_.bord.x, d_.bord.y), QSizeF(d_.bord.w, d_.bord.h)).adjusted(2, 2, -2, -2));
    }
}

void DialogueDosf::appui_client(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    const QPointF q = e->position();
    // The index is passed on even when negative (no image under the pointer), so the core hears of
    // those clicks too.
    d_.clic(d_.image_en(q.x(), q.y()));
    client()->update();
}

void DialogueDosf::double_clic_client(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    const QPointF q = e->position();
    const int i = d_.image_en(q.x(), q.y());
    if (i < 0) return;
    d_.double_clic(i);
    client()->update();
    // The core decides whether the double click settles the choice; the dialog stays open unless
    // `ferme` is set.
    if (d_.ferme) accept();
}

void DialogueDosf::keyPressEvent(QKeyEvent* e)
{
    // QDialog would reject the dialog on Escape, so the key must not reach it.
    if (e->key() == Qt::Key_Escape) return;   // no button answers Escape
    QDialog::keyPressEvent(e);
}

// The test on `ferme` keeps the core from being cancelled after it has already been closed.
void DialogueDosf::closeEvent(QCloseEvent* e)
{
    // Closed by the window manager: as "&Annuler".
    if (!d_.ferme) d_.annuler();
    QDialog::closeEvent(e);
}

void montrer_dosf(QWidget* fenetre, Dosf& d, const ImagesCartes& images)
{
    DialogueDosf dialogue(fenetre, d, images);
    dialogue.exec();
    // Whatever way the dialog ended, a core still open here is cancelled, so the caller finds the
    // matter settled.
    if (!d.ferme) d.annuler();
}
