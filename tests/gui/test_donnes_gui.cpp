// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered deals on the real window: "Donne numéro..." shows the deal's number selected,
// refuses what is not a number and deals the number typed; "Puis-je encore gagner ?" searches away
// from the window's thread, busy meanwhile, and answers in a message with the table untouched.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <string>

#include "donnes/numeros.h"
#include "fenetre_de_test.h"
#include "ui/dialogue_message.h"
#include "ui/dialogue_numero.h"

namespace {

void repondre_oui()
{
    quand_modal([](QWidget* w) {
        if (auto* m = qobject_cast<DialogueMessage*>(w)) m->bouton_oui()->click();
    });
}

TEST(DonnesALaSouris, LeNumeroTapeEstLaDonneJoueeEtUnMauvaisEstRefuse)
{
    FenetreDeTest f;
    Table& t = f.table();
    EXPECT_FALSE(f.tapis->action(Ajout::numero)->isEnabled());   // no game chosen yet
    f.tapis->action(Commande::golf)->trigger();
    const std::uint32_t premier = f.tapis->ajouts().numero_donne;
    EXPECT_EQ(t.jeu, jeu_du_numero(premier));
    ASSERT_TRUE(f.tapis->action(Ajout::numero)->isEnabled());

    std::string montre, selection;
    bool refuse_garde_ouvert = false;
    quand_modal([&](QWidget* w) {
        auto* d = qobject_cast<DialogueNumero*>(w);
        if (!d) return;
        montre = d->boite()->text().toStdString();
        selection = d->boite()->selectedText().toStdString();
        d->boite()->setText(QStringLiteral("12a"));
        d->bouton_ok()->click();
        refuse_garde_ouvert = d->isVisible();
        d->boite()->setText(QStringLiteral("12"));
        repondre_oui();
        d->bouton_ok()->click();
    });
    f.tapis->action(Ajout::numero)->trigger();
    EXPECT_EQ(montre, std::to_string(premier));
    EXPECT_EQ(selection, montre);
    EXPECT_TRUE(refuse_garde_ouvert);
    EXPECT_EQ(f.tapis->ajouts().numero_donne, 12u);
    EXPECT_EQ(t.jeu_en_cours, 2);
    EXPECT_EQ(t.jeu, jeu_du_numero(12));

    repondre_oui();
    f.tapis->action(Ajout::rejouer)->trigger();
    EXPECT_EQ(t.jeu, jeu_du_numero(12));
}

TEST(DonnesALaSouris, EncoreGagnerChercheSansBloquerEtNeChangeRien)
{
    FenetreDeTest f;
    Table& t = f.table();
    EXPECT_FALSE(f.tapis->action(Ajout::encore)->isEnabled());   // no game in play
    f.tapis->action(Commande::golf)->trigger();
    repondre_oui();
    jouer_donne_numero(f.tapis->ajouts(), 2);   // a lost Golf deal
    f.tapis->ajouts().encore.secondes = 1e9;    // proven lost within the positions' budget
    f.tapis->synchroniser();
    const auto avant = t.jeu;
    const int points = t.compte_points;

    f.tapis->action(Ajout::encore)->trigger();
    // The search runs on: the command waits its answer, the status bar says so, the window plays.
    EXPECT_FALSE(f.tapis->action(Ajout::encore)->isEnabled());
    EXPECT_NE(f.tapis->etat()->text().indexOf(QString::fromUtf8("Recherche en cours")), -1);
    std::string reponse;
    quand_modal([&](QWidget* w) {
        auto* m = qobject_cast<DialogueMessage*>(w);
        if (!m) return;
        reponse = m->libelle(1)->text().trimmed().toStdString();
        m->bouton_ok()->click();
    });
    EXPECT_TRUE(FenetreDeTest::attendre([&] { return !reponse.empty(); }, 60000));
    EXPECT_EQ(reponse, "Cette réussite ne peut plus être gagnée:");
    EXPECT_EQ(t.jeu, avant);
    EXPECT_EQ(t.compte_points, points);
    EXPECT_TRUE(f.tapis->action(Ajout::encore)->isEnabled());
    EXPECT_EQ(f.tapis->etat()->text().indexOf(QString::fromUtf8("Recherche en cours")), -1);

    // A press on the stock while it searches: the answer, about a table gone, is not given.
    f.tapis->action(Ajout::encore)->trigger();
    const Image& pioche = t.dos[0];
    f.tapis->appui(QPointF(pioche.left + 10, pioche.top + 10), Qt::LeftButton);
    EXPECT_NE(t.compte_points, points);
    // A message that came all the same is answered, and noted. The probe is the test's own: it
    // ends with the test, and never answers the dialogs of the tests after it.
    bool message = false;
    QTimer sonde;
    sonde.setInterval(10);
    QObject::connect(&sonde, &QTimer::timeout, [&message] {
        if (auto* m = qobject_cast<DialogueMessage*>(QApplication::activeModalWidget())) {
            message = true;
            m->bouton_ok()->click();
        }
    });
    sonde.start();
    EXPECT_TRUE(FenetreDeTest::attendre([&] { return f.tapis->action(Ajout::encore)->isEnabled(); }, 10000));
    FenetreDeTest::attendre([] { return false; }, 300);
    EXPECT_FALSE(message);
}

}  // namespace
