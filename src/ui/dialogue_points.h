// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog "Feuille de points": the score sheet of the tournament or the ten best scores, its
// lines written onto its surface at columns counted in average character widths.
#pragma once

#include <vector>

#include "core/plateforme.h"
#include "ui/dialogue_commun.h"

class QPushButton;

class DialoguePoints : public DialogueTitre {
    Q_OBJECT
public:
    DialoguePoints(QWidget* fenetre, std::vector<LigneFeuille> lignes);

    QPushButton* bouton_ok() const { return ok_; }
    // Where a piece of text starts on the surface: line i from the top, column n (1 is the left edge).
    QPoint position(int ligne, int colonne) const;
    const std::vector<LigneFeuille>& lignes() const { return lignes_; }

protected:
    void peindre_client(QPainter& p) override;

private:
    std::vector<LigneFeuille> lignes_;
    QPushButton* ok_ = nullptr;
};
