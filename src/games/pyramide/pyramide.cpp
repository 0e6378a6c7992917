// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pyramide/pyramide.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/table.h"
#include "tournament/tournoi.h"

namespace {

// These two bound the deck positions: 0 to 27 lie in the pyramid, 28 to 51 in the stock.
constexpr int cartes_pyramide = 28;
constexpr int derniere_pioche = 51;

// The place in the pyramid of card `code`, or -1 for a card of the stock or the waste.
int position_pyramide(const Table& t, int code)
{
    for (int i = 0; i < cartes_pyramide; ++i)
        if (t.jeu[i] == code) return i;
    return -1;
}

// Row r ends just before position (r+1)(r+2)/2, so the loop climbs until that bound passes the
// position. For position 7 the bounds 1, 3 and 6 are passed and 10 is not, which gives row 3.
int rangee(int position)
{
    int r = 0;
    while ((r + 1) * (r + 2) / 2 <= position) ++r;
    return r;
}

// The cards that the card at `position` covers in the row above, the left one first (-1 if none).
void cartes_couvertes(const Table& t, int position, int& gauche, int& droite)
{
    // Position 7 is in row 3 with k = 1, so it covers positions 3 and 4. The first card of a row
    // has no left neighbour above, the last has no right one, and the single card of row 0 covers
    // nothing.
    const int r = rangee(position);
    const int k = position - r * (r + 1) / 2;
    gauche = (r > 0 && k > 0) ? t.jeu[position - r - 1] : -1;
    droite = (r > 0 && k < r) ? t.jeu[position - r] : -1;
}

// Whether the card at pyramid position `dessus` is one of the two covering the card at `dessous`.
bool couvre(int dessus, int dessous)
{
    const int r = rangee(dessous);
    // The reverse of `cartes_couvertes`: position 3, in row 2, lies under 6 and 7. Row 6 is
    // excluded because the positions computed for it would fall in the stock.
    return r < 6 && (dessus == dessous + r + 1 || dessus == dessous + r + 2);
}

// The card lying turned on the stock, or -1.
int carte_sur_pioche(const Table& t)
{
    // All three conditions count. After the last card has gone to the waste `pioche` still points
    // at it, and it is still visible and free; only the state 2 of the back then tells that
    // nothing lies on the stock.
    const int c = t.jeu[t.pioche];
    if (t.dos[0].etat_carte == 0 && t.carte[c].visible && t.carte[c].etat_carte == 2) return c;
    return -1;
}

int sommet_talon(const Table& t) { return t.nb_retournees > 0 ? t.retournees[t.nb_retournees - 1] : -1; }

// `dernier_coup` restarts at 2 because it serves as the next cell to write among 2-5. Four cells
// are enough: two cards taken, each covering at most two others.
void effacer_coup(Table& t)
{
    for (int i = 0; i <= 5; ++i) t.memo_coup[i] = aucune_carte;
    t.memo_coup[6] = 0;
    t.memo_coup[7] = 0;
    t.dernier_coup = 2;
}

// Where the waste's cards lie: its marker, the top three fanned by an eighth of a card.
double gauche_talon(const Table& t, int rang) { return t.libre[1].left + rang * t.largeur_carte / 8; }

void placer(Image& i, double gauche, double haut)
{
    i.cacher();
    i.deplacer(gauche, haut);
    i.montrer();
}

void inverser(Table& t, int code, double largeur, double hauteur)
{
    const Image& c = t.carte[code];
    t.dessiner_inverse(code, std::round(c.left), std::round(c.top), largeur, hauteur);
}

// Run when the stock is finished: the game may be over, won or blocked.
void verifier_fin(Table& t)
{
    // Mode 0 shows nothing, and result 0 lets the game go on. Only the blocked ending depends on
    // `detection()`; a win is reported whatever it answers.
    const int r = chercher_coup_pyramide(t, 0);
    if (r == 1) {
        if (!t.detection()) return;
        inscrire_partie(t);
        signaler_pyramide(t, 2);
        finir_partie(t);
    } else if (r == 2) {
        inscrire_partie(t);   // before the animation clears the table
        t.animation_victoire();
        signaler_pyramide(t, 3);
        finir_partie(t);
    }
}

// The back is hidden only when the last card is turned, so this is already true while that card
// still lies on the stock. From then on each removal or move to the waste checks for the end.
bool pioche_finie(const Table& t) { return t.pioche == derniere_pioche && !t.dos[0].visible; }

// The card lying on the stock goes onto the waste, above its top card (a refused pair or a click on
// the empty waste). Nothing is recorded for undo; a removal that took the old top of the waste can no
// longer be undone, since its card's place in the waste is now taken.
void poser_sur_talon(Table& t, int tiree)
{
    // `n` is the count before the new card, hence also its index in `retournees`.
    const int n = t.nb_retournees;
    const double tw = t.libre[1].top;
    if (n > 0) t.carte[t.retournees[n - 1]].etat_carte = 0;
    // With three cards or more the fan is full: the last two slide to places 0 and 1, and the new
    // card takes place 2. With fewer, the cards already lie where they should.
    if (n >= 3) {
        placer(t.carte[t.retournees[n - 2]], gauche_talon(t, 0), tw);
        placer(t.carte[t.retournees[n - 1]], gauche_talon(t, 1), tw);
    }
    t.carte[tiree].cacher();
    t.carte[tiree].deplacer(gauche_talon(t, n >= 2 ? 2 : n), tw);
    t.carte[tiree].montrer();
    t.dos[0].etat_carte = 2;
    t.retournees[n] = tiree;
    // `pioche` stays at 51 after the last card so that it remains a valid index into the deck.
    if (t.pioche < derniere_pioche) ++t.pioche;
    ++t.nb_retournees;
    if (t.memo_coup[7] == 1) {
        effacer_coup(t);
        t.activer(Commande::annuler, false);
    }
}

// The hint: the move's cards drawn inverted for the length of the pause, the selection kept.
void montrer_coup(Table& t, int a, bool a_moitie, int b)
{
    const double W = t.largeur_carte, H = t.hauteur_carte;
    // The selected card is first redrawn upright, so that only the cards of the move stand out
    // during the pause; it is inverted again at the end.
    if (t.choisie != aucune_carte) t.carte[t.choisie].redessiner();
    t.carte[a].redessiner();
    // A card still covered by its partner shows only its upper half, as the rows are half a card
    // apart.
    inverser(t, a, W, a_moitie ? H / 2 : H);
    if (b >= 0) {
        t.carte[b].redessiner();
        inverser(t, b, W, H);
    }
    t.pause_conseil();
    t.carte[a].redessiner();
    if (b >= 0) t.carte[b].redessiner();
    if (t.choisie != aucune_carte) {
        const Image& c = t.carte[t.choisie];
        t.dessiner_inverse(t.choisie, c.left, c.top, W, H);
    }
}

// Sets `fenetre_inactive` for the length of a click, whichever way the handler leaves.
struct ClicEnCours {
    Table& t;
    explicit ClicEnCours(Table& table) : t(table) { t.fenetre_inactive = true; }
    ~ClicEnCours() { t.fenetre_inactive = false; }
};

}  // namespace

