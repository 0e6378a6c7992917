// SPDX-License-Identifier: GPL-3.0-or-later
// The four dialogs around the games as the window manager sees them: bare windows of the main
// window that draw their own title bar with their caption, moved by dragging that bar, their
// designed surface under it, their place over the main window, and what the window manager's
// close (Alt+F4) does to each.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

#include <cmath>
#include <functional>
#include <memory>

#include "fake_plateforme.h"
#include "fenetre_de_test.h"
#include "settings/dosf.h"
#include "tournament/tournoi.h"
#include "ui/dialogue_bienvenue.h"
#include "ui/dialogue_dosf.h"
#include "ui/dialogue_message.h"
#include "ui/dialogue_points.h"
#include "ui/dialogues.h"
#include "ui/images_cartes.h"

namespace {

const ImagesCartes& images()
{
    static ImagesCartes i;
    if (!i.charge()) i.charger(QStringLiteral(SOLVANE_BIN_DIR "/cartes"), 1.0);
    return i;
}

// Each dialog, made over `fenetre` as the program makes it, with its caption and designed size.
struct Modele {
    const char* nom;
    QString titre;
    QSize client;
    std::function<std::unique_ptr<DialogueTitre>(QWidget*)> creer;
};

class BarreTitreDesDialogues : public ::testing::Test {
protected:
    TableDeTest d;
    std::unique_ptr<Dosf> choix;
    std::vector<Modele> modeles;

    void SetUp() override
    {
        ASSERT_TRUE(images().charge());
        d.table.tas_choisi = aucune_carte;
        choix = std::make_unique<Dosf>(d.table);
        const QSize dosf(static_cast<int>(std::ceil(choix->largeur)), static_cast<int>(std::ceil(choix->hauteur)));
        modeles = {
            {"message", QStringLiteral("Solvane 1.0"), {356, 120},
             [](QWidget* f) {
                 auto m = std::make_unique<DialogueMessage>(f, std::vector<std::string>{"", "   Une ligne"}, true);
                 m->placer(f);
                 return m;
             }},
            {"points", QStringLiteral("Feuille de points"), {236, 333},
             [this](QWidget* f) { return std::make_unique<DialoguePoints>(f, lignes_feuille(d.table)); }},
            {"bienvenue", QStringLiteral(" "), {333, 89},
             [](QWidget* f) { return std::make_unique<DialogueBienvenue>(f, "Anne", nullptr); }},
            {"dosf", QStringLiteral("Dos des cartes"), dosf,
             [this](QWidget* f) { return std::make_unique<DialogueDosf>(f, *choix, images()); }},
        };
    }
};

// How many pixels of the image lie within a few units of this colour.
int pixels_de(const QImage& image, const QColor& c, int tolerance = 24)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) + std::abs(p.blue() - c.blue()) <= tolerance)
                ++n;
        }
    return n;
}

