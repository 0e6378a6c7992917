// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogue_statistiques.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

#include "statistiques/suivi.h"
#include "ui/dialogue_message.h"

namespace {

const QColor fond_dialogue(192, 192, 192);
const QColor encre(64, 64, 64);
const QColor fond_choisi(0, 0, 128);

constexpr int marge = 8;
// The chart covers y 180 to 317 of the surface and the notice starts at 180 + 138 + 2 = 320; the
// table has to end above the chart.
constexpr int haut_graphique = 180;
constexpr int hauteur_graphique = 138;

// Sized in pixels and not points, so the text keeps its proportion to a surface laid out in
// pixels.
QFont police_grasse(const QFont& base, int pixels)
{
    QFont f = base;
    f.setBold(true);
    f.setPixelSize(pixels);
    return f;
}

}  // namespace

// ---------------------------------------------------------------- the chart

GraphiqueStatistiques::GraphiqueStatistiques(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("graphique"));
    setFont(police_grasse(font(), 11));
}

// Replaces all that the chart shows and asks for a repaint.
void GraphiqueStatistiques::montrer(std::vector<int> points, int maximum, const QString& titre)
{
    points_ = std::move(points);
    // Both the bars and the scale divide by the maximum, so it is kept at 1 or more.
    maximum_ = std::max(1, maximum);
    titre_ = titre;
    update();
}

// The area of the bars inside the margins: on the left the width of a three-digit figure for the
// scale, above a line for the title, below half a line so that the 0, centred on the axis, is not
// cut off. Scale and bars both measure from it and so agree.
QRect GraphiqueStatistiques::zone() const
{
    const QFontMetrics fm(font());
    const int gauche = fm.horizontalAdvance(QStringLiteral("416")) + 6;
    const int haut = fm.height() + 4;
    return QRect(gauche, haut, width() - gauche - 2, height() - haut - fm.height() / 2 - 2);
}

// The rectangle of game `i`, which must be an index into `points_`. The slots are as wide as for a
// full list of `nombre_derniers` games, so bars keep their width as games are added, and a short
// list leaves the right side empty.
QRect GraphiqueStatistiques::barre(int i) const
{
    const QRect z = zone();
    const int pas = z.width() / nombre_derniers;
    // Points outside the scale are held to it, so a bar cannot leave the area.
    const int p = std::clamp(points_[static_cast<std::size_t>(i)], 0, maximum_);
    // Adding half the divisor rounds to the nearest pixel: in an area 101 high, 100 points of 150
    // give (100 * 100 + 75) / 150 = 67, where plain division would give 66.
    const int h = ((z.height() - 1) * p + maximum_ / 2) / maximum_;
    // Every bar stands on the axis; a game of no points still shows, two pixels high.
    const int haut = std::max(h, 2);
    // The bar ends one pixel above the axis line and leaves a gap of two pixels to the next: a
    // slot of 8 holds a bar of 6.
    return QRect(z.left() + i * pas + 1, z.bottom() - haut, std::max(pas - 2, 1), haut);
}

void GraphiqueStatistiques::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(rect(), Qt::white);
    p.setFont(font());
    const QFontMetrics fm(font());
    const QRect z = zone();
    p.setPen(encre);
    p.drawText(QRect(0, 1, width(), fm.height()), Qt::AlignHCenter | Qt::AlignTop, titre_);
    // The scale: no points, half, the most a game brings.
    for (const int v : {0, maximum_ / 2, maximum_}) {
        // 0 falls exactly on the area's bottom row, the axis the bars stand on; the rounding is
        // the same as in `barre`.
        const int y = z.bottom() - (z.height() * v + maximum_ / 2) / maximum_;
        p.setPen(v == 0 ? encre : QColor(200, 200, 200));
        p.drawLine(z.left(), y, z.right(), y);
        p.setPen(encre);
        p.drawText(QRect(0, y - fm.height() / 2, z.left() - 4, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(v));
    }
    // The title and scale are already drawn, so an empty chart keeps its frame and only gets a
    // message in the middle.
    if (points_.empty()) {
        p.drawText(z, Qt::AlignCenter, QString::fromUtf8("Aucune partie jouée"));
        return;
    }
    // Drawn after the scale so that the bars cover its lines. A game that reached the maximum has
    // the colour of a win, any other that of a loss.
    for (int i = 0; i < static_cast<int>(points_.size()); ++i)
        p.fillRect(barre(i), points_[static_cast<std::size_t>(i)] >= maximum_ ? couleur_gagnee() : couleur_perdue());
}