void distribuer_pyramide(Table& t)
{
    const double W = t.largeur_carte, H = t.hauteur_carte, L = t.largeur_tapis, T = t.hauteur_tapis;
    t.cadre_points.titre = "Pyramide:";
    // Rows are laid from the top down and each card is brought to the front, so a row overlaps the
    // lower half of the one above.
    for (int r = 0; r < 7; ++r) {
        const int debut = r * (r + 1) / 2;
        for (int k = 0; k <= r; ++k) {
            Image& c = t.carte[t.jeu[debut + k]];
            c.deplacer((L - (r + 1) * W) / 2 + k * W, T / 25 + r * H / 2);
            c.devant();
        }
        for (int k = 0; k <= r; ++k) t.carte[t.jeu[debut + k]].montrer();
    }
    // Only the bottom row is set free here; the other cards keep the state they have on entry,
    // which must be 0.
    for (int i = 21; i < cartes_pyramide; ++i) t.carte[t.jeu[i]].etat_carte = 2;
    t.pioche = cartes_pyramide;

    t.libre[0].deplacer(W / 8, T / 100);
    t.libre[0].montrer();
    t.libre[0].devant();
    t.dos[0].deplacer(W / 8, T / 100);
    t.dos[0].montrer();
    t.dos[0].devant();
    t.dos[0].etat_carte = 2;

    t.libre[1].deplacer(W / 8 + W + W / 8, T / 100);
    t.libre[1].montrer();
    t.nb_retournees = 0;

    t.cadre_points.deplacer(W / 14, T / 100 + 1.1 * H);
    t.cadre_points.montrer();

    t.etat = "Réussite Pyramide, pour: " + t.nom_joueur();
    t.etat += marque_tournoi(t, 1);
    effacer_coup(t);
}

