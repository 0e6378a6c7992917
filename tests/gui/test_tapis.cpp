// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its size from the card size, the menus built from the command table and kept
// in line with the core, presses and double clicks routed through the core, the highlight on the
// screen, exposures from outside, the hint pause and the victory timer.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QWindow>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "fenetre_de_test.h"
#include "games/jeux.h"
#include "ui/dialogue_bienvenue.h"

namespace {

// Written by the recording routines below, which capture nothing and so need a log at file scope.
// It outlives each test; the fixture's SetUp empties it, so the order and number of entries belong
// to one test alone.
std::vector<std::string> appels;

// Recording game routines on Solitaire's dispatch, with the buttons of Trois tirages as well.
const RoutinesJeu& routines_enregistreuses(int)
{
    // Built once and returned by reference, so it must be static. It starts as a copy of row 3,
    // which leaves that game's own row unchanged; the members not replaced below keep Solitaire's
    // behaviour. The game number passed in is ignored: whatever game the table asks for gets this
    // row.
    static const RoutinesJeu r = [] {
        RoutinesJeu l = routines_jeu(3);
        l.distribuer = [](Table&) { appels.push_back("distribuer"); };
        // The entry keeps the three integers in the order received: the card, then the mouse
        // button, then a last one that is 0 in every press these tests make.
        l.clic = [](Table&, int i, int b, int o) {
            appels.push_back("clic " + std::to_string(i) + " " + std::to_string(b) + " " + std::to_string(o));
        };
        l.double_clic = [](Table&, int c) { appels.push_back("double " + std::to_string(c)); };
        l.conseil = [](Table&) { appels.push_back("conseil"); };
        l.annuler = [](Table&) { appels.push_back("annuler"); };
        l.bouton = [](Table&, int n) { appels.push_back("bouton " + std::to_string(n)); };
        return l;
    }();
    return r;
}

// A real window whose table believes game 3 is in play although nothing was dealt. Each test
// places just the cards, markers or buttons it needs, then reads either the log of calls or the
// pixels. The order of the members matters: t is bound to the table that f owns, so f must be
// built first.
class FenetreEnJeu : public ::testing::Test {
protected:
    FenetreDeTest f;
    Table& t = f.table();
    void SetUp() override
    {
        t.routines = routines_enregistreuses;
        t.jeu_en_cours = 3;
        appels.clear();
    }
    // Shows a card at a place in table coordinates and brings it to the front, so where two placed
    // cards overlap the one placed last is on top.
    void poser(int code, double x, double y)
    {
        t.carte[code].deplacer(x, y);
        t.carte[code].montrer();
        t.carte[code].devant();
    }
    QImage capture() { return f.tapis->surface()->grab().toImage(); }
};

// Allows one level of difference in each of red, green and blue and ignores alpha. Exact equality
// is kept for the flat colours, such as the table's green.
bool egal_a_un_pres(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 &&
           std::abs(qBlue(a) - qBlue(b)) <= 1;
}

}  // namespace

TEST(Fenetre, TailleDepuisLaCarte)
{
    FenetreDeTest f;
    Tapis& w = *f.tapis;
    const Table& t = f.table();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Solvane 1.0 pour Windows"));
    EXPECT_EQ(t.largeur_carte, 71);
    EXPECT_EQ(t.hauteur_carte, 96);
    const int barre = w.statusBar()->height();
    // The whole window, the frame drawn round it included: 8.1 x 71 = 575.1.
    const QMargins& cadre = w.cadre();
    EXPECT_EQ(w.width() + cadre.left() + cadre.right(), 575);
    EXPECT_EQ(w.height() + cadre.top() + cadre.bottom(), static_cast<int>(std::lround(5.1 * 96 + barre)));
    EXPECT_EQ(w.frameGeometry().size(), QSize(575, static_cast<int>(std::lround(5.1 * 96 + barre))));
    // L and T: the surface between menu bar and status bar.
    EXPECT_EQ(t.largeur_tapis, w.width());
    EXPECT_EQ(t.hauteur_tapis, w.surface()->height());
    EXPECT_EQ(w.menuBar()->height() + t.hauteur_tapis + barre, w.height());
    EXPECT_EQ(w.statusBar()->geometry().top(), w.surface()->geometry().bottom() + 1);
    // Fixed size, minimise but no maximise.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w.frameGeometry().topLeft(), w.screen()->geometry().topLeft());
}

