// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs around the games, as real widgets: the score sheet, the welcome, the card-back
// chooser and card picker, and the help viewer on the help file built beside the program.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <functional>
#include <memory>

#include "fake_plateforme.h"
#include "settings/dosf.h"
#include "tournament/tournoi.h"
#include "fenetre_de_test.h"
#include "ui/aide_qt.h"
#include "ui/dialogue_bienvenue.h"
#include "ui/dialogue_dosf.h"
#include "ui/dialogue_message.h"
#include "ui/dialogue_points.h"
#include "ui/dialogues.h"
#include "ui/images_cartes.h"

namespace {

void souris(QWidget* w, QEvent::Type type, QPointF p)
{
    QMouseEvent e(type, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Runs `action` on the modal dialog once it is open.
void quand_ouvert(std::function<void(QWidget*)> action)
{
    QTimer::singleShot(0, [action] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        action(w);
    });
}

bool attendre(const std::function<bool()>& condition, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

QString repertoire_bin() { return QStringLiteral(SOLVANE_BIN_DIR); }

const ImagesCartes& images()
{
    static ImagesCartes i;
    if (!i.charge()) i.charger(repertoire_bin() + "/cartes", 1.0);
    return i;
}

bool bleu(QRgb p) { return qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) > 200; }

}  // namespace

TEST(DialoguePoints, AspectEtLignes)
{
    TableDeTest d;
    DialoguePoints f(nullptr, lignes_feuille(d.table));
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Feuille de points"));
    EXPECT_EQ(f.client()->size(), QSize(236, 333));
    EXPECT_EQ(f.bouton_ok()->geometry(), QRect(96, 304, 48, 20));
    EXPECT_TRUE(f.bouton_ok()->isDefault());
    EXPECT_TRUE(f.font().bold());
    EXPECT_EQ(f.client()->palette().color(QPalette::Window), QColor(192, 192, 192));

    // Line i at i line heights, column n at n - 1 average character widths; after the three empty
    // lines comes the title; every piece fits in the dialog, above the button.
    const QFontMetrics m(f.font());
    EXPECT_EQ(f.position(3, 2), QPoint(m.averageCharWidth(), 3 * m.height()));
    EXPECT_EQ(f.position(7, 20), QPoint(19 * m.averageCharWidth(), 7 * m.height()));
    for (int i = 0; i < static_cast<int>(f.lignes().size()); ++i)
        for (const auto& morceau : f.lignes()[i]) {
            const QPoint o = f.position(i, morceau.colonne);
            EXPECT_LE(o.x() + m.horizontalAdvance(QString::fromStdString(morceau.texte)), 236) << morceau.texte;
            EXPECT_LE(o.y() + m.height(), 304);
        }

    // The text is drawn in dark grey from the fourth line down, nothing above it.
    const QImage image = f.client()->grab().toImage();
    int gris_haut = 0, gris_texte = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 236; ++x) {
            const QColor c = image.pixelColor(x, y);
            const bool encre = c.red() < 140 && std::abs(c.red() - c.blue()) < 8;
            if (!encre) continue;
            if (y < 3 * m.height()) ++gris_haut;
            else ++gris_texte;
        }
    EXPECT_EQ(gris_haut, 0);
    EXPECT_GT(gris_texte, 200);
}

TEST(DialoguePoints, EntreeEtEchapFerment)
{
    for (int k : {Qt::Key_Return, Qt::Key_Escape}) {
        bool ferme = false;
        quand_ouvert([k, &ferme](QWidget* w) {
            EXPECT_EQ(w->objectName(), "points");
            touche(w->focusWidget() ? w->focusWidget() : w, k);
            ferme = !w->isVisible();
            if (!ferme) static_cast<QDialog*>(w)->reject();
        });
        montrer_feuille(nullptr, {{}, {}, {}, {{4, "Pyramide:"}, {20, "12"}}});
        EXPECT_TRUE(ferme) << k;
    }
}

