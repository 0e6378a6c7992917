// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog `dosf`: it paints the state of the core's Dosf (back designs and their blue frame, or
// the fanned pile of the card picker with the picked card inverted) and passes clicks and buttons on.
#pragma once

#include "ui/dialogue_commun.h"

class Dosf;
class ImagesCartes;
class QPushButton;

class DialogueDosf : public DialogueTitre {
    Q_OBJECT
public:
    DialogueDosf(QWidget* fenetre, Dosf& d, const ImagesCartes& images);

    QPushButton* bouton_ok() const { return ok_; }
    QPushButton* bouton_annuler() const { return annuler_; }

protected:
    void peindre_client(QPainter& p) override;
    void appui_client(QMouseEvent* e) override;
    void double_clic_client(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Dosf& d_;
    const ImagesCartes& images_;
    QPushButton* ok_ = nullptr;
    QPushButton* annuler_ = nullptr;
};