TEST(Fenetre, DemarrageLaTableSeCreeUneFoisAffichee)
{
    QTemporaryDir rep;
    ASSERT_TRUE(poser_aide(rep.path()));
    Tapis w(repertoire_cartes_test(), rep.path(), rep.filePath("config"), Tapis::Creation::apres_affichage);
    const QString ini = rep.filePath("Solvane.ini");
    EXPECT_FALSE(QFileInfo::exists(ini));   // nothing is read or written before the window shows
    // The table already knows its width at this point: the size is set by the constructor, and
    // only the rest of the creation waits for the window to show.
    EXPECT_EQ(w.table().largeur_tapis, w.width());

    bool accueil = false;
    // Armed before show(), since the welcome opens while attendre runs the event loop and nothing
    // else would answer it. An ASSERT inside the lambda leaves the lambda only, not the test; the
    // wait on accueil below then fails too.
    quand_modal([&](QWidget* d) {
        auto* b = qobject_cast<DialogueBienvenue*>(d);
        ASSERT_NE(b, nullptr);
        accueil = true;
        b->nom()->setText(QStringLiteral("Anne"));
        b->bouton_ok()->click();
    });
    w.show();
    w.activateWindow();
    // The text in the status bar is the sign that the creation went through to its end; the flag
    // alone would be true while the welcome is still open.
    EXPECT_TRUE(FenetreDeTest::attendre([&] { return accueil && !w.etat()->text().isEmpty(); }));
    EXPECT_TRUE(QFileInfo::exists(ini));
    EXPECT_TRUE(w.action(Commande::sons)->isChecked());
    EXPECT_EQ(w.etat()->text(), QStringLiteral("Bienvenue Anne à Solvane pour Windows."));
}

// No help file is put in the directory, so two dialogs come one after the other. The log vus must
// hold exactly the warning and then the welcome: a missing, repeated or overlapping dialog makes
// the comparison fail.
TEST(Fenetre, DemarrageSansAideLAvertissementPuisLAccueil)
{
    QTemporaryDir rep;
    Tapis w(repertoire_cartes_test(), rep.path(), rep.filePath("config"), Tapis::Creation::apres_affichage);
    std::vector<std::string> vus;
    // A std::function rather than auto, so that the handler can name itself and be armed again for
    // the second dialog. It must outlive the timer below, which holds it by reference.
    std::function<void(QWidget*)> suivant = [&](QWidget* d) {
        if (auto* b = qobject_cast<QMessageBox*>(d)) {
            vus.push_back("avertissement");
            // The warning is left open for 100 ms to give a welcome that does not wait its turn
            // the time to appear. If another dialog is then the active one, "par-dessus" goes into
            // the log. The pointer b is captured by value because it is local to the handler,
            // which has returned by then.
            QTimer::singleShot(100, [&, b] {   // the welcome does not come over the warning
                if (QApplication::activeModalWidget() != b) vus.push_back("par-dessus");
                b->button(QMessageBox::Ok)->click();
                quand_modal(suivant);
            });
        } else if (auto* a = qobject_cast<DialogueBienvenue*>(d)) {
            vus.push_back("accueil");
            a->nom()->setText(QStringLiteral("Anne"));
            a->bouton_ok()->click();
        }
    };
    quand_modal(suivant);
    w.show();
    w.activateWindow();
    EXPECT_TRUE(FenetreDeTest::attendre([&] { return !w.etat()->text().isEmpty(); }));
    EXPECT_EQ(vus, (std::vector<std::string>{"avertissement", "accueil"}));
    EXPECT_FALSE(w.action(Commande::index)->isEnabled());
}

