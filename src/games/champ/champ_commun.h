// SPDX-License-Identifier: GPL-3.0-or-later
// Champ's table, which Impossible (game 8) plays on too: a stock and its waste, four foundations
// built up by suit from the ace, four waiting piles built down in alternating colours, and a
// reserve showing one card over its back. The two games differ in the waste's place, the sizes of
// the reserve and the stock, and in how the stock is turned; a FormeChamp says which game is in
// play, and everything both play alike lives here.
//
// Deck positions: 0-3 the waiting piles' first cards, 4 the reserve's first showing card, 5 up to
// the reserve's last card in cells 0 onward of pile 4 of `tas`, then the stock in turning order in
// cells 0 onward of `marques`.
// Slot markers: 0 the stock (`dos(0)` on it), 1 the waste, 2-5 foundations 0-3, 6 the reserve
// (`dos(1)` on it), 7-10 waiting piles 0-3.
// Piles: waiting pile p is pile p of `tas`, cell 0 its bottom card, each card H/7 below the one it
// lies on. Pile 4's count cell is not a count but `sommet_seconde_pioche`.
// Card states: 0 not free (a covered card, a waste card under the top, a hidden card), 1 a waiting
// pile's top, 2 the waste's top, 3 a foundation card, 4 the showing reserve card, 5 Impossible's
// card turned from the stock.
// Move record of a move onto a waiting pile's top (`dernier_coup` 1): `memo_coup` 0 the target p,
// 1 the moved card c (a whole pile's top), 2 c's waiting pile (100: from the waste or elsewhere),
// 3 p's pile, 4 1 a single card / 2 a whole pile, 6 for a whole pile p's count before the move.
// `memo_coup[9]` is `dernier_conseil`.
#pragma once

class Table;

