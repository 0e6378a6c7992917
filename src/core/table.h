// SPDX-License-Identifier: GPL-3.0-or-later
// The card table: the one shared model every game plays on. It holds the deck, the piles, the
// images as plain data (position, visibility, stacking order, state), the inverted drawings, the
// menu items' state and the text of the status bar. The window paints it; the player's events reach
// it through the program's dispatch (programme/).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/cartes.h"
#include "core/commandes.h"
#include "core/jeu.h"
#include "core/plateforme.h"
#include "core/reglages.h"

class Table;

enum class Genre { carte, dos, libre, cadre, label1, val_points, choisirb, melangerb, table };

// Mouse buttons, with the values the games receive.
enum Bouton { bouton_gauche = 1, bouton_droit = 2, bouton_milieu = 4 };

constexpr int aucune_carte = 100;   // `choisie` when no card is selected
constexpr int nombre_dos = 22;
constexpr int nombre_libres = 16;
constexpr int nombre_tas = 16;
constexpr int capacite_tas = 52;

// An element standing on the table: a card image, a back image, a slot marker, the points frame or
// one of the two buttons. Every change goes through the methods, which keep the stacking order and
// wipe the inverted drawings of a card image when it is redrawn.
class Image {
public:
    double left = 0, top = 0;
    double largeur = 0, hauteur = 0;
    bool visible = false;
    long ordre = 0;        // stacking order: higher is nearer the front
    int etat_carte = 0;    // card and back images: the state the game in play gives it

    void montrer();
    void cacher();
    void deplacer(double gauche, double haut);
    void devant();         // bring to the front
    void redessiner();     // draw it as it is: removes any highlight drawn over it
    bool contient(double x, double y) const;

private:
    friend class Table;
    Table* table_ = nullptr;
    Genre genre_ = Genre::carte;
    int index_ = 0;
};

class Marqueur : public Image {   // `libre`: an empty-slot marker, hollow or filled light pink
public:
    bool rempli = false;
};

class CadrePoints : public Image {   // `cadre_points`, with `Label1` ("Points:") and `val_points`
public:
    std::string titre;
    std::string val_points = "0/52";
    // Places of the two labels inside the frame (left, top, width, height); the window may set the
    // sizes it measures for their text.
    double label1[4] = {12, 20, 50, 17};
    double valeur[4] = {68, 20, 36, 17};
};

class BoutonTable : public Image {   // `choisirb` and `melangerb`
public:
    std::string libelle;
    bool actif = true;
};

// A card face drawn with every colour inverted, over the images: the top-left w x h part of card
// `code`, unscaled, at (x, y). It goes as soon as that card image is redrawn.
struct DessinInverse {
    int code;
    double x, y, w, h;
};

struct Tas {
    std::array<int, capacite_tas> cellules{};
    int nombre = 0;   // the count cell: how many cells are in use
};

// Where a press landed: an element and its index, or the bare table.
struct Cible {
    Genre genre = Genre::table;
    int index = 0;
};

class Table {
public:
    explicit Table(Plateforme& plateforme);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    Plateforme& plateforme;

    // ---- layout measures (pixels) ----
    double largeur_carte = 71;   // W
    double hauteur_carte = 96;   // H
    double largeur_tapis = 575;  // L
    double hauteur_tapis = 440;  // T

    // ---- images ----
    std::array<Image, 52> carte;
    std::array<Image, nombre_dos> dos;
    std::array<Marqueur, nombre_libres> libre;
    CadrePoints cadre_points;
    BoutonTable choisirb;
    BoutonTable melangerb;
    int design_dos = 1;                  // the picture all 22 backs show
    std::vector<DessinInverse> inverses; // inverted drawings lying on the table
    std::string etat;                    // the status bar's text