// A help file the viewer cannot open with its pages (empty, not a help file, cut short, or a
// directory of that name) is as good as none: the same warning, the help items greyed.
TEST(Fenetre, DemarrageAvecUneAideInutilisable)
{
    QFile livree(QStringLiteral(SOLVANE_BIN_DIR "/Solvane.hlp"));
    ASSERT_TRUE(livree.open(QIODevice::ReadOnly));
    const QByteArray aide = livree.readAll();
    // With more than 8192 bytes, both cuts below really shorten the file, and the half is never
    // shorter than the 4096 bytes of the last cut.
    ASSERT_GT(aide.size(), 8192);
    const struct {
        const char* genre;
        QByteArray contenu;
    } cas[] = {
        {"vide", QByteArray()},
        {"autre chose", QByteArray("SQLite format 3") + QByteArray(5000, '\x01')},
        {"coupé à la moitié", aide.left(aide.size() / 2)},
        {"coupé au début", aide.left(4096)},
        {"répertoire", QByteArray()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.genre);
        QTemporaryDir rep;
        // The label also selects the case: here a directory takes the file's name and contenu is
        // not used. The conversion to std::string makes this a comparison of text, not of two
        // pointers.
        if (std::string(c.genre) == "répertoire") {
            ASSERT_TRUE(QDir(rep.path()).mkdir(QStringLiteral("Solvane.hlp")));
        } else {
            // Local to this block, so its destructor flushes and closes the file before the window
            // is built and looks at it.
            QFile f(rep.filePath("Solvane.hlp"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.contenu);
        }
        Tapis w(repertoire_cartes_test(), rep.path(), rep.filePath("config"), Tapis::Creation::apres_affichage);
        QString avertissement;
        // Unlike the test above, the order of the dialogs is not checked here. An absent warning
        // still shows, because avertissement then stays empty and the check on its first words
        // fails.
        std::function<void(QWidget*)> suivant = [&](QWidget* d) {
            if (auto* b = qobject_cast<QMessageBox*>(d)) {
                avertissement = b->text();
                b->button(QMessageBox::Ok)->click();
                quand_modal(suivant);
            } else if (auto* a = qobject_cast<DialogueBienvenue*>(d)) {
                a->nom()->setText(QStringLiteral("Anne"));
                a->bouton_ok()->click();
            }
        };
        quand_modal(suivant);
        w.show();
        w.activateWindow();
        EXPECT_TRUE(FenetreDeTest::attendre([&] { return !w.etat()->text().isEmpty(); }));
        EXPECT_TRUE(avertissement.startsWith(QStringLiteral("Solvane.hlp n'a pas été trouvé"))) << avertissement.toStdString();
        // An unusable file must not stay recorded in the table: its path is left empty, and the
        // three help commands are greyed with it.
        EXPECT_TRUE(w.table().fichier_aide.empty());
        for (Commande m : {Commande::index, Commande::regles, Commande::rechercher})
            EXPECT_FALSE(w.action(m)->isEnabled());
    }
}

TEST(Fenetre, LaFenetreEntiereAuxMesuresDeLaCarte)
{
    // The whole window, frame included, is 8.1 W by 5.1 H plus the status bar; the client is what
    // the frame leaves of it.
    struct Cas {
        QSize carte;
        int barre, ecran, place;
        QMargins cadre;
        QSize attendu;
    };
    const QMargins openbox(1, 20, 1, 1), haut(0, 21, 0, 0);
    const Cas cas[] = {
        {{71, 96}, 25, 768, 768, {}, {575, 515}},        // no window manager: 575.1 x (489.6 + 25)
        {{71, 96}, 25, 768, 768, openbox, {573, 494}},
        {{71, 96}, 25, 481, 481, openbox, {573, 494}},
        {{71, 96}, 25, 480, 480, {}, {575, 480}},        // a screen 480 high: the whole window is that high
        {{71, 96}, 25, 480, 480, haut, {575, 459}},      // title bar and borders included
        {{71, 96}, 25, 480, 456, openbox, {573, 435}},   // above a panel at the bottom
        {{71, 96}, 25, 400, 400, haut, {575, 379}},
        {{71, 80}, 25, 480, 480, haut, {575, 412}},      // 433 fits the small screen
        {{142, 192}, 25, 1080, 1050, {4, 26, 4, 4}, {1142, 974}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Tapis::taille_fenetre(c.carte, c.barre, c.ecran, c.place, c.cadre), c.attendu)
            << c.carte.height() << " " << c.ecran << " " << c.place << " " << c.cadre.top();
}

TEST(Fenetre, MenusDepuisLaTableDesCommandes)
{
    FenetreDeTest f(false);
    Tapis& w = *f.tapis;
    const QList<QAction*> titres = w.menuBar()->actions();
    ASSERT_EQ(titres.size(), 4);
    EXPECT_EQ(titres[0]->text(), QStringLiteral("&Réussites"));
    EXPECT_EQ(titres[1]->text(), QStringLiteral("&Options"));
    EXPECT_EQ(titres[2]->text(), QStringLiteral("&Fenêtre"));
    EXPECT_EQ(titres[3]->text(), QStringLiteral("&?"));

    for (const DescriptionCommande& d : descriptions_commandes()) {
        QAction* a = w.action(d.commande);
        ASSERT_NE(a, nullptr) << d.nom;
        EXPECT_EQ(a->text(), QString::fromUtf8(d.libelle));
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(d.raccourci))) << d.nom;
        EXPECT_EQ(a->isCheckable(), d.a_coche) << d.nom;
        EXPECT_EQ(a->isEnabled(), d.actif_au_depart) << d.nom;
        if (d.a_coche) {
            EXPECT_TRUE(a->isChecked()) << d.nom;   // the switches start on
        }
    }
    EXPECT_EQ(w.action(Commande::suivante)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(w.action(Commande::reduire)->shortcut(), QKeySequence(Qt::Key_F4));

    // Order and separators: "S" a separator, "[" and "]" around the tournament submenu.
    auto plan = [](QMenu* m) {
        QString s;
        for (QAction* a : m->actions()) {
            if (a->isSeparator()) {
                s += "S";
            } else if (a->menu()) {
                s += a->text() + "[";
                for (QAction* b : a->menu()->actions()) s += b->isSeparator() ? QStringLiteral("S") : b->text() + ",";
                s += "]";
            } else {
                s += a->text() + ",";
            }
        }
        return s;
    };
    // The designed items first, exactly as designed; the added commands after them, below a
    // separator.
    EXPECT_EQ(plan(w.menu(Menu::reussites)),
              QStringLiteral("&Pyramide,&Golf,&Solitaire,&Champ,&Quatre coins,C&alcul,&Trois tirages et une pioche,"
                             "&Impossible,ST&ournoi[&Commencer,&Réussite suivante,&Terminer,]SQ&uitter,"
                             "S&Rejouer la donne,Donne &numéro...,&Donnes gagnables seulement,"));
    EXPECT_EQ(plan(w.menu(Menu::options)),
              QStringLiteral("&Annuler,S&Conseil...,&Points...,&Meilleurs scores...,S&Dos des cartes...,"
                             "SMessages d'&Erreur,&Sons,S&Détection automatique fin de réussite,"
                             "SPuis-je encore &gagner ?,Stat&istiques...,"
                             "S&Taille des cartes[&100 %,1&25 %,1&50 %,1&75 %,2&00 %,&Adaptée à l'écran,]"));
    // An added item's access key is none of its menu's (the designed "&Dos" and "&Détection" of
    // "&Options" share theirs).
    for (int m = 0; m < nombre_menus; ++m) {
        auto cle = [](const QString& t) {
            const int i = t.indexOf('&');
            return i < 0 || i + 1 >= t.size() ? QChar() : t[i + 1].toLower();
        };
        QList<QChar> designees;
        for (QAction* a : w.menu(static_cast<Menu>(m))->actions())
            if (!a->isSeparator()) designees.push_back(cle(a->text()));
        for (const DescriptionAjout& d : descriptions_ajouts()) {
            if (static_cast<int>(d.menu) != m) continue;
            const QString t = QString::fromUtf8(*d.sous_menu ? d.sous_menu : d.libelle);
            EXPECT_EQ(designees.count(cle(t)), 1) << d.nom;
        }
    }
    EXPECT_EQ(plan(w.menu(Menu::fenetre)), QStringLiteral("&Réduire,Ré&tablir,"));
    EXPECT_EQ(plan(w.menu(Menu::aide)),
              QStringLiteral("&Index,&Règles des réussites,R&echercher de l'aide sur...,"));
}

TEST(Fenetre, MenusSuiventLaTable)
{
    FenetreDeTest f(false);
    Tapis& w = *f.tapis;
    Table& t = f.table();
    t.activer(Commande::annuler, true);
    t.activer(Commande::points, true);
    t.activer(Commande::commencer, false);
    // Greys the four titles and not the items under them: the checks below still find annuler and
    // points enabled while their menu is not. The changes made to the table reach the widgets at
    // synchroniser().
    t.activer_menus(false);
    w.synchroniser();
    EXPECT_TRUE(w.action(Commande::annuler)->isEnabled());
    EXPECT_TRUE(w.action(Commande::points)->isEnabled());
    EXPECT_FALSE(w.action(Commande::commencer)->isEnabled());
    // The cast relies on the values of Menu running from 0 to nombre_menus - 1 without a gap.
    for (int m = 0; m < nombre_menus; ++m) EXPECT_FALSE(w.menu(static_cast<Menu>(m))->menuAction()->isEnabled());
    t.activer_menus(true);
    w.synchroniser();
    for (int m = 0; m < nombre_menus; ++m) EXPECT_TRUE(w.menu(static_cast<Menu>(m))->menuAction()->isEnabled());

    // A switch chosen from the menu: the core decides, the check mark follows it.
    w.action(Commande::sons)->trigger();
    EXPECT_FALSE(t.sons());
    EXPECT_FALSE(w.action(Commande::sons)->isChecked());
    w.action(Commande::sons)->trigger();
    EXPECT_TRUE(t.sons());
    EXPECT_TRUE(w.action(Commande::sons)->isChecked());
}

TEST_F(FenetreEnJeu, AppuiSurLImageDuDessus)
{
    // With cards of 71 x 96, card 5 covers x 100 to 171 and y 100 to 196, card 9 x 120 to 191 and
    // y 110 to 206. The point (125, 115) is in both and goes to card 9, on top; (105, 105) is in
    // card 5 alone; (125, 200) is below card 5 and still in card 9.
    poser(5, 100, 100);
    poser(9, 120, 110);   // over card 5
    f.clic({125, 115});
    f.clic({105, 105}, Qt::RightButton);
    f.clic({125, 200}, Qt::MiddleButton);
    f.clic({400, 300}, Qt::RightButton);   // the bare table: the hint
    // The buttons are logged as 1 for the left, 2 for the right and 4 for the middle one. A right
    // press that meets no card calls the hint routine instead of the click routine.
    EXPECT_EQ(appels, (std::vector<std::string>{"clic 9 1 0", "clic 5 2 0", "clic 9 4 0", "conseil"}));

    // The points frame and its labels are painted, not widgets: the press reaches the table.
    t.cadre_points.deplacer(300, 300);
    t.cadre_points.montrer();
    f.tapis->synchroniser();
    appels.clear();
    // Left, top and width of the value's label, measured from the frame's corner: left plus width
    // is its right edge, which stays at 104 whatever the width of the text.
    const double* v = t.cadre_points.valeur;
    EXPECT_NEAR(v[0] + v[2], 104, 0.01);   // right-aligned
    // The right button is used because on the bare table it asks for the hint, which leaves a
    // trace in the log. The three points fall on the value, then on two other places in the frame,
    // all far from cards 5 and 9.
    f.clic({300 + v[0] + 1, 300 + v[1] + 2}, Qt::RightButton);
    f.clic({300 + 14, 300 + 22}, Qt::RightButton);
    f.clic({300 + 5, 300 + 40}, Qt::RightButton);
    EXPECT_EQ(appels, (std::vector<std::string>{"conseil", "conseil", "conseil"}));
}

TEST_F(FenetreEnJeu, LesBoutonsPassentParLaTable)
{
    t.choisirb.deplacer(50, 300);
    t.choisirb.montrer();
    f.tapis->synchroniser();
    QPushButton* b = f.tapis->bouton(Genre::choisirb);
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(f.tapis->bouton(Genre::melangerb)->isVisible());
    EXPECT_EQ(b->text(), QStringLiteral("&Piocher... (1)"));
    EXPECT_EQ(b->geometry(), QRect(50, 300, 89, 21));
    b->click();
    t.choisirb.actif = false;
    f.tapis->synchroniser();
    EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(appels, (std::vector<std::string>{"bouton 1"}));
}

TEST_F(FenetreEnJeu, DoubleClicSansSecondAppui)
{
    poser(7, 200, 200);
    // Qt delivers the second press of a double click as a double-click event in place of a press.
    // With the left button the game thus gets one clic and one double; with the right button that
    // event has to count as a second clic.
    f.double_clic({210, 210});
    EXPECT_EQ(appels, (std::vector<std::string>{"clic 7 1 0", "double 7"}));
    // The right button does not double-click: both presses are presses.
    appels.clear();
    f.double_clic({210, 210}, Qt::RightButton);
    EXPECT_EQ(appels, (std::vector<std::string>{"clic 7 2 0", "clic 7 2 0"}));
}

TEST_F(FenetreEnJeu, LeDessinInverseSeVoit)
{
    poser(0, 20, 30);
    poser(20, 200.4, 30.2);   // off the pixel grid: drawn from the next whole pixel
    t.choisir(0);
    // The arguments after the card are left, top, width and height; 48 is half of the card's 96.
    // Card 0, chosen above, is inverted whole.
    t.dessiner_inverse(20, t.carte[20].left, t.carte[20].top, 71, 48);   // the top half only
    f.tapis->peindre();
    const QImage avec = capture();
    const QImage face0 = f.tapis->images().face(0).toImage();
    const QImage face20 = f.tapis->images().face(20).toImage();
    for (QPoint p : {QPoint(35, 48), QPoint(10, 10), QPoint(60, 80)}) {
        const QRgb c = face0.pixel(p);
        EXPECT_TRUE(egal_a_un_pres(avec.pixel(QPoint(20, 30) + p), qRgb(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c))))
            << p.x() << "," << p.y();
    }
    // One point on each side of the limit at 48: row 20 must come out inverted, row 70 as on the
    // face. The card at (200.4, 30.2) is drawn from pixel (201, 31), hence the offsets below.
    const QRgb haut = face20.pixel(35, 20), bas = face20.pixel(35, 70);
    EXPECT_TRUE(egal_a_un_pres(avec.pixel(201 + 35, 31 + 20), qRgb(255 - qRed(haut), 255 - qGreen(haut), 255 - qBlue(haut))));
    EXPECT_TRUE(egal_a_un_pres(avec.pixel(201 + 35, 31 + 70), bas));

    t.oublier_choisie();
    f.tapis->peindre();
    const QImage sans = capture();
    EXPECT_TRUE(egal_a_un_pres(sans.pixel(20 + 35, 30 + 48), face0.pixel(35, 48)));
    EXPECT_EQ(sans.pixel(5, 5), qRgb(0, 128, 0));   // the green table
}

