// SPDX-License-Identifier: GPL-3.0-or-later
// The main window `Tapis`: the green card table with its menu bar and status bar. It owns the
// table core, paints it and feeds it the player's presses, double clicks and commands.
#pragma once

#include <QElapsedTimer>
#include <QFont>
#include <QMargins>
#include <QMainWindow>
#include <QString>

#include <array>
#include <map>
#include <thread>

#include "ajouts/ajouts.h"
#include "ajouts/plateforme_observee.h"
#include "core/table.h"
#include "settings/reglages.h"
#include "ui/echelle.h"
#include "ui/images_cartes.h"
#include "ui/plateforme_qt.h"
#include "ui/scene_tapis.h"

class QLabel;
class QMenu;
class QPushButton;
class QScreen;
class SurfaceTapis;

class Tapis : public QMainWindow, public FenetreTable, public PlateformeAjouts {
    Q_OBJECT
public:
    // When the table core creates the table (help file, settings, check marks, back design): in
    // the constructor, or just after the window is first shown, so that the window is on the
    // screen without waiting for the settings file.
    enum class Creation { tout_de_suite, apres_affichage };

    // repertoire_cartes: the card art; repertoire_programme: where the help file and the settings
    // file are looked for; repertoire_configuration: the user's directory for the settings, the
    // only one written when `place` says so (an installed program), else the fallback;
    // repertoire_donnees: where the statistics are kept (none: in memory only).
    Tapis(const QString& repertoire_cartes, const QString& repertoire_programme,
          const QString& repertoire_configuration, Creation creation = Creation::tout_de_suite,
          PlaceReglages place = PlaceReglages::programme, const QString& repertoire_donnees = QString(),
          QWidget* parent = nullptr);
    ~Tapis() override;

    Table& table() { return table_; }
    // The card art, drawn at the window's pixel ratio on first use: at the cards' own size (the
    // dialogs show them so), and at the size of the cards on the table.
    const ImagesCartes& images() override;
    const ImagesCartes& images_tapis();
    bool images_pretes() const;

    // The card size: the one chosen (a percentage, or 0 for the largest that fits the screen),
    // the one the table is shown at, and its scale. The table's own pixels stay those of the
    // cards' size; the surface shows them scaled.
    void changer_taille(int pourcent) override;
    // A size for this run alone (the command line): taken now, not kept in the options.
    void imposer_taille(int pourcent);
    // The end a signal asks for, as "Quitter" ends: the help closed, the window closed, every event
    // loop left (a dialog's too); then the destructors.
    void finir_sur_signal();
    int taille_choisie() const { return taille_choisie_; }
    int taille() const { return pourcent_; }
    const Echelle& echelle() const { return echelle_; }
    PlateformeQt& plateforme() { return plateforme_; }

    // The playing surface (the client area above the status bar): table pixels at the scale.
    QWidget* surface() const;
    QLabel* etat() const { return etat_; }
    QAction* action(Commande c) const { return actions_[static_cast<int>(c)]; }
    QAction* action(Ajout a) const { return actions_ajouts_[static_cast<int>(a)]; }
    Ajouts& ajouts() { return ajouts_; }
    QMenu* menu(Menu m) const { return menus_[static_cast<int>(m)]; }
    QMenu* menu_tournoi() const { return tournoi_; }
    QPushButton* bouton(Genre g) const { return g == Genre::choisirb ? choisirb_ : melangerb_; }

    // What the added commands ask of the desktop.
    Numerotation* numerotation() override { return &plateforme_.numerotation; }
    bool demander_numero(std::uint32_t actuel, std::uint32_t& numero) override;
    std::string repertoire_programme() override;
    // On a thread of its own; the answer comes back through the event loop, once no dialog of the
    // program is open.
    void chercher_en_fond(std::function<Resultat()> travail, std::function<void(const Resultat&)> fin) override;

    // Brings menus, status bar and buttons in line with the table core.
    void synchroniser() override;
    // synchroniser(), then paint the whole table now.
    void peindre() override;

    // Around the program's own dialogs and popups: the window's exposures meanwhile, and just
    // after, are the program's doing and do not cancel the selected card.
    void debut_dialogue() override;
    void fin_dialogue() override;
    QWidget* fenetre() override { return this; }

    // The added commands' dialogs.
    void statistiques(SuiviStatistiques& s) override;