TEST(DialogueBienvenue, ControlesEtNom)
{
    DialogueBienvenue b(nullptr, "Anne", nullptr);
    EXPECT_EQ(b.windowTitle(), QStringLiteral(" "));
    EXPECT_EQ(b.client()->size(), QSize(333, 89));
    EXPECT_EQ(b.client()->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(b.etiquette()->text(), QString::fromUtf8("Bienvenue dans Solvane version 1.0, veuillez entrer votre nom:"));
    EXPECT_EQ(b.etiquette()->geometry(), QRect(12, 6, 197, 44));
    EXPECT_TRUE(b.etiquette()->wordWrap());
    EXPECT_EQ(b.nom()->geometry(), QRect(11, 53, 205, 19));
    EXPECT_EQ(b.nom()->maxLength(), 20);
    EXPECT_EQ(b.nom()->selectedText(), "Anne");
    EXPECT_EQ(b.bouton_ok()->geometry(), QRect(224, 12, 97, 25));
    EXPECT_EQ(b.bouton_ok()->text(), "&Ok");
    EXPECT_TRUE(b.bouton_ok()->isDefault());
    EXPECT_EQ(b.bouton_quitter()->geometry(), QRect(224, 50, 97, 25));
    EXPECT_EQ(b.bouton_quitter()->text(), "&Quitter");
    // 25 characters typed: the box keeps 20.
    b.nom()->clear();
    b.nom()->insert(QString(25, QChar('x')));
    EXPECT_EQ(b.nom()->text().size(), 20);
}

TEST(DialogueBienvenue, OkRefuseLeVideEtQuitter)
{
    // "&Ok" on an empty box: refused, the dialog stays, the box gets the focus back; then a name.
    std::vector<std::string> vus;
    std::string nom;
    quand_ouvert([&vus](QWidget* w) {
        auto* b = static_cast<DialogueBienvenue*>(w);
        b->nom()->clear();
        b->bouton_ok()->click();
        EXPECT_TRUE(b->isVisible());
        b->nom()->setText("  Zoé  ");
        touche(b->nom(), Qt::Key_Return);   // Enter presses "&Ok"
    });
    const bool ok = montrer_bienvenue(nullptr, "Anne", [&vus](const std::string& s) {
        vus.push_back(s);
        return !s.empty();
    }, nom);
    EXPECT_TRUE(ok);
    EXPECT_EQ(vus, (std::vector<std::string>{"", "  Zoé  "}));
    EXPECT_EQ(nom, "  Zoé  ");   // the core cuts and trims it

    // Escape is "&Quitter".
    quand_ouvert([](QWidget* w) { touche(w, Qt::Key_Escape); });
    EXPECT_FALSE(montrer_bienvenue(nullptr, "Anne", [](const std::string&) { return true; }, nom));
    quand_ouvert([](QWidget* w) { static_cast<DialogueBienvenue*>(w)->bouton_quitter()->click(); });
    EXPECT_FALSE(montrer_bienvenue(nullptr, "Anne", [](const std::string&) { return true; }, nom));
}

TEST(DialogueBienvenue, ToutEstChoisiALaPriseDuFocus)
{
    DialogueBienvenue b(nullptr, "Anne", nullptr);
    b.show();
    b.bouton_ok()->setFocus();
    b.nom()->deselect();
    b.nom()->setFocus(Qt::MouseFocusReason);
    attendre([&] { return b.nom()->selectedText() == "Anne"; }, 2000);
    EXPECT_EQ(b.nom()->selectedText(), "Anne");
}

TEST(DialogueDosf, ChoixDuDos)
{
    ASSERT_TRUE(images().charge());
    TableDeTest d;
    Table& t = d.table;
    t.tas_choisi = aucune_carte;
    Dosf logique(t);
    DialogueDosf dlg(nullptr, logique, images());
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("Dos des cartes"));
    EXPECT_EQ(dlg.client()->palette().color(QPalette::Window), QColor(255, 255, 128));
    EXPECT_GE(dlg.client()->width(), 8 + 5 * 72 + 71);
    EXPECT_TRUE(dlg.bouton_annuler()->isDefault());
    EXPECT_FALSE(dlg.bouton_ok()->isDefault());
    EXPECT_FALSE(dlg.bouton_ok()->autoDefault());
    EXPECT_EQ(dlg.bouton_ok()->text(), "&Ok");
    EXPECT_EQ(dlg.bouton_annuler()->text(), "&Annuler");
    dlg.show();

    // The blue frame lies on design 1, the one in use.
    QImage image = dlg.client()->grab().toImage();
    EXPECT_TRUE(bleu(image.pixel(80 + 1, 16 + 40)));
    EXPECT_FALSE(bleu(image.pixel(8 + 1, 16 + 40)));

    // Escape does nothing; a click moves the frame.
    touche(&dlg, Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(logique.ferme);
    souris(dlg.client(), QEvent::MouseButtonPress, QPointF(224 + 30, 16 + 50));
    EXPECT_EQ(logique.choix_provisoire, 3);
    image = dlg.client()->grab().toImage();
    EXPECT_TRUE(bleu(image.pixel(224 + 1, 16 + 40)));
    EXPECT_FALSE(bleu(image.pixel(80 + 1, 16 + 40)));

    // Enter means "&Annuler": nothing applied.
    touche(&dlg, Qt::Key_Return);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(logique.ferme);
    EXPECT_EQ(t.design_dos, 1);
    EXPECT_EQ(t.reglages.dos_choisi, 1);
}

TEST(DialogueDosf, DoubleClicAppliqueLeDessin)
{
    ASSERT_TRUE(images().charge());
    TableDeTest d;
    Table& t = d.table;
    d.plateforme.script_dosf = [](Dosf& logique) {
        DialogueDosf dlg(nullptr, logique, images());
        dlg.show();
        // The two presses of a double click as the window system sends them.
        souris(dlg.client(), QEvent::MouseButtonPress, QPointF(296 + 20, 16 + 20));
        souris(dlg.client(), QEvent::MouseButtonRelease, QPointF(296 + 20, 16 + 20));
        souris(dlg.client(), QEvent::MouseButtonDblClick, QPointF(296 + 20, 16 + 20));
        EXPECT_FALSE(dlg.isVisible());
    };
    executer(t, Commande::dos);
    EXPECT_EQ(t.design_dos, 4);
    EXPECT_EQ(t.reglages.dos_choisi, 4);
}

TEST(DialogueDosf, PiocheInverseLaCarteChoisie)
{
    ASSERT_TRUE(images().charge());
    TableDeTest d;
    Table& t = d.table;
    t.tas[5].cellules[0] = 3;
    t.tas[5].cellules[1] = 17;
    t.tas[5].cellules[2] = 30;
    t.tas[5].nombre = 3;
    t.tas_choisi = 5;
    t.choisie = aucune_carte;
    Dosf logique(t);
    DialogueDosf dlg(nullptr, logique, images());
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("Piochez une carte"));
    dlg.show();
    const QImage avant = dlg.client()->grab().toImage();
    // Image 1's visible strip, between 8 + W/3 and 8 + 2W/3.
    const QPoint dans_la_bande(8 + 24 + 10, 16 + 48);
    souris(dlg.client(), QEvent::MouseButtonPress, dans_la_bande);
    EXPECT_EQ(t.choisie, 17);
    const QImage apres = dlg.client()->grab().toImage();
    const QRgb a = avant.pixel(dans_la_bande), b = apres.pixel(dans_la_bande);
    EXPECT_EQ(qRed(b), 255 - qRed(a));
    EXPECT_EQ(qGreen(b), 255 - qGreen(a));
    // The top card, whole and not inverted, is untouched.
    EXPECT_EQ(avant.pixel(8 + 47 + 40, 16 + 48), apres.pixel(8 + 47 + 40, 16 + 48));
    dlg.bouton_ok()->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(t.tas[5].nombre, 2);
    EXPECT_EQ(t.memo_coup[10], 1);
}