TEST_F(FenetreEnJeu, MarqueursEtCadrePeints)
{
    for (int i : {0, 1}) {
        t.libre[i].largeur = 71;
        t.libre[i].hauteur = 96;
        t.libre[i].deplacer(20 + 100 * i, 20);
        t.libre[i].montrer();
    }
    t.libre[1].rempli = true;
    f.tapis->peindre();
    const QImage img = capture();
    EXPECT_EQ(img.pixel(20 + 35, 20 + 48), qRgb(0, 128, 0));        // hollow
    EXPECT_EQ(img.pixel(120 + 35, 20 + 48), qRgb(255, 192, 255));   // filled light pink
    int traits = 0;   // the outline is dashed: some dark pixels along the left edge, not all
    // Looks at 70 rows of the marker's left edge. The table's green is 128, so a green under 64 is
    // the outline's ink: a solid line would count 70, a missing one 0, and the two limits rule out
    // both.
    for (int y = 30; y < 100; ++y) traits += qGreen(img.pixel(20, y)) < 64;
    EXPECT_GT(traits, 20);
    EXPECT_LT(traits, 70);
}

TEST_F(FenetreEnJeu, RepeinteDeLExterieur)
{
    poser(4, 50, 50);
    t.choisir(4);
    f.tapis->peindre();   // the program's own repaints keep the selection
    f.tapis->surface()->repaint();
    EXPECT_EQ(t.choisie, 4);

    // An exposure during one of the program's dialogs, or just after it, is the program's doing.
    QExposeEvent expose(QRegion(f.tapis->rect()));
    // The exposures are sent by hand to the window's handle, as the platform would do it. The
    // first comes while the dialog is declared open, the second right after its end, and neither
    // may drop the selection.
    f.tapis->debut_dialogue();
    QCoreApplication::sendEvent(f.tapis->windowHandle(), &expose);
    f.tapis->fin_dialogue();
    QCoreApplication::sendEvent(f.tapis->windowHandle(), &expose);
    EXPECT_EQ(t.choisie, 4);

    // The condition is never true, so this is a plain wait of 350 ms with the event loop running.
    // It lets the delay that follows a dialog run out; without it the next exposure would still be
    // put down to the program.
    FenetreDeTest::attendre([] { return false; }, 350);
    QCoreApplication::sendEvent(f.tapis->windowHandle(), &expose);   // uncovered from outside
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(t.inverses.empty());
}

