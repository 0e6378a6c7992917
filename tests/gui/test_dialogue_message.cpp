// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog `message`: its layout, its buttons and answers, no way out but a button, its place
// over the main window, and the table core's fields through it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "fenetre_de_test.h"
#include "ui/dialogue_message.h"

namespace {

// Gives null, with a failure recorded but the test still running, when the modal widget is of
// another class. EXPECT_NE doesn't stop the caller, so each caller tests the pointer before using
// it.
DialogueMessage* dialogue(QWidget* w)
{
    auto* d = qobject_cast<DialogueMessage*>(w);
    EXPECT_NE(d, nullptr);
    return d;
}

}  // namespace

// Builds the dialogs without ever showing them, so button visibility is read with isHidden(),
// which reflects an explicit hide. isVisible() would be false for every button here.
TEST(DialogueMessage, Disposition)
{
    DialogueMessage d(nullptr, {"", "   Première ligne", "   Seconde"}, false);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Solvane 1.0"));
    EXPECT_EQ(d.client()->size(), QSize(356, 120));
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_EQ(d.client()->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(d.libelle(1)->palette().color(QPalette::WindowText), QColor(Qt::black));
    // The labels step by 16 pixels from 8, so label i stands at 8 + 16 * i and the fifth at 72,
    // above the buttons at 96.
    const int hauts[5] = {8, 24, 40, 56, 72};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(d.libelle(i)->pos(), QPoint(0, hauts[i]));
        EXPECT_TRUE(d.libelle(i)->font().bold());
    }
    // Three lines were given for five labels: an empty line gives an empty label, and so does a
    // label past the end of the list, such as label 3.
    EXPECT_EQ(d.libelle(0)->text(), QString());
    EXPECT_EQ(d.libelle(1)->text(), QStringLiteral("   Première ligne"));
    EXPECT_EQ(d.libelle(3)->text(), QString());
    // The indent shows: the first inked column of the label comes after the three blanks.
    const QImage image = d.libelle(2)->grab().toImage();
    // -1 means no ink found yet. The break leaves only the inner loop; the outer one stops because
    // its condition tests premiere. A blank label keeps -1 and fails the check below.
    int premiere = -1;
    for (int x = 0; x < image.width() && premiere < 0; ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                premiere = x;
                break;
            }
    // One pixel of tolerance on the width of the three blanks.
    EXPECT_GE(premiere, QFontMetrics(d.libelle(2)->font()).horizontalAdvance(QStringLiteral("   ")) - 1);

    EXPECT_EQ(d.bouton_oui()->geometry(), QRect(88, 96, 50, 20));
    EXPECT_EQ(d.bouton_ok()->geometry(), QRect(152, 96, 50, 20));
    EXPECT_EQ(d.bouton_non()->geometry(), QRect(216, 96, 50, 20));
    EXPECT_EQ(d.bouton_oui()->text(), QStringLiteral("&Oui"));
    EXPECT_EQ(d.bouton_ok()->text(), QStringLiteral("&Ok"));
    EXPECT_EQ(d.bouton_non()->text(), QStringLiteral("&Non"));
    EXPECT_FALSE(d.bouton_ok()->isHidden());
    EXPECT_TRUE(d.bouton_oui()->isHidden());
    EXPECT_TRUE(d.bouton_non()->isHidden());
    EXPECT_TRUE(d.bouton_ok()->isDefault());

    DialogueMessage q(nullptr, {"", "Question?"}, true);
    EXPECT_TRUE(q.bouton_ok()->isHidden());
    EXPECT_FALSE(q.bouton_oui()->isHidden());
    EXPECT_FALSE(q.bouton_non()->isHidden());
    EXPECT_TRUE(q.bouton_oui()->isDefault());
}