class Aide : public ::testing::Test {
protected:
    QString fichier = repertoire_bin() + "/Solvane.hlp";
    void TearDown() override { fermer_aide_qt(); }
};

TEST_F(Aide, FichierConstruitAvecLesRegles)
{
    ASSERT_TRUE(QFileInfo::exists(fichier)) << fichier.toStdString();
    ouvrir_aide_qt(nullptr, fichier.toStdString(), OuvertureAide::regles);
    FenetreAide* a = fenetre_aide();
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->charge());
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(a->page()->source().toString().endsWith("pages/regles.html")) << a->page()->source().toString().toStdString();
    EXPECT_TRUE(a->page()->toPlainText().contains(QString::fromUtf8("Les règles des réussites")));
    EXPECT_EQ(a->onglets()->currentIndex(), 0);

    // Every game has its topic; an unknown number has none.
    for (int n = 101; n <= 108; ++n) EXPECT_TRUE(a->contexte(n)) << n;
    EXPECT_TRUE(a->page()->toPlainText().contains("Impossible"));
    EXPECT_FALSE(a->contexte(999));

    // "&Index": the contents, at the first page; the contents tree is filled.
    ouvrir_aide_qt(nullptr, fichier.toStdString(), OuvertureAide::sommaire);
    EXPECT_EQ(fenetre_aide(), a);   // the same window
    EXPECT_TRUE(a->page()->source().toString().endsWith("pages/index.html"));
    EXPECT_TRUE(a->page()->toPlainText().contains("Sommaire"));
    QHelpContentModel* contenu = a->moteur()->contentModel();
    ASSERT_TRUE(attendre([&] { return contenu->rowCount() > 0; }));

    // "R&echercher de l'aide sur...": the keyword index, its key empty; typing filters it.
    a->cle()->setText("Pyr");
    ouvrir_aide_qt(nullptr, fichier.toStdString(), OuvertureAide::recherche);
    EXPECT_EQ(a->onglets()->currentIndex(), 1);
    EXPECT_TRUE(a->cle()->text().isEmpty());
    QHelpIndexModel* index = a->moteur()->indexModel();
    ASSERT_TRUE(attendre([&] { return index->rowCount() > 20; }));
    a->cle()->setText("Piocher");
    ASSERT_TRUE(attendre([&] { return index->rowCount() >= 1 && index->rowCount() < 5; }));
    EXPECT_EQ(index->data(index->index(0, 0), Qt::DisplayRole).toString(), "Piocher");

    // Closed with the main window.
    fermer_aide_qt();
    EXPECT_EQ(fenetre_aide(), nullptr);
}

