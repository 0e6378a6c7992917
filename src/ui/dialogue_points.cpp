// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogue_points.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>

#include "ui/dialogue_commun.h"
#include "ui/dialogues.h"

// Takes the lines by value and moves them in, so the dialog does not depend on the caller's list.
// The font is set here once, and both `position` and `peindre_client` measure with it; changing it
// moves every column and line.
DialoguePoints::DialoguePoints(QWidget* fenetre, std::vector<LigneFeuille> lignes)
    : DialogueTitre(fenetre, 236, 333, QColor(192, 192, 192)), lignes_(std::move(lignes))
{
    setObjectName("points");
    setWindowTitle(QString::fromUtf8("Feuille de points"));
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(11);   // about 8 points
    setFont(f);

    ok_ = new QPushButton(QString::fromUtf8("&Ok"), client());
    ok_->setGeometry(96, 304, 48, 20);
    ok_->setDefault(true);   // Enter; Escape closes the dialog too
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    ok_->setFocus();
    centrer_sur(this, fenetre);
}

QPoint DialoguePoints::position(int ligne, int colonne) const
{
    const QFontMetrics m(font());
    return QPoint((colonne - 1) * m.averageCharWidth(), ligne * m.height());
}

void DialoguePoints::peindre_client(QPainter& p)
{
    p.setFont(font());
    p.setPen(QColor(64, 64, 64));
    const QFontMetrics m(font());
    for (int i = 0; i < static_cast<int>(lignes_.size()); ++i)
        for (const MorceauFeuille& morceau : lignes_[i]) {
            const QPoint o = position(i, morceau.colonne);
            // `drawText` takes a point on the baseline while `position` gives the top of the line,
            // so the ascent is added; without it the first line would be drawn mostly above the
            // surface.
            p.drawText(QPoint(o.x(), o.y() + m.ascent()), QString::fromStdString(morceau.texte));
        }
}

void montrer_feuille(QWidget* fenetre, const std::vector<LigneFeuille>& lignes)
{
    DialoguePoints d(fenetre, lignes);
    d.exec();
}
