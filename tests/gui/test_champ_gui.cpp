// SPDX-License-Identifier: GPL-3.0-or-later
// Champ played with the mouse on the real window: the stock's turn fans three cards, the selected
// reserve card shows inverted and goes onto the empty foundation clicked on the bare table, a
// double click sends a card to its foundation, and a whole pile moves under the card its bottom
// fits.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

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

constexpr int as_carreau = 13, deux_carreau = 14, neuf_trefle = 8, huit_coeur = 33, sept_pique = 45;

class ChampALaSouris : public ::testing::Test {
protected:
    FenetreDeTest f;
    Table& t = f.table();

    // Waiting piles: the nine of clubs, the eight of hearts, the two of diamonds, the king of spades;
    // reserve: the ace of diamonds, then the seven of spades; the rest in order.
    void SetUp() override
    {
        const std::array<int, 52> jeu =
            jeu_commencant_par({neuf_trefle, huit_coeur, deux_carreau, 51, as_carreau, sept_pique});
        t.nouvelle_donne();
        t.jeu = jeu;
        t.jeu_en_cours = 4;
        t.distribuer(4);
        f.tapis->peindre();
    }

    QImage capture() const { return f.tapis->surface()->grab().toImage(); }
    QPointF sur(int code) const { return {t.carte[code].left + 20, t.carte[code].top + 8}; }
    QPoint ecran(int code, QPoint p) const
    {
        return QPoint(Tapis::pixel(t.carte[code].left), Tapis::pixel(t.carte[code].top)) + p;
    }
    QRgb face(int code, QPoint p) const { return f.tapis->images().face(code).toImage().pixel(p); }
    // The card's face shows at these points (inverted or not), from its top-left corner.
    void verifier_carte(const QImage& img, int code, bool inversee, std::initializer_list<QPoint> points) const
    {
        for (QPoint p : points) {
            const QRgb attendu = inversee ? inverse(face(code, p)) : face(code, p);
            EXPECT_TRUE(proche(img.pixel(ecran(code, p)), attendu))
                << "carte " << code << " en " << p.x() << "," << p.y() << (inversee ? " inversée" : " normale");
        }
    }
    void verifier_carte(const QImage& img, int code, bool inversee) const
    {
        verifier_carte(img, code, inversee, {QPoint(35, 20), QPoint(12, 60), QPoint(50, 80)});
    }
};

}  // namespace

TEST_F(ChampALaSouris, LaPiocheEtaleTroisCartes)
{
    f.clic({t.dos[0].left + 30, t.dos[0].top + 40});
    ASSERT_EQ(t.nb_retournees, 3);
    const QImage img = capture();
    // The top card whole, the two under it by the left sixth each.
    verifier_carte(img, t.retournees[2], false);
    verifier_carte(img, t.retournees[1], false, {QPoint(5, 40), QPoint(8, 70)});
    verifier_carte(img, t.retournees[0], false, {QPoint(5, 40), QPoint(8, 70)});
    // The stock's back still shows: 33 cards left.
    EXPECT_TRUE(t.dos[0].visible);
    EXPECT_TRUE(f.tapis->action(Commande::annuler)->isEnabled());
}

TEST_F(ChampALaSouris, LAsDeLaReserveVaSurLaPlaceVideCliquee)
{
    f.clic(sur(as_carreau));
    ASSERT_EQ(t.choisie, as_carreau);
    verifier_carte(capture(), as_carreau, true);

    // The bare table inside the first foundation's marker.
    f.clic({t.libre[2].left + 35, t.libre[2].top + 48});
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_EQ(t.rangement[0], as_carreau);
    const QImage img = capture();
    verifier_carte(img, as_carreau, false);
    EXPECT_EQ(Tapis::pixel(t.carte[as_carreau].left), Tapis::pixel(t.libre[2].left));
    verifier_carte(img, sept_pique, false);   // the reserve's next card shows
    EXPECT_EQ(f.tapis->etat()->text().toStdString(), "Réussite Champ, pour: " + t.nom_joueur());

    // The two of diamonds, double-clicked on its waiting pile, goes onto the ace.
    f.double_clic(sur(deux_carreau));
    EXPECT_EQ(t.rangement[0], deux_carreau);
    EXPECT_EQ(t.compte_points, 2);
    verifier_carte(capture(), deux_carreau, false);
}

TEST_F(ChampALaSouris, UnePileEntiereDescendSousLaCarteCliquee)
{
    f.double_clic(sur(as_carreau));   // up, and the reserve shows the seven of spades
    f.clic(sur(sept_pique));
    f.clic(sur(huit_coeur));   // the seven onto the eight: pile 1 has two cards
    ASSERT_EQ(t.tas[1].nombre, 2);
    f.clic(sur(sept_pique));
    f.clic(sur(neuf_trefle));  // the seven fits no nine, the eight under it does
    ASSERT_EQ(t.tas[0].nombre, 3);
    const double H = t.hauteur_carte;
    EXPECT_DOUBLE_EQ(t.carte[huit_coeur].top, t.libre[7].top + H / 7);
    EXPECT_DOUBLE_EQ(t.carte[sept_pique].top, t.libre[7].top + 2 * H / 7);
    const QImage img = capture();
    verifier_carte(img, sept_pique, false);
    verifier_carte(img, huit_coeur, false, {QPoint(5, 5), QPoint(30, 10)});   // its top seventh
    // Where pile 1 stood, the green table inside the empty slot's marker.
    EXPECT_EQ(img.pixel(Tapis::pixel(t.libre[8].left) + 35, Tapis::pixel(t.libre[8].top) + 60), qRgb(0, 128, 0));

    f.tapis->action(Commande::annuler)->trigger();
    EXPECT_EQ(t.tas[1].nombre, 2);
    verifier_carte(capture(), sept_pique, false);
}
