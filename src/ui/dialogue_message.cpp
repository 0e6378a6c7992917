// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogue_message.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <algorithm>

#include "ui/dialogue_commun.h"

namespace {

// Works on a copy of the widget's font: the family stays the desktop's and the widget itself is
// left alone.
QFont police_grasse(QWidget* w, qreal points)
{
    QFont f = w->font();
    f.setBold(true);
    f.setPointSizeF(points);
    return f;
}

// How far to the right the widest of these lines reaches in this font: its advance, or its ink
// when a glyph hangs over the advance.
int largeur_encre(const QFont& police, const QStringList& lignes)
{
    const QFontMetrics fm(police);
    int largeur = 0;
    for (const QString& l : lignes) {
        // A line of nothing but spaces draws no ink, so its indent must not force a smaller font.
        if (l.trimmed().isEmpty()) continue;
        // `right()` is the last pixel inside the rectangle, hence the 1: ink over pixels 0 to 99
        // has a right of 99 and reaches 100.
        largeur = std::max({largeur, fm.horizontalAdvance(l), fm.boundingRect(l).right() + 1});
    }
    return largeur;
}

}  // namespace

// Searches in two passes and returns the first font that fits. The normal width is tried at 10,
// 9.5, 9 and 8.5 points, then the condensed one from 10 down to 4.5. The steps of 0.5 are exact in
// binary, so both loops end just where their bounds say.
QFont DialogueMessage::police_des_lignes(const QFont& base, const QStringList& lignes)
{
    // About 10 points, bold; smaller when the platform's font draws the widest line wider than the
    // dialog, then narrower as well.
    QFont f = base;
    f.setBold(true);
    f.setStretch(QFont::Unstretched);
    for (qreal taille = 10; taille >= 8.5; taille -= 0.5) {
        f.setPointSizeF(taille);
        if (largeur_encre(f, lignes) <= largeur_des_lignes) return f;
    }
    // The size goes back to 10 because a condensed face may fit at a larger size than the last one
    // tried.
    f.setStretch(QFont::Condensed);
    for (qreal taille = 10; taille > 4; taille -= 0.5) {
        f.setPointSizeF(taille);
        if (largeur_encre(f, lignes) <= largeur_des_lignes) return f;
    }
    // Nothing fitted: the font is condensed at 4.5 points, the last size tried, and the widest
    // line still runs past the limit.
    return f;
}

// Builds all five labels and all three buttons whatever the arguments, then hides the buttons that
// do not belong, so the accessors return real widgets in both forms of the dialog.
DialogueMessage::DialogueMessage(QWidget* fenetre, const std::vector<std::string>& libelles, bool question)
    : DialogueTitre(fenetre, largeur, hauteur, Qt::white)
{
    setWindowTitle(QStringLiteral("Solvane 1.0"));
    setModal(true);
    QPalette p = client()->palette();
    // The surface is white whatever the desktop's palette; with a dark theme's light text the
    // labels would be hard to read on it.
    p.setColor(QPalette::WindowText, Qt::black);
    client()->setPalette(p);

    QStringList lignes;
    // Texts beyond the fifth are dropped, as there are only five labels and five heights for them.
    for (std::size_t i = 0; i < libelles.size() && i < 5; ++i) lignes.push_back(QString::fromStdString(libelles[i]));
    const QFont texte = police_des_lignes(font(), lignes);
    static const int hauts[5] = {8, 24, 40, 56, 72};
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(client());
        l->setTextFormat(Qt::PlainText);
        l->setFont(texte);
        if (i < lignes.size()) l->setText(lignes[i]);
        // The size follows from both font and text, so this has to come after they are set.
        l->adjustSize();
        l->move(0, hauts[i]);
        libelles_[i] = l;
    }

    const QFont boutons = police_grasse(this, 8);
    auto bouton = [&](const char* texte_bouton, int gauche) {
        auto* b = new QPushButton(QString::fromUtf8(texte_bouton), client());
        b->setFont(boutons);
        b->setGeometry(gauche, 96, 50, 20);
        // Without this a button that gets the focus would become the default in place of the one
        // chosen below.
        b->setAutoDefault(false);
        return b;
    };
    oui_ = bouton("&Oui", 88);
    ok_ = bouton("&Ok", 152);
    non_ = bouton("&Non", 216);
    connect(oui_, &QPushButton::clicked, this, [this] { fermer(true); });
    connect(ok_, &QPushButton::clicked, this, [this] { fermer(false); });
    connect(non_, &QPushButton::clicked, this, [this] { fermer(false); });

    // Enter answers "&Oui" to a question and "&Ok" to a plain message.
    QPushButton* defaut = question ? oui_ : ok_;
    ok_->setVisible(!question);
    oui_->setVisible(question);
    non_->setVisible(question);
    defaut->setDefault(true);
    defaut->setFocus();
}

// Places the dialog by the outer frames. With a main window 800 by 600 at (100, 60) and a dialog
// 358 wide, the left is 100 + 442 / 2 = 321 and the top 60 + 600 / 4 = 210. Without a main window
// the position is left alone.
void DialogueMessage::placer(QWidget* fenetre)
{
    if (!fenetre) return;
    // Outer sizes: the main window's with the window manager's frame, this one's with its title bar.
    const QRect principale = fenetre->frameGeometry();
    const int gauche = principale.left() + (principale.width() - frameGeometry().width()) / 2;
    const int haut = principale.top() + principale.height() / 4;
    move(gauche, haut);
}

bool DialogueMessage::demander(QWidget* fenetre, const std::vector<std::string>& libelles, bool question)
{
    // The dialog lives on the stack, and its answer is read once `exec` has returned and before it
    // is destroyed.
    DialogueMessage d(fenetre, libelles, question);
    d.placer(fenetre);
    d.exec();
    return d.reponse();
}

void DialogueMessage::fermer(bool reponse)
{
    reponse_ = reponse;
    // Set before `accept`, so that a close event arising from it is let through by `closeEvent`.
    par_bouton_ = true;
    accept();
}

void DialogueMessage::keyPressEvent(QKeyEvent* e)
{
    // No cancel key: Escape does nothing.
    if (e->key() == Qt::Key_Escape) {
        // Handled here and not passed on, since QDialog would reject the dialog.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// `par_bouton_` tells a close that follows a button from one asked for by the window manager.
// Ignoring the latter leaves the dialog open, so the player still has to answer.
void DialogueMessage::closeEvent(QCloseEvent* e)
{
    // Only the buttons close it.
    if (!par_bouton_) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}
