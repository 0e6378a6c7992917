// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogue_bienvenue.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "ui/dialogue_commun.h"
#include "ui/dialogues.h"

// Asks for the player's name in a modal dialog that stays open until the name is accepted or the
// player gives up. poser_demande builds the controls and the dialog keeps pointers to them. "&Ok"
// goes through valider, which consults the caller's function first, while "&Quitter" rejects at
// once. montrer_bienvenue runs the dialog and hands the text back after an acceptance.
DialogueBienvenue::DialogueBienvenue(QWidget* fenetre, const std::string& nom_initial,
                                     std::function<bool(const std::string&)> accepter)
    : DialogueTitre(fenetre, 333, 89, QColor(192, 192, 192)), accepter_(std::move(accepter))
{
    setObjectName("bienvenue");
    setWindowTitle(QStringLiteral(" "));

    const DemandeEnLigne d =
        poser_demande(client(), QString::fromUtf8("Bienvenue dans Solvane version 1.0, veuillez entrer votre nom:"),
                      "nom", 20, QString::fromStdString(nom_initial), QString::fromUtf8("&Quitter"));
    etiquette_ = d.invite;
    nom_ = d.boite;
    ok_ = d.ok;
    quitter_ = d.second;
    nom_->installEventFilter(this);
    connect(ok_, &QPushButton::clicked, this, &DialogueBienvenue::valider);
    connect(quitter_, &QPushButton::clicked, this, &QDialog::reject);   // Escape rejects as well
    centrer_sur(this, fenetre);
}

std::string DialogueBienvenue::texte() const { return nom_->text().toStdString(); }

bool DialogueBienvenue::eventFilter(QObject* objet, QEvent* e)
{
    // The box selects all its text whenever it gets the focus, by the mouse too (whose press would
    // otherwise place the cursor just after).
    if (objet == nom_ && e->type() == QEvent::FocusIn) QTimer::singleShot(0, nom_, &QLineEdit::selectAll);
    // The event is passed on, so the box still handles its focus normally; the selection follows
    // from the event loop.
    return QDialog::eventFilter(objet, e);
}

void DialogueBienvenue::valider()
{
    // With an empty function, whatever was typed is accepted. After a refusal the text stays,
    // selected, ready to be typed over.
    if (accepter_ && !accepter_(texte())) {
        nom_->setFocus();
        nom_->selectAll();
        return;
    }
    accept();
}

bool montrer_bienvenue(QWidget* fenetre, const std::string& nom_initial,
                       const std::function<bool(const std::string&)>& accepter, std::string& nom)
{
    DialogueBienvenue d(fenetre, nom_initial, accepter);
    // On rejection the caller's nom keeps its previous value.
    if (d.exec() != QDialog::Accepted) return false;
    nom = d.texte();
    return true;
}
