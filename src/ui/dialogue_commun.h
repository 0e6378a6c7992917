// What the dialogs around the games share: their frameless-menu window flags, fixed size and
// place over the main window.
#pragma once

#include <QColor>
#include <QDialog>
#include <QPalette>
#include <QWidget>

// A fixed dialog with a caption and no control menu, no minimise or maximise box.
inline void preparer_dialogue(QDialog* d, int largeur, int hauteur, const QColor& fond)
{
    d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    d->setFixedSize(largeur, hauteur);
    QPalette p = d->palette();
    p.setColor(QPalette::Window, fond);
    d->setPalette(p);
    d->setAutoFillBackground(true);
}

// Centred on the main window, outer sizes against outer sizes. The dialog's own frame is not
// known before it is shown: it has the same decorations as the main window.
inline void centrer_sur(QWidget* d, QWidget* fenetre)
{
    if (!fenetre) return;
    const QRect principale = fenetre->frameGeometry();
    const int cadre_l = principale.width() - fenetre->geometry().width();
    const int cadre_h = principale.height() - fenetre->geometry().height();
    d->move(principale.left() + (principale.width() - (d->width() + cadre_l)) / 2,
            principale.top() + (principale.height() - (d->height() + cadre_h)) / 2);
}
