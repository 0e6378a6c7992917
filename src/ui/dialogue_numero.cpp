// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogue_numero.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "donnes/donnes.h"
#include "ui/son.h"

DialogueNumero::DialogueNumero(QWidget* fenetre, const std::string& jeu, std::uint32_t actuel)
    : DialogueTitre(fenetre, 333, 89, QColor(192, 192, 192))
{
    setObjectName("numero");
    setWindowTitle(QString::fromUtf8("Donne numéro"));

    etiquette_ = new QLabel(QString::fromUtf8("%1, numéro de la donne à jouer (0 à 4294967295):")
                                .arg(QString::fromStdString(jeu)),
                            client());
    etiquette_->setObjectName("Etiquette1");
    etiquette_->setGeometry(12, 6, 197, 44);
    etiquette_->setWordWrap(true);
    etiquette_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    boite_ = new QLineEdit(client());
    boite_->setObjectName("numero");
    boite_->setGeometry(11, 53, 205, 19);
    boite_->setMaxLength(10);
    boite_->setText(QString::number(actuel));
    boite_->selectAll();

    ok_ = new QPushButton(QString::fromUtf8("&Ok"), client());
    ok_->setGeometry(224, 12, 97, 25);
    ok_->setDefault(true);
    annuler_ = new QPushButton(QString::fromUtf8("&Annuler"), client());
    annuler_->setGeometry(224, 50, 97, 25);
    annuler_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &DialogueNumero::valider);
    connect(annuler_, &QPushButton::clicked, this, &QDialog::reject);   // Escape rejects as well

    setTabOrder(boite_, ok_);
    setTabOrder(ok_, annuler_);
    boite_->setFocus();
    centrer_sur(this, fenetre);
}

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

bool montrer_numero(QWidget* fenetre, const std::string& jeu, std::uint32_t actuel, std::uint32_t& numero)
{
    DialogueNumero d(fenetre, jeu, actuel);
    if (d.exec() != QDialog::Accepted) return false;
    numero = d.numero();
    return true;
}
