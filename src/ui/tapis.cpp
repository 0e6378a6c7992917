// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tapis.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "ajouts/taille_cartes.h"
#include "programme/programme.h"

namespace {

const QColor vert_tapis(0, 128, 0);
const QColor rose_libre(255, 192, 255);

// Exposures this long after one of the program's own dialogs or menus closed are its doing.
constexpr int delai_apres_dialogue_ms = 300;

// Inside the points frame, where the number `val_points` ends: its designed place, left 68 and
// 36 wide.
constexpr int bord_droit_points = 68 + 36;

QString texte(const std::string& s) { return QString::fromStdString(s); }

// The card size W x H: the size of card 0's face, read from its picture without drawing it.
QSize taille_carte(const QString& repertoire)
{
    const QSize t = ImagesCartes::taille_face(repertoire);
    return t.isEmpty() ? QSize(71, 96) : t;
}


// A group frame on the table: an etched line round it, broken at the top-left by its title.
void peindre_cadre(QPainter& p, const QRect& r, const QString& titre, QFont police, const QColor& encre)
{
    // A long title takes a smaller font rather than run out of the frame.
    while (police.pointSizeF() > 7 && QFontMetrics(police).horizontalAdvance(titre) > r.width() - 14)
        police.setPointSizeF(police.pointSizeF() - 0.5);
    const QFontMetrics fm(police);
    const int haut = r.top() + fm.height() / 2;
    const QRect ligne(r.left(), haut, r.width() - 1, r.bottom() - haut);
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0, 72, 0));
    p.drawRect(ligne.adjusted(0, 0, -1, -1));
    p.setPen(QColor(112, 192, 112));
    p.drawRect(ligne.adjusted(1, 1, 0, 0));
    if (!titre.isEmpty()) {
        const int largeur = fm.horizontalAdvance(titre);
        const QRect zone(r.left() + 7, r.top(), largeur + 4, fm.height());
        p.fillRect(zone, vert_tapis);
        p.setFont(police);
        p.setPen(encre);
        p.drawText(zone, Qt::AlignCenter, titre);
    }
    p.restore();
}

// The font of Trois tirages' two buttons: the window's, smaller and then narrower if the style
// leaves too little room inside a button of the designed size for the longest caption.
QFont police_des_boutons(QPushButton* b, const QSize& taille)
{
    QStyleOptionButton o;
    o.initFrom(b);
    o.rect = QRect(QPoint(0, 0), taille);
    const QRect dedans = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
    QFont f = b->font();
    const qreal depart = f.pointSizeF() > 0 ? std::min<qreal>(f.pointSizeF(), 9) : 9;
    for (const auto etirement : {QFont::Unstretched, QFont::Condensed}) {
        f.setStretch(etirement);
        for (qreal taille_points = depart; taille_points >= 6; taille_points -= 0.5) {
            f.setPointSizeF(taille_points);
            const QFontMetrics fm(f);
            if (fm.horizontalAdvance(QStringLiteral("Piocher... (1)")) <= dedans.width() && fm.height() <= dedans.height())
                return f;
        }
    }
    return f;
}

}  // namespace

// The playing surface: paints the table and passes the presses on. The points frame and its labels
// are painted here, not widgets, so every press on them reaches the table.
class SurfaceTapis : public QWidget {
public:
    explicit SurfaceTapis(Tapis& tapis) : QWidget(&tapis), tapis_(tapis)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(false);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        {
            QPainter p(this);
            tapis_.peindre_table(p, e->region());
        }
        // The first paint done, the deck is drawn while the player looks at the window.
        if (!tapis_.images_pretes() && !chargement_prevu_) {
            chargement_prevu_ = true;
            QTimer::singleShot(0, &tapis_, [this] { tapis_.images_tapis(); });
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        e->accept();
        tapis_.appui(tapis_.echelle().vers_table(e->position()), e->button());
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        e->accept();
        tapis_.double_clic(tapis_.echelle().vers_table(e->position()), e->button());
    }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }

private:
    Tapis& tapis_;
    bool chargement_prevu_ = false;
};

