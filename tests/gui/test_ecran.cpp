// SPDX-License-Identifier: GPL-3.0-or-later
// What the screen shows is what a full painting of the table gives, after every press of a game
// played with the mouse, during the hints' pauses and between the steps of the victory animation:
// nothing the table changed is left unpainted, and nothing is painted that the table does not hold.
// Every game whose deal puts something on the table is played, with the cards at their own size
// and at 150 % and 200 % of it (every place then rounded to the scaled surface's pixels).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fenetre_de_test.h"
#include "games/jeux.h"
#include "ui/dialogue_message.h"

namespace {

// The card size in percent.
class Ecran : public ::testing::TestWithParam<int> {
protected:
    FenetreDeTest f;
    Table& t = f.table();
    QTimer repondeur;   // answers the end-of-game messages
    int ecarts = 0;

    void SetUp() override
    {
        // The size the first activation gives the slot markers, so that they are painted.
        for (auto& m : t.libre) {
            m.largeur = t.largeur_carte;
            m.hauteur = t.hauteur_carte;
        }
        if (t.coche(Commande::erreurs)) f.tapis->action(Commande::erreurs)->trigger();
        repondeur.setInterval(20);
        QObject::connect(&repondeur, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<DialogueMessage*>(QApplication::activeModalWidget()))
                (d->bouton_oui()->isVisible() ? d->bouton_oui() : d->bouton_ok())->click();
        });
        repondeur.start();
        if (GetParam() != 100) f.tapis->imposer_taille(GetParam());
        QCoreApplication::processEvents();
    }

    // The surface as the window system has it, and as a painting of the whole table gives it.
    QImage ecran() const
    {
        const QPixmap fenetre = QGuiApplication::primaryScreen()->grabWindow(f.tapis->winId());
        QWidget* s = f.tapis->surface();
        return fenetre.copy(QRect(s->mapTo(f.tapis.get(), QPoint(0, 0)), s->size()))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage peinture() const { return f.tapis->surface()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Compares the two; reports the first few differences only.
    void verifier(const std::string& quand)
    {
        const QImage e = ecran(), p = peinture();
        ASSERT_EQ(e.size(), p.size());
        if (e == p || ++ecarts > 3) return;
        QRect r;
        for (int y = 0; y < e.height(); ++y)
            for (int x = 0; x < e.width(); ++x)
                if (e.pixel(x, y) != p.pixel(x, y)) r |= QRect(x, y, 1, 1);
        ADD_FAILURE() << quand << ": the screen differs from the table in " << r.x() << "," << r.y() << " "
                      << r.width() << "x" << r.height();
    }

    // A point of the table on the surface, at the card size.
    QPointF sur_surface(QPointF ou) const { return ou * (GetParam() / 100.0); }

    void appuyer(QPointF ou, Qt::MouseButton b = Qt::LeftButton)
    {
        f.souris(QEvent::MouseButtonPress, sur_surface(ou), b);
        QCoreApplication::processEvents();
        f.souris(QEvent::MouseButtonRelease, sur_surface(ou), b);
        QCoreApplication::processEvents();
    }

    bool distribuer(int k, std::uint64_t graine)
    {
        f.distribuer(k, graine);
        return std::any_of(t.carte.begin(), t.carte.end(), [](const Image& i) { return i.visible; }) ||
               std::any_of(t.dos.begin(), t.dos.end(), [](const Image& i) { return i.visible; });
    }
};

// A game whose press makes the change under test.
std::function<void(Table&)> changement;
const RoutinesJeu& routines_du_changement(int)
{
    static const RoutinesJeu r = [] {
        RoutinesJeu l = routines_jeu(1);
        l.clic = [](Table& t, int, int, int) { changement(t); };
        return l;
    }();
    return r;
}

}  // namespace

// The check itself: a table changed behind the window's back shows on the comparison.
TEST_P(Ecran, UneTableChangeeSansRepeinteSeVoit)
{
    ASSERT_TRUE(distribuer(1, 5));
    verifier("after the deal");
    const int c = t.jeu[27];
    t.carte[c].cacher();   // no repaint asked for
    EXPECT_NE(ecran(), peinture());
    ecarts = 99;   // no report of the expected difference
}

TEST_P(Ecran, ChaqueAppuiSeVoitEnEntier)
{
    // During a hint's pause no event is handled: the hint must be on the screen already.
    f.tapis->plateforme().pendant_pause_conseil = [this] { verifier("during a hint's pause"); };
    HasardDeTest hasard(12345);
    int joues = 0;
    for (int k = 1; k <= 8; ++k) {
        if (!distribuer(k, 100 + k)) continue;
        ++joues;
        for (int n = 0; n < 150; ++n) {
            if (t.jeu_en_cours != k) distribuer(k, 200 + n);
            const std::vector<const Image*> vus = images_montrees(t);
            const int choix = hasard(10);
            if (choix == 0 || vus.empty()) {
                appuyer({2, t.hauteur_tapis - 2}, Qt::RightButton);   // the hint
            } else {
                const Image& i = *vus[hasard(static_cast<int>(vus.size()))];
                const QPointF ou(i.left + 3 + hasard(60), i.top + 3 + hasard(choix < 6 ? 12 : 85));
                appuyer(ou);
                if (choix == 9) {   // a fast second click: a double click, or a press where the game has none
                    f.souris(QEvent::MouseButtonDblClick, sur_surface(ou), Qt::LeftButton);
                    QCoreApplication::processEvents();
                }
            }
            verifier(std::string(routines_jeu(k).nom) + ", press " + std::to_string(n));
        }
    }
    EXPECT_GT(joues, 0);
}