void clic_pyramide(Table& t, int index, int bouton, int origine_clic)
{
    ClicEnCours clic(t);
    const double W = t.largeur_carte, H = t.hauteur_carte;

    if (bouton == bouton_droit) {
        chercher_coup_pyramide(t, 1);
        return;
    }
    if (bouton != bouton_gauche) return;

    if (origine_clic == 0) {
        const int c = index;
        if (c < 0 || c > 51) return;
        const int etat = t.carte[c].etat_carte;
        // A free card is selected, or taken at once if it is a king. A second click on the
        // selected card drops it, and a click on another free card tries the pair.
        if (etat == 2) {
            if (t.choisie == aucune_carte) {
                if (est_roi(c))
                    retirer_pyramide(t, c);
                else
                    t.choisir(c);
            } else if (t.choisie == c) {
                t.oublier_choisie();
            } else {
                retirer_pyramide(t, c);
            }
            return;
        }
        const int ic = position_pyramide(t, c);
        // A card with one covering card left may still go if that covering card is the selected
        // one: both leave together.
        if (etat == 1 && t.choisie != aucune_carte && ic >= 0) {
            const int is = position_pyramide(t, t.choisie);
            if (is >= 0 && couvre(is, ic)) {
                retirer_pyramide(t, c);
                return;
            }
        }
        // Not free: only its visible part is highlighted, the top half of a pyramid card or the
        // strip of a waste card that the cards above it leave.
        if (ic >= 0)
            inverser(t, c, W, H / 2);
        else
            inverser(t, c, W / 8, H);
        signaler_pyramide(t, 1);
        t.carte[c].redessiner();
        t.reinverser_choisie();
        return;
    }

    if (origine_clic != 1) return;
    if (index == 1) {
        const int tiree = carte_sur_pioche(t);
        // The marker accepts the turned card only while the waste is empty. Otherwise the card
        // goes there through `retirer_pyramide`, by a click on the waste's top card.
        if (tiree < 0 || t.nb_retournees > 0) return;
        poser_sur_talon(t, tiree);
        t.oublier_choisie();
        if (pioche_finie(t)) verifier_fin(t);
    } else if (index == 0) {
        // State 0 means that a turned card still waits, so the next one cannot be turned until it
        // is paired or put onto the waste.
        if (!t.dos[0].visible || t.dos[0].etat_carte != 2) return;
        // Turning a card ends the chance to undo the previous removal.
        effacer_coup(t);
        t.activer(Commande::annuler, false);
        t.dos[0].etat_carte = 0;
        Image& c = t.carte[t.jeu[t.pioche]];
        c.etat_carte = 2;
        c.deplacer(t.dos[0].left + W / 10, t.dos[0].top + H / 10);
        c.montrer();
        c.devant();
        // No later click can turn a card, so the end is tested now, in case this last card gives
        // no move.
        if (t.pioche == derniere_pioche) {
            t.dos[0].cacher();
            verifier_fin(t);
        }
    }
}