Tapis::Tapis(const QString& repertoire_cartes, const QString& repertoire_programme,
             const QString& repertoire_configuration, Creation creation, PlaceReglages place,
             const QString& repertoire_donnees, QWidget* parent)
    : QMainWindow(parent), repertoire_programme_(repertoire_programme),
      repertoire_configuration_(repertoire_configuration), repertoire_donnees_(repertoire_donnees),
      place_reglages_(place), creer_a_l_affichage_(creation == Creation::apres_affichage), plateforme_(*this),
      observee_(plateforme_), table_(observee_)
{
    setWindowTitle(QStringLiteral("Solvane 1.0 pour Windows"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // The card size is all the window needs to be built; the deck itself is drawn once the window
    // is on the screen (or as soon as something must show a card).
    repertoire_cartes_ = repertoire_cartes;
    taille_carte_ = taille_carte(repertoire_cartes);

    // About 10 points, bold; smaller if the platform's font is too wide for "Points:" and "52/52" to
    // stand side by side in the frame.
    police_points_ = font();
    police_points_.setBold(true);
    for (qreal taille = 10; taille >= 7; taille -= 0.5) {
        police_points_.setPointSizeF(taille);
        const QFontMetrics fm(police_points_);
        if (12 + fm.horizontalAdvance(QStringLiteral("Points:")) + 3 <=
            bord_droit_points - fm.horizontalAdvance(QStringLiteral("52/52")))
            break;
    }
    police_titre_ = font();
    police_titre_.setBold(true);

    surface_ = new SurfaceTapis(*this);
    setCentralWidget(surface_);
    choisirb_ = new QPushButton(surface_);
    melangerb_ = new QPushButton(surface_);
    const QFont police_boutons =
        police_des_boutons(choisirb_, QSize(static_cast<int>(table_.choisirb.largeur), static_cast<int>(table_.choisirb.hauteur)));
    for (auto* b : {choisirb_, melangerb_}) {
        b->setFont(police_boutons);
        b->hide();
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
    }
    connect(choisirb_, &QPushButton::clicked, this, [this] {
        appuyer_sur(table_, {Genre::choisirb, 0}, bouton_gauche);
        apres_evenement();
    });
    connect(melangerb_, &QPushButton::clicked, this, [this] {
        appuyer_sur(table_, {Genre::melangerb, 0}, bouton_gauche);
        apres_evenement();
    });

    etat_ = new QLabel(this);
    etat_->setTextFormat(Qt::PlainText);
    etat_->setContentsMargins(4, 0, 4, 0);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(etat_, 1);

    construire_menus();
    // The status bar's height at the cards' own size, before any card size scales its font; the
    // card size kept from the last run, so that the window shows at it straight away.
    barre_ = std::max(25, statusBar()->sizeHint().height());
    {
        FichierOptions options(QFile::encodeName(repertoire_configuration_).toStdString());
        options.lire();
        taille_choisie_ = taille_enregistree(options);
    }
    dimensionner();
    move(ecran(this)->geometry().topLeft());

    if (!creer_a_l_affichage_) creer_table();
    synchroniser();
}

void Tapis::creer_table()
{
    if (cree_) return;
    cree_ = true;
    creer_tapis(table_, QFile::encodeName(repertoire_programme_).toStdString(),
                 QFile::encodeName(repertoire_configuration_).toStdString(), place_reglages_);
    creer_ajouts(ajouts_, QFile::encodeName(repertoire_configuration_).toStdString(),
                 QFile::encodeName(repertoire_donnees_).toStdString());
    apres_evenement();
}

Tapis::~Tapis()
{
    // However the program ends (its menu, the window closed, a signal), the game in play ends here.
    if (cree_) quitter_ajouts(ajouts_);
    if (recherche_.joinable()) recherche_.join();
    if (curseur_recherche_) QGuiApplication::restoreOverrideCursor();
    if (filtre_installe_ && windowHandle()) windowHandle()->removeEventFilter(this);
}

QWidget* Tapis::surface() const { return surface_; }

QScreen* Tapis::ecran(const QWidget* w)
{
    QScreen* e = w->screen();
    return e ? e : QGuiApplication::primaryScreen();
}

int Tapis::pixel(double v) { return SceneTapis::pixel(v); }

void Tapis::construire_menus()
{
    for (int m = 0; m < nombre_menus; ++m) {
        menus_[m] = menuBar()->addMenu(QString::fromUtf8(libelle_menu(static_cast<Menu>(m))));
        connect(menus_[m], &QMenu::aboutToHide, this, [this] { depuis_dialogue_.start(); });
    }
    for (const DescriptionCommande& d : descriptions_commandes()) {
        QMenu* parent = menus_[static_cast<int>(d.menu)];
        QMenu* dans = parent;
        if (d.sous_menu_tournoi) {
            if (!tournoi_) {
                if (d.separateur_avant) parent->addSeparator();
                tournoi_ = parent->addMenu(QStringLiteral("T&ournoi"));
                connect(tournoi_, &QMenu::aboutToHide, this, [this] { depuis_dialogue_.start(); });
            } else if (d.separateur_avant) {
                tournoi_->addSeparator();
            }
            dans = tournoi_;
        } else if (d.separateur_avant) {
            parent->addSeparator();
        }
        QAction* a = dans->addAction(QString::fromUtf8(d.libelle));
        if (*d.raccourci) a->setShortcut(QKeySequence(QString::fromLatin1(d.raccourci)));
        a->setCheckable(d.a_coche);
        const Commande c = d.commande;
        connect(a, &QAction::triggered, this, [this, c] { commander(c); });
        actions_[static_cast<int>(c)] = a;
    }
    // The added commands after the designed items of their menus; a submenu's checked items are
    // exclusive.
    std::map<std::string, QMenu*> sous_menus;
    for (const DescriptionAjout& d : descriptions_ajouts()) {
        QMenu* parent = menus_[static_cast<int>(d.menu)];
        QMenu* dans = parent;
        if (*d.sous_menu) {
            QMenu*& sm = sous_menus[d.sous_menu];
            if (!sm) {
                if (d.separateur_avant) parent->addSeparator();
                sm = parent->addMenu(QString::fromUtf8(d.sous_menu));
                connect(sm, &QMenu::aboutToHide, this, [this] { depuis_dialogue_.start(); });
                auto* groupe = new QActionGroup(sm);
                groupe->setExclusive(true);
                sm->setProperty("groupe", QVariant::fromValue(static_cast<QObject*>(groupe)));
            }
            dans = sm;
        } else if (d.separateur_avant) {
            parent->addSeparator();
        }
        QAction* a = dans->addAction(QString::fromUtf8(d.libelle));
        a->setCheckable(d.a_coche);
        if (*d.sous_menu && d.a_coche)
            qobject_cast<QActionGroup*>(dans->property("groupe").value<QObject*>())->addAction(a);
        const Ajout c = d.ajout;
        connect(a, &QAction::triggered, this, [this, c] { commander(c); });
        actions_ajouts_[static_cast<int>(c)] = a;
    }
}

void Tapis::synchroniser()
{
    if (taille_en_attente_) dimensionner();
    for (const DescriptionCommande& d : descriptions_commandes()) {
        const int i = static_cast<int>(d.commande);
        QAction* a = actions_[i];
        a->setEnabled(table_.menu[i].actif);
        if (d.a_coche) a->setChecked(table_.menu[i].coche);
    }
    synchroniser_ajouts(ajouts_);
    for (const DescriptionAjout& d : descriptions_ajouts()) {
        const int i = static_cast<int>(d.ajout);
        actions_ajouts_[i]->setEnabled(ajouts_.menu[i].actif);
        if (d.a_coche) actions_ajouts_[i]->setChecked(ajouts_.menu[i].coche);
    }
    if (dialogues_ > 0) actions_ajouts_[static_cast<int>(Ajout::encore)]->setEnabled(false);
    for (int m = 0; m < nombre_menus; ++m) menus_[m]->menuAction()->setEnabled(table_.menu_actif[m]);

    // While "Puis-je encore gagner ?" searches: the busy pointer, which still plays, and a word in
    // the status bar.
    if (ajouts_.encore.en_cours != curseur_recherche_) {
        curseur_recherche_ = ajouts_.encore.en_cours;
        if (curseur_recherche_)
            QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    }
    QString e = texte(table_.etat);
    if (ajouts_.encore.en_cours) e += QString::fromUtf8("   Recherche en cours...");
    if (etat_->text() != e) etat_->setText(e);

    auto regler = [this](QPushButton* w, const BoutonTable& b) {
        const QString l = texte(b.libelle);
        if (w->text() != l) w->setText(l);
        w->setGeometry(echelle_.point(pixel(b.left)), echelle_.point(pixel(b.top)),
                       static_cast<int>(std::lround(echelle_.longueur(std::lround(b.largeur)))),
                       static_cast<int>(std::lround(echelle_.longueur(std::lround(b.hauteur)))));
        w->setEnabled(b.actif);
        w->setVisible(b.visible);
    };
    regler(choisirb_, table_.choisirb);
    regler(melangerb_, table_.melangerb);
    mesurer_points();
}

void Tapis::mesurer_points()
{
    // Both labels are sized to their text: "Points:" from its left, the number right-aligned, so
    // that it grows leftwards as the points rise.
    const QFontMetrics fm(police_points_);
    const double h = fm.height();
    CadrePoints& c = table_.cadre_points;
    const double l1 = fm.horizontalAdvance(QStringLiteral("Points:"));
    const double lv = fm.horizontalAdvance(texte(c.val_points));
    c.label1[0] = 12;
    c.label1[1] = 20;
    c.label1[2] = l1;
    c.label1[3] = h;
    c.valeur[0] = bord_droit_points - lv;
    c.valeur[1] = 20;
    c.valeur[2] = lv;
    c.valeur[3] = h;
}

void Tapis::peindre()
{
    synchroniser();
    scene_ = SceneTapis(table_);
    surface_->repaint();
}

void Tapis::apres_evenement()
{
    fin_evenement_ajouts(ajouts_);
    synchroniser();
    SceneTapis maintenant(table_);
    const QRegion changements = maintenant.differences(scene_);
    scene_ = std::move(maintenant);
    if (!changements.isEmpty()) surface_->update(echelle_.contenant(changements));
}

const ImagesCartes& Tapis::images()
{
    if (!images_.charge() && !chargement_tente_) {
        chargement_tente_ = true;
        images_.charger(repertoire_cartes_, devicePixelRatioF());
    }
    return images_;
}

const ImagesCartes& Tapis::images_tapis()
{
    if (echelle_.unite()) return images();
    // Drawn once for each size, on first use, and kept: a size chosen again is taken at once.
    const auto [i, nouvelle] = images_a_l_echelle_.try_emplace(pourcent_);
    if (nouvelle) i->second.charger(repertoire_cartes_, devicePixelRatioF(), echelle_.s);
    return i->second;
}

bool Tapis::images_pretes() const
{
    if (echelle_.unite()) return images_.charge();
    const auto i = images_a_l_echelle_.find(pourcent_);
    return i != images_a_l_echelle_.end() && i->second.charge();
}

void Tapis::peindre_table(QPainter& p, const QRegion& zone)
{
    // The painter is clipped to the zone already, in surface pixels: what lies wholly outside it is
    // not drawn at all. Each element is drawn at its place scaled; the shapes and the text round
    // it at the scale, the pictures are those of the cards' size on the table.
    p.fillRect(zone.boundingRect(), vert_tapis);
    const Echelle& e = echelle_;
    const QColor encre = palette().color(QPalette::Active, QPalette::WindowText);
    const auto elements = table_.elements_visibles();
    const bool avec_cartes = !table_.inverses.empty() || std::any_of(elements.begin(), elements.end(), [](const Cible& c) {
        return c.genre == Genre::carte || c.genre == Genre::dos;
    });
    static const ImagesCartes aucune;
    const ImagesCartes& images = avec_cartes ? images_tapis() : aucune;
    // Cards and backs are all of one shape: one lying exactly under another (a card put back
    // under the stock's back, the cards of a foundation) is wholly hidden by it, and is left out,
    // so that the stack's rounded corners show what lies under the whole stack.
    std::vector<bool> recouvert(elements.size(), false);
    std::vector<QPoint> places_au_dessus;
    for (std::size_t k = elements.size(); k-- > 0;) {
        const Cible& c = elements[k];
        if (c.genre != Genre::carte && c.genre != Genre::dos) continue;
        const Image& i = c.genre == Genre::carte ? table_.carte[c.index] : table_.dos[c.index];
        const QPoint place(pixel(i.left), pixel(i.top));
        recouvert[k] = std::find(places_au_dessus.begin(), places_au_dessus.end(), place) != places_au_dessus.end();
        if (!recouvert[k]) places_au_dessus.push_back(place);
    }
    for (std::size_t k = 0; k < elements.size(); ++k) {
        const Cible& c = elements[k];
        if (recouvert[k] || !zone.intersects(e.contenant(SceneTapis::rectangle(table_, c)))) continue;
        switch (c.genre) {
        case Genre::carte: {
            const Image& i = table_.carte[c.index];
            p.drawPixmap(QPoint(e.point(pixel(i.left)), e.point(pixel(i.top))), images.face(c.index));
            break;
        }
        case Genre::dos: {
            const Image& i = table_.dos[c.index];
            p.drawPixmap(QPoint(e.point(pixel(i.left)), e.point(pixel(i.top))), images.dos(table_.design_dos));
            break;
        }
        case Genre::libre: {
            const Marqueur& m = table_.libre[c.index];
            if (m.largeur < 2 || m.hauteur < 2) break;
            p.save();
            if (!e.unite()) p.setTransform(e.autour(pixel(m.left), pixel(m.top)), true);
            p.setRenderHint(QPainter::Antialiasing);
            QPen stylo(encre, 1, Qt::DashDotDotLine);
            p.setPen(stylo);
            p.setBrush(m.rempli ? QBrush(rose_libre) : Qt::NoBrush);
            p.drawRoundedRect(QRectF(pixel(m.left) + 0.5, pixel(m.top) + 0.5, std::lround(m.largeur) - 1.0,
                                     std::lround(m.hauteur) - 1.0),
                              6, 6);
            p.restore();
            break;
        }
        case Genre::cadre: {
            const CadrePoints& f = table_.cadre_points;
            const QRect r(pixel(f.left), pixel(f.top), static_cast<int>(std::lround(f.largeur)),
                          static_cast<int>(std::lround(f.hauteur)));
            p.save();
            if (!e.unite()) p.setTransform(e.autour(r.left(), r.top()), true);
            peindre_cadre(p, r, texte(f.titre), police_titre_, encre);
            p.setFont(police_points_);
            p.setPen(encre);
            const auto& a = f.label1;
            const auto& v = f.valeur;
            p.drawText(QRectF(r.left() + a[0], r.top() + a[1], a[2] + 1, a[3]), Qt::AlignLeft | Qt::AlignTop,
                       QStringLiteral("Points:"));
            p.drawText(QRectF(r.left() + v[0] - 1, r.top() + v[1], v[2] + 1, v[3]), Qt::AlignRight | Qt::AlignTop,
                       texte(f.val_points));
            p.restore();
            break;
        }
        default: break;   // the buttons are widgets of their own
        }
    }
    for (const DessinInverse& d : table_.inverses)
        if (zone.intersects(e.contenant(SceneTapis::rectangle(d))))
            images.dessiner_inverse(p, d.code, QPointF(e.point(pixel(d.x)), e.point(pixel(d.y))),
                                    QSizeF(e.longueur(d.w), e.longueur(d.h)));
}

void Tapis::appui(const QPointF& position, Qt::MouseButton bouton)
{
    int b = 0;
    switch (bouton) {
    case Qt::LeftButton: b = bouton_gauche; break;
    case Qt::RightButton: b = bouton_droit; break;
    case Qt::MiddleButton: b = bouton_milieu; break;
    default: return;
    }
    appuyer(table_, position.x(), position.y(), b);
    apres_evenement();
}

void Tapis::double_clic(const QPointF& position, Qt::MouseButton bouton)
{
    // Only the left button double-clicks; the second press of any other button is a press.
    if (bouton != Qt::LeftButton) {
        appui(position, bouton);
        return;
    }
    double_cliquer(table_, position.x(), position.y());
    apres_evenement();
}

void Tapis::commander(Commande c)
{
    avant_commande(ajouts_, c);
    executer(table_, c);
    apres_commande(ajouts_);
    apres_evenement();
}

void Tapis::commander(Ajout a)
{
    executer_ajout(ajouts_, a);
    apres_evenement();
}

void Tapis::debut_dialogue()
{
    ++dialogues_;
}

void Tapis::fin_dialogue()
{
    if (dialogues_ > 0) --dialogues_;
    depuis_dialogue_.start();
    // The keyboard comes back to the table, even where no window manager gives it back.
    if (dialogues_ == 0 && isVisible() && !isMinimized() && !isActiveWindow()) activateWindow();
    if (dialogues_ == 0 && premiere_activation_en_attente_)
        QTimer::singleShot(0, this, [this] { premiere_activation(); });
}

void Tapis::premiere_activation()
{
    // Not over one of the program's dialogs (the help file's warning at start): the welcome
    // follows once it is closed.
    if (!premiere_activation_en_attente_ || dialogues_ > 0 || QApplication::activeModalWidget()) return;
    premiere_activation_en_attente_ = false;
    if (!table_.premiere_activation) return;
    activer_tapis(table_);
    apres_evenement();
}

bool Tapis::exposition_du_programme() const
{
    if (dialogues_ > 0 || QApplication::activePopupWidget() || QApplication::activeModalWidget()) return true;
    return depuis_dialogue_.isValid() && depuis_dialogue_.elapsed() < delai_apres_dialogue_ms;
}

bool Tapis::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::WindowActivate:
        mesurer_cadre();
        creer_table();
        if (table_.premiere_activation) {
            // The welcome dialog opens from the event loop, once the activation is through.
            premiere_activation_en_attente_ = true;
            QTimer::singleShot(0, this, [this] { premiere_activation(); });
        } else {
            activer_tapis(table_);
            apres_evenement();
        }
        break;
    case QEvent::WindowDeactivate: table_.desactivation(); break;
    default: break;
    }
    return QMainWindow::event(e);
}

