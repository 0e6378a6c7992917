// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog `message`: up to five lines and either "&Ok" or "&Oui" / "&Non".
#pragma once

#include <QFont>
#include <QStringList>

#include <array>
#include <string>
#include <vector>

#include "ui/dialogue_commun.h"

class QLabel;
class QPushButton;

class DialogueMessage : public DialogueTitre {
    Q_OBJECT
public:
    // `libelles`: the labels' texts top to bottom, indent already in front (at most five are shown).
    DialogueMessage(QWidget* fenetre, const std::vector<std::string>& libelles, bool question);

    // Shows it modally over `fenetre`; true when the player chose "&Oui" (always false after "&Ok").
    static bool demander(QWidget* fenetre, const std::vector<std::string>& libelles, bool question);

    QLabel* libelle(int i) const { return libelles_[i]; }
    QPushButton* bouton_oui() const { return oui_; }
    QPushButton* bouton_ok() const { return ok_; }
    QPushButton* bouton_non() const { return non_; }
    bool reponse() const { return reponse_; }

    // Its designed size under its title bar; the lines start at its left edge and must end this far
    // from its right.
    static constexpr int largeur = 356;
    static constexpr int hauteur = 120;
    static constexpr int largeur_des_lignes = largeur - 6;
    // The labels' font for these lines: bold, about 10 points, or as much smaller or narrower as
    // the widest line needs to be drawn whole within `largeur_des_lignes`.
    static QFont police_des_lignes(const QFont& base, const QStringList& lignes);

    // Its place over the main window: centred on it, then its top a quarter of the way down.
    void placer(QWidget* fenetre);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void fermer(bool reponse);

    std::array<QLabel*, 5> libelles_{};
    QPushButton* oui_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* non_ = nullptr;
    bool reponse_ = false;
    bool par_bouton_ = false;
};
