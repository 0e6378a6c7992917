// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and its dialogs on a screen 640 x 480 pixels: the whole window, the window
// manager's frame and the status bar included, stands on the screen, and so does each dialog with
// its own title bar. These tests need such a screen: the CTest test gui/petit_ecran runs them on
// the offscreen platform with one screen of 640 x 480 and a frame round every window
// (tests/gui/ecran_640x480.json). On a larger screen they are skipped.
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#include <cmath>
#include <cstdlib>

#include "fake_plateforme.h"
#include "fenetre_de_test.h"
#include "settings/dosf.h"
#include "tournament/tournoi.h"
#include "ui/dialogue_bienvenue.h"
#include "ui/dialogue_dosf.h"
#include "ui/dialogue_message.h"
#include "ui/dialogue_points.h"
#include "ui/images_cartes.h"

namespace {

class PetitEcran : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QRect ecran = QGuiApplication::primaryScreen()->geometry();
        if (ecran.height() <= 480) return;
        // Under gui/petit_ecran a large screen means the platform did not take the screen given.
        ASSERT_FALSE(std::getenv("SOLVANE_PETIT_ECRAN")) << "écran de " << ecran.width() << " x " << ecran.height();
        GTEST_SKIP() << "un écran d'au plus 480 pixels de haut est nécessaire (test CTest gui/petit_ecran)";
    }
};

// The frame is known once the window is shown.
bool cadre_mesure(Tapis& w)
{
    return FenetreDeTest::attendre([&] { return !w.cadre().isNull(); });
}

}  // namespace

TEST_F(PetitEcran, LaFenetreEntiereTientSurLEcran)
{
    FenetreDeTest f;
    Tapis& w = *f.tapis;
    const Table& t = f.table();
    ASSERT_TRUE(cadre_mesure(w));
    const QRect libre = w.screen()->availableGeometry();
    const QRect dehors = w.frameGeometry();
    EXPECT_EQ(dehors.height(), libre.height());
    EXPECT_TRUE(libre.contains(dehors)) << dehors.x() << "," << dehors.y() << " " << dehors.width() << "x" << dehors.height();
    EXPECT_EQ(dehors.width(), 575);   // 8.1 W, the frame included
    EXPECT_EQ(w.width(), 575 - w.cadre().left() - w.cadre().right());
    EXPECT_EQ(w.height(), libre.height() - w.cadre().top() - w.cadre().bottom());
    // The status bar shows whole.
    QStatusBar* barre = w.statusBar();
    EXPECT_TRUE(libre.contains(QRect(barre->mapToGlobal(QPoint(0, 0)), barre->size())));
    EXPECT_EQ(barre->geometry().bottom(), w.height() - 1);
    // L and T are the client area's.
    EXPECT_EQ(t.largeur_tapis, w.surface()->width());
    EXPECT_EQ(t.hauteur_tapis, w.surface()->height());
    EXPECT_EQ(w.menuBar()->height() + t.hauteur_tapis + barre->height(), w.height());
}

TEST_F(PetitEcran, UnCadreNouveauAttendLaDonneSuivante)
{
    FenetreDeTest f;
    Tapis& w = *f.tapis;
    Table& t = f.table();
    ASSERT_TRUE(cadre_mesure(w));
    const int hauteur = w.height();
    const int T = t.hauteur_tapis;
    w.action(Commande::pyramide)->trigger();
    ASSERT_EQ(t.jeu_en_cours, 1);

    // The window manager now draws a title bar 20 pixels taller: the game in play keeps the table
    // it was dealt on, every card where it was.
    const double gauche = t.carte[t.jeu[27]].left, haut = t.carte[t.jeu[27]].top;
    w.cadre_mesure(w.cadre() + QMargins(0, 20, 0, 0));
    w.synchroniser();
    EXPECT_EQ(w.height(), hauteur);
    EXPECT_EQ(t.hauteur_tapis, T);
    EXPECT_EQ(t.carte[t.jeu[27]].left, gauche);
    EXPECT_EQ(t.carte[t.jeu[27]].top, haut);

    // The next game is dealt in the window of its new size.
    quand_modal([](QWidget* d) {
        if (auto* m = qobject_cast<DialogueMessage*>(d)) m->bouton_oui()->click();
    });
    w.action(Commande::golf)->trigger();
    ASSERT_EQ(t.jeu_en_cours, 2);
    EXPECT_EQ(w.height(), hauteur - 20);
    EXPECT_EQ(t.hauteur_tapis, T - 20);
    EXPECT_EQ(t.hauteur_tapis, w.surface()->height());
    // Golf's pile stands 1.1 card heights above the status bar.
    EXPECT_NEAR(t.carte[t.jeu[35]].top, t.hauteur_tapis - 1.1 * t.hauteur_carte, 1e-9);
}

TEST_F(PetitEcran, LesDialoguesTiennentSurLEcranAvecLeurBarre)
{
    // Each dialog with its own title bar, placed over the main window as it opens, stands whole on
    // the screen, its designed surface under the bar.
    FenetreDeTest f;
    Tapis& w = *f.tapis;
    ASSERT_TRUE(cadre_mesure(w));
    TableDeTest d;
    d.table.tas_choisi = aucune_carte;
    Dosf choix(d.table);
    ImagesCartes images;
    images.charger(QStringLiteral(SOLVANE_BIN_DIR "/cartes"), 1.0);
    ASSERT_TRUE(images.charge());

    DialogueMessage message(&w, {"", "   Une ligne"}, false);
    message.placer(&w);
    DialoguePoints points(&w, lignes_feuille(d.table));
    DialogueBienvenue bienvenue(&w, "Anne", nullptr);
    DialogueDosf dosf(&w, choix, images);
    const QRect libre = w.screen()->availableGeometry();
    for (DialogueTitre* dlg : std::initializer_list<DialogueTitre*>{&message, &points, &bienvenue, &dosf}) {
        SCOPED_TRACE(dlg->metaObject()->className());
        dlg->show();
        ASSERT_TRUE(FenetreDeTest::attendre([&] { return dlg->windowHandle() && dlg->windowHandle()->isExposed(); }));
        const QRect r = dlg->frameGeometry();
        EXPECT_TRUE(libre.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        EXPECT_EQ(dlg->client()->mapTo(dlg, QPoint(0, 0)).y(), DialogueTitre::bord + dlg->barre()->height());
        dlg->hide();
    }
}
