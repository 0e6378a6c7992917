// SPDX-License-Identifier: GPL-3.0-or-later
// Impossible played with the mouse on the real window: a click on the stock turns one card onto
// it, over its back; the turned card, selected, shows inverted and goes onto the bare waste slot
// clicked; a double click sends a turned ace up; the end comes by itself once the stock is used
// up with no move left.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <cmath>

#include "fenetre_de_test.h"
#include "ui/dialogue_message.h"

namespace {

bool proche(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 &&
           std::abs(qBlue(a) - qBlue(b)) <= 1;
}

QRgb inverse(QRgb c) { return qRgb(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c)); }

constexpr int as_trefle = 0, deux_trefle = 1;

class ImpossibleALaSouris : public ::testing::Test {
protected:
    FenetreDeTest f;
    Table& t = f.table();

    // Kings on the waiting piles; the reserve shows a jack over the other aces, the queens, jacks
    // and three tens; the stock starts with the two then the ace of clubs, then the other twos to
    // nines and the ten of clubs.
    void SetUp() override
    {
        std::array<int, 52> jeu{};
        std::array<bool, 52> pris{};
        int n = 0;
        auto placer = [&](int code) {
            jeu[static_cast<std::size_t>(n++)] = code;
            pris[static_cast<std::size_t>(code)] = true;
        };
        for (int s = 0; s < 4; ++s) placer(13 * s + 12);
        for (int c : {10, 13, 26, 39, 11, 24, 37, 50, 23, 36, 49, 35, 48, 22}) placer(c);
        placer(deux_trefle);
        placer(as_trefle);
        for (int c = 0; c < 52; ++c)
            if (!pris[static_cast<std::size_t>(c)]) placer(c);
        t.nouvelle_donne();
        t.jeu = jeu;
        t.jeu_en_cours = 8;
        t.distribuer(8);
        f.tapis->peindre();
    }

    QImage capture() const { return f.tapis->surface()->grab().toImage(); }
    QPoint ecran(const Image& i, QPoint p) const { return QPoint(Tapis::pixel(i.left), Tapis::pixel(i.top)) + p; }
    QRgb face(int code, QPoint p) const { return f.tapis->images().face(code).toImage().pixel(p); }
    QRgb dos(QPoint p) const { return f.tapis->images().dos(t.design_dos).toImage().pixel(p); }
    void verifier_carte(const QImage& img, int code, bool inversee) const
    {
        for (QPoint p : {QPoint(35, 20), QPoint(12, 60), QPoint(50, 80)}) {
            const QRgb attendu = inversee ? inverse(face(code, p)) : face(code, p);
            EXPECT_TRUE(proche(img.pixel(ecran(t.carte[code], p)), attendu))
                << "carte " << code << " en " << p.x() << "," << p.y() << (inversee ? " inversée" : " normale");
        }
    }
    QPointF sur_pioche() const { return {t.dos[0].left + 6, t.dos[0].top + 50}; }
};

}  // namespace

TEST_F(ImpossibleALaSouris, LaCarteRetourneeVaSurLaPlaceDuTalon)
{
    f.clic(sur_pioche());
    ASSERT_EQ(t.carte[deux_trefle].etat_carte, 5);
    QImage img = capture();
    verifier_carte(img, deux_trefle, false);
    // The back's left quarter still shows beside it.
    for (QPoint p : {QPoint(6, 30), QPoint(10, 70)})
        EXPECT_TRUE(proche(img.pixel(ecran(t.dos[0], p)), dos(p)));
    f.clic(sur_pioche());   // a card waits: the stock does not turn
    EXPECT_FALSE(t.carte[as_trefle].visible);

    f.clic({t.carte[deux_trefle].left + 40, t.carte[deux_trefle].top + 40});
    ASSERT_EQ(t.choisie, deux_trefle);
    verifier_carte(capture(), deux_trefle, true);
    f.clic({t.libre[1].left + 35, t.libre[1].top + 48});   // the bare waste slot
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_DOUBLE_EQ(t.carte[deux_trefle].left, t.libre[1].left);
    verifier_carte(capture(), deux_trefle, false);

    // The ace comes up next and goes to its foundation by a double click.
    f.clic(sur_pioche());
    ASSERT_EQ(t.carte[as_trefle].etat_carte, 5);
    f.double_clic({t.carte[as_trefle].left + 40, t.carte[as_trefle].top + 40});
    EXPECT_EQ(t.rangement[0], as_trefle);
    verifier_carte(capture(), as_trefle, false);
    EXPECT_EQ(Tapis::pixel(t.carte[as_trefle].left), Tapis::pixel(t.libre[2].left));
    EXPECT_EQ(f.tapis->etat()->text().toStdString(), "Réussite Impossible, pour:" + t.nom_joueur());
}

TEST_F(ImpossibleALaSouris, LaFinVientDElleMeme)
{
    auto jeter = [&] {
        const Image& c = t.carte[t.memo_coup[10]];
        f.clic({c.left + 40, c.top + 40});
        if (t.nb_retournees == 0)
            f.clic({t.libre[1].left + 35, t.libre[1].top + 48});   // the bare waste slot
        else
            f.clic({t.carte[t.retournees[t.nb_retournees - 1]].left + 40, t.libre[1].top + 40});
    };
    f.clic(sur_pioche());   // the two waits on the waste for its ace
    jeter();
    f.clic(sur_pioche());
    f.double_clic({t.carte[as_trefle].left + 40, t.carte[as_trefle].top + 40});
    f.double_clic({t.carte[deux_trefle].left + 40, t.carte[deux_trefle].top + 40});
    ASSERT_EQ(t.compte_points, 2);
    for (int i = 2; i < 33; ++i) {
        f.clic(sur_pioche());
        jeter();
    }
    ASSERT_EQ(t.nb_retournees, 31);
    // The last card: nothing can move, and the message comes with "&Ok" alone.
    std::string ligne;
    bool question = true;
    quand_modal([&](QWidget* w) {
        auto* d = qobject_cast<DialogueMessage*>(w);
        if (!d) return;
        ligne = d->libelle(1)->text().toStdString();
        question = !d->bouton_ok()->isVisible();
        d->bouton_ok()->click();
    });
    f.clic(sur_pioche());
    EXPECT_EQ(ligne, "    Réussite Impossible terminée!");
    EXPECT_FALSE(question);
    EXPECT_EQ(t.jeu_en_cours, 0);
    EXPECT_EQ(f.tapis->etat()->text().toStdString(), "Réussite Impossible terminée.");
}
