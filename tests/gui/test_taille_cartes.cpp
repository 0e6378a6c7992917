// SPDX-License-Identifier: GPL-3.0-or-later
// The cards at another size: the window's size at each, the table the same at every size, a
// size changed in the middle of a game, presses at a size reaching what they reach at 100 %, the
// choice kept in the options file, and the size given on the command line.
#include <gtest/gtest.h>

#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "ajouts/taille_cartes.h"
#include "fenetre_de_test.h"
#include "games/jeux.h"
#include "ui/dialogue_message.h"
#include "ui/echelle.h"

namespace {

// What the table holds, as text, for comparing two windows.
std::string etat(const Table& t)
{
    std::ostringstream o;
    o << t.jeu_en_cours << ' ' << t.compte_points << ' ' << t.choisie << ' ' << t.etat << '\n';
    auto image = [&o](const Image& i) {
        if (i.visible) o << i.left << ',' << i.top << ',' << i.etat_carte << ' ';
        else o << "- ";
    };
    for (const Image& i : t.carte) image(i);
    for (const Image& i : t.dos) image(i);
    for (const Marqueur& m : t.libre) o << m.visible << m.rempli;
    for (const DessinInverse& d : t.inverses) o << " inv " << d.code << ' ' << d.x << ' ' << d.y;
    o << ' ' << t.choisirb.actif << t.melangerb.actif << t.menu[static_cast<int>(Commande::annuler)].actif;
    return o.str();
}

// A press as the window system delivers it, to the widget under the point of the surface.
void appuyer(FenetreDeTest& f, QPointF ou, Qt::MouseButton b, bool double_clic)
{
    QWidget* s = f.tapis->surface();
    QWidget* w = s->childAt(ou.toPoint());
    if (!w) w = s;
    const QPointF local = w == s ? ou : QPointF(w->mapFrom(s, ou.toPoint()));
    auto envoyer = [&](QEvent::Type type) {
        const Qt::MouseButtons enfonces = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b);
        QMouseEvent e(type, local, w->mapToGlobal(local), b, enfonces, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
        QCoreApplication::processEvents();
    };
    envoyer(QEvent::MouseButtonPress);
    envoyer(QEvent::MouseButtonRelease);
    if (double_clic) {
        envoyer(QEvent::MouseButtonDblClick);
        envoyer(QEvent::MouseButtonRelease);
    }
}

// Within a pixel and a half of an edge of something the press could hit: a press rounded to the
// surface's pixels may land on either side.
bool pres_d_un_bord(const Table& t, double x, double y)
{
    auto bord = [&](double l, double h, double r, double b) {
        const bool dans_y = y > h - 1.5 && y < b + 1.5, dans_x = x > l - 1.5 && x < r + 1.5;
        return (dans_y && (std::abs(x - l) < 1.5 || std::abs(x - r) < 1.5)) ||
               (dans_x && (std::abs(y - h) < 1.5 || std::abs(y - b) < 1.5));
    };
    const double W = t.largeur_carte, H = t.hauteur_carte;
    for (const Image& i : t.carte)
        if (i.visible && bord(std::ceil(i.left), std::ceil(i.top), std::ceil(i.left) + W, std::ceil(i.top) + H)) return true;
    for (const Image& i : t.dos)
        if (i.visible && bord(std::ceil(i.left), std::ceil(i.top), std::ceil(i.left) + W, std::ceil(i.top) + H)) return true;
    for (const Marqueur& m : t.libre)
        if (bord(m.left + 0.05 * W, m.top + 0.05 * H, m.left + 0.95 * W, 0.9 * m.top + 0.95 * H)) return true;
    for (const Image* i : {static_cast<const Image*>(&t.cadre_points), static_cast<const Image*>(&t.choisirb),
                           static_cast<const Image*>(&t.melangerb)})
        if (i->visible && bord(i->left, i->top, i->left + i->largeur, i->top + i->hauteur)) return true;
    return false;
}

class AUneTaille : public ::testing::TestWithParam<int> {
protected:
    FenetreDeTest a_100, a_la_taille;
    double s = GetParam() / 100.0;
    QTimer repondeur;   // answers the end-of-game messages

    void SetUp() override
    {
        a_la_taille.tapis->imposer_taille(GetParam());
        for (FenetreDeTest* f : {&a_100, &a_la_taille}) {
            Table& t = f->table();
            for (auto& m : t.libre) {
                m.largeur = t.largeur_carte;
                m.hauteur = t.hauteur_carte;
            }
            if (t.coche(Commande::erreurs)) f->tapis->action(Commande::erreurs)->trigger();
            f->tapis->plateforme().pendant_pause_conseil = [] {};
        }
        repondeur.setInterval(20);
        QObject::connect(&repondeur, &QTimer::timeout, [] {
            if (QWidget* d = QApplication::activeModalWidget())
                for (auto* b : d->findChildren<QPushButton*>())
                    if (b->isVisible()) return b->click();
        });
        repondeur.start();
        QCoreApplication::processEvents();
    }
};

}  // namespace

