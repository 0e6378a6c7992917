// SPDX-License-Identifier: GPL-3.0-or-later
// Solitaire played with the mouse on the real window: a run taken by its top card and dropped onto
// a king of the other pile, with the card under it turned up on the screen; a double click sending
// an ace from the tableau up to the leftmost empty foundation.
#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <cmath>

#include "fake_plateforme.h"
#include "fenetre_de_test.h"

namespace {

constexpr int trefle = 0, coeur = 26, pique = 39;
constexpr int as = 0, dame = 11, valet = 10, roi = 12;

bool proche(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 &&
           std::abs(qBlue(a) - qBlue(b)) <= 1;
}

class SolitaireALaSouris : public ::testing::Test {
protected:
    FenetreDeTest f;
    Table& t = f.table();

    // A♣ alone on pile 0, Q♥ on pile 1 over the 2♣, J♠ on pile 2, K♣ on pile 3; the rest in order.
    void SetUp() override
    {
        const std::array<int, 52> jeu = jeu_par_positions(
            {{0, trefle + as}, {1, trefle + 1}, {2, coeur + dame}, {5, pique + valet}, {9, trefle + roi}});
        t.nouvelle_donne();
        t.jeu = jeu;
        t.jeu_en_cours = 3;
        t.distribuer(3);
        f.tapis->peindre();
    }

    QImage capture() const { return f.tapis->surface()->grab().toImage(); }
    // A point of the visible top strip of the card, where the player clicks a card of a pile.
    QPointF sur(int code) const { return {t.carte[code].left + 35, t.carte[code].top + 6}; }
    // The card's face shows, not inverted, at its place on the screen.
    void verifier_face(const QImage& img, int code) const
    {
        const QImage face = f.tapis->images().face(code).toImage();
        const QPoint coin(Tapis::pixel(t.carte[code].left), Tapis::pixel(t.carte[code].top));
        for (QPoint p : {QPoint(35, 50), QPoint(12, 30), QPoint(50, 80)})
            EXPECT_TRUE(proche(img.pixel(coin + p), face.pixel(p))) << "carte " << code << " en " << p.x() << "," << p.y();
    }
};

}  // namespace

TEST_F(SolitaireALaSouris, UneSuiteDeplaceeParClicsSurUneAutrePile)
{
    f.clic(sur(pique + valet));
    f.clic(sur(coeur + dame));   // J♠ onto Q♥: a run of two on pile 1
    ASSERT_EQ(t.tas[1].nombre, 2);

    f.clic(sur(pique + valet));  // the run's top...
    f.clic(sur(trefle + roi));   // ...onto K♣: the queen goes first, the whole run follows
    EXPECT_EQ(t.tas[3].nombre, 3);
    EXPECT_EQ(t.tas[1].nombre, 1);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(t.inverses.empty());
    EXPECT_TRUE(f.tapis->action(Commande::annuler)->isEnabled());

    f.tapis->peindre();
    const QImage img = capture();
    verifier_face(img, pique + valet);
    verifier_face(img, trefle + 1);   // turned up where pile 1's back was
    // The queen lies H/7 under K♣'s top edge, the jack H/7 under the queen's.
    EXPECT_DOUBLE_EQ(t.carte[coeur + dame].top, t.carte[trefle + roi].top + t.hauteur_carte / 7);
    EXPECT_DOUBLE_EQ(t.carte[pique + valet].top, t.carte[coeur + dame].top + t.hauteur_carte / 7);
}

TEST_F(SolitaireALaSouris, UnDoubleClicMonteLAs)
{
    const QPointF ou(t.carte[trefle + as].left + 35, t.carte[trefle + as].top + 48);
    f.double_clic(ou);
    EXPECT_EQ(t.rangement[0], trefle + as);
    EXPECT_EQ(t.compte_points, 1);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_DOUBLE_EQ(t.carte[trefle + as].left, t.libre[2].left);
    EXPECT_DOUBLE_EQ(t.carte[trefle + as].top, t.libre[2].top);

    f.tapis->peindre();
    const QImage img = capture();
    verifier_face(img, trefle + as);
    // Pile 0 is empty: the green of the table inside its hollow slot.
    EXPECT_EQ(img.pixel(ou.toPoint()), qRgb(0, 128, 0));
}
