// What the dialogs around the games share: their frameless-menu window flags, fixed size and
// place over the main window.
#pragma once

#include <QColor>
#include <QDialog>
#include <QPalette>
#include <QWidget>

// The window of a dialog: the window manager gives it a caption and nothing else, no control
// menu, no minimise, maximise or close box (only its own buttons close it).
inline constexpr Qt::WindowFlags drapeaux_dialogue =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

// A fixed dialog with a caption only.
inline void preparer_dialogue(QDialog* d, int largeur, int hauteur, const QColor& fond)
{
    d->setWindowFlags(drapeaux_dialogue);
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
