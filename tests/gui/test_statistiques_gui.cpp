// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics dialog as a real widget: the chart's bars drawn from the chosen row's last games
// (won ones apart), on whole pixels at any pixel ratio, a row chosen by a click, and the reset
// asked first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

#include <set>

#include "fenetre_de_test.h"
#include "statistiques/suivi.h"
#include "ui/dialogue_message.h"
#include "ui/dialogue_statistiques.h"

namespace {

// A record on disk: Golf's last games 52, 10, 0 and 26 points; one tournament of 300.
struct Record {
    QTemporaryDir repertoire;
    SuiviStatistiques suivi;
    Record()
    {
        Statistiques s;
        for (const int p : {52, 10, 0, 26}) s.bilans[1].inscrire(p, p == 52);
        s.bilans[rang_tournois].inscrire(300, false);
        FichierStatistiques(repertoire.path().toStdString()).ecrire(s);
        suivi.ouvrir(repertoire.path().toStdString());
    }
};

QImage rendu(QWidget* w, qreal rapport)
{
    QImage image(w->size() * rapport, QImage::Format_RGB32);
    image.setDevicePixelRatio(rapport);
    image.fill(Qt::red);
    w->render(&image);
    return image;
}

TEST(DialogueStatistiques, LesBarresSontLesPointsDesDernieresPartiesNettesAToutRapport)
{
    Record r;
    DialogueStatistiques d(nullptr, r.suivi);
    d.choisir(1);
    GraphiqueStatistiques* g = d.graphique();
    for (const qreal rapport : {1.0, 2.0}) {
        const QImage image = rendu(g, rapport);
        auto couleur = [&](QPoint p) { return image.pixelColor(p * rapport); };
        const QRect gagnee = g->barre(0), perdue = g->barre(1), nulle = g->barre(2), moitie = g->barre(3);
        EXPECT_EQ(couleur(gagnee.center()), GraphiqueStatistiques::couleur_gagnee()) << rapport;
        EXPECT_EQ(couleur(perdue.center()), GraphiqueStatistiques::couleur_perdue()) << rapport;
        EXPECT_EQ(couleur(nulle.center()), GraphiqueStatistiques::couleur_perdue()) << rapport;
        EXPECT_EQ(couleur(QPoint(perdue.center().x(), perdue.top() - 3)), QColor(Qt::white)) << rapport;
        EXPECT_EQ(couleur(QPoint(g->barre(3).right() + 20, moitie.center().y())), QColor(Qt::white)) << rapport;
        // The heights follow the points: 52 the whole scale, 26 half of it, 0 a sliver.
        EXPECT_NEAR(moitie.height() * 2, gagnee.height(), 2);
        EXPECT_NEAR(perdue.height() * 52, gagnee.height() * 10, 52);
        EXPECT_LE(nulle.height(), 2);
        // Crisp: every pixel of a bar's column, edges included, is one of the chart's own colours,
        // with no blend between a bar and the white round it.
        std::set<QRgb> vues;
        for (const QRect& b : {gagnee, perdue, moitie})
            for (int y = b.top() * rapport - 2; y <= (b.bottom() + 1) * rapport + 1; ++y)
                for (int x = b.left() * rapport - 1; x <= (b.right() + 1) * rapport; ++x)
                    vues.insert(image.pixel(x, y) | 0xff000000);
        for (const QRgb c : vues)
            EXPECT_TRUE(c == QColor(Qt::white).rgb() || c == GraphiqueStatistiques::couleur_gagnee().rgb() ||
                        c == GraphiqueStatistiques::couleur_perdue().rgb() || c == QColor(200, 200, 200).rgb())
                << rapport << " " << QColor(c).name().toStdString();
    }
}

TEST(DialogueStatistiques, UnClicSurUneLigneLaChoisitPourLeGraphique)
{
    Record r;
    DialogueStatistiques d(nullptr, r.suivi);
    d.show();
    QWidget* client = d.client();
    const int ligne_tournois = [&] {
        for (int y = 0; y < client->height(); ++y)
            if (d.rang_en(QPoint(20, y)) == rang_tournois) return y;
        return -1;
    }();
    ASSERT_GE(ligne_tournois, 0);
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(20, ligne_tournois + 2), client->mapToGlobal(QPointF(20, ligne_tournois + 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(client, &appui);
    EXPECT_EQ(d.rang_choisi(), rang_tournois);
    // One game of 300 out of 416: a bar of about 300/416 of the scale, not won.
    const QRect b = d.graphique()->barre(0);
    EXPECT_EQ(rendu(d.graphique(), 1).pixelColor(b.center()), GraphiqueStatistiques::couleur_perdue());
    EXPECT_EQ(d.rang_en(QPoint(20, 1)), -1);   // the headings choose nothing
}

TEST(DialogueStatistiques, RemettreAZeroDemandeDAbord)
{
    Record r;
    DialogueStatistiques d(nullptr, r.suivi);
    d.show();
    for (const bool oui : {false, true}) {
        quand_modal([oui](QWidget* w) {
            auto* m = qobject_cast<DialogueMessage*>(w);
            ASSERT_NE(m, nullptr);
            (oui ? m->bouton_oui() : m->bouton_non())->click();
        });
        d.bouton_remise()->click();
        EXPECT_EQ(r.suivi.statistiques().bilans[1].jouees, oui ? 0 : 4) << oui;
    }
    Statistiques relu;
    FichierStatistiques(r.repertoire.path().toStdString()).lire(relu);
    EXPECT_EQ(relu, Statistiques{});
}

}  // namespace
