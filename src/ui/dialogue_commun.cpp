// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogue_commun.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QWindow>

#include <algorithm>

// The dialog's surface: it passes its painting and presses on to the dialog.
class SurfaceDialogue : public QWidget {
public:
    // The dialog is both the parent, which deletes this widget, and the target of the calls, so
    // dialogue_ stays valid as long as the surface lives.
    explicit SurfaceDialogue(DialogueTitre* d) : QWidget(d), dialogue_(d) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        dialogue_->peindre_client(p);
    }
    void mousePressEvent(QMouseEvent* e) override { dialogue_->appui_client(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { dialogue_->double_clic_client(e); }

private:
    DialogueTitre* dialogue_;
};

namespace {

// The colour group the dialog's caption is drawn in: active while it is the active window.
QPalette::ColorGroup groupe(const QWidget* w)
{
    return w->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

}  // namespace

BarreTitre::BarreTitre(QWidget* dialogue) : QWidget(dialogue)
{
    setObjectName(QStringLiteral("barre_titre"));
    police_ = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    police_.setBold(true);
    // Fixed here because the DialogueTitre constructor reads the bar's height straight away to
    // place the client area below it.
    setFixedHeight(hauteur_pour(police_));
}

// Four pixels of room round the text, but never under 18: a font 17 high gives 21, one 12 high
// gives 18.
int BarreTitre::hauteur_pour(const QFont& police) { return std::max(18, QFontMetrics(police).height() + 4); }

QColor BarreTitre::fond() const { return palette().color(groupe(this), QPalette::Highlight); }

QColor BarreTitre::encre() const { return palette().color(groupe(this), QPalette::HighlightedText); }

void BarreTitre::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), fond());
    p.setFont(police_);
    p.setPen(encre());
    const QRect texte = rect().adjusted(6, 0, -6, 0);
    // The title is read at each painting and cut with an ellipsis when too long; a bar 333 wide
    // leaves it 321.
    const QString titre = QFontMetrics(police_).elidedText(window()->windowTitle(), Qt::ElideRight, texte.width());
    p.drawText(texte, Qt::AlignCenter | Qt::TextSingleLine, titre);
}

void BarreTitre::mousePressEvent(QMouseEvent* e)
{
    // An ignored press would travel on to the parent dialog.
    e->accept();
    if (e->button() != Qt::LeftButton) return;
    // The window manager moves the dialog (X11, Wayland); elsewhere the bar follows the mouse.
    QWindow* w = window()->windowHandle();
    // Once the system has taken over the move, glisse_ stays false and mouseMoveEvent does
    // nothing.
    if (w && w->startSystemMove()) return;
    glisse_ = true;
    // Global coordinates are needed, since positions relative to the bar shift as the dialog moves
    // under the pointer.
    souris_au_depart_ = e->globalPosition().toPoint();
    dialogue_au_depart_ = window()->pos();
}

void BarreTitre::mouseMoveEvent(QMouseEvent* e)
{
    e->accept();
    if (!glisse_) return;
    // Computed from the starting point, so rounding or skipped events do not add up. Pressed at
    // (500, 300) with the dialog at (200, 100), a pointer at (530, 290) puts it at (230, 90).
    window()->move(dialogue_au_depart_ + (e->globalPosition().toPoint() - souris_au_depart_));
}

void BarreTitre::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    if (e->button() == Qt::LeftButton) glisse_ = false;
}

DialogueTitre::DialogueTitre(QWidget* fenetre, int largeur, int hauteur, const QColor& fond) : QDialog(fenetre)
{
    setWindowFlags(drapeaux_dialogue);
    barre_ = new BarreTitre(this);
    client_ = new SurfaceDialogue(this);
    client_->setObjectName(QStringLiteral("client"));
    barre_->setGeometry(bord, bord, largeur, barre_->height());
    client_->setGeometry(bord, bord + barre_->height(), largeur, hauteur);
    // The size asked for is that of the client area alone; the title bar and a border on each side
    // are added round it.
    setFixedSize(largeur + 2 * bord, hauteur + barre_->height() + 2 * bord);

    QPalette p = client_->palette();
    p.setColor(QPalette::Window, fond);
    client_->setPalette(p);
    // Qt fills the surface with the Window colour before its paintEvent, so peindre_client draws
    // over that background.
    client_->setAutoFillBackground(true);
}

void DialogueTitre::paintEvent(QPaintEvent*)
{
    // The border, in the title bar's colour.
    QPainter p(this);
    p.setPen(barre_->fond());
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and bottom edges just outside the rectangle given, hence one
    // pixel less to keep them visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void DialogueTitre::changeEvent(QEvent* e)
{
    // The test of barre_ lets events pass while there is no bar yet. The bar and the border look
    // up title and colours when painting, so a repaint of both is enough.
    if (barre_ && (e->type() == QEvent::ActivationChange || e->type() == QEvent::WindowTitleChange ||
        e->type() == QEvent::PaletteChange)) {
        barre_->update();
        update();
    }
    QDialog::changeEvent(e);
}

void centrer_sur(QWidget* d, QWidget* fenetre)
{
    if (!fenetre) return;
    const QRect principale = fenetre->frameGeometry();
    const QSize dehors = d->frameGeometry().size();
    // Half the difference in size goes on each side: a dialog 340 wide over a window 800 wide at
    // 100 lands at 100 + 230 = 330.
    d->move(principale.left() + (principale.width() - dehors.width()) / 2,
            principale.top() + (principale.height() - dehors.height()) / 2);
}

DemandeEnLigne poser_demande(QWidget* client, const QString& invite, const char* nom_boite, int longueur,
                             const QString& texte, const QString& second)
{
    // The controls belong to client, which deletes them; the structure returned merely points to
    // them.
    DemandeEnLigne d{};
    d.invite = new QLabel(invite, client);
    d.invite->setObjectName("Etiquette1");
    d.invite->setGeometry(12, 6, 197, 44);
    d.invite->setWordWrap(true);
    d.invite->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    d.boite = new QLineEdit(client);
    d.boite->setObjectName(nom_boite);
    d.boite->setGeometry(11, 53, 205, 19);
    // Set before the text, so that an initial text longer than longueur is cut as well.
    d.boite->setMaxLength(longueur);
    d.boite->setText(texte);
    d.boite->selectAll();

    d.ok = new QPushButton(QString::fromUtf8("&Ok"), client);
    d.ok->setGeometry(224, 12, 97, 25);
    d.ok->setDefault(true);
    d.second = new QPushButton(second, client);
    d.second->setGeometry(224, 50, 97, 25);
    // Otherwise this button would become the default one on getting the focus, and Enter would
    // press it instead of "&Ok".
    d.second->setAutoDefault(false);

    QWidget::setTabOrder(d.boite, d.ok);
    QWidget::setTabOrder(d.ok, d.second);
    d.boite->setFocus();
    return d;
}