// ---------------------------------------------------------------- the dialog

DialogueStatistiques::DialogueStatistiques(QWidget* fenetre, SuiviStatistiques& suivi)
    : DialogueTitre(fenetre, largeur, hauteur, fond_dialogue), suivi_(suivi), rang_(suivi.dernier_rang())
{
    setObjectName(QStringLiteral("statistiques"));
    setWindowTitle(QStringLiteral("Statistiques"));
    // Set before anything is measured: the row height, the columns and the notice's smaller font
    // all derive from it.
    setFont(police_grasse(font(), 11));   // about 8 points, as the score sheet

    graphique_ = new GraphiqueStatistiques(client());
    graphique_->setGeometry(marge, haut_graphique, largeur - 2 * marge, hauteur_graphique);

    avis_ = new QLabel(client());
    avis_->setGeometry(marge, haut_graphique + hauteur_graphique + 2, largeur - 2 * marge, 20);
    avis_->setWordWrap(true);
    QFont petite = font();
    petite.setPixelSize(10);
    avis_->setFont(petite);

    remise_ = new QPushButton(QString::fromUtf8("&Remettre à zéro"), client());
    remise_->setGeometry(largeur / 2 - 130, hauteur - 28, 120, 20);
    connect(remise_, &QPushButton::clicked, this, [this] { remettre_a_zero(); });
    ok_ = new QPushButton(QStringLiteral("&Ok"), client());
    ok_->setGeometry(largeur / 2 + 30, hauteur - 28, 60, 20);
    ok_->setDefault(true);   // Enter; Escape closes the dialog too
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // Keeps Enter on "&Ok" even when the reset button has the focus.
    remise_->setAutoDefault(false);
    ok_->setFocus();
    // Needs the chart and the notice to exist already, as it fills both.
    rafraichir();
    centrer_sur(this, fenetre);
}

// The height of one table row, three pixels more than the text. Painting and `rang_en` share it,
// so a click lands on the row that is seen there.
int DialogueStatistiques::hauteur_ligne() const { return QFontMetrics(font()).height() + 3; }

QFont DialogueStatistiques::police_titres() const
{
    QFont f = font();
    f.setBold(false);
    return f;
}

// Fills `colonnes_` with one edge more than there are columns: column c runs from edge c to edge c
// + 1. The first row sets the number of columns and must have at least two, since the spare room
// is divided by n - 1.
void DialogueStatistiques::mesurer_colonnes(const std::vector<std::vector<std::string>>& tableau)
{
    // Each column as wide as its widest text (the headings in their lighter font), the room left
    // shared out between the columns of numbers.
    const QFontMetrics cellules(font()), titres(police_titres());
    const std::size_t n = tableau.front().size();
    std::vector<int> l(n, 0);
    for (std::size_t r = 0; r < tableau.size(); ++r)
        for (std::size_t c = 0; c < n && c < tableau[r].size(); ++c)
            l[c] = std::max(l[c], (r == 0 ? titres : cellules).horizontalAdvance(QString::fromStdString(tableau[r][c])) + 6);
    int somme = 0;
    for (int x : l) somme += x;
    // Texts too wide for the surface leave no spare room rather than a negative one that would
    // squeeze the columns.
    const int reste = std::max(0, largeur - 2 * marge - somme) / static_cast<int>(n - 1);
    colonnes_.assign(1, marge);
    // The first column, with the names, gets no spare room. Widths of 60, 40 and 40 with 10 to
    // spare for each column of numbers give the edges 8, 68, 118 and 168.
    for (std::size_t c = 0; c < n; ++c) colonnes_.push_back(colonnes_.back() + l[c] + (c > 0 ? reste : 0));
}