void Tapis::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (creer_a_l_affichage_ && !creation_prevue_) {
        creation_prevue_ = true;
        QTimer::singleShot(0, this, [this] { creer_table(); });
    }
    if (!filtre_installe_ && windowHandle()) {
        windowHandle()->installEventFilter(this);
        connect(windowHandle(), &QWindow::screenChanged, this, [this] {
            suivre_ecran();
            dimensionner();
        });
        filtre_installe_ = true;
    }
    suivre_ecran();
    mesurer_cadre();
}

bool Tapis::eventFilter(QObject* objet, QEvent* e)
{
    // The frame is there once the window manager has taken the window: it is mapped and exposed,
    // or moved into its frame.
    if (objet == windowHandle() && (e->type() == QEvent::Expose || e->type() == QEvent::Move)) mesurer_cadre();
    // An exposure of the window that the program did not cause (uncovered, restored): the table
    // is painted again from outside.
    if (e->type() == QEvent::Expose && objet == windowHandle() && windowHandle()->isExposed() &&
        !exposition_du_programme()) {
        table_.repeinte_exterieure();
        scene_ = SceneTapis(table_);
        surface_->update();
    }
    return QMainWindow::eventFilter(objet, e);
}

void Tapis::finir_sur_signal()
{
    plateforme_.fermer_aide();
    close();
    QCoreApplication::exit(0);
}

void Tapis::closeEvent(QCloseEvent* e)
{
    plateforme_.fermer_aide();
    QMainWindow::closeEvent(e);
    if (e->isAccepted()) emit fermee();
}
