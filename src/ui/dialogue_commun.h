// SPDX-License-Identifier: GPL-3.0-or-later
// What the dialogs around the games share: a window the window manager leaves bare, with a title
// bar of the program's own (the caption, nothing else; dragged, it moves the dialog), a thin border,
// a fixed surface of the dialog's designed size under the title bar, and the place over the main
// window.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QPoint>
#include <QWidget>

class QMouseEvent;
class QPainter;

// The window of a dialog: a dialog of the main window (kept over it, modal when shown so) with no
// decorations from the window manager, which would otherwise add a control menu and minimise,
// maximise and close boxes; the dialog draws its own caption.
inline constexpr Qt::WindowFlags drapeaux_dialogue = Qt::Dialog | Qt::FramelessWindowHint;

// The title bar a dialog draws itself: its caption on the desktop's highlight colour (dimmed by the
// desktop's palette while the dialog is not the active window). A press on it starts moving the
// dialog; there is nothing else on it.
class BarreTitre : public QWidget {
    Q_OBJECT
public:
    explicit BarreTitre(QWidget* dialogue);

    // The caption's font: the desktop's title font, bold; the bar's height follows from it.
    const QFont& police() const { return police_; }
    static int hauteur_pour(const QFont& police);
    // The colours it is drawn in now: the highlight and the text on it.
    QColor fond() const;
    QColor encre() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QFont police_;
    // Moving by the program's own hand, where the platform cannot move a window on its own.
    bool glisse_ = false;
    QPoint souris_au_depart_;
    QPoint dialogue_au_depart_;
};

// A dialog with its own title bar over a fixed surface of its designed size (`client`), which holds
// its controls: every position inside it is measured from the surface's top-left corner.
class DialogueTitre : public QDialog {
    Q_OBJECT
public:
    DialogueTitre(QWidget* fenetre, int largeur, int hauteur, const QColor& fond);

    QWidget* client() const { return client_; }
    BarreTitre* barre() const { return barre_; }
    // The border round the title bar and the surface, in pixels.
    static constexpr int bord = 1;

protected:
    // What the dialogs that draw on their surface or take clicks on it do there.
    virtual void peindre_client(QPainter&) {}
    virtual void appui_client(QMouseEvent*) {}
    virtual void double_clic_client(QMouseEvent*) {}

    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    friend class SurfaceDialogue;
    BarreTitre* barre_ = nullptr;
    QWidget* client_ = nullptr;
};

// Centred on the main window, outer sizes against outer sizes: the main window's with the window
// manager's frame, the dialog's with its own title bar and border.
void centrer_sur(QWidget* d, QWidget* fenetre);

class QLabel;
class QLineEdit;
class QPushButton;

// The layout of the dialogs that ask for one line (the welcome, the deal's number), 333 x 89: the
// prompt at the top left, the text box under it with `texte` selected, "&Ok" (the default) and a
// second button on the right; the tab order box, "&Ok", second button, the focus in the box.
struct DemandeEnLigne {
    QLabel* invite;
    QLineEdit* boite;
    QPushButton* ok;
    QPushButton* second;
};
DemandeEnLigne poser_demande(QWidget* client, const QString& invite, const char* nom_boite, int longueur,
                             const QString& texte, const QString& second);