// A mouse event on a widget at a point of the screen, as the window system sends it.
void souris_ecran(QWidget* w, QEvent::Type type, QPoint ecran, Qt::MouseButtons enfonces)
{
    QMouseEvent e(type, QPointF(w->mapFromGlobal(ecran)), QPointF(ecran), Qt::LeftButton, enfonces, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void souris(QWidget* w, QEvent::Type type, QPoint ou, Qt::MouseButtons enfonces)
{
    souris_ecran(w, type, w->mapToGlobal(ou), enfonces);
}

}  // namespace

TEST_F(BarreTitreDesDialogues, FenetreNueSousUneBarreDeTitreAvecLeTitre)
{
    FenetreDeTest f;
    for (const Modele& m : modeles) {
        SCOPED_TRACE(m.nom);
        std::unique_ptr<DialogueTitre> dlg = m.creer(f.tapis.get());
        // No decorations asked of the window manager, a dialog of the main window all the same.
        const Qt::WindowFlags drapeaux = dlg->windowFlags();
        EXPECT_EQ(drapeaux & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_TRUE(drapeaux & Qt::FramelessWindowHint);
        EXPECT_FALSE(drapeaux & (Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                 Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint));
        EXPECT_EQ(dlg->windowTitle(), m.titre);

        // The border, the title bar, and the designed surface under it; nothing can resize it.
        const int b = DialogueTitre::bord, h = dlg->barre()->height();
        EXPECT_GE(h, 18);
        EXPECT_EQ(dlg->barre()->geometry(), QRect(b, b, m.client.width(), h));
        EXPECT_EQ(dlg->client()->geometry(), QRect(QPoint(b, b + h), m.client));
        EXPECT_EQ(dlg->size(), m.client + QSize(2 * b, h + 2 * b));
        EXPECT_EQ(dlg->minimumSize(), dlg->maximumSize());

        dlg->setModal(true);
        dlg->show();
        ASSERT_TRUE(FenetreDeTest::attendre([&] { return dlg->windowHandle() && dlg->windowHandle()->isExposed(); }));
        EXPECT_EQ(dlg->windowHandle()->transientParent(), f.tapis->windowHandle());
        EXPECT_NE(dlg->windowHandle()->modality(), Qt::NonModal);
        EXPECT_EQ(dlg->frameGeometry(), dlg->geometry());   // no frame round it

        // The bar in the desktop's highlight, the caption written on it in the highlighted text's
        // colour (the welcome's caption is a blank: nothing is written); the border in the bar's colour.
        const QColor fond = dlg->barre()->fond();
        EXPECT_TRUE(fond == dlg->palette().color(QPalette::Active, QPalette::Highlight) ||
                    fond == dlg->palette().color(QPalette::Inactive, QPalette::Highlight));
        const QImage barre = dlg->barre()->grab().toImage();
        EXPECT_GT(pixels_de(barre, fond, 0), barre.width() * barre.height() * 3 / 4);
        const int encre = pixels_de(barre, dlg->barre()->encre());
        if (m.titre.trimmed().isEmpty()) EXPECT_EQ(encre, 0);
        else EXPECT_GT(encre, 5 * m.titre.size());
        const QImage tout = dlg->grab().toImage();
        for (const QPoint p : {QPoint(0, 0), QPoint(0, tout.height() - 1), QPoint(tout.width() - 1, tout.height() / 2)})
            EXPECT_EQ(tout.pixelColor(p), fond) << p.x() << "," << p.y();
        dlg->hide();
    }
}

TEST_F(BarreTitreDesDialogues, LaBarreTireeDeplaceLeDialogue)
{
    FenetreDeTest f;
    for (const Modele& m : modeles) {
        SCOPED_TRACE(m.nom);
        std::unique_ptr<DialogueTitre> dlg = m.creer(f.tapis.get());
        dlg->show();
        ASSERT_TRUE(FenetreDeTest::attendre([&] { return dlg->windowHandle() && dlg->windowHandle()->isExposed(); }));
        const QPoint depart = dlg->pos();

        // Pressed on the bar and dragged: the dialog follows the mouse, the bar with it.
        BarreTitre* barre = dlg->barre();
        const QPoint prise = barre->mapToGlobal(QPoint(barre->width() / 3, barre->height() / 2));
        souris_ecran(barre, QEvent::MouseButtonPress, prise, Qt::LeftButton);
        souris_ecran(barre, QEvent::MouseMove, prise + QPoint(15, 10), Qt::LeftButton);
        EXPECT_EQ(dlg->pos(), depart + QPoint(15, 10));
        souris_ecran(barre, QEvent::MouseMove, prise + QPoint(-25, 40), Qt::LeftButton);
        souris_ecran(barre, QEvent::MouseButtonRelease, prise + QPoint(-25, 40), Qt::NoButton);
        EXPECT_EQ(dlg->pos(), depart + QPoint(-25, 40));

        // Once let go, the mouse moves alone; a drag on the surface does not move the dialog.
        souris_ecran(barre, QEvent::MouseMove, prise + QPoint(60, 60), Qt::NoButton);
        QWidget* surface = dlg->client();
        const QPoint vide = surface->mapToGlobal(QPoint(surface->width() - 3, surface->height() - 3));
        souris_ecran(surface, QEvent::MouseButtonPress, vide, Qt::LeftButton);
        souris_ecran(surface, QEvent::MouseMove, vide - QPoint(30, 30), Qt::LeftButton);
        souris_ecran(surface, QEvent::MouseButtonRelease, vide - QPoint(30, 30), Qt::NoButton);
        EXPECT_EQ(dlg->pos(), depart + QPoint(-25, 40));
        dlg->hide();
    }
}

TEST_F(BarreTitreDesDialogues, PlaceSurLaFenetreDehorsContreDehors)
{
    // The main window has a frame round it (the window manager's); the dialogs have none but their
    // own title bar and border: both outer rectangles count.
    FenetreDeTest f;
    f.tapis->move(40, 30);
    FenetreDeTest::attendre([&] { return f.tapis->frameGeometry().topLeft() == QPoint(40, 30); });
    const QRect principale = f.tapis->frameGeometry();
    ASSERT_NE(principale.size(), f.tapis->size());
    for (const Modele& m : modeles) {
        SCOPED_TRACE(m.nom);
        std::unique_ptr<DialogueTitre> dlg = m.creer(f.tapis.get());
        dlg->show();
        ASSERT_TRUE(FenetreDeTest::attendre([&] { return dlg->windowHandle() && dlg->windowHandle()->isExposed(); }));
        const QRect r = dlg->frameGeometry();
        EXPECT_EQ(r.left(), principale.left() + (principale.width() - r.width()) / 2);
        // The message's top a quarter of the way down the main window, the others centred.
        if (std::string(m.nom) == "message") EXPECT_EQ(r.top(), principale.top() + principale.height() / 4);
        else EXPECT_EQ(r.top(), principale.top() + (principale.height() - r.height()) / 2);
        dlg->hide();
    }
}

// The window manager's close (Alt+F4, or its menu) reaches a dialog as a close request from the
// window system: the message stays (only its buttons close it), the welcome is "&Quitter", the
// score sheet closes, the chooser and the picker close as "&Annuler".
TEST(FermetureParLeGestionnaire, ChaqueDialogueCommeAvant)
{
    ASSERT_TRUE(images().charge());
    auto fermer_par_le_systeme = [](QWidget* w) { w->windowHandle()->close(); };

    bool reste = false;
    quand_modal([&](QWidget* w) {
        fermer_par_le_systeme(w);
        reste = w->isVisible();
        if (auto* m = qobject_cast<DialogueMessage*>(w)) m->bouton_non()->click();
    });
    EXPECT_FALSE(DialogueMessage::demander(nullptr, {"", "Une question?"}, true));
    EXPECT_TRUE(reste);

    std::string nom = "inchangé";
    quand_modal(fermer_par_le_systeme);
    EXPECT_FALSE(montrer_bienvenue(nullptr, "Anne", [](const std::string&) { return true; }, nom));
    EXPECT_EQ(nom, "inchangé");

    quand_modal([&](QWidget* w) {
        fermer_par_le_systeme(w);
        reste = w->isVisible();
        if (reste) static_cast<QDialog*>(w)->reject();
    });
    montrer_feuille(nullptr, {{}, {}, {}, {{4, "Pyramide:"}, {20, "12"}}});
    EXPECT_FALSE(reste);

    // The chooser, another design clicked: nothing applied.
    TableDeTest d;
    Table& t = d.table;
    t.tas_choisi = aucune_carte;
    Dosf choix(t);
    quand_modal([&](QWidget* w) {
        QWidget* surface = static_cast<DialogueTitre*>(w)->client();
        souris(surface, QEvent::MouseButtonPress, QPoint(296 + 20, 16 + 20), Qt::LeftButton);
        fermer_par_le_systeme(w);
        reste = w->isVisible();
    });
    montrer_dosf(nullptr, choix, images());
    EXPECT_FALSE(reste);
    EXPECT_TRUE(choix.ferme);
    EXPECT_EQ(t.design_dos, 1);
    EXPECT_EQ(t.reglages.dos_choisi, 1);

    // The picker, a card clicked: nothing picked, the pile as it was.
    t.tas[5].cellules[0] = 3;
    t.tas[5].cellules[1] = 17;
    t.tas[5].nombre = 2;
    t.tas_choisi = 5;
    t.choisie = aucune_carte;
    Dosf pioche(t);
    quand_modal([&](QWidget* w) {
        QWidget* surface = static_cast<DialogueTitre*>(w)->client();
        souris(surface, QEvent::MouseButtonPress, QPoint(8 + 10, 16 + 48), Qt::LeftButton);
        EXPECT_EQ(t.choisie, 3);
        fermer_par_le_systeme(w);
        reste = w->isVisible();
    });
    montrer_dosf(nullptr, pioche, images());
    EXPECT_FALSE(reste);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_EQ(t.tas[5].nombre, 2);
}
