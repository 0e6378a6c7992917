// SPDX-License-Identifier: GPL-3.0-or-later
// The window's size: 8.1 cards wide and 5.1 cards high plus the status bar, frame included, at the
// card size chosen; the frame as the window manager draws it, the screen the window stands on.
#include "ui/tapis.h"

#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "ajouts/taille_cartes.h"

QSize Tapis::taille_fenetre_a(const QSize& carte, const QSize& fenetre, int menu, int barre, int pourcent)
{
    if (pourcent == 100) return fenetre;
    const Echelle e{pourcent / 100.0};
    const int largeur = static_cast<int>(std::lround(8.1 * carte.width() * e.s)) - (std::lround(8.1 * carte.width()) - fenetre.width());
    return {largeur, menu + e.point(fenetre.height() - menu - barre) + e.point(barre)};
}

QSize Tapis::taille_fenetre(const QSize& carte, int barre, int hauteur_ecran, int place, const QMargins& cadre)
{
    const int largeur = static_cast<int>(std::lround(8.1 * carte.width()));
    int hauteur = static_cast<int>(std::lround(5.1 * carte.height() + barre));
    if (hauteur > 480 && hauteur_ecran <= 480) hauteur = std::min(place, hauteur_ecran);
    return {largeur - cadre.left() - cadre.right(), hauteur - cadre.top() - cadre.bottom()};
}

int Tapis::hauteur_menu(int largeur) const
{
    // As the window's layout gives it room: its height for the window's width.
    const QMenuBar* m = menuBar();
    if (!m || m->isHidden()) return 0;
    const int h = m->heightForWidth(std::max(largeur, m->minimumWidth()));
    return h >= 0 ? h : m->sizeHint().height();
}

void Tapis::dimensionner()
{
    const QSize carte = taille_carte_;

    // The status bar keeps its designed height of about 25 pixels, or more if its font needs it.
    const int barre = barre_;

    // The window stands at the screen's top: it has down to the bottom of the screen's free area
    // (above a panel at the bottom, say).
    const QScreen* e = ecran(this);
    const int place = e->availableGeometry().bottom() + 1 - e->geometry().top();
    QSize voulue = taille_fenetre(carte, barre, e->geometry().height(), place, cadre_);

    // The deals place the cards by L and T: the cards on the table keep the window they were dealt
    // in, and the window takes its new size once the table is bare (the next new game, or now).
    // The card size does not change L and T: it is taken at once.
    taille_en_attente_ = false;
    if (!taille_100_.isEmpty() && voulue != taille_100_ && !table_.elements_visibles().empty()) {
        taille_en_attente_ = true;
        voulue = taille_100_;
    }
    taille_100_ = voulue;
    const int menu = hauteur_menu(voulue.width());
    const int surface_100 = voulue.height() - menu - barre;

    // "Adaptée à l'écran": the largest size whose whole window, frame included, fits the free area.
    const QSize cadre(cadre_.left() + cadre_.right(), cadre_.top() + cadre_.bottom());
    const int pourcent = taille_choisie_ != taille_adaptee ? taille_choisie_
                         : plus_grande_taille([&](int p) { return taille_fenetre_a(carte, voulue, menu, barre, p) + cadre; },
                                              e->availableGeometry().size());
    appliquer_echelle(pourcent);
    statusBar()->setFixedHeight(echelle_.point(barre));
    const QSize fenetre = taille_fenetre_a(carte, voulue, menu, barre, pourcent);
    if (fenetre != size()) setFixedSize(fenetre);
    if (layout()) layout()->activate();

    // The client area is the surface and the status bar under it: L its width, T its height less
    // the status bar's, which is the surface's own height (at the cards' own size).
    table_.largeur_carte = carte.width();
    table_.hauteur_carte = carte.height();
    table_.largeur_tapis = echelle_.unite() ? centralWidget()->width() : voulue.width();
    table_.hauteur_tapis = echelle_.unite() ? centralWidget()->height() : surface_100;
}

void Tapis::appliquer_echelle(int pourcent)
{
    if (pourcent == pourcent_) return;
    pourcent_ = pourcent;
    echelle_ = Echelle{pourcent / 100.0};
    // The status bar's text and the buttons' captions in proportion; their own font at 100 %.
    for (QWidget* w : {static_cast<QWidget*>(etat_), static_cast<QWidget*>(choisirb_), static_cast<QWidget*>(melangerb_)}) {
        w->setFont(QFont());
        if (echelle_.unite()) continue;
        QFont f = w->font();
        if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * echelle_.s);
        else
            f.setPixelSize(echelle_.point(f.pixelSize()));
        w->setFont(f);
    }
}

void Tapis::changer_taille(int pourcent)
{
    if (pourcent == taille_choisie_) return;
    taille_choisie_ = pourcent;
    // The window's exposures at its new size are the program's doing: a selected card stays.
    debut_dialogue();
    dimensionner();
    garder_sur_ecran();
    synchroniser();
    scene_ = SceneTapis(table_);
    centralWidget()->update();
    fin_dialogue();
}

void Tapis::imposer_taille(int pourcent)
{
    ::imposer_taille(ajouts_, pourcent);
    synchroniser();
}

void Tapis::garder_sur_ecran()
{
    // Grown, the window keeps its place unless it would run off the screen's free area; its top
    // left corner stays on it.
    if (!isVisible()) return;
    const QRect libre = ecran(this)->availableGeometry();
    const QSize tout = size() + QSize(cadre_.left() + cadre_.right(), cadre_.top() + cadre_.bottom());
    const QPoint coin = pos();
    const int x = std::max(libre.left(), std::min(coin.x(), libre.right() + 1 - tout.width()));
    const int y = std::max(libre.top(), std::min(coin.y(), libre.bottom() + 1 - tout.height()));
    if (QPoint(x, y) != coin) move(x, y);
}

void Tapis::mesurer_cadre()
{
    // Known once the window manager has framed the mapped window; it may change with its theme.
    QWindow* w = windowHandle();
    if (!w || !w->isVisible()) return;
    cadre_mesure(w->frameMargins());
}

void Tapis::cadre_mesure(const QMargins& cadre)
{
    if (cadre == cadre_) return;
    cadre_ = cadre;
    dimensionner();
}

void Tapis::suivre_ecran()
{
    // A screen whose size or free area changes (another resolution, a panel) gives the window
    // its size again.
    QScreen* e = windowHandle() ? windowHandle()->screen() : nullptr;
    if (e == ecran_suivi_) return;
    if (ecran_suivi_) disconnect(ecran_suivi_, nullptr, this, nullptr);
    ecran_suivi_ = e;
    if (!e) return;
    connect(e, &QScreen::geometryChanged, this, [this] { dimensionner(); });
    connect(e, &QScreen::availableGeometryChanged, this, [this] { dimensionner(); });
    connect(e, &QObject::destroyed, this, [this] { ecran_suivi_ = nullptr; });
}

