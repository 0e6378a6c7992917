// SPDX-License-Identifier: GPL-3.0-or-later
// Golf: the seven columns by deck position (column k % 7, row k / 7), the pile's top, the stock
// from deck position 36. A column's uncovered card goes onto the pile one rank up or down, nothing
// on a king; the stock turns one card onto the pile. Every card on the pile is a point.
//
// The walk is written here for this game alone. Its moves are a column card played, or the stock
// turned up to a given card that some uncovered card can go onto (the cards turned before it
// only pass): the cards left in the stock can always be turned at the end, so a line's points are
// 17 and the column cards it plays. A position is then the columns' heights, the top's rank and
// the stock's place, and of two positions alike but for the stock's place, the one with more
// cards still to turn can do whatever the other can (turn to where the other stands, the same
// cards pass); so for each heights and top the walk keeps the earliest stock's place met, and
// gives up any position whose place is not earlier. One position is changed in place and put
// back, and that table is kept from deal to deal (each entry marked with the deal that wrote it).
#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "core/cartes.h"
#include "solveur/position.h"
#include "solveur/solveur.h"

namespace {

struct Golf {
    struct Etat {
        std::array<int, 7> hauteur{};   // cards left in each column
        int pioche = 36;                // next stock card, 52 when the stock is empty
        int sommet = 0;                 // the pile's top card
    };
    struct Coup {
        int colonne = -1;   // -1: turn the stock
    };

    const Jeu52& jeu;
    // Heights 6^7, stock 36-52, the top's rank: every position has its own number.
    static constexpr std::uint64_t cles_directes = 279936ull * 17 * 13;

    Etat depart() const
    {
        Etat e;
        e.hauteur.fill(5);
        e.sommet = jeu[35];
        return e;
    }
    int libre(const Etat& e, int c) const { return jeu[7 * (e.hauteur[c] - 1) + c]; }
    void coups(const Etat& e, std::vector<Coup>& v) const
    {
        if (!est_roi(e.sommet))
            for (int c = 0; c < 7; ++c)
                if (e.hauteur[c] > 0 && std::abs(rang_carte(libre(e, c)) - rang_carte(e.sommet)) == 1) v.push_back({c});
        if (e.pioche < 52) v.push_back({-1});
    }
    Etat jouer(Etat e, Coup c) const
    {
        if (c.colonne < 0) {
            e.sommet = jeu[e.pioche++];
        } else {
            e.sommet = libre(e, c.colonne);
            --e.hauteur[c.colonne];
        }
        return e;
    }
    int points(const Etat& e) const
    {
        int dans_les_colonnes = 0;
        for (int h : e.hauteur) dans_les_colonnes += h;
        return 1 + (35 - dans_les_colonnes) + (e.pioche - 36);
    }
    bool gagne(const Etat& e) const { return points(e) == 52; }
    Cle cle(const Etat& e) const
    {
        std::uint64_t a = 0;
        for (int h : e.hauteur) a = a * 6 + static_cast<std::uint64_t>(h);
        // Only the top card's rank matters for what may follow.
        a = (a * 17 + static_cast<std::uint64_t>(e.pioche - 36)) * 13 + static_cast<std::uint64_t>(rang_carte(e.sommet));
        return {a, 0};
    }
    std::vector<std::string> script(const std::vector<Coup>& ligne) const
    {
        std::vector<std::string> s = debut_script(jeu, "golf");
        Etat e = depart();
        for (const Coup& c : ligne) {
            s.push_back(c.colonne < 0 ? "press left dos 0" : "press left carte " + std::to_string(libre(e, c.colonne)));
            e = jouer(e, c);
        }
        return s;
    }
};

// The walk: depth first, every position met expanded unless one alike with an earlier stock's
// place was met; the best points met with their line.
class MarcheGolf {
public:
    MarcheGolf(const Golf& g, const Budget& b) : golf_(g), budget_(b), debut_(std::chrono::steady_clock::now())
    {
        // For each heights (base 6) and top rank, the earliest stock's place met in this deal: the
        // deal's number among fifteen times 17, plus the place less 35 (1 to 255); any other byte
        // is of another deal, or none. The table is cleared every fifteen deals only.
        thread_local std::vector<std::uint8_t> table(279936 * 13, 0);
        thread_local int donne = -1;
        if (++donne == 15) {
            std::fill(table.begin(), table.end(), std::uint8_t(0));
            donne = 0;
        }
        base_ = static_cast<unsigned>(donne * 17 + 1);
        plus_tot_ = &table;
        const Golf::Etat e = golf_.depart();
        for (int c = 0; c < 7; ++c) {
            h_[c] = e.hauteur[c];
            hauteurs_ = hauteurs_ * 6 + static_cast<std::uint64_t>(h_[c]);
        }
        poids_[6] = 1;
        for (int c = 5; c >= 0; --c) poids_[c] = poids_[c + 1] * 6;
        for (int i = 0; i < 52; ++i) rang_[i] = rang_carte(golf_.jeu[i]);
        for (int c = 0; c < 7; ++c) {
            rang_haut_[c][0] = 14;
            for (int h = 1; h <= 5; ++h) rang_haut_[c][h] = rang_[7 * (h - 1) + c];
        }
        for (int r = 0; r < 12; ++r)
            dessus_[r] = static_cast<std::uint16_t>((r > 0 ? 1u << (r - 1) : 0u) | 1u << (r + 1));
        for (int r = 0; r < 13; ++r)
            for (int j = 36; j < 52; ++j)
                if (dessus_[rang_[j]] >> r & 1u) sous_[r] |= 1u << (j - 36);
        for (int c = 0; c < 7; ++c)
            for (int k = 0; k < h_[c]; ++k) ++colonnes_[rang_[7 * k + c]];
        for (int j = 51; j >= 0; --j) {
            for (int r = 0; r < 13; ++r) pioche_rangs_[j][r] = pioche_rangs_[j + 1][r];
            if (j >= 36) ++pioche_rangs_[j][rang_[j]];
        }
    }
    Resultat chercher()
    {
        marquer(hauteurs_, 36, rang_[35]);
        etats_ = 1;
        const bool gagne = descendre(rang_[35], 0);
        Resultat r;
        r.etats = etats_;
        r.issue = gagne ? Issue::gagnee : epuise_ ? Issue::inconnue : Issue::perdue;
        // The line to the most column cards, then the rest of the stock turned.
        std::vector<Golf::Coup> ligne;
        int pioche = 36;
        for (int i = 0; i < longueur_meilleure_; ++i) {
            if (meilleure_[i] >= 0) {
                ligne.push_back({meilleure_[i]});
                continue;
            }
            for (const int fin = -meilleure_[i]; pioche <= fin; ++pioche) ligne.push_back({-1});
        }
        for (; pioche < 52; ++pioche) ligne.push_back({-1});
        r.meilleur = 17 + meilleur_;
        r.coups = static_cast<int>(ligne.size());
        r.gain = golf_.script(ligne);
        return r;
    }

private:
    const Golf& golf_;
    Budget budget_;
    std::chrono::steady_clock::time_point debut_;
    std::vector<std::uint8_t>* plus_tot_ = nullptr;
    unsigned base_ = 1;   // the table's byte for place 36 in this deal
    int h_[7] = {};
    std::uint64_t poids_[7] = {};
    std::uint64_t hauteurs_ = 0;   // the heights as one number, base 6
    int rang_[52] = {};
    int rang_haut_[7][6] = {};
    // For an uncovered card's rank, the stock's cards it can go onto (bit j - 36); none for 14.
    std::uint32_t sous_[15] = {};   // the rank of a column's uncovered card by its height; 14 when empty
    // The ranks that may go onto a top of each rank, as bits: one above, one below, none on a king.
    std::uint16_t dessus_[13] = {};
    int pioche_ = 36, jouees_ = 0;   // the next stock card; the column cards played
    int colonnes_[13] = {};   // the column cards left, by rank
    int pioche_rangs_[53][13] = {};   // the stock's cards from each place on, by rank
    std::uint64_t etats_ = 1;
    bool epuise_ = false;
    int meilleur_ = 0;   // the most column cards played in a line met
    // The line: a column, or minus the stock card turned up to.
    std::int8_t chemin_[52] = {}, meilleure_[52] = {};
    int longueur_ = 0, longueur_meilleure_ = 0;