TEST(TailleDesCartes, LaPlusGrandeQuiTientSurLEcran)
{
    // A window 100 x 80 at 100 %, growing with the size.
    const auto fenetre = [](int p) { return QSize(p, p * 8 / 10); };
    const struct {
        QSize place;
        int attendue;
    } cas[] = {{{2000, 2000}, 200}, {{200, 160}, 200}, {{199, 2000}, 175}, {{2000, 130}, 150},
               {{125, 100}, 125}, {{124, 2000}, 100}, {{10, 10}, 100}};
    for (const auto& c : cas)
        EXPECT_EQ(plus_grande_taille(fenetre, c.place), c.attendue) << c.place.width() << "x" << c.place.height();
}

TEST(TailleDesCartes, ArgumentDeLaLigneDeCommande)
{
    const struct {
        QStringList arguments;
        int attendue;
    } cas[] = {{{"solvane"}, -1},
               {{"solvane", "--taille", "150"}, 150},
               {{"solvane", "--taille=200"}, 200},
               {{"solvane", "jeux.txt", "--taille", "100"}, 100},
               {{"solvane", "--taille"}, 0},
               {{"solvane", "--taille", "ecran"}, 0},
               {{"solvane", "--taille", "120"}, 0},
               {{"solvane", "--taille=1500"}, 0}};
    for (const auto& c : cas) {
        QString erreur;
        EXPECT_EQ(argument_taille(c.arguments, erreur), c.attendue) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(erreur.isEmpty(), c.attendue != 0) << erreur.toStdString();
    }
}

// At every size the whole window is 8.1 cards of that size wide, what lies under the menu bar is the
// window at 100 % scaled, and the table keeps its measures: a size changed during a game keeps the
// game as it is, selection and undo included.
TEST(TailleDesCartes, LaFenetreATouteTailleEtLeJeuQuiContinue)
{
    FenetreDeTest f;
    Tapis& w = *f.tapis;
    Table& t = f.table();
    if (t.coche(Commande::erreurs)) w.action(Commande::erreurs)->trigger();
    f.distribuer(3, 11);
    const int L = static_cast<int>(t.largeur_tapis), T = static_cast<int>(t.hauteur_tapis);
    const int barre = w.statusBar()->height(), menu = w.menuBar()->height();
    const std::string avant = etat(t);
    ASSERT_EQ(w.width(), L);

    // The stock turned, then a card selected.
    f.clic({t.dos[0].left + 30, t.dos[0].top + 40});
    for (int c = 0; c < 52 && t.choisie == aucune_carte; ++c)
        if (t.carte[c].visible) f.clic({t.carte[c].left + 5, t.carte[c].top + 5});
    QCoreApplication::processEvents();
    ASSERT_NE(t.choisie, aucune_carte);
    ASSERT_FALSE(t.inverses.empty());
    const std::string en_jeu = etat(t);

    for (Ajout a : {Ajout::taille_125, Ajout::taille_150, Ajout::taille_175, Ajout::taille_200, Ajout::taille_100}) {
        const int p = pourcentage_taille(a);
        const double s = p / 100.0;
        w.action(a)->trigger();
        QCoreApplication::processEvents();
        SCOPED_TRACE(p);
        EXPECT_EQ(w.taille(), p);
        EXPECT_TRUE(w.action(a)->isChecked());
        EXPECT_EQ(w.width() + w.cadre().left() + w.cadre().right(), std::lround(8.1 * 71 * s));   // frame included
        EXPECT_EQ(w.menuBar()->height(), menu);
        EXPECT_EQ(w.surface()->size(), QSize(w.width(), static_cast<int>(std::lround(T * s))));
        EXPECT_EQ(w.statusBar()->height(), std::lround(barre * s));
        EXPECT_EQ(w.height(), menu + w.surface()->height() + w.statusBar()->height());
        EXPECT_EQ(t.largeur_tapis, L);
        EXPECT_EQ(t.hauteur_tapis, T);
        EXPECT_EQ(etat(t), en_jeu);
        EXPECT_EQ(w.minimumSize(), w.maximumSize());
    }
    // The next game is dealt as at 100 %.
    w.action(Ajout::taille_175)->trigger();
    quand_modal([](QWidget* d) { qobject_cast<DialogueMessage*>(d)->bouton_oui()->click(); });   // the abandon
    f.distribuer(3, 11);
    EXPECT_EQ(etat(t), avant);
}