void retirer_pyramide(Table& t, int carte)
{
    int s = t.choisie;
    int somme;
    if (s == aucune_carte) {
        s = carte;
        // The sum is set without testing the card, so a caller with nothing selected must pass a
        // king, as the click handler does.
        somme = 13;
    } else {
        somme = valeur_carte(s) + valeur_carte(carte);
    }
    const double W = t.largeur_carte, H = t.hauteur_carte;

    if (somme == 13) {
        // Read before the cards are hidden, since `carte_sur_pioche` only recognises a visible
        // card.
        const int tiree = carte_sur_pioche(t);
        t.carte[carte].cacher();
        t.carte[s].cacher();
        t.activer(Commande::annuler, true);
        effacer_coup(t);
        t.memo_coup[0] = s;
        t.memo_coup[1] = carte;
        // The points count the cards taken, which lets the final report give 52 minus the points
        // as the cards left.
        t.compte_points += (s == carte) ? 1 : 2;
        t.afficher_points();

        for (int i = 0; i < cartes_pyramide; ++i) {
            if (t.jeu[i] != s && t.jeu[i] != carte) continue;
            int gauche, droite;
            cartes_couvertes(t, i, gauche, droite);
            for (int d : {gauche, droite}) {
                if (d < 0) continue;
                // A card covered by both cards taken is raised and recorded twice. Taking
                // positions 21 and 22 brings position 15 from 0 to 2, hence free.
                ++t.carte[d].etat_carte;
                t.memo_coup[t.dernier_coup] = d;
                ++t.dernier_coup;
            }
        }

        const int sommet = sommet_talon(t);
        if (sommet >= 0 && (sommet == s || sommet == carte)) {
            t.memo_coup[7] = 1;
            // Only the count drops: the code stays in `retournees` just above the new top, where
            // the undo finds it again.
            --t.nb_retournees;
            const int n = t.nb_retournees;
            // The three cards now on top spread over places 0 to 2 again. With two or fewer left,
            // they already lie at places 0 and 1.
            if (n > 2)
                for (int k = 0; k < 3; ++k) t.carte[t.retournees[n - 3 + k]].deplacer(gauche_talon(t, k), t.libre[1].top);
            if (n > 0) t.carte[t.retournees[n - 1]].etat_carte = 2;
        }

        // Only the card that really lies on the stock counts: the deck's last card, once put onto
        // the waste, is still at `pioche` but no longer on the stock.
        if (tiree >= 0 && (tiree == s || tiree == carte)) {
            t.memo_coup[6] = 1;
            t.dos[0].etat_carte = 2;
            if (t.pioche < derniere_pioche) ++t.pioche;
        }

        t.choisie = aucune_carte;
        if (pioche_finie(t)) verifier_fin(t);
        return;
    }

    const int tiree = carte_sur_pioche(t);
    // The pair does not make 13, but the turned card was selected first and the waste's top card
    // clicked next: this puts it onto the waste. In the opposite order the pair is refused.
    if (s == tiree && carte == sommet_talon(t)) {
        poser_sur_talon(t, s);
        t.choisie = aucune_carte;
        if (pioche_finie(t)) verifier_fin(t);
        return;
    }

    inverser(t, carte, W, H);
    signaler_pyramide(t, 0);
    t.carte[carte].redessiner();
    t.carte[s].redessiner();
    t.dessiner_inverse(s, t.position_choisie[0], t.position_choisie[1], W, H);
}

int chercher_coup_pyramide(Table& t, int mode)
{
    std::vector<int> libres;
    for (int c = 0; c < 52; ++c) {
        const Image& i = t.carte[c];
        if (!i.visible) continue;
        if (i.etat_carte == 2) {
            libres.push_back(c);
        } else if (i.etat_carte == 1) {
            const int p = position_pyramide(t, c);
            // Only positions 0 to 20 have covering cards; for 20, in row 5, they are 26 and 27,
            // the last of the pyramid.
            if (p < 0 || p >= 21) continue;
            const int r = rangee(p);
            int d = -1;
            for (int q : {p + r + 1, p + r + 2}) {
                const Image& dessus = t.carte[t.jeu[q]];
                if (dessus.visible && dessus.etat_carte == 2) {
                    d = t.jeu[q];
                    break;
                }
            }
            if (d >= 0 && valeur_carte(c) + valeur_carte(d) == 13) {
                if (mode == 1) montrer_coup(t, c, true, d);
                return 0;
            }
        }
    }

    const int n = static_cast<int>(libres.size());
    int a = -1, b = -1;
    // A single free card can only leave if it is a king, and the pair loop below needs at least
    // two.
    if (n == 1) {
        if (est_roi(libres[0])) a = libres[0];
    } else if (n >= 2) {
        for (int i = 0; i <= n - 2 && a < 0; ++i) {
            if (est_roi(libres[i])) {
                a = libres[i];
                break;
            }
            // `j` starts at 1 for each `i`, so a card may be compared with itself; this is
            // harmless, as twice a value is even and cannot make 13. Each king is met too, the
            // first through `i`, the others through `j`.
            for (int j = 1; j <= n - 1; ++j) {
                if (est_roi(libres[j])) {
                    a = libres[j];
                    break;
                }
                if (valeur_carte(libres[i]) + valeur_carte(libres[j]) == 13) {
                    a = libres[i];
                    b = libres[j];
                    break;
                }
            }
        }
    }
    if (a >= 0) {
        if (mode == 1) montrer_coup(t, a, false, b);
        return 0;
    }
    // The end check withdraws the undo once it finds no move; a hint leaves it as it was.
    if (mode == 0) t.activer(Commande::annuler, false);
    // Turning the stock is not counted as a move, so these results mean the end only once the
    // stock is finished. Then no free card means an empty table, since the lowest cards left in a
    // pyramid are free.
    return n == 0 ? 2 : 1;
}