TEST_F(FenetreEnJeu, ActivationEtDesactivation)
{
    // Sent straight to the window, so the result does not depend on a window manager giving or
    // taking the focus.
    QEvent desactive(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(f.tapis.get(), &desactive);
    EXPECT_TRUE(t.fenetre_inactive);
    QEvent active(QEvent::WindowActivate);
    QCoreApplication::sendEvent(f.tapis.get(), &active);
    EXPECT_FALSE(t.fenetre_inactive);
}

TEST_F(FenetreEnJeu, PauseDuConseil)
{
    poser(3, 10, 10);
    t.choisir(3);
    // The pause paints the table itself, without the event loop.
    struct Compteur : QObject {
        int peintures = 0;
        // Returns false to let each event go on to the surface: the filter counts the paintings
        // without preventing them.
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) ++peintures;
            return false;
        }
    } compteur;
    f.tapis->surface()->installEventFilter(&compteur);
    const auto debut = std::chrono::steady_clock::now();
    t.pause_conseil();
    // Two clocks are needed: the pause ends at a point of the wall clock, whose fraction of a
    // second is checked below, while its length is measured on the steady clock, which is never
    // set back.
    const double fin = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    const double duree = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    f.tapis->surface()->removeEventFilter(&compteur);
    EXPECT_GE(compteur.peintures, 1);
    // From any moment the next half second is at most one second away; the 0.1 is a margin for the
    // waking.
    EXPECT_LE(duree, 1.1);
    // It ends as the clock passes a half second.
    const double fraction = fin - std::floor(fin);
    EXPECT_GE(fraction, 0.5);
    EXPECT_LT(fraction, 0.75);   // a busy machine may wake it a little late
}