// Each case sets up its handler before demander(), which returns only once the dialog is answered.
// "&Ok" gives false just as "&Non" does, so the result alone doesn't tell them apart.
TEST(DialogueMessage, BoutonsEtReponses)
{
    struct Cas {
        bool question;
        const char* action;   // the button clicked, or "entree"
        bool reponse;
    };
    const Cas cas[] = {
        {true, "oui", true},
        {true, "non", false},
        {true, "entree", true},   // "&Oui" is the default
        {false, "ok", false},
        {false, "entree", false},
    };
    for (const Cas& c : cas) {
        bool ferme_par_echap = false;
        quand_modal([&](QWidget* w) {
            DialogueMessage* d = dialogue(w);
            if (!d) return;
            // Escape does not close it, nor does a close request.
            touche(d, Qt::Key_Escape);
            d->close();
            // Read before a button is pressed, since the press closes the dialog too.
            ferme_par_echap = !d->isVisible();
            // Copied to a std::string so that == compares the text and not the pointers.
            const std::string a = c.action;
            if (a == "oui") d->bouton_oui()->click();
            else if (a == "non") d->bouton_non()->click();
            else if (a == "ok") d->bouton_ok()->click();
            else touche(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Return);
        });
        const bool r = DialogueMessage::demander(nullptr, {"", "Une ligne"}, c.question);
        EXPECT_EQ(r, c.reponse) << c.action << " " << c.question;
        EXPECT_FALSE(ferme_par_echap) << c.action;
    }
}

TEST(DialogueMessage, PlaceSurLaFenetre)
{
    FenetreDeTest f;
    f.tapis->move(40, 30);
    // The window system may move the window late. The result of the wait is not checked, because
    // the expected place is computed below from the frame really obtained.
    FenetreDeTest::attendre([&] { return f.tapis->frameGeometry().topLeft() == QPoint(40, 30); });
    QRect place;
    quand_modal([&](QWidget* w) {
        // Taken while the dialog is still open, before the click ends it.
        place = w->frameGeometry();
        if (DialogueMessage* d = dialogue(w)) d->bouton_ok()->click();
    });
    f.table().lignes_message = {"", "Bonjour", "", "", ""};
    f.table().retrait_message = 0;
    f.table().reponse_message = 1;
    f.table().afficher_message();
    const QRect principale = f.tapis->frameGeometry();
    // A quarter of the main window's height down, and centred across. For a 600 x 400 frame at
    // (40, 30) and a dialog 360 wide, that is top 130 and left 160.
    EXPECT_EQ(place.top(), principale.top() + principale.height() / 4);
    EXPECT_EQ(place.left(), principale.left() + (principale.width() - place.width()) / 2);
}

TEST(DialogueMessage, ChampsDeLaTable)
{
    FenetreDeTest f;
    Table& t = f.table();
    std::vector<QString> vus;
    bool ok_seul = false;
    quand_modal([&](QWidget* w) {
        DialogueMessage* d = dialogue(w);
        if (!d) return;
        for (int i = 0; i < 5; ++i) vus.push_back(d->libelle(i)->text());
        d->bouton_non()->click();
    });
    t.lignes_message = {"", "Réussite Golf en cours, voulez-vous", "abandonner cette réussite?", "x", "y"};
    t.retrait_message = 6;
    // The field goes in as 12 and comes back holding the answer, so the 0 checked after the call
    // can only come from "&Non".
    t.reponse_message = 12;
    t.afficher_message();
    EXPECT_EQ(t.reponse_message, 0);
    // The six blanks of the indent go before each of the first three lines, even the empty one.
    // "x" and "y" are not shown, and their labels get no indent either.
    EXPECT_EQ(vus, (std::vector<QString>{QStringLiteral("      "),
                                         QStringLiteral("      Réussite Golf en cours, voulez-vous"),
                                         QStringLiteral("      abandonner cette réussite?"), QString(), QString()}));

    // Five lines fill every label; the last one stands at 72.
    vus.clear();
    quand_modal([&](QWidget* w) {
        DialogueMessage* d = dialogue(w);
        if (!d) return;
        for (int i = 0; i < 5; ++i) vus.push_back(d->libelle(i)->text());
        EXPECT_EQ(d->libelle(4)->y(), 72);
        // isVisible() is meaningful here because the dialog is on screen, so it must be read
        // before the click.
        ok_seul = d->bouton_ok()->isVisible() && !d->bouton_oui()->isVisible();
        d->bouton_ok()->click();
    });
    t.lignes_message = {"", "a", "b", "c", "d"};
    t.retrait_message = 0;
    t.reponse_message = 4;
    t.afficher_message();
    EXPECT_EQ(vus, (std::vector<QString>{"", "a", "b", "c", "d"}));
    EXPECT_TRUE(ok_seul);
}