    // Where an image at (left, top) is drawn: the first whole pixel at or after it, the same pixel
    // the core's hit test starts from.
    static int pixel(double v);
    // The screen the widget stands on, or the primary one.
    static QScreen* ecran(const QWidget* w);
    // The window's size (its client, menu bar included) for a card of W x H and a status bar
    // `barre` high: the whole window, the window manager's frame `cadre` included, is 8.1 W wide
    // and 5.1 H plus the status bar high; on a screen at most 480 pixels high, where that would
    // not fit, the whole window takes the height `place` the screen leaves it.
    static QSize taille_fenetre(const QSize& carte, int barre, int hauteur_ecran, int place, const QMargins& cadre);
    // That window at a card size `pourcent` of the cards' own, for a menu bar `menu` high: as wide
    // as 8.1 cards of that size, and every part below the menu bar (the surface, the status bar)
    // scaled from the window at the cards' own size, `fenetre`.
    static QSize taille_fenetre_a(const QSize& carte, const QSize& fenetre, int menu, int barre, int pourcent);

    // Paints the part `zone` of the table (what lies outside it is left out).
    void peindre_table(class QPainter& p, const QRegion& zone);

    // The window manager's frame round the window, as measured once it is mapped: the window's
    // client is what the frame leaves of the whole window's size.
    void cadre_mesure(const QMargins& cadre);
    const QMargins& cadre() const { return cadre_; }

    // Events of the surface.
    void appui(const QPointF& position, Qt::MouseButton bouton);
    void double_clic(const QPointF& position, Qt::MouseButton bouton);

signals:
    void fermee();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void creer_table();
    void premiere_activation();
    void construire_menus();
    void dimensionner();
    int hauteur_menu(int largeur) const;
    void appliquer_echelle(int pourcent);
    void garder_sur_ecran();
    void mesurer_cadre();
    void suivre_ecran();
    void commander(Commande c);
    void commander(Ajout a);
    // After an event: menus, status bar and buttons in line, and the places the table changed
    // repainted.
    void apres_evenement();
    void mesurer_points();
    bool exposition_du_programme() const;

    ImagesCartes images_;
    std::map<int, ImagesCartes> images_a_l_echelle_;   // by size in percent, other than 100
    QString repertoire_cartes_;
    QString repertoire_programme_;
    QString repertoire_configuration_;
    QString repertoire_donnees_;
    PlaceReglages place_reglages_;
    bool creer_a_l_affichage_ = false;
    bool creation_prevue_ = false;
    bool cree_ = false;
    bool premiere_activation_en_attente_ = false;
    QSize taille_carte_;
    bool chargement_tente_ = false;
    PlateformeQt plateforme_;
    PlateformeObservee observee_;
    Table table_;
    Ajouts ajouts_{table_, *this};

    SurfaceTapis* surface_ = nullptr;
    QLabel* etat_ = nullptr;
    QPushButton* choisirb_ = nullptr;
    QPushButton* melangerb_ = nullptr;
    std::array<QAction*, nombre_commandes> actions_{};
    std::array<QAction*, nombre_ajouts> actions_ajouts_{};
    std::array<QMenu*, nombre_menus> menus_{};
    QMenu* tournoi_ = nullptr;
    QFont police_points_;   // the two labels of the points frame
    QFont police_titre_;    // its title
    // The table as the surface shows it, or will once the repaints asked for are done: what the
    // next changes are measured against.
    SceneTapis scene_;

    int dialogues_ = 0;
    QElapsedTimer depuis_dialogue_;   // since the last of the program's dialogs or popups closed
    bool filtre_installe_ = false;

    // The window manager's frame round the window, as last measured (none before it is mapped),
    // and a new size waiting for the table to be bare before it is taken.
    QMargins cadre_;
    bool taille_en_attente_ = false;
    QSize taille_100_;   // the window at the cards' own size, as last taken

    int taille_choisie_ = 100;
    int pourcent_ = 100;
    Echelle echelle_;
    int barre_ = 25;   // the status bar's height at the cards' own size
    QScreen* ecran_suivi_ = nullptr;

    // "Puis-je encore gagner ?": the search's thread, its answer waiting for no dialog to be open,
    // and the busy pointer shown meanwhile.
    void livrer_reponse();
    std::thread recherche_;
    std::function<void()> reponse_;
    bool curseur_recherche_ = false;
};