// The rank under a point of the surface, or -1 for the margins, the heading row and what lies
// below the table. With rows 16 high, y 23 is still heading, 24 to 39 is rank 0 and 40 starts rank
// 1.
int DialogueStatistiques::rang_en(const QPoint& p) const
{
    const int h = hauteur_ligne();
    if (p.x() < marge || p.x() >= largeur - marge || p.y() < marge + h) return -1;
    const int r = (p.y() - marge - h) / h;
    return r < nombre_rangs ? r : -1;
}

void DialogueStatistiques::choisir(int rang)
{
    // Callers rely on this check: `rang_en` may hand over -1, and the arrow keys step past either
    // end, where the selection simply stays.
    if (rang < 0 || rang >= nombre_rangs) return;
    rang_ = rang;
    rafraichir();
}

// Brings chart, notice and table into line with `rang_` and the statistics; it has to be called
// after a change to either. A rank without games gets its bare name as the title.
void DialogueStatistiques::rafraichir()
{
    const BilanRang& b = suivi_.statistiques().bilans[static_cast<std::size_t>(rang_)];
    const int n = static_cast<int>(b.derniers.size());
    QString titre = QString::fromUtf8(nom_rang(rang_));
    if (n == 1) titre += QString::fromUtf8(" : points de la dernière partie");
    if (n > 1) titre += QString::fromUtf8(" : points des %1 dernières parties").arg(n);
    graphique_->montrer(b.derniers, maximum_rang(rang_), titre);
    avis_->setText(QString::fromStdString(suivi_.fichier().en_memoire()));
    client()->update();
}

// The table is fetched and its columns measured at each paint, so new figures that need more room
// get it without further bookkeeping.
void DialogueStatistiques::peindre_client(QPainter& p)
{
    const auto tableau = tableau_statistiques(suivi_.statistiques());
    mesurer_colonnes(tableau);
    const int h = hauteur_ligne();
    for (std::size_t r = 0; r < tableau.size(); ++r) {
        const int y = marge + static_cast<int>(r) * h;
        // Row 0 holds the headings, so rank 0 is in row 1.
        const bool choisie = static_cast<int>(r) == rang_ + 1;
        // The band goes down before the row's text, which would otherwise be hidden, and reaches
        // two pixels past the margins on both sides.
        if (choisie) p.fillRect(QRect(marge - 2, y, largeur - 2 * marge + 4, h), fond_choisi);
        p.setPen(choisie ? Qt::white : encre);
        p.setFont(r == 0 ? police_titres() : font());
        // The second test stops at the last measured column, as each cell needs its right edge
        // too.
        for (std::size_t c = 0; c < tableau[r].size() && c + 1 < colonnes_.size(); ++c) {
            const QRect cellule(colonnes_[c], y, colonnes_[c + 1] - colonnes_[c], h);
            p.drawText(cellule, (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
                       QString::fromStdString(tableau[r][c]));
        }
    }
    p.setPen(encre);
    // Lies on the last pixel row of the headings, so the band of a selected first rank does not
    // touch it.
    p.drawLine(marge, marge + h - 1, largeur - marge, marge + h - 1);
}

void DialogueStatistiques::appui_client(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) choisir(rang_en(e->position().toPoint()));
}

void DialogueStatistiques::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Up) {
        choisir(rang_ - 1);
        return;
    }
    if (e->key() == Qt::Key_Down) {
        choisir(rang_ + 1);
        return;
    }
    // The other keys go on to the base class, which keeps Enter and Escape working.
    DialogueTitre::keyPressEvent(e);
}

// Nothing is cleared unless the player answers "&Oui". The empty first text leaves the top label
// blank, so the question starts at the second one, and the leading spaces are its indent, the
// labels being set at the left edge.
void DialogueStatistiques::remettre_a_zero()
{
    const std::vector<std::string> question = {"", "    Remettre à zéro les statistiques", "    de toutes les réussites?"};
    if (!DialogueMessage::demander(this, question, true)) return;
    suivi_.remettre_a_zero();
    // The counts on screen are out of date after the reset; the selected rank stays as it was.
    rafraichir();
}

// `suivi` is held by reference while the dialog runs, and a reset made in it acts on the caller's
// object.
void montrer_statistiques(QWidget* fenetre, SuiviStatistiques& suivi)
{
    DialogueStatistiques d(fenetre, suivi);
    d.exec();
}
