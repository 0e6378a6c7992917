// SPDX-License-Identifier: GPL-3.0-or-later
// "Donne numéro...": the number of the deal to play, the deal in play's number shown and selected.
#pragma once

#include <cstdint>
#include <string>

#include "ui/dialogue_commun.h"

class QLabel;
class QLineEdit;
class QPushButton;

class DialogueNumero : public DialogueTitre {
    Q_OBJECT
public:
    // `jeu`: the game's name, the deal being one of it.
    DialogueNumero(QWidget* fenetre, const std::string& jeu, std::uint32_t actuel);

    QLineEdit* boite() const { return boite_; }
    QPushButton* bouton_ok() const { return ok_; }
    QPushButton* bouton_annuler() const { return annuler_; }
    // The number accepted by "&Ok".
    std::uint32_t numero() const { return numero_; }

private:
    // "&Ok": a number from 0 to 4294967295 closes the dialog; anything else beeps and is selected
    // for typing again.
    void valider();

    QLabel* etiquette_ = nullptr;
    QLineEdit* boite_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* annuler_ = nullptr;
    std::uint32_t numero_ = 0;
};

// Shown modally; false for "&Annuler".
bool montrer_numero(QWidget* fenetre, const std::string& jeu, std::uint32_t actuel, std::uint32_t& numero);
