// SPDX-License-Identifier: GPL-3.0-or-later
// Pyramide played with the mouse on the real window: the selected card and a refused card show
// inverted on the screen, a pair of 13 leaves the green table where it lay, a hint leaves the
// selection as it was.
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

class PyramideALaSouris : public ::testing::Test {
protected:
    FenetreDeTest f;
    Table& t = f.table();

    // Row 6: the 6, 7 and 8 of clubs, then the ace, two, three and four of diamonds; the rest in
    // order.
    void SetUp() override
    {
        std::array<int, 52> jeu{};
        const int rangee6[7] = {5, 6, 7, 13, 14, 15, 16};
        std::array<bool, 52> pris{};
        for (int k = 0; k < 7; ++k) {
            jeu[21 + k] = rangee6[k];
            pris[rangee6[k]] = true;
        }
        for (int i = 0, c = 0; i < 52; ++i) {
            if (i >= 21 && i < 28) continue;
            while (pris[c]) ++c;
            jeu[i] = c;
            pris[c] = true;
        }
        t.nouvelle_donne();
        t.jeu = jeu;
        t.jeu_en_cours = 1;
        t.distribuer(1);
        f.tapis->peindre();
    }

    QImage capture() const { return f.tapis->surface()->grab().toImage(); }
    QPointF sur(int code) const { return {t.carte[code].left + 20, t.carte[code].top + 12}; }
    // A point inside the card, from its top-left corner, where it stands on the screen.
    QPoint ecran(int code, QPoint p) const
    {
        return QPoint(Tapis::pixel(t.carte[code].left), Tapis::pixel(t.carte[code].top)) + p;
    }
    QRgb face(int code, QPoint p) const { return f.tapis->images().face(code).toImage().pixel(p); }
    // The card is drawn inverted (or not) at these points of its upper half.
    void verifier_carte(const QImage& img, int code, bool inversee) const
    {
        for (QPoint p : {QPoint(35, 20), QPoint(12, 30), QPoint(50, 40)}) {
            const QRgb attendu = inversee ? inverse(face(code, p)) : face(code, p);
            EXPECT_TRUE(proche(img.pixel(ecran(code, p)), attendu))
                << "carte " << code << " en " << p.x() << "," << p.y() << (inversee ? " inversée" : " normale");
        }
    }
};

}  // namespace

TEST_F(PyramideALaSouris, LaCarteChoisieSeVoitInverseeEtLaPaireDisparait)
{
    f.clic(sur(5));
    ASSERT_EQ(t.choisie, 5);
    verifier_carte(capture(), 5, true);

    f.clic(sur(6));
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_EQ(t.compte_points, 2);
    const QImage img = capture();
    // Where the lower halves of the 6 and the 7 were, the green of the table.
    EXPECT_EQ(img.pixel(ecran(5, QPoint(35, 80))), qRgb(0, 128, 0));
    EXPECT_EQ(img.pixel(ecran(6, QPoint(35, 80))), qRgb(0, 128, 0));
    EXPECT_TRUE(f.tapis->action(Commande::annuler)->isEnabled());
}

TEST_F(PyramideALaSouris, UnRefusMontreLaCarteInverseeSousLeMessage)
{
    f.clic(sur(5));   // the 6
    std::string ligne;
    bool vue = false;
    quand_modal([&](QWidget* w) {
        auto* d = qobject_cast<DialogueMessage*>(w);
        if (!d) return;
        ligne = d->libelle(1)->text().toStdString();
        const QImage img = capture();
        verifier_carte(img, 7, true);   // the 8, refused
        verifier_carte(img, 5, true);   // the 6, still selected
        vue = true;
        d->bouton_ok()->click();
    });
    f.clic(sur(7));   // the 8
    EXPECT_TRUE(vue);
    EXPECT_EQ(ligne, "   Les cartes que vous avez choisies ne vont pas");
    EXPECT_EQ(t.choisie, 5);
    f.tapis->peindre();
    const QImage img = capture();
    verifier_carte(img, 7, false);
    verifier_carte(img, 5, true);
}

TEST_F(PyramideALaSouris, LeConseilRendLaSelectionTelleQuelle)
{
    f.clic(sur(13));   // the ace of diamonds
    f.clic(sur(14), Qt::RightButton);   // the hint: the 6 and the 7
    EXPECT_EQ(t.choisie, 13);
    f.tapis->peindre();
    const QImage img = capture();
    verifier_carte(img, 13, true);
    verifier_carte(img, 5, false);
    verifier_carte(img, 6, false);
}
