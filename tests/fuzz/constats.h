// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzzer checks after every event, and how each game describes where its cards lie.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/table.h"

// The faults found on the table, in words. The first word of each names the invariant, so that a
// shrunk case can be told to fail "the same way".
struct Constats {
    std::vector<std::string> fautes;
    bool vide() const { return fautes.empty(); }
};
// The fault's text is only built when the condition fails: the checks run after every event.
#define EXIGER(constats, condition, faute)                     \
    do {                                                       \
        if (!(condition)) (constats).fautes.push_back(faute);  \
    } while (0)

// A place of a game's model: its kind ("pioche", "talon", "tas"...) and its number there.
struct Lieu {
    const char* genre;
    int numero = -1;
    std::string texte() const;
};

// Each card's place in a game's model; at the end every card must have exactly one.
class Lieux {
public:
    void placer(int carte, Lieu lieu);
    // Every card placed once; writes the faults for the others.
    void verifier(Constats& c) const;

private:
    std::array<std::array<Lieu, 3>, 52> lieux_{};   // the first three places of each card
    std::array<int, 52> nombre_{};
};

// Whether the image stands at (x, y), to a hundredth of a pixel.
bool a_la_place(const Image& i, double x, double y);

// The place the model gives a card, in words for a fault ("du tas" 3, "de la pioche"): written out
// only when a check fails, since the checks run after every event.
struct Ou {
    const char* texte;
    int numero = -1;
    Ou(const char* t, int n = -1) : texte(t), numero(n) {}
    std::string str() const { return numero < 0 ? texte : std::string(texte) + " " + std::to_string(numero); }
};

// The model's checks of single cards, each fault named after the card and its place.
// Shown at (x, y) with the state `etat`.
void exiger_montree(const Table& t, Constats& c, int carte, double x, double y, int etat, Ou ou);
// Hidden (a card face down, or in a stock), with the state `etat` (-1: any).
void exiger_cachee(const Table& t, Constats& c, int carte, int etat, Ou ou);
// Cards lying one on another, bottom first: each image in front of the one under it.
void exiger_empilees(const Table& t, Constats& c, const std::vector<int>& cartes, Ou ou);

// The waste fan at (x0, y0) from `retournees`: its cards placed in the model; the top three shown
// fanned by a sixth of a card, the top one free (state 2), the two under it not (0); every deeper
// card hidden, or lying at (x0, y0) with state 0 under the third, exactly covered by it.
void verifier_talon(const Table& t, Constats& c, Lieux& lieux, double x0, double y0);

// What a game's layout shows besides its cards: the backs it uses (the others hidden), the slot
// markers shown (bit i for `libre(i)`, the others hidden), the points frame's caption.
void verifier_decor(const Table& t, Constats& c, int dos_utilises, unsigned libres_montres, const char* titre);

// The cards a player may select: the selection is nothing or one of them.
using Libres = std::array<bool, 52>;
void verifier_choisie(const Table& t, Constats& c, const Libres& libres);

// A foundation's cards, bottom first, from its top card: the cards of its suit from the rank
// `premier` (0: the ace) up to the top, round from the king to the ace.
std::vector<int> cartes_de_fondation(int sommet, int premier = 0);

// The four foundations built by suit on the slot markers 2 to 5, each from its ace: their cards
// placed in the model, shown on their marker with state 3, the tops free. Returns the cards put away.
int verifier_fondations(const Table& t, Constats& c, Lieux& lieux, Libres& libres);

// The card turned on the stock and waiting (`memo_coup[10]`, 52 for none), shown a quarter card
// right of the stock's back with state `etat`, free and in front of the back; the back's state 1
// with no card waiting, 0 under one.
void verifier_tournee(const Table& t, Constats& c, Lieux& lieux, Libres& libres, int etat);

// What ends a model of a game with a waste fan on slot marker 1: the fan, its top free, every card
// placed once, the selection free, the points equal to the `rangees` cards put away (`ou`: where).
void verifier_fin_avec_talon(const Table& t, Constats& c, Lieux& lieux, Libres& libres, int rangees,
                             const char* ou);

// A game's own checks: where the model says each card lies (stock, waste, pile, foundation,
// reserve, pick, off the table), and the images agreeing with it (Champ's model serves Impossible
// too). nullptr for no game.
using VerifierModele = void (*)(const Table&, Constats&);
VerifierModele modele_jeu(int k);

void verifier_pyramide(const Table& t, Constats& c);
void verifier_golf(const Table& t, Constats& c);
void verifier_solitaire(const Table& t, Constats& c);
void verifier_champ(const Table& t, Constats& c);
void verifier_quatre_coins(const Table& t, Constats& c);
void verifier_calcul(const Table& t, Constats& c);
void verifier_trois_tirages(const Table& t, Constats& c);
void verifier_impossible(const Table& t, Constats& c);

// The checks every game shares: points, menus, timer, selection, tournament, highlights.
// `avant_toute_partie`: no game has been dealt since the window started (the menus are then as
// they start, "&Annuler" enabled with nothing to undo).
void verifier_table(const Table& t, Constats& c, bool avant_toute_partie = false);

// What the player sees of the table, for comparing it before a move and after its undo: every
// image's place, visibility and state, the stacking of overlapping images, the points, the
// buttons, the status bar. The selection and the highlights are left out.
struct Vue {
    // Cards 0-51, backs 52-73, slot markers 74-89: place in hundredths of a pixel, state (the
    // fill for a marker), or absent.
    struct Element {
        bool vu = false;
        long x = 0, y = 0;
        int etat = 0;
        bool operator==(const Element& o) const { return vu == o.vu && x == o.x && y == o.y && etat == o.etat; }
    };
    std::array<Element, 52 + nombre_dos + nombre_libres> elements{};
    std::vector<std::string> textes;   // the frame, the points, the buttons, the status bar
    std::vector<std::pair<int, int>> dessus;   // (upper, lower) for each overlapping pair seen
    bool operator==(const Vue& o) const { return elements == o.elements && textes == o.textes && dessus == o.dessus; }
};
Vue vue_de(const Table& t);
// The first difference, for the report.
std::string difference(const Vue& avant, const Vue& apres);