TEST(AidePlace, ACoteOuParDessusLaFenetre)
{
    const QMargins cadre(1, 20, 1, 1);
    const QSize voulue(780, 540);
    struct Cas {
        const char* ecran;
        QRect principale, libre, attendu;
    };
    const Cas cas[] = {
        // Beside it on the right, as wide as the screen leaves, top against top.
        {"1280x1024", {0, 0, 577, 536}, {0, 0, 1280, 1024}, {577, 0, 703, 561}},
        {"1920x1080", {0, 0, 577, 536}, {0, 0, 1920, 1080}, {577, 0, 782, 561}},
        // The main window moved to the right: beside it on the left.
        {"1280x1024 à droite", {700, 100, 577, 536}, {0, 0, 1280, 1024}, {0, 100, 700, 561}},
        // No room beside it: over it, within the screen.
        {"800x600", {0, 0, 577, 536}, {0, 0, 800, 600}, {0, 0, 782, 561}},
        {"640x480", {0, 0, 577, 480}, {0, 0, 640, 480}, {0, 0, 640, 480}},
        {"800x600 en bas", {100, 300, 577, 536}, {0, 0, 800, 600}, {18, 39, 782, 561}},
    };
    for (const Cas& c : cas) {
        const QRect r = FenetreAide::place(c.principale, c.libre, cadre, voulue);
        EXPECT_EQ(r, c.attendu) << c.ecran << ": " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        EXPECT_TRUE(c.libre.contains(r)) << c.ecran;
    }
}