    // ---- table state ----
    int jeu_en_cours = 0;
    std::array<int, 52> jeu{};
    std::array<int, 52> marques{};
    std::array<Tas, nombre_tas> tas{};
    std::array<int, 4> rangement{};
    std::array<int, 52> retournees{};
    int nb_retournees = 0;
    int pioche = 0;
    int choisie = aucune_carte;
    double position_choisie[2] = {0, 0};
    int compte_points = 0;
    std::array<int, 11> memo_coup{};
    int dernier_coup = 0;
    bool fenetre_inactive = false;
    bool premiere_activation = true;
    int tas_choisi = aucune_carte;

    // ---- message dialog ----
    std::array<std::string, 5> lignes_message;
    int retrait_message = 0;
    int reponse_message = 0;

    // ---- tournament ----
    bool tournoi_actif = false;
    int score_tournoi = 0;
    std::array<int, 8> scores_tournoi{};

    // ---- settings, help, timer ----
    Reglages reglages;
    std::unique_ptr<DepotReglages> fichier_reglages;   // nullptr: kept in memory only
    std::string fichier_aide;
    bool timer1_actif = false;

    // ---- menus ----
    std::array<EtatCommande, nombre_commandes> menu;
    std::array<bool, nombre_menus> menu_actif{};
    void activer(Commande c, bool actif) { menu[static_cast<int>(c)].actif = actif; }
    void cocher(Commande c, bool coche) { menu[static_cast<int>(c)].coche = coche; }
    bool actif(Commande c) const { return menu[static_cast<int>(c)].actif; }
    bool coche(Commande c) const { return menu[static_cast<int>(c)].coche; }
    void activer_menus(bool actif);   // the four top menus

    // ---- switches ----
    bool sons() const { return interrupteur_actif(reglages.sons); }
    bool erreurs() const { return interrupteur_actif(reglages.erreurs); }
    bool detection() const { return interrupteur_actif(reglages.detection); }
    void ecrire_reglages();
    std::string nom_joueur() const { return sans_blancs(reglages.joueur); }

    // ---- the window's own events ----
    void desactivation();
    void repeinte_exterieure();   // a repaint the program did not cause
    Cible cible_en(double x, double y) const;   // the top-most element under a point
    void tick_timer1();
    // Every element shown, bottom to top: what the window paints.
    std::vector<Cible> elements_visibles() const;

    // ---- shared operations of the games ----
    void dessiner_inverse(int code, double left, double top, double largeur, double hauteur);
    void choisir(int code);
    void oublier_choisie();
    // A press on card `code` with nothing selected selects it; on the selected card, lets it go.
    // False when another card is selected (the press is a move, for the game to play).
    bool choisir_ou_oublier(int code);
    void reinverser_choisie();
    void pause_conseil();
    void afficher_points();
    void bip_si_sons();

    void nouvelle_partie(int k);   // the menu command of game k
    void distribuer(int k);        // deal game k on a cleared table
    // Whether `choisie` is a selection in the game in play (it is not in Golf).
    bool choisie_selection() const;
    bool confirmer_abandon();
    void nouvelle_donne();
    void afficher_message();
    // The report pattern: beep if sounds are on; unless it is an end-of-game report, stop there when
    // error messages are off; otherwise show line 0 empty then `lignes`, with the indent, as a
    // question when asked. Returns true when the message was shown and answered "&Oui" (or "&Ok").
    bool rapporter(bool fin_de_partie, int retrait, const std::vector<std::string>& lignes,
                   bool question = false);
    void etaler_retournees();
    // Played by a won game once it has entered its points for the tournament: menus off, table
    // cleared and reshuffled, the twenty backs and cards of the animation, menus on again.
    void animation_victoire();

    long ordre_suivant() { return ++ordre_; }

    // The games' routines by number, given by the program; the tests put recording ones in their
    // place. nullptr: no game can be dealt.
    RegistreJeux routines = nullptr;

    void mesurer_images();   // card and back images take the card size W x H

private:
    long ordre_ = 0;
};