TEST_F(FenetreEnJeu, TimerDeLaVictoire)
{
    // The last ticks of the animation: cards 0 and 1 of the deck turn up where backs 0 and 1 stand.
    t.jeu[18] = 10;
    t.jeu[19] = 11;
    // Back d stands for the card at position d of the deck, here cards 10 and 11. Card 11 must
    // turn up at the left of back 19, 10 x 19 = 190.
    for (int d : {18, 19}) {
        t.dos[d].deplacer(10.0 * d, 20);
        t.dos[d].montrer();
    }
    t.activer_menus(false);
    t.reponse_message = 38;
    t.timer1_actif = true;
    bool menus_pendant = true;
    // Runs while attendre_timer1 is waiting, which it can do only if that wait keeps the event
    // loop going. menus_pendant starts true, so the test also fails if this shot never comes
    // before the checks.
    QTimer::singleShot(150, [&] {
        menus_pendant = f.tapis->menu(Menu::reussites)->menuAction()->isEnabled();
    });
    t.plateforme.attendre_timer1(t);
    EXPECT_FALSE(t.timer1_actif);
    EXPECT_FALSE(menus_pendant);
    EXPECT_TRUE(t.carte[10].visible && t.carte[11].visible);
    EXPECT_FALSE(t.dos[18].visible || t.dos[19].visible);
    EXPECT_EQ(t.carte[11].left, 190);
    // No timer is left running once it is over.
    for (QTimer* timer : f.tapis->findChildren<QTimer*>()) EXPECT_FALSE(timer->isActive());
}

