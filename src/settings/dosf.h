// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog `dosf`: the card-back chooser, and the card picker of Trois tirages et une pioche.
// Everything the dialog shows and does is here; the window only paints this state and passes the
// player's clicks and buttons on.
#pragma once

#include <optional>
#include <string>
#include <vector>

class Table;

// Lays a pile of Trois tirages et une pioche out again from its cells; given by that game.
using EtalerTas = void (*)(Table& t, int tas);

constexpr int nombre_designs = 6;     // back designs shown by the chooser
constexpr int images_dosf = 13;       // `Image1(0)` ... `Image1(12)`

class Dosf {
public:
    // One of the dialog's card-sized images: a back design or, in the picker, a card face.
    struct ImageDosf {
        double left = 0, top = 0;
        bool visible = false;
        int design = 5;    // the back design it shows, when `carte` is -1
        int carte = -1;    // the card face it shows (picker), or -1
    };
    struct Rect {
        double x, y, w, h;
    };
    // An inverted drawing of the top-left w x h part of card `code` on the dialog's surface.
    struct Inverse {
        int code;
        Rect r;
    };

    // Opens as the chooser when `tas_choisi` is 100, otherwise as the picker of that pile. The
    // picker calls `etaler` to lay the pile out again after a pick.
    explicit Dosf(Table& t, EtalerTas etaler = nullptr);

    Table& table;
    const bool pioche;          // the card picker
    std::string titre;          // the caption
    double largeur, hauteur;    // the client area, pixels
    Rect bouton_ok, bouton_annuler;
    // In painting order, bottom first: later images lie over earlier ones where they overlap.
    std::vector<ImageDosf> images;
    // The blue frame `bord` (4 pixels wide, no fill) marking the design chosen.
    bool bord_visible = false;
    Rect bord{};
    int choix_provisoire = 1;   // chooser: the design the frame marks
    std::optional<Inverse> inverse;   // picker: the picked card drawn inverted
    bool ferme = false;         // set by "&Ok" and "&Annuler": the dialog closes

    // The image under a point of the dialog, the top-most one, or -1.
    int image_en(double x, double y) const;
    // The picked card (picker), 100 when none: the table's `choisie`.
    int carte_choisie() const;

    void clic(int i);
    // A double click: as a click on the image followed by "&Ok". The window passes the first press
    // of a double click as a click already, so an image made the choice by that press stays so.
    void double_clic(int i);
    void ok();
    void annuler();

private:
    EtalerTas etaler_;
    int tas_ = 0;       // picker: the pile shown
    int nombre_ = 0;    // picker: its cards
    int index_choisi_ = -1;   // picker: the image of the picked card
    void marquer(int i);
};

// The menu command "&Dos des cartes...".
void choisir_dos(Table& t);
// The pick of Trois tirages et une pioche: shows pile `tas` in the picker; on return `choisie` is
// the card taken out of the pile, or 100.
void piocher_carte(Table& t, int tas, EtalerTas etaler);
