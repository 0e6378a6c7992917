// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: a window of the program showing the help file Solvane.hlp (a compressed Qt help
// file) with its contents, its keyword index and a full-text search.
#pragma once

#include <QMainWindow>
#include <QTemporaryDir>
#include <QTextBrowser>

class QHelpEngine;
class QLineEdit;
class QTabWidget;

class NavigateurAide : public QTextBrowser {
    Q_OBJECT
public:
    NavigateurAide(QHelpEngine* moteur, QWidget* parent);
    QVariant loadResource(int type, const QUrl& nom) override;

private:
    QHelpEngine* moteur_;
};

class FenetreAide : public QMainWindow {
    Q_OBJECT
public:
    FenetreAide(QWidget* proprietaire, const QString& fichier);

    const QString& fichier() const { return fichier_; }
    bool charge() const { return charge_; }   // the help file could be read

    void sommaire();              // the contents, at the first page
    bool contexte(int numero);    // the topic of this context number; false when there is none
    void recherche();             // the keyword index, its key empty
    void montrer(const QUrl& page);

    // Its place beside the main window whose outer rectangle is `principale`, where the free area
    // of the screen `libre` leaves room for it, otherwise over it; `cadre` is the window
    // manager's frame round a window, `voulue` the size the viewer would like. Gives the outer
    // rectangle, inside `libre`.
    static QRect place(const QRect& principale, const QRect& libre, const QMargins& cadre, const QSize& voulue);
    // Placed so, by the main window `fenetre`.
    void placer(QWidget* fenetre);

    QHelpEngine* moteur() const { return moteur_; }
    NavigateurAide* page() const { return page_; }
    QTabWidget* onglets() const { return onglets_; }
    QLineEdit* cle() const { return cle_; }

private:
    // The entry of the contents for the page shown, selected and in view.
    void suivre_sommaire(const QUrl& page);

    QString fichier_;
    QTemporaryDir dossier_;   // the help collection of this run
    QHelpEngine* moteur_ = nullptr;
    NavigateurAide* page_ = nullptr;
    QTabWidget* onglets_ = nullptr;
    QLineEdit* cle_ = nullptr;
    QString espace_;          // the help file's namespace
    bool charge_ = false;
};

// The viewer now open, or nullptr.
FenetreAide* fenetre_aide();

// Whether the viewer can show this help file: a regular file holding a Qt help file whose pages
// all read back, the first page of the contents among them.
bool aide_lisible_qt(const QString& fichier);

// Qt's own words in French: the help viewer's search (its labels, buttons and count of pages
// found) and the standard menus and buttons, from the translations installed with Qt. Called once
// the application exists; where they are not installed, those words stay as Qt has them. Returns
// whether the help viewer's were found.
bool traduire_qt();