namespace champ {

constexpr int etat_couverte = 0;
constexpr int etat_attente = 1;     // a waiting pile's top
constexpr int etat_talon = 2;       // the waste's top
constexpr int etat_fondation = 3;
constexpr int etat_reserve = 4;     // the showing reserve card
constexpr int etat_retournee = 5;   // Impossible: the card turned from the stock

constexpr int sans_carte = 52;      // an empty foundation, no hint given yet, no card turned
constexpr int hors_attente = 100;   // `memo_coup[2]` when the card came from no waiting pile
constexpr int pioche_finie = 100;   // `fin_pioche` once the stock is used up for good
constexpr int tas_reserve = 4;      // the pile of `tas` holding the reserve
constexpr int reserve_au_depart = 52;   // `sommet_seconde_pioche` while the deck-position-4 card shows

struct FormeChamp {
    int jeu;                          // 4 Champ, 8 Impossible
    const char* titre;                // the points frame's caption
    int ecart_talon;                  // the waste's left minus the stock's, in tenths of a card width
    int cartes_reserve;               // 12 or 14
    int cartes_pioche;                // 36 or 34
    void (*signaler)(Table&, int);    // the game's report routine
};

// Sets `fenetre_inactive` for the length of a click, whichever way the handler leaves, so that
// the repaints its own messages cause keep the selection.
struct ClicEnCours {
    Table& t;
    explicit ClicEnCours(Table& table);
    ~ClicEnCours();
    ClicEnCours(const ClicEnCours&) = delete;
    ClicEnCours& operator=(const ClicEnCours&) = delete;
};

// ---- the table's named cells
// The showing reserve card's cell of pile 4: `reserve_au_depart` for the card at deck position 4,
// then 0 onward; `reserve_finie(f)` once the reserve is used up.
int& sommet_seconde_pioche(Table& t);
int sommet_seconde_pioche(const Table& t);
// The cell of `marques` after the stock: the index of the last stock card, or `pioche_finie`.
int& fin_pioche(Table& t, const FormeChamp& f);
int fin_pioche(const Table& t, const FormeChamp& f);
// The card the last hint of a move between two waiting piles' tops would have moved.
int& dernier_conseil(Table& t);

inline int derniere_reserve(const FormeChamp& f) { return f.cartes_reserve - 2; }   // its last card's cell
inline int reserve_finie(const FormeChamp& f) { return f.cartes_reserve - 1; }
bool reserve_epuisee(const Table& t, const FormeChamp& f);
int carte_reserve(const Table& t, const FormeChamp& f);   // the showing reserve card, or -1
int sommet_talon(const Table& t);                          // the waste's top card, or -1
int sommet_attente(const Table& t, int p);                 // waiting pile p's top card, or -1
int attente_de(const Table& t, int c);                     // the waiting pile holding c, or -1

// ---- the rules
bool est_as(int c);
// The first foundation, 0 to 3, that takes c (one more of its suit; an ace takes an empty one), or -1.
int fondation_pour(const Table& t, int c);
int premiere_attente_vide(const Table& t);   // -1 when none is empty

// ---- the deal, but for the status bar
void disposer_champ(Table& t, const FormeChamp& f);

// ---- moves
// The showing reserve card has been played: the next one shows, or the reserve is used up.
void avancer_seconde_pioche(Table& t, const FormeChamp& f);
// A card that is not free was clicked: the part of it that shows is drawn inverted.
void montrer_partie_visible(Table& t, int p);
// `choisie` onto p, a foundation's top (state 3) or a waiting pile's top (state 1): a single card,
// or its whole waiting pile when only the pile's bottom card fits. A misfit is reported (codes 0 and
// 5) and the selection drawn again. Returns the moved card's state before the move, or -1 when
// nothing moved. The caller finishes what its game does by that state (Champ: no undo of a
// reserve card; Impossible: its turned card).
int poser_sur_carte(Table& t, const FormeChamp& f, int p);
// `choisie` onto the empty foundation slot `libre(s)`: an ace (not one already on a foundation)
// goes there; any other card is refused (code 1). Returns the ace's state before, or -1.
int poser_sur_fondation_vide(Table& t, const FormeChamp& f, int s);
// `choisie` onto the empty waiting-pile slot `libre(s)`: the showing reserve card, or a king of the
// first stock (the waste's top, or the turned card) once the reserve is used up; anything else is
// refused (code 4). Returns the card's state before, or -1.
int poser_sur_attente_vide(Table& t, const FormeChamp& f, int s);

// ---- undo of a move onto a waiting pile's top: from another waiting pile (one card or the whole
// pile) or from the waste (`memo_coup[2]` = 100). The caller has disabled the command.
void annuler_sur_attente(Table& t);

// ---- the move search: a source card and a target card or slot marker
struct Coup {
    int source = -1;
    int carte = -1;   // the target card, or
    int libre = -1;   // the target slot marker
};
// The four tries for a free card of the reserve or the stock: an ace to the first empty foundation,
// the first foundation that takes it, the first empty waiting pile (when `tas_vide`), the first
// waiting pile's top it goes onto.
bool chercher_pour(const Table& t, int c, bool tas_vide, Coup& coup);
// The waiting piles' tops: to a foundation, or another top onto it (not `dernier_conseil`, which
// the proposal then becomes).
bool chercher_entre_attentes(Table& t, Coup& coup);
// The waste's top: to a foundation, a king to an empty pile once the reserve is used up, onto a top.
bool chercher_pour_talon(const Table& t, const FormeChamp& f, Coup& coup);
// A whole waiting pile whose bottom card goes onto another pile's top.
bool chercher_piles_entieres(const Table& t, Coup& coup);
// The hint: both drawn inverted (a slot marker filled) for the pause, the selection kept.
void montrer_conseil(Table& t, const Coup& coup);

// ---- the double click: where p goes. Either the foundation's top it fits on (then the game's
// move onto that card) or, for an ace, the first empty foundation's marker (then the game's click
// with origin 3); neither when nothing is to be done. `choisie` becomes p when it goes somewhere.
struct Visee {
    int carte = -1;
    int libre = -1;
};
Visee viser_fondation(Table& t, int p);

// ---- reports shared by both games: codes 0, 1, 2, 4 and 5. False for another code.
bool signaler_refus_champ(Table& t, int code);

}  // namespace champ
