// SPDX-License-Identifier: GPL-3.0-or-later
// Golf: the seven columns of five by deck position (0-34), the pile from position 35 with the stock
// turned onto it in deck order from 36; `choisie` the pile's top, the only pile card shown; the
// points are the cards on the pile.
#include <string>

#include "constats.h"

namespace {

// A card put back under the stock's back by an undo stays shown there, covered exactly.
bool sous_la_pioche(const Table& t, int carte)
{
    // A stock card may stay visible only when the back lies at the same place with a higher
    // `ordre`, so that it hides the card.
    const Image& d = t.dos[0];
    return d.visible && a_la_place(t.carte[carte], d.left, d.top) && d.ordre > t.carte[carte].ordre;
}

}  // namespace

// Rebuilds from visibility, `choisie` and `pioche` where each deck position lies, then holds
// images, states and points against that count.
void verifier_golf(const Table& t, Constats& c)
{
    const double H = t.hauteur_carte;
    Lieux lieux;
    int sur_la_pile = 0;
    std::array<int, 7> plus_basse{};
    plus_basse.fill(-1);
    for (int a = 0; a < 35; ++a) {
        const int carte = t.jeu[a];
        const Image& im = t.carte[carte];
        const Marqueur& m = t.libre[a % 7];
        // A column card that is hidden, or is the pile's top, has left its column and counts for
        // the pile.
        if (im.visible && carte != t.choisie) {
            lieux.placer(carte, {"colonne", a % 7});
            // Rows overlap by half a card: position 16 is column 2, row 2, so it lies a full H
            // below the slot.
            EXIGER(c, a_la_place(im, m.left, m.top + (a / 7) * H / 2),
                     "image: la carte " + std::to_string(carte) + " n'est pas à sa place dans sa colonne");
            // Positions rise, so the last write is the column's lowest card; -1 stays for an
            // emptied column.
            plus_basse[a % 7] = a;
        } else {
            lieux.placer(carte, {"pile"});
            ++sur_la_pile;
        }
    }
    // Needs a second pass, since `plus_basse` is final only once all 35 positions are seen.
    for (int k = 0; k < 7; ++k)
        for (int a = k; a < 35; a += 7) {
            const int carte = t.jeu[a];
            if (!t.carte[carte].visible || carte == t.choisie) continue;
            EXIGER(c, (t.carte[carte].etat_carte == 1) == (a == plus_basse[k]),
                     "etat: la carte " + std::to_string(carte) + (a == plus_basse[k] ? " est libre mais pas jouable"
                                                                                      : " est couverte mais jouable"));
        }
    lieux.placer(t.jeu[35], {"pile"});
    ++sur_la_pile;
    const bool pioche_vide = !t.dos[0].visible;
    for (int j = 36; j < 52; ++j) {
        const int carte = t.jeu[j];
        // With `pioche` at 40, positions 36-39 are turned. Position 51 also counts as turned once
        // the back is hidden.
        if (j < t.pioche || (j == 51 && pioche_vide)) {
            lieux.placer(carte, {"pile"});
            ++sur_la_pile;
        } else {
            lieux.placer(carte, {"pioche"});
            EXIGER(c, !t.carte[carte].visible || sous_la_pioche(t, carte),
                     "image: la carte " + std::to_string(carte) + " de la pioche se voit");
        }
    }
    lieux.verifier(c);
    // The range is tested first because `choisie` then indexes `carte`.
    EXIGER(c, t.choisie >= 0 && t.choisie < 52 && t.carte[t.choisie].visible, "pile: le dessus de la pile n'est pas montré");
    int montrees = 0;
    for (int carte = 0; carte < 52; ++carte)
        if (t.carte[carte].visible && t.carte[carte].etat_carte != 1 && carte != t.choisie &&
            !sous_la_pioche(t, carte)) {
            // Covered column cards also show with a state other than 1, so they are excluded here.
            bool en_colonne = false;
            for (int a = 0; a < 35; ++a) en_colonne = en_colonne || t.jeu[a] == carte;
            if (!en_colonne) ++montrees;
        }
    EXIGER(c, montrees == 0, "pile: " + std::to_string(montrees) + " cartes de la pile se voient sous son dessus");
    // Five column cards taken and `pioche` at 40 give 5 + 1 + 4 = 10 points.
    EXIGER(c, t.compte_points == sur_la_pile, "points: " + std::to_string(t.compte_points) + " points pour " +
                                                 std::to_string(sur_la_pile) + " cartes sur la pile");
}