void signaler_pyramide(Table& t, int code)
{
    const std::string tournoi = ligne_fin_tournoi(t.score_tournoi, 1);
    switch (code) {
    case 0:
        t.rapporter(false, 3, {"Les cartes que vous avez choisies ne vont pas",
                               "ensembles! La somme des cartes doit faire 13."});
        break;
    case 1:
        t.rapporter(false, 5, {"La carte que vous avez choisie n'est pas", "libre!"});
        break;
    case 2: {
        std::vector<std::string> lignes = {
            "Réussite Pyramide terminée!",
            "Hélas, il reste " + std::to_string(52 - t.compte_points) + " cartes."};
        if (t.tournoi_actif) lignes.push_back(tournoi);
        t.rapporter(true, 8, lignes);
        t.etat = "Réussite pyramide terminée.";
        break;
    }
    case 3: {
        std::vector<std::string> lignes = {"Bravo! Réussite Pyramide Réussie."};
        if (t.tournoi_actif) lignes.push_back(tournoi);
        t.rapporter(true, 8, lignes);
        t.etat = "Réussite pyramide terminée.";
        break;
    }
    default: break;
    }
}

void annuler_pyramide(Table& t)
{
    // The second test covers a record that holds no removal, as just after the deal.
    if (!t.actif(Commande::annuler) || t.memo_coup[0] == aucune_carte) return;
    t.oublier_choisie();
    // A card recorded twice is lowered twice, back to its state before the removal.
    for (int i = 2; i <= 5; ++i)
        if (t.memo_coup[i] != aucune_carte) --t.carte[t.memo_coup[i]].etat_carte;
    const int a = t.memo_coup[0], b = t.memo_coup[1];

    if (t.memo_coup[6] == 1) {
        // When the last stock card was used `pioche` stayed at 51 and must not step back. When
        // position 50 was used it had moved on to 51 and returns to 50.
        const bool derniere = t.pioche == derniere_pioche && (t.jeu[derniere_pioche] == a || t.jeu[derniere_pioche] == b);
        if (!derniere) --t.pioche;
        t.dos[0].etat_carte = 0;
    }
    // Here `n` does not yet count the returning card. With more than two cards left, the top two
    // slide back to places 0 and 1, because the returning card was hidden at place 2 and never
    // moved.
    if (t.memo_coup[7] == 1) {
        const int n = t.nb_retournees;
        const double tw = t.libre[1].top;
        if (n > 2) {
            t.carte[t.retournees[n - 2]].deplacer(gauche_talon(t, 0), tw);
            t.carte[t.retournees[n - 1]].deplacer(gauche_talon(t, 1), tw);
        }
        if (n > 0) t.carte[t.retournees[n - 1]].etat_carte = 0;
        ++t.nb_retournees;
    }
    // The cards kept their places while hidden, so showing them is enough; a king is simply shown
    // twice.
    t.carte[a].montrer();
    t.carte[b].montrer();
    t.compte_points -= (a != b) ? 2 : 1;
    t.afficher_points();
    // The record holds a single move, so a second undo in a row does nothing.
    effacer_coup(t);
    t.activer(Commande::annuler, false);
}

void conseil_pyramide(Table& t) { chercher_coup_pyramide(t, 1); }
