// SPDX-License-Identifier: GPL-3.0-or-later
// Every message the program can show goes into the message dialog at its designed size: each line
// must be drawn whole there, with the fonts this machine has. The messages come from the games'
// own report routines, so a game's messages are checked as soon as its row reports them.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QLabel>

#include <algorithm>
#include <string>
#include <vector>

#include "fake_plateforme.h"
#include "games/jeux.h"
#include "tournament/tournoi.h"
#include "ui/dialogue_message.h"

namespace {

struct MessageMontre {
    std::string origine;   // what showed it, for the failure's text
    MessageVu vu;
};

// The report codes tried in every game: more than any game uses.
constexpr int dernier_code = 30;

void relever(const FakePlateforme& p, std::size_t depuis, const std::string& origine, std::vector<MessageMontre>& tous)
{
    for (std::size_t i = depuis; i < p.messages.size(); ++i) tous.push_back({origine, p.messages[i]});
}

// Game k's messages: its report routine with every code, each on a table just dealt and in a
// tournament (the end-of-game messages then show their last line, with a total of three digits
// once there can be one), then the question of abandoning it.
std::vector<MessageMontre> messages_du_jeu(int k)
{
    std::vector<MessageMontre> tous;
    for (int code = 0; code <= dernier_code; ++code) {
        TableDeTest d;
        d.jouer(k, jeu_commencant_par({}));
        Table& t = d.table;
        t.tournoi_actif = true;
        t.score_tournoi = maximum_tournoi(k) - 1;
        t.compte_points = 10;
        const std::size_t avant = d.plateforme.messages.size();
        routines_jeu(k).signaler(t, code);
        relever(d.plateforme, avant, "jeu " + std::to_string(k) + ", code " + std::to_string(code), tous);
    }
    TableDeTest d;
    d.jouer(k, jeu_commencant_par({}));
    const std::size_t avant = d.plateforme.messages.size();
    d.table.confirmer_abandon();
    relever(d.plateforme, avant, "jeu " + std::to_string(k) + ", abandon", tous);
    return tous;
}

// The rightmost inked column of a label drawn on its own (whatever the dialog would clip), or -1.
int derniere_colonne_encree(QLabel* l)
{
    const QImage image = l->grab().toImage();
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 160) return x;
    return -1;
}

// Each line of the message inside the dialog, with room to spare on the right; the font stays bold
// and readable.
void verifier(const MessageMontre& m)
{
    DialogueMessage d(nullptr, m.vu.libelles, m.vu.question);
    for (int i = 0; i < static_cast<int>(m.vu.libelles.size()) && i < 5; ++i) {
        QLabel* l = d.libelle(i);
        if (l->text().trimmed().isEmpty()) continue;
        const std::string texte = l->text().toStdString();
        EXPECT_TRUE(l->font().bold()) << m.origine << ": " << texte;
        EXPECT_GE(QFontInfo(l->font()).pointSizeF(), 7.0) << m.origine << ": " << texte;
        EXPECT_LE(l->x() + l->width(), DialogueMessage::largeur_des_lignes) << m.origine << ": " << texte;
        EXPECT_LT(l->x() + derniere_colonne_encree(l), DialogueMessage::largeur_des_lignes) << m.origine << ": " << texte;
    }
}

}  // namespace

TEST(MessagesDesJeux, ChaqueLigneTientDansLeDialogue)
{
    int vus = 0;
    for (int k = 1; k <= 8; ++k) {
        const std::vector<MessageMontre> messages = messages_du_jeu(k);
        for (const MessageMontre& m : messages) verifier(m);
        vus += static_cast<int>(messages.size());
        // Pyramide and Golf: their four and five codes, and the abandon question.
        if (k == 1) {
            EXPECT_GE(messages.size(), 5u);
        }
        if (k == 2) {
            EXPECT_GE(messages.size(), 6u);
        }
        // Every game has at least the abandon question.
        EXPECT_GE(messages.size(), 1u) << k;
    }
    EXPECT_GE(vus, 8 + 9);

    // The tournament's own question.
    TableDeTest d;
    commencer_tournoi(d.table);
    const std::size_t avant = d.plateforme.messages.size();
    terminer_tournoi(d.table);
    std::vector<MessageMontre> tournoi;
    relever(d.plateforme, avant, "tournoi, abandon", tournoi);
    ASSERT_EQ(tournoi.size(), 1u);
    verifier(tournoi[0]);
}

TEST(MessagesDesJeux, LaPoliceNeRapetissePasSansBesoin)
{
    // A short message keeps the designed bold of about 10 points; Golf's longest line, which the
    // platform's font may draw too wide, still ends inside the dialog.
    const QFont base = DialogueMessage(nullptr, {"", "        Bravo! Réussite Golf Réussie."}, false).libelle(1)->font();
    EXPECT_DOUBLE_EQ(base.pointSizeF(), 10.0);
    EXPECT_EQ(base.stretch(), QFont::Unstretched);

    const std::vector<std::string> golf = {"", "     La carte que vous avez choisie n'est pas libre!"};
    DialogueMessage d(nullptr, golf, false);
    const QFont f = d.libelle(1)->font();
    EXPECT_LE(f.pointSizeF(), 10.0);
    EXPECT_LE(QFontMetrics(f).horizontalAdvance(d.libelle(1)->text()), DialogueMessage::largeur_des_lignes);
    // All five labels share the font.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(d.libelle(i)->font(), f);

    // A line far too long for the designed font still ends inside, narrower or smaller, bold.
    const std::vector<std::string> longue = {
        "", "      Réussite Trois tirages et une pioche en cours, voulez-vous vraiment abandonner?"};
    DialogueMessage q(nullptr, longue, true);
    EXPECT_TRUE(q.libelle(1)->font().bold());
    EXPECT_LE(q.libelle(1)->x() + q.libelle(1)->width(), DialogueMessage::largeur_des_lignes);
}
