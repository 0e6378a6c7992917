// SPDX-License-Identifier: GPL-3.0-or-later
// "Statistiques": the record of the eight games and of the tournaments, a row each, and under it
// a bar chart of the points of the chosen row's last fifty games (a click on a row, or the arrow
// keys, chooses it); "&Remettre à zéro" asks first, "&Ok" closes it.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

#include "ui/dialogue_commun.h"

class QLabel;
class QPushButton;
class SuiviStatistiques;

// The bars of one row's last games, oldest on the left, a bar's height its points out of the
// row's most; won games stand out. Drawn on whole pixels, so it stays crisp at any pixel ratio.
class GraphiqueStatistiques : public QWidget {
    Q_OBJECT
public:
    explicit GraphiqueStatistiques(QWidget* parent);
    void montrer(std::vector<int> points, int maximum, const QString& titre);

    static QColor couleur_gagnee() { return QColor(0, 110, 40); }
    static QColor couleur_perdue() { return QColor(64, 64, 64); }
    // Where the bar of game i (0 the oldest shown) stands, in the widget.
    QRect barre(int i) const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QRect zone() const;
    std::vector<int> points_;
    int maximum_ = 52;
    QString titre_;
};

class DialogueStatistiques : public DialogueTitre {
    Q_OBJECT
public:
    DialogueStatistiques(QWidget* fenetre, SuiviStatistiques& suivi);

    static constexpr int largeur = 560;
    static constexpr int hauteur = 372;

    int rang_choisi() const { return rang_; }
    void choisir(int rang);
    GraphiqueStatistiques* graphique() const { return graphique_; }
    QPushButton* bouton_ok() const { return ok_; }
    QPushButton* bouton_remise() const { return remise_; }
    // The row of the table at this point of the surface, -1 for none.
    int rang_en(const QPoint& p) const;

protected:
    void peindre_client(QPainter& p) override;
    void appui_client(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void remettre_a_zero();
    void rafraichir();
    int hauteur_ligne() const;
    QFont police_titres() const;
    void mesurer_colonnes(const std::vector<std::vector<std::string>>& tableau);

    SuiviStatistiques& suivi_;
    int rang_ = 0;
    std::vector<int> colonnes_;   // the left edge of each column, then the right edge of the last
    GraphiqueStatistiques* graphique_ = nullptr;
    QLabel* avis_ = nullptr;
    QPushButton* remise_ = nullptr;
    QPushButton* ok_ = nullptr;
};

void montrer_statistiques(QWidget* fenetre, SuiviStatistiques& suivi);