TEST_F(FenetreEnJeu, BoiteStandard)
{
    QString titre, texte;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    // The values are copied out and checked after boite returns, so nothing is read from the box
    // once it has been closed. The handler must be armed first, as boite waits for the answer.
    quand_modal([&](QWidget* w) {
        auto* b = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(b, nullptr);
        titre = b->windowTitle();
        texte = b->text();
        icone = b->icon();
        EXPECT_EQ(b->buttons().size(), 1);
        b->button(QMessageBox::Ok)->click();
    });
    t.plateforme.boite(Icone::stop, "Solvane 1.0", "Fichier introuvable.");
    EXPECT_EQ(titre, QStringLiteral("Solvane 1.0"));
    EXPECT_EQ(texte, QStringLiteral("Fichier introuvable."));
    EXPECT_EQ(icone, QMessageBox::Critical);

    quand_modal([&](QWidget* w) {
        auto* b = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(b, nullptr);
        icone = b->icon();
        b->button(QMessageBox::Ok)->click();
    });
    t.plateforme.boite(Icone::avertissement, "Solvane 1.0", "Attention.");
    EXPECT_EQ(icone, QMessageBox::Warning);
}

TEST_F(FenetreEnJeu, BarreDEtat)
{
    // The accent matters: the core keeps its text as UTF-8 bytes, and a conversion that took them
    // for another encoding would show in the comparison.
    t.etat = "Réussite Golf, pour: Anne";
    f.tapis->synchroniser();
    EXPECT_EQ(f.tapis->etat()->text(), QStringLiteral("Réussite Golf, pour: Anne"));
}