    // False when the position, or one alike with an earlier stock's place, was met already.
    bool marquer(std::uint64_t hauteurs, int pioche, int sommet)
    {
        const auto i = static_cast<std::uint32_t>(hauteurs * 13 + static_cast<std::uint64_t>(sommet));
        std::uint8_t& vu = (*plus_tot_)[i];
        const unsigned place = pioche - 36, vue = vu - base_;   // vue < 17: met in this deal at 36 + vue
        if (vue <= place) return false;
        vu = static_cast<std::uint8_t>(base_ + place);
        return true;
    }
    // A new position reached by the move just made: counted, its column cards weighed. False when
    // the walk must stop (a win, or the budget spent).
    bool arrivee()
    {
        ++etats_;
        if (jouees_ > meilleur_) {
            meilleur_ = jouees_;
            longueur_meilleure_ = longueur_;
            std::copy(chemin_, chemin_ + longueur_, meilleure_);
        }
        if (meilleur_ == 35) return false;
        if (etats_ >= budget_.etats ||
            ((etats_ & 1023) == 0 &&
             std::chrono::duration<double>(std::chrono::steady_clock::now() - debut_).count() > budget_.secondes)) {
            epuise_ = true;
            return false;
        }
        return true;
    }
    // The most column cards that may still be played from the position (the pile's top of rank
    // `sommet`). A column card goes onto a card one rank off, never onto a king, and once a card
    // is covered nothing else goes onto it: each card played has a card of its own right under it
    // on the pile, the top or a card still in the stock or the columns. So no more column cards
    // go than such pairs can be made, rank against rank; a card of rank r taking one of rank r - 1
    // first, then r + 1 (ranks of one parity go onto those of the other, and taking the lower
    // first leaves the most to the ranks above: the greatest such pairing).
    int jouables(int sommet, int place) const
    {
        const int* pioche = pioche_rangs_[place];
        int dessous[13];
        for (int r = 0; r < 12; ++r) dessous[r] = colonnes_[r] + pioche[r];
        dessous[12] = 0;
        if (sommet != 12) ++dessous[sommet];
        // The two pairings apart, side by side: odd ranks onto even ones, even ranks onto odd ones.
        // `pair`, `impair`: what is left of the cards of the rank just under the next one's.
        int n = std::min(colonnes_[0], dessous[1]);
        int pair = dessous[0], impair = dessous[1] - n;
        for (int r = 1; r < 12; r += 2) {
            const int bas = std::min(colonnes_[r], pair), haut = std::min(colonnes_[r] - bas, dessous[r + 1]);
            pair = dessous[r + 1] - haut;
            const int bas2 = std::min(colonnes_[r + 1], impair);
            const int haut2 = r + 1 < 12 ? std::min(colonnes_[r + 1] - bas2, dessous[r + 2]) : 0;
            impair = r + 1 < 12 ? dessous[r + 2] - haut2 : 0;
            n += bas + haut + bas2 + haut2;
        }
        return n;
    }
    // Every line from the position (the pile's top of this rank); true on a win. Once the walk
    // must stop, every level returns at once.
    // `au_moins`: what the column cards played and those that may still be played add up to at
    // least, known from the position before: weighed again only when that does not beat the best
    // met. A card played from a column takes away one card that may be played (itself) and one that
    // may be played onto (the top it covers), so at most one from that sum once it is counted as
    // played; the stock turned takes away the top and the cards passing, each at most one.
    bool descendre(int sommet, int au_moins)
    {
        __builtin_prefetch(&(*plus_tot_)[hauteurs_ * 13]);   // where the stock's turns lead
        const int borne = au_moins > meilleur_ ? au_moins : jouees_ + jouables(sommet, pioche_);
        if (borne <= meilleur_) return false;
        // The columns whose uncovered card goes onto the top, their entries in the table asked for
        // ahead; and the stock's cards some uncovered card can go onto.
        int jouables_ici[7], n = 0;
        std::uint32_t tournables = 0;
        for (int c = 0; c < 7; ++c) {
            const int r = rang_haut_[c][h_[c]];
            tournables |= sous_[r];
            if (!(dessus_[sommet] >> r & 1u)) continue;
            __builtin_prefetch(&(*plus_tot_)[(hauteurs_ - poids_[c]) * 13 + static_cast<std::uint64_t>(r)]);
            jouables_ici[n++] = c;
        }
        for (int k = 0; k < n; ++k) {
            const int c = jouables_ici[k];
            const int r = rang_haut_[c][h_[c]];
            if (!marquer(hauteurs_ - poids_[c], pioche_, r)) continue;
            --h_[c];
            ++jouees_;
            --colonnes_[r];
            hauteurs_ -= poids_[c];
            chemin_[longueur_++] = static_cast<std::int8_t>(c);
            const bool arreter = !arrivee() || descendre(r, borne - 1);
            --longueur_;
            ++h_[c];
            --jouees_;
            ++colonnes_[r];
            hauteurs_ += poids_[c];
            if (arreter || epuise_) return meilleur_ == 35;
        }
        // The stock turned up to a card some uncovered card can go onto.
        const int pioche = pioche_;
        for (std::uint32_t m = tournables >> (pioche - 36) << (pioche - 36); m; m &= m - 1) {
            const int j = 36 + __builtin_ctz(m), r = rang_[j];
            if (!marquer(hauteurs_, j + 1, r)) continue;
            pioche_ = j + 1;
            chemin_[longueur_++] = static_cast<std::int8_t>(-j);
            const bool arreter = !arrivee() || descendre(r, borne - (j - pioche + 1));
            --longueur_;
            pioche_ = pioche;
            if (arreter || epuise_) return meilleur_ == 35;
        }
        return false;
    }
};

}  // namespace

Resultat resoudre_golf(const Jeu52& jeu, const Budget& budget)
{
    const Golf golf{jeu};
    return MarcheGolf(golf, budget).chercher();
}

// The table of a Golf in play: a column's cards still there are shown and are not the pile's top
// (`choisie`); the stock's back shows while cards are left to turn, the next at `pioche`.
std::function<Resultat()> recherche_golf_depuis(const VueTable& t, const Budget& b)
{
    Golf::Etat e;
    for (int c = 0; c < 7; ++c) {
        e.hauteur[c] = 0;
        for (int r = 0; r < 5; ++r) {
            const int carte = t.jeu[7 * r + c];
            if (t.carte[carte].visible && carte != t.choisie) e.hauteur[c] = r + 1;
        }
    }
    e.pioche = t.dos[0].visible ? t.pioche : 52;
    e.sommet = t.choisie;
    return recherche_depuis<Golf>(t.jeu, e, b);
}
