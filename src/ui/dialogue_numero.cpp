// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogue_numero.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "donnes/donnes.h"
#include "ui/son.h"

// `poser_demande` builds and owns the layout; the dialog only keeps the pointers and connects the
// buttons. The 10 passed with the box's name is the number of digits in 4294967295, the largest
// deal number.
DialogueNumero::DialogueNumero(QWidget* fenetre, const std::string& jeu, std::uint32_t actuel)
    : DialogueTitre(fenetre, 333, 89, QColor(192, 192, 192))
{
    setObjectName("numero");
    setWindowTitle(QString::fromUtf8("Donne numéro"));

    const DemandeEnLigne d = poser_demande(
        client(), QString::fromUtf8("%1, numéro de la donne à jouer (0 à 4294967295):").arg(QString::fromStdString(jeu)),
        "numero", 10, QString::number(actuel), QString::fromUtf8("&Annuler"));
    etiquette_ = d.invite;
    boite_ = d.boite;
    ok_ = d.ok;
    annuler_ = d.second;
    connect(ok_, &QPushButton::clicked, this, &DialogueNumero::valider);
    connect(annuler_, &QPushButton::clicked, this, &QDialog::reject);   // Escape rejects as well
    centrer_sur(this, fenetre);
}

// `numero_` is filled by `lire_numero` itself, so after a successful reading there is only the
// dialog to close. On failure it stays open with the text selected, and the next key typed
// replaces it.
void DialogueNumero::valider()
{
    if (!lire_numero(boite_->text().toStdString(), numero_)) {
        bip_systeme();
        boite_->setFocus();
        boite_->selectAll();
        return;
    }
    accept();
}

// `numero` is written only on acceptance; after a cancel the caller's value is unchanged.
bool montrer_numero(QWidget* fenetre, const std::string& jeu, std::uint32_t actuel, std::uint32_t& numero)
{
    DialogueNumero d(fenetre, jeu, actuel);
    if (d.exec() != QDialog::Accepted) return false;
    numero = d.numero();
    return true;
}
