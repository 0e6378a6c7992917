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

// A game's own checks: where the model says each card lies (stock, waste, pile, foundation,
// reserve, pick, off the table), and the images agreeing with it. nullptr for a game that has
// none yet.
using VerifierModele = void (*)(const Table&, Constats&);
VerifierModele modele_jeu(int k);

void verifier_pyramide(const Table& t, Constats& c);
void verifier_golf(const Table& t, Constats& c);
void verifier_calcul(const Table& t, Constats& c);

// The checks every game shares: points, menus, timer, selection, tournament, highlights.
void verifier_table(const Table& t, Constats& c);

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