// The buttons of Trois tirages stand at their place scaled, and take a press there.
TEST(TailleDesCartes, LesBoutonsATouteTaille)
{
    FenetreDeTest f;
    f.tapis->imposer_taille(150);
    f.distribuer(7, 3);
    QPushButton* b = f.tapis->bouton(Genre::melangerb);
    const BoutonTable& m = f.table().melangerb;
    ASSERT_TRUE(b->isVisible());
    const Echelle e{1.5};
    EXPECT_EQ(b->geometry(), QRect(e.point(std::ceil(m.left)), e.point(std::ceil(m.top)),
                                   std::lround(std::lround(m.largeur) * 1.5), std::lround(std::lround(m.hauteur) * 1.5)));
}

// The choice from the menu is kept in the options file and the next window starts with it; a size
// for one run is not kept.
TEST(TailleDesCartes, LeChoixGardeDansLesOptions)
{
    QTemporaryDir config;
    poser_aide(config.path());
    const QString fichier = config.filePath(QString::fromLatin1(nom_fichier_options));
    auto fenetre = [&] {
        return std::make_unique<Tapis>(repertoire_cartes_test(), config.path(), config.path());
    };
    auto lue = [&] {
        FichierOptions o(QFile::encodeName(config.path()).toStdString());
        o.lire();
        return o.valeur("taille");
    };
    {
        auto w = fenetre();
        EXPECT_TRUE(w->action(Ajout::taille_100)->isChecked());
        w->action(Ajout::taille_175)->trigger();
        EXPECT_EQ(lue(), "175");
        w->imposer_taille(125);
        EXPECT_TRUE(w->action(Ajout::taille_125)->isChecked());
        EXPECT_EQ(lue(), "175");
        w->action(Ajout::taille_ecran)->trigger();
        EXPECT_EQ(lue(), "ecran");
        w->action(Ajout::taille_150)->trigger();
    }
    auto w = fenetre();
    EXPECT_EQ(w->taille(), 150);
    EXPECT_TRUE(w->action(Ajout::taille_150)->isChecked());
    EXPECT_EQ(w->width(), std::lround(8.1 * 71 * 1.5));   // not shown: no frame yet

    // A foreign value counts as 100 %.
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("# Solvane options 1\ntaille=300\n");
    f.close();
    EXPECT_EQ(fenetre()->taille(), 100);
}

// Each press of a game played at the size, at the surface's pixel nearest to a point of the table,
// leaves the table as the same press at 100 % does (points within a pixel and a half of an edge,
// which rounding may put on either side, left out).
TEST_P(AUneTaille, LesAppuisFontCeQuIlsFontA100)
{
    Table& t = a_100.table();
    HasardDeTest hasard(777);
    int appuis = 0;
    for (int k = 1; k <= 8; ++k) {
        for (FenetreDeTest* f : {&a_100, &a_la_taille}) f->distribuer(k, 300 + k);
        if (t.jeu_en_cours != k) continue;
        for (int n = 0; n < 60 && t.jeu_en_cours == k; ++n) {
            std::vector<const Image*> vus = images_montrees(t);
            for (const BoutonTable* b : {&t.choisirb, &t.melangerb})
                if (b->visible && b->actif) vus.push_back(b);
            if (vus.empty()) break;
            const Image& i = *vus[hasard(static_cast<int>(vus.size()))];
            const double x = std::floor(i.left) + 2 + hasard(70), y = std::floor(i.top) + 2 + hasard(92);
            if (pres_d_un_bord(t, x, y) || x >= t.largeur_tapis || y >= t.hauteur_tapis) continue;
            const Qt::MouseButton b = hasard(8) == 0 ? Qt::RightButton : Qt::LeftButton;
            const bool double_clic = hasard(6) == 0;
            appuyer(a_100, {x, y}, b, double_clic);
            appuyer(a_la_taille, {std::round(x * s), std::round(y * s)}, b, double_clic);
            ++appuis;
            ASSERT_EQ(etat(a_la_taille.table()), etat(t)) << routines_jeu(k).nom << ", press " << n << " at " << x << ","
                                                          << y;
        }
    }
    EXPECT_GT(appuis, 200);
}

INSTANTIATE_TEST_SUITE_P(Tailles, AUneTaille, ::testing::Values(125, 150, 175, 200),
                         [](const ::testing::TestParamInfo<int>& i) { return "a" + std::to_string(i.param); });
