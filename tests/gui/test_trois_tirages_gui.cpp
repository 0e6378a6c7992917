// SPDX-License-Identifier: GPL-3.0-or-later
// Trois tirages et une pioche played with the mouse on the real window: the two buttons are push
// buttons of the window, placed beside pile 15 with their access keys; "&Piocher..." opens the real
// card picker, where a click on a card and on "&Ok" makes it wait, drawn inverted, at the place of
// "&Tirage"; a click on it puts it back; "&Tirage" deals the piles again.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

#include "fenetre_de_test.h"
#include "ui/dialogue_dosf.h"

namespace {

class TroisTiragesALaSouris : public ::testing::Test {
protected:
    FenetreDeTest f;
    Table& t = f.table();
    QPushButton* tirage = f.tapis->bouton(Genre::melangerb);
    QPushButton* piocher = f.tapis->bouton(Genre::choisirb);

    // The deck in increasing order: pile 0 holds the 2, 3 and 4 of clubs, nothing can be played.
    void SetUp() override
    {
        for (int c = 0; c < 52; ++c) f.tapis->plateforme().tirages_imposes.push_back((c + 0.5) / 52);
        f.tapis->action(Commande::trois_tirages)->trigger();
        ASSERT_EQ(t.jeu_en_cours, 7);
        f.tapis->peindre();
    }
    QPointF sur(int code) const { return {t.carte[code].left + 5, t.carte[code].top + 40}; }
    QImage capture() const { return f.tapis->surface()->grab().toImage(); }
    // A press and a release in the middle of a widget, as the window system delivers them.
    static void cliquer(QWidget* w, QPoint ou)
    {
        QMouseEvent appui(QEvent::MouseButtonPress, ou, w->mapToGlobal(ou), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &appui);
        QMouseEvent relache(QEvent::MouseButtonRelease, ou, w->mapToGlobal(ou), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w, &relache);
    }
    static void cliquer(QWidget* w) { cliquer(w, w->rect().center()); }
    // Whether the card shows with its colours inverted at this point of its face.
    bool inversee(const QImage& img, int code, QPoint p) const
    {
        const QRgb face = f.tapis->images().face(code).toImage().pixel(p);
        const QPoint ecran(Tapis::pixel(t.carte[code].left) + p.x(), Tapis::pixel(t.carte[code].top) + p.y());
        const QRgb vu = img.pixel(ecran);
        return std::abs(qRed(vu) - (255 - qRed(face))) <= 1 && std::abs(qGreen(vu) - (255 - qGreen(face))) <= 1 &&
               std::abs(qBlue(vu) - (255 - qBlue(face))) <= 1;
    }
};

}  // namespace

TEST_F(TroisTiragesALaSouris, LesBoutonsSontCeuxDeLaFenetre)
{
    ASSERT_TRUE(tirage && piocher);
    EXPECT_TRUE(tirage->isVisible() && tirage->isEnabled());
    EXPECT_TRUE(piocher->isVisible() && piocher->isEnabled());
    EXPECT_EQ(tirage->text(), QString::fromUtf8("&Tirage (2)"));
    EXPECT_EQ(piocher->text(), QString::fromUtf8("&Piocher... (1)"));
    EXPECT_EQ(tirage->shortcut(), QKeySequence(QStringLiteral("Alt+T")));
    EXPECT_EQ(piocher->shortcut(), QKeySequence(QStringLiteral("Alt+P")));
    // 1335 x 315 twips each, one under the other beside pile 15, the points frame under them:
    // 1.2 button heights apart.
    EXPECT_EQ(tirage->geometry(), QRect(Tapis::pixel(t.libre[11].left), Tapis::pixel(t.libre[15].top), 89, 21));
    EXPECT_DOUBLE_EQ(t.choisirb.top, 337.2);
    EXPECT_DOUBLE_EQ(t.cadre_points.top, 362.4);
    EXPECT_EQ(piocher->geometry(), QRect(tirage->x(), 338, 89, 21));
    // Each caption shows whole inside its button.
    for (QPushButton* b : {tirage, piocher}) {
        QStyleOptionButton o;
        o.initFrom(b);
        const QRect dedans = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
        const QFontMetrics fm(b->font());
        EXPECT_LE(fm.horizontalAdvance(b->text().remove('&')), dedans.width()) << b->text().toStdString();
        EXPECT_LE(fm.height(), dedans.height()) << b->text().toStdString();
    }

    // "&Tirage" clicked: the piles are dealt again, nothing lost, and the count goes down.
    cliquer(tirage);
    int cartes = 0;
    for (const Tas& p : t.tas) cartes += p.nombre;
    EXPECT_EQ(cartes, 48);
    EXPECT_EQ(tirage->text(), QString::fromUtf8("&Tirage (1)"));
    cliquer(tirage);
    EXPECT_EQ(tirage->text(), QString::fromUtf8("&Tirage (0)"));
    EXPECT_FALSE(tirage->isEnabled());
    EXPECT_TRUE(piocher->isEnabled());
}

TEST_F(TroisTiragesALaSouris, LaCartePiocheeAttendALaPlaceDuBouton)
{
    const QPoint tirage_avant = tirage->pos();
    f.clic(sur(3));   // the 4 of clubs, top of pile 0
    ASSERT_EQ(t.choisie, 3);

    bool vu = false;
    quand_modal([&](QWidget* w) {
        auto* d = qobject_cast<DialogueDosf*>(w);
        if (!d) return;
        vu = true;
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Piochez une carte"));
        // The pile fanned by a third of a card: the 3 of clubs is the second image.
        const int W = static_cast<int>(t.largeur_carte);
        cliquer(d->client(), QPoint(8 + W / 3 + W / 6, 16 + 48));
        EXPECT_EQ(t.choisie, 2);
        cliquer(d->bouton_ok());
    });
    cliquer(piocher);
    ASSERT_TRUE(vu);
    f.tapis->peindre();

    // The 3 of clubs waits where "&Tirage" stood, selected; the buttons are hidden.
    EXPECT_EQ(t.choisie, 2);
    EXPECT_EQ(QPoint(Tapis::pixel(t.carte[2].left), Tapis::pixel(t.carte[2].top)), tirage_avant);
    EXPECT_FALSE(tirage->isVisible());
    EXPECT_FALSE(piocher->isVisible());
    EXPECT_EQ(t.tas[0].nombre, 2);
    const QImage img = capture();
    EXPECT_TRUE(inversee(img, 2, QPoint(35, 48)));
    EXPECT_TRUE(inversee(img, 2, QPoint(60, 20)));

    // Clicked on the table, it goes back into its pile; the buttons come back as they were.
    f.clic(sur(2));
    f.tapis->peindre();
    EXPECT_EQ(t.tas[0].nombre, 3);
    EXPECT_EQ(t.tas[0].cellules[1], 2);
    EXPECT_TRUE(tirage->isVisible() && piocher->isVisible() && piocher->isEnabled());
    EXPECT_EQ(piocher->text(), QString::fromUtf8("&Piocher... (1)"));
    EXPECT_FALSE(inversee(capture(), 2, QPoint(10, 48)));
}
