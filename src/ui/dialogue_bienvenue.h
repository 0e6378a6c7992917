// SPDX-License-Identifier: GPL-3.0-or-later
// The welcome dialog `bienvenue`: the player's name, "&Ok" and "&Quitter".
#pragma once

#include <functional>
#include <string>

#include "ui/dialogue_commun.h"

class QLabel;
class QLineEdit;
class QPushButton;

class DialogueBienvenue : public DialogueTitre {
    Q_OBJECT
public:
    // `accepter` decides on "&Ok" whether the text may close the dialog (it gives the refusal itself).
    DialogueBienvenue(QWidget* fenetre, const std::string& nom_initial,
                      std::function<bool(const std::string&)> accepter);

    QLineEdit* nom() const { return nom_; }
    QLabel* etiquette() const { return etiquette_; }
    QPushButton* bouton_ok() const { return ok_; }
    QPushButton* bouton_quitter() const { return quitter_; }
    std::string texte() const;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void valider();

    std::function<bool(const std::string&)> accepter_;
    QLabel* etiquette_ = nullptr;
    QLineEdit* nom_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* quitter_ = nullptr;
};
