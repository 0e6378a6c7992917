// SPDX-License-Identifier: GPL-3.0-or-later
// Quatre coins played with the mouse on the real window: a selected card shows inverted, a click
// on an empty corner's marker takes a queen there, a double click sends a king onto the queen of
// its corner and a queen to the first empty corner, and a right click shows the hint and leaves the
// selection as it was.
#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <cmath>

#include "fake_plateforme.h"
#include "fenetre_de_test.h"

namespace {

bool proche(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 &&
           std::abs(qBlue(a) - qBlue(b)) <= 1;
}

QRgb inverse(QRgb c) { return qRgb(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c)); }

class QuatreCoinsALaSouris : public ::testing::Test {
protected:
    FenetreDeTest f;
    Table& t = f.table();
    const double W = t.largeur_carte, H = t.hauteur_carte;

    // Corner 0: the queen of clubs. Cross: Q♦ (24), 5♣ (4), Q♥ (37), Q♠ (50), K♣ (12); the rest in
    // order.
    void SetUp() override
    {
        const std::array<int, 52> jeu = jeu_commencant_par({11, 24, 4, 37, 50, 12});
        t.nouvelle_donne();
        t.jeu = jeu;
        t.jeu_en_cours = 5;
        t.distribuer(5);
        f.tapis->peindre();
    }

    QImage capture() const { return f.tapis->surface()->grab().toImage(); }
    QPointF sur(int code) const { return {t.carte[code].left + 20, t.carte[code].top + 12}; }
    QPointF milieu_case(int s) const { return {t.libre[s].left + W / 2, t.libre[s].top + H / 2}; }
    QPoint ecran(int code, QPoint p) const
    {
        return QPoint(Tapis::pixel(t.carte[code].left), Tapis::pixel(t.carte[code].top)) + p;
    }
    QRgb face(int code, QPoint p) const { return f.tapis->images().face(code).toImage().pixel(p); }
    void verifier_carte(const QImage& img, int code, bool inversee) const
    {
        for (QPoint p : {QPoint(35, 20), QPoint(12, 30), QPoint(50, 70)}) {
            const QRgb attendu = inversee ? inverse(face(code, p)) : face(code, p);
            EXPECT_TRUE(proche(img.pixel(ecran(code, p)), attendu))
                << "carte " << code << " en " << p.x() << "," << p.y() << (inversee ? " inversée" : " normale");
        }
    }
};

}  // namespace

TEST_F(QuatreCoinsALaSouris, UneDameChoisieVaDansLeCoinVideCliqueEtSaCaseSeVide)
{
    f.clic(sur(24));
    ASSERT_EQ(t.choisie, 24);
    verifier_carte(capture(), 24, true);
    const QPoint centre_croix(Tapis::pixel(t.libre[3].left + W / 2), Tapis::pixel(t.libre[3].top + H / 2));

    f.clic(milieu_case(8));   // the bottom-left corner
    EXPECT_EQ(t.rangement[3], 24);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_EQ(t.cadre_points.val_points, "2/52");
    EXPECT_FALSE(f.tapis->action(Commande::annuler)->isEnabled());
    f.tapis->peindre();
    const QImage img = capture();
    verifier_carte(img, 24, false);
    EXPECT_DOUBLE_EQ(t.carte[24].left, t.libre[8].left);
    EXPECT_EQ(img.pixel(centre_croix), qRgb(0, 128, 0));   // the cross slot it left shows the table
}

TEST_F(QuatreCoinsALaSouris, LeDoubleClicEnvoieLeRoiSurLaDameEtLaDameAuPremierCoinVide)
{
    f.double_clic(sur(12));
    EXPECT_EQ(t.rangement[0], 12);
    EXPECT_DOUBLE_EQ(t.carte[12].left, t.libre[2].left - W / 6);
    EXPECT_DOUBLE_EQ(t.carte[12].top, t.libre[2].top - H / 6);

    f.double_clic(sur(50));
    EXPECT_EQ(t.rangement[1], 50);   // top right first
    EXPECT_EQ(t.compte_points, 3);
    f.tapis->peindre();
    const QImage img = capture();
    verifier_carte(img, 12, false);
    verifier_carte(img, 50, false);
    // The queen of clubs still shows under the king, along its right edge.
    const QPoint bord = ecran(11, QPoint(68, 90));
    EXPECT_TRUE(proche(img.pixel(bord), face(11, QPoint(68, 90))));
}

TEST_F(QuatreCoinsALaSouris, LeConseilAuBoutonDroitRendLaSelectionTelleQuelle)
{
    f.clic(sur(4));   // the five of clubs
    f.clic(sur(37), Qt::RightButton);   // the hint: the queen of diamonds to the empty top-right corner
    EXPECT_EQ(t.choisie, 4);
    EXPECT_FALSE(t.libre[4].rempli);
    f.tapis->peindre();
    const QImage img = capture();
    verifier_carte(img, 4, true);
    verifier_carte(img, 24, false);
}
