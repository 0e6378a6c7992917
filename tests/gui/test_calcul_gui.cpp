// SPDX-License-Identifier: GPL-3.0-or-later
// Calcul played with the mouse on the real window: the stock turned, the turned card selected
// (inverted on the screen) and put on an empty waiting pile through the bare table, a card put on a
// foundation a quarter card to the right of its first card, which stays in view, a refused card
// with the foundation's top inverted under the message, a hint from the "Points:" caption.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <cmath>
#include <string>

#include "fenetre_de_test.h"
#include "ui/dialogue_message.h"

namespace {

bool proche(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 &&
           std::abs(qBlue(a) - qBlue(b)) <= 1;
}

QRgb inverse(QRgb c) { return qRgb(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c)); }

constexpr int deux_carreau = 14, quatre_carreau = 16;
constexpr int as_coeur = 26, deux_trefle = 1, trois_carreau = 15;

class CalculALaSouris : public ::testing::Test {
protected:
    FenetreDeTest f;
    Table& t = f.table();

    // The stock starts with the two of diamonds and the four of diamonds.
    void SetUp() override
    {
        std::array<int, 52> jeu{};
        jeu[0] = deux_carreau;
        jeu[1] = quatre_carreau;
        for (int i = 2, c = 0; i < 52; ++i, ++c) {
            while (c == deux_carreau || c == quatre_carreau) ++c;
            jeu[i] = c;
        }
        t.nouvelle_donne();
        t.jeu = jeu;
        t.jeu_en_cours = 6;
        t.distribuer(6);
        f.tapis->peindre();
    }

    QImage capture() const { return f.tapis->surface()->grab().toImage(); }
    QPointF sur(int code) const { return {t.carte[code].left + 8, t.carte[code].top + 12}; }
    QPointF pioche() const { return {t.dos[0].left + 8, t.dos[0].top + 40}; }
    QPoint ecran(int code, QPoint p) const
    {
        return QPoint(Tapis::pixel(t.carte[code].left), Tapis::pixel(t.carte[code].top)) + p;
    }
    QRgb face(int code, QPoint p) const { return f.tapis->images().face(code).toImage().pixel(p); }
    void verifier_carte(const QImage& img, int code, bool inversee) const
    {
        for (QPoint p : {QPoint(35, 20), QPoint(12, 30), QPoint(50, 60)}) {
            const QRgb attendu = inversee ? inverse(face(code, p)) : face(code, p);
            EXPECT_TRUE(proche(img.pixel(ecran(code, p)), attendu))
                << "carte " << code << " en " << p.x() << "," << p.y() << (inversee ? " inversée" : " normale");
        }
    }
};

}  // namespace

TEST_F(CalculALaSouris, LaCarteRetourneeVaSurUnTasPuisAuRangement)
{
    f.clic(pioche());
    ASSERT_EQ(t.memo_coup[10], deux_carreau);
    f.clic(sur(deux_carreau));
    ASSERT_EQ(t.choisie, deux_carreau);
    verifier_carte(capture(), deux_carreau, true);

    // The empty waiting pile 0: a press on the bare table over its marker.
    const Marqueur& m = t.libre[1];
    f.clic({m.left + t.largeur_carte / 2, m.top + t.hauteur_carte / 2});
    ASSERT_EQ(t.tas[0].nombre, 1);
    EXPECT_EQ(t.carte[deux_carreau].left, m.left);
    EXPECT_EQ(t.choisie, aucune_carte);
    verifier_carte(capture(), deux_carreau, false);

    // The four of diamonds on the two of clubs: a quarter card to its right, the two still showing.
    f.clic(pioche());
    f.clic(sur(quatre_carreau));
    f.clic(sur(deux_trefle));
    ASSERT_EQ(t.rangement[1], quatre_carreau);
    EXPECT_EQ(t.cadre_points.val_points, "5/52");
    QImage img = capture();
    verifier_carte(img, quatre_carreau, false);
    // Where the two's index shows, in the strip left of the four, and differs from the four's.
    int vus = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 16; ++x) {
            const QPoint p(x, y);
            if (proche(face(deux_trefle, p), face(quatre_carreau, p))) continue;
            ++vus;
            EXPECT_TRUE(proche(img.pixel(ecran(deux_trefle, p)), face(deux_trefle, p))) << x << "," << y;
        }
    EXPECT_GT(vus, 20);
    EXPECT_TRUE(f.tapis->action(Commande::annuler)->isEnabled());

    // The two of diamonds selected; the hint from the "Points:" caption leaves it so.
    f.clic(sur(deux_carreau));
    const CadrePoints& c = t.cadre_points;
    f.clic({c.left + c.label1[0] + 2, c.top + c.label1[1] + 2}, Qt::RightButton);
    EXPECT_EQ(t.choisie, deux_carreau);
    f.tapis->peindre();
    img = capture();
    verifier_carte(img, deux_carreau, true);
    verifier_carte(img, as_coeur, false);

    f.clic(sur(as_coeur));
    EXPECT_EQ(t.rangement[0], deux_carreau);
    EXPECT_EQ(t.tas[0].nombre, 0);
    EXPECT_EQ(f.tapis->etat()->text().toStdString(), "Réussite Calcul, pour:" + t.nom_joueur());
}

TEST_F(CalculALaSouris, UnRefusMontreLeRangementInverseSousLeMessage)
{
    f.clic(pioche());
    f.clic(sur(deux_carreau));
    f.clic(sur(as_coeur));
    f.clic(pioche());
    f.clic(sur(quatre_carreau));
    std::string ligne;
    bool vue = false;
    quand_modal([&](QWidget* w) {
        auto* d = qobject_cast<DialogueMessage*>(w);
        if (!d) return;
        ligne = d->libelle(3)->text().toStdString();
        const QImage img = capture();
        verifier_carte(img, trois_carreau, true);   // the foundation's top, refused
        verifier_carte(img, quatre_carreau, true);  // still selected
        vue = true;
        d->bouton_ok()->click();
    });
    f.clic(sur(trois_carreau));   // a four on the three of foundation 2
    EXPECT_TRUE(vue);
    EXPECT_EQ(ligne, "  supérieure avec un écart de 3 à celle du tas");
    EXPECT_EQ(t.choisie, quatre_carreau);
    f.tapis->peindre();
    const QImage img = capture();
    verifier_carte(img, trois_carreau, false);
    verifier_carte(img, quatre_carreau, true);
}