TEST_P(Ecran, LaCarteRepriseSousLaPiocheNeSeVoitPas)
{
    // Golf's undo of a stock turn puts the card back under the stock's back: the stock looks as it
    // was dealt, the card's corners hidden under the back's, after one turn and its undo as after
    // several.
    for (std::uint64_t graine = 1; graine <= 8; ++graine) {
        ASSERT_TRUE(distribuer(2, graine));
        const Image& pioche = t.dos[0];
        const QRect place = f.tapis->echelle().contenant(QRect(Tapis::pixel(pioche.left) - 1, Tapis::pixel(pioche.top) - 1, 73, 98));
        const QImage donnee = ecran().copy(place);
        for (int tour = 1; tour <= 2; ++tour) {
            appuyer({pioche.left + 30, pioche.top + 40});
            verifier("Golf, the stock turned");
            f.tapis->action(Commande::annuler)->trigger();
            QCoreApplication::processEvents();
            verifier("Golf, the turn undone");
            EXPECT_EQ(ecran().copy(place), donnee) << "deal " << graine << ", turn " << tour;
        }
    }
}

TEST_P(Ecran, LAnimationDeLaVictoireSeVoitAChaquePas)
{
    ASSERT_TRUE(distribuer(1, 7));
    QTimer entre_les_pas;
    entre_les_pas.setInterval(30);
    int vus = 0;
    QObject::connect(&entre_les_pas, &QTimer::timeout, [&] {
        ++vus;
        verifier("during the victory animation, step " + std::to_string(t.reponse_message));
    });
    entre_les_pas.start();
    t.animation_victoire();
    entre_les_pas.stop();
    QCoreApplication::processEvents();
    verifier("after the victory animation");
    EXPECT_GT(vus, 40);
}

// Each kind of change the games make to the table, on a table of overlapping cards, a back, a slot
// marker and the points frame.
TEST_P(Ecran, ChaqueSorteDeChangementSeVoit)
{
    t.routines = routines_du_changement;
    t.jeu_en_cours = 1;
    auto poser = [&](Image& i, double x, double y) {
        i.deplacer(x, y);
        i.montrer();
        i.devant();
    };
    poser(t.libre[0], 300, 200);
    poser(t.dos[0], 400.5, 20.25);
    for (int c = 0; c < 4; ++c) poser(t.carte[c], 40.5 + 20 * c, 30 + 15 * c);
    t.cadre_points.titre = "Essai:";
    poser(t.cadre_points, 420, 300);
    f.tapis->peindre();
    verifier("at the start");

    const struct {
        const char* quoi;
        std::function<void(Table&)> faire;
    } cas[] = {
        {"a card moved", [](Table& t) { t.carte[3].deplacer(200.4, 100.6); }},
        {"a card hidden", [](Table& t) { t.carte[1].cacher(); }},
        {"a card shown again", [](Table& t) { t.carte[1].montrer(); }},
        {"a covered card brought to the front where it lies", [](Table& t) { t.carte[0].devant(); }},
        {"a card selected", [](Table& t) { t.choisir(2); }},
        {"a card's top half drawn inverted", [](Table& t) { t.dessiner_inverse(0, 40.5, 30, 71, 48); }},
        {"the selection let go", [](Table& t) { t.oublier_choisie(); }},
        {"a card redrawn", [](Table& t) { t.carte[0].redessiner(); }},
        {"a slot marker filled", [](Table& t) { t.libre[0].rempli = true; }},
        {"the points", [](Table& t) {
             t.compte_points = 17;
             t.afficher_points();
         }},
        {"the backs' design", [](Table& t) { t.design_dos = 4; }},
        {"a back moved under a card", [](Table& t) { t.dos[0].deplacer(60, 50); }},
        {"everything cleared", [](Table& t) {
             for (auto& c : t.carte) c.cacher();
             for (auto& d : t.dos) d.cacher();
             for (auto& m : t.libre) m.cacher();
             t.cadre_points.cacher();
         }},
    };
    int faits = 0;
    for (const auto& c : cas) {
        changement = [&](Table& t) {
            c.faire(t);
            ++faits;
        };
        appuyer({90, 100});   // on a card there at every step
        verifier(c.quoi);
    }
    EXPECT_EQ(faits, static_cast<int>(std::size(cas)));
}

INSTANTIATE_TEST_SUITE_P(Tailles, Ecran, ::testing::Values(100, 150, 200),
                         [](const ::testing::TestParamInfo<int>& i) { return "a" + std::to_string(i.param); });