TEST_F(Aide, LeSommaireSuitLaPageEtLaFenetreEstAcote)
{
    FenetreDeTest f;
    ouvrir_aide_qt(f.tapis.get(), fichier.toStdString(), OuvertureAide::regles);
    FenetreAide* a = fenetre_aide();
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->charge());
    // Beside the main window or over it, and whole on the screen.
    const QRect principale = f.tapis->frameGeometry();
    const QRect aide = a->frameGeometry();
    EXPECT_TRUE(a->screen()->availableGeometry().contains(aide));
    EXPECT_TRUE(aide.topLeft() == principale.topLeft() || aide.left() == principale.right() + 1 ||
                aide.right() == principale.left() - 1);

    QHelpContentWidget* arbre = a->moteur()->contentWidget();
    auto choisi = [&] { return arbre->currentIndex().data(Qt::DisplayRole).toString(); };
    // "&Règles des réussites": the rules' entry, once the contents are read.
    ASSERT_TRUE(attendre([&] { return !choisi().isEmpty(); }));
    EXPECT_EQ(choisi(), QString::fromUtf8("Les règles des réussites"));
    EXPECT_TRUE(arbre->selectionModel()->isSelected(arbre->currentIndex()));
    // A topic by number, then a page found by a search or the index, a link followed.
    a->contexte(102);
    EXPECT_EQ(choisi(), QStringLiteral("Golf"));
    a->montrer(QUrl(a->page()->source().resolved(QUrl(QStringLiteral("tournoi.html")))));
    EXPECT_EQ(choisi(), QStringLiteral("Le tournoi, les points et les meilleurs scores"));
    ouvrir_aide_qt(f.tapis.get(), fichier.toStdString(), OuvertureAide::recherche);
    ouvrir_aide_qt(f.tapis.get(), fichier.toStdString(), OuvertureAide::regles);
    EXPECT_EQ(choisi(), QString::fromUtf8("Les règles des réussites"));
    // "&Index": the first page.
    ouvrir_aide_qt(f.tapis.get(), fichier.toStdString(), OuvertureAide::sommaire);
    EXPECT_EQ(choisi(), QStringLiteral("Solvane 1.0"));
    // The window stays where it was put.
    EXPECT_EQ(a->frameGeometry(), aide);
}

TEST_F(Aide, LaRechercheParleFrancais)
{
    // With Qt's translations installed (a dependency of the program), the search pane's own words
    // are French.
    ASSERT_TRUE(traduire_qt());
    ouvrir_aide_qt(nullptr, fichier.toStdString(), OuvertureAide::sommaire);
    FenetreAide* a = fenetre_aide();
    ASSERT_NE(a, nullptr);
    QStringList mots;
    for (QWidget* w : {static_cast<QWidget*>(a->moteur()->searchEngine()->queryWidget()),
                       static_cast<QWidget*>(a->moteur()->searchEngine()->resultWidget())}) {
        for (auto* l : w->findChildren<QLabel*>()) mots << l->text();
        for (auto* b : w->findChildren<QAbstractButton*>()) mots << b->text() << b->toolTip();
    }
    mots.removeAll(QString());
    EXPECT_TRUE(mots.contains(QString::fromUtf8("Rechercher :"))) << mots.join('|').toStdString();
    EXPECT_TRUE(mots.contains(QString::fromUtf8("Recherche"))) << mots.join('|').toStdString();
    for (const char* anglais : {"Search", "Search for:", "Next search", "Previous search", "0 - 0 of 0 Hits"})
        EXPECT_FALSE(mots.contains(QString::fromLatin1(anglais))) << anglais;
}

TEST_F(Aide, RechercheEnTexteIntegral)
{
    ouvrir_aide_qt(nullptr, fichier.toStdString(), OuvertureAide::sommaire);
    FenetreAide* a = fenetre_aide();
    ASSERT_NE(a, nullptr);
    QHelpSearchEngine* r = a->moteur()->searchEngine();
    // The index is built in the background once the file is registered: search until it is there.
    int trouves = -1;
    QObject::connect(r, &QHelpSearchEngine::searchingFinished, [&](int n) { trouves = n; });
    QElapsedTimer temps;
    temps.start();
    do {
        trouves = -1;
        r->search(QString::fromUtf8("treillis"));
        ASSERT_TRUE(attendre([&] { return trouves >= 0; }, 20000));
        if (trouves == 0) attendre([] { return false; }, 100);
    } while (trouves == 0 && temps.elapsed() < 20000);
    EXPECT_EQ(trouves, 1);   // the card backs, in the options
    trouves = -1;
    r->search(QString::fromUtf8("pyramide"));
    ASSERT_TRUE(attendre([&] { return trouves >= 0; }, 20000));
    EXPECT_GE(trouves, 3);
}
