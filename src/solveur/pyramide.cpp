// SPDX-License-Identifier: GPL-3.0-or-later
// Pyramide: the 28 cards of the pyramid by deck position (row r starts at r(r+1)/2), the stock
// from deck position 28 turned one card at a time onto itself, the waste a pile of stock cards in
// the order they were turned. Two free cards adding up to 13 go, a king alone; a card may also go
// with the one card still covering it. The turned card may be put onto the waste (the empty
// waste's marker, or the waste's top when the two do not make 13). Every card gone is a point.
//
// The walk gives up a position once the cards that may still go could not take its points past
// the best met (a win wants every card to go): a lost deal's best is the best the deal allows.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "core/cartes.h"
#include "solveur/position.h"
#include "solveur/solveur.h"

namespace {

// The bits set, without counting on the processor's own instruction (the program is built for
// any x86-64, where the compiler's is a call into its library).
inline int compter(std::uint64_t x)
{
    x -= (x >> 1) & 0x5555555555555555ull;
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}

constexpr int rangee(int i) { return i >= 21 ? 6 : i >= 15 ? 5 : i >= 10 ? 4 : i >= 6 ? 3 : i >= 3 ? 2 : i >= 1 ? 1 : 0; }

struct Pyramide {
    struct Etat {
        std::uint32_t parties = 0;   // pyramid positions gone
        std::uint32_t talon = 0;     // stock cards (position - 28) lying on the waste
        int pioche = 28;             // the card lying turned on the stock, or the next to turn
        bool posee = false;          // a card lies turned on the stock
        bool finie = false;          // the last card has been turned: the stock's back is gone
    };
    // A move: `a` and `b` the deck positions of the cards taken (a king alone: b = -1), or the
    // stock turned, or the turned card put onto the waste.
    enum class Genre { retirer, tourner, talon };
    struct Coup {
        Genre genre = Genre::tourner;
        int a = -1, b = -1;
    };

    const Jeu52& jeu;

    Etat depart() const { return {}; }

    static void quitter_pioche(Etat& e)
    {
        e.posee = false;
        if (e.pioche < 51) ++e.pioche;
    }

    Etat jouer(Etat e, Coup c) const
    {
        switch (c.genre) {
        case Genre::tourner:
            e.posee = true;
            if (e.pioche == 51) e.finie = true;
            break;
        case Genre::talon:
            e.talon |= 1u << (e.pioche - 28);
            quitter_pioche(e);
            break;
        case Genre::retirer:
            for (int p : {c.a, c.b}) {
                if (p < 0) continue;
                if (p < 28)
                    e.parties |= 1u << p;
                else if (e.posee && p == e.pioche)
                    quitter_pioche(e);
                else
                    e.talon &= ~(1u << (p - 28));
            }
            break;
        }
        return e;
    }

    static int sommet_talon(const Etat& e) { return e.talon ? 28 + (31 - __builtin_clz(e.talon)) : -1; }
    static int points(const Etat& e)
    {
        const int sorties = e.pioche - 28 + (e.finie && !e.posee ? 1 : 0);   // stock cards no longer on it
        return compter(e.parties) + sorties - compter(e.talon);
    }
    std::vector<std::string> script(const std::vector<Coup>& ligne) const
    {
        std::vector<std::string> s = debut_script(jeu, "pyramide");
        auto carte = [&](int p) { return "press left carte " + std::to_string(jeu[p]); };
        Etat e = depart();
        for (const Coup& c : ligne) {
            switch (c.genre) {
            case Genre::tourner: s.push_back("press left dos 0"); break;
            case Genre::talon:
                // The empty waste's marker (575 x 440 table: left 88.75, top 4.4), or the turned
                // card then the waste's top.
                if (!e.talon) {
                    s.push_back("press left table 124.25 52.40");
                } else {
                    s.push_back(carte(e.pioche));
                    s.push_back(carte(sommet_talon(e)));
                }
                break;
            case Genre::retirer:
                s.push_back(carte(c.a));
                if (c.b >= 0) s.push_back(carte(c.b));
                break;
            }
            e = jouer(e, c);
        }
        return s;
    }
};

// Sets of cards by value: bits 4(v - 1) to 4(v - 1) + 3 are the four cards of value v (1 to 13),
// so that a value's cards lie in one group of four bits and every value is weighed at once.
constexpr std::uint64_t groupes_bas = 0x1111111111111ull;   // the first bit of each value's group
constexpr std::uint64_t hors_rois = (1ull << 48) - 1;       // values 1 to 12

// Each value's group made whole when it holds a card.
inline std::uint64_t pleins(std::uint64_t x) { return ((x | x >> 1 | x >> 2 | x >> 3) & groupes_bas) * 0xF; }
// Values 1 to 12 swapped with their partners (v with 13 - v); the kings dropped.
inline std::uint64_t partenaires(std::uint64_t x)
{
    x &= hors_rois;
    x = (x & 0x0F0F0F0F0F0F0F0Full) << 4 | (x >> 4 & 0x0F0F0F0F0F0F0F0Full);
    return __builtin_bswap64(x) >> 16;
}
// The cards of each value, counted in their own group.
inline std::uint64_t comptes(std::uint64_t x)
{
    x -= x >> 1 & 0x5555555555555555ull;
    return (x & 0x3333333333333333ull) + (x >> 2 & 0x3333333333333333ull);
}

// The walk, written for this game alone: depth first from a position, each position met once (a
// table of the positions met, sized to the deal), changed by each move into a copy. Every line
// only takes cards away or turns the stock on, so no line comes back to a position it met.
class MarchePyramide {
public:
    MarchePyramide(const Jeu52& jeu, const Budget& b) : regles_{jeu}, budget_(b), debut_(std::chrono::steady_clock::now())
    {
        int dans_valeur[14] = {};
        for (int p = 0; p < 52; ++p) {
            valeur_[p] = valeur_carte(jeu[p]);
            bit_[p] = 1ull << (4 * (valeur_[p] - 1) + dans_valeur[valeur_[p]]++);
            position_[__builtin_ctzll(bit_[p])] = p;
        }
        // A pyramid position's cone: the positions below it that must all be gone before it is
        // free, but for the two lying straight on it (a card may go with the one card still
        // covering it); the positions under it, the two straight on it included.
        std::uint32_t cone[28] = {}, dessous[28] = {};
        for (int i = 0; i < 28; ++i) {
            const int r = rangee(i), k = i - r * (r + 1) / 2;
            for (int d = 2; r + d <= 6; ++d) {
                const int debut = (r + d) * (r + d + 1) / 2 + k;
                for (int x = 0; x <= d; ++x) cone[i] |= 1u << (debut + x);
            }
            if (r < 6) {
                enfants_[i] = 1u << (i + r + 1) | 1u << (i + r + 2);
                dessous[i] = cone[i] | enfants_[i];
                parents_[i + r + 1] |= 1u << i;
                parents_[i + r + 2] |= 1u << i;
            }
        }
        for (int j = 0; j < 28; ++j) {
            au_dessus_[j] = bit_[j];
            for (int i = 0; i < 28; ++i) {
                if (dessous[i] >> j & 1u) au_dessus_[j] |= bit_[i];
                if (valeur_[i] + valeur_[j] == 13 && !(cone[i] >> j & 1u) && !(cone[j] >> i & 1u)) compatibles_[j] |= bit_[i];
            }
        }
        for (int i = 0; i < 28; ++i) {
            if (valeur_[i] == 13) rois_ |= 1u << i;
            for (int j = 0; j < 28; ++j)
                if (valeur_[i] + valeur_[j] == 13) partenaires_[i] |= 1u << j;
            for (std::uint32_t m = enfants_[i]; m; m &= m - 1)
                if (valeur_[i] + valeur_[__builtin_ctz(m)] == 13) {
                    couverte_[nb_couvertes_] = i;
                    couvrante_[nb_couvertes_++] = __builtin_ctz(m);
                }
        }
        for (int p = 0; p < 52; ++p) bit_r_[p] = partenaires(bit_[p]);
        for (int j = 51; j >= 28; --j) {
            apres_[j] = apres_[j + 1] | bit_[j];
            apres_r_[j] = apres_r_[j + 1] | bit_r_[j];
        }
        for (int j = 28; j < 52; ++j) jusqua_[j] = (j > 28 ? jusqua_[j - 1] : 0) | bit_[j];
    }

    // The answer from the position; the script of its line (the win, or the best points met) when
    // `script` (the line starts from the deal).
    Resultat chercher(const Pyramide::Etat& depart, bool script)
    {
        thread_local std::vector<std::uint64_t> table;
        // The table of a big deal is not kept for the next: clearing it would cost more than a
        // small deal's whole walk.
        if (table.size() > taille_depart) table = std::vector<std::uint64_t>();
        table.assign(taille_depart, 0);
        table_ = &table;
        decalage_ = 64 - bits_depart;

        const Position e = position(depart);
        inserer(cle(e));
        etats_ = 1;
        meilleur_ = e.points;
        gagne_ = e.points == 52;
        if (!gagne_ && e.points + possibles(e) > meilleur_) descendre(e);
        Resultat r;
        r.issue = gagne_ ? Issue::gagnee : epuise_ ? Issue::inconnue : Issue::perdue;
        r.meilleur = meilleur_;
        r.etats = etats_;
        const std::vector<Pyramide::Coup> ligne(meilleure_, meilleure_ + longueur_meilleure_);
        r.coups = longueur_meilleure_;
        if (script) r.gain = regles_.script(ligne);
        return r;
    }

private:
    // A position: the game's own, with what the walk weighs kept in step move by move.
    struct Position {
        std::uint32_t parties, talon;   // as in the game's position
        std::uint32_t libres;           // the pyramid positions on the table with nothing over them
        std::uint64_t pyramide, defausse;   // the cards of the pyramid and of the waste, by value
        std::uint64_t pyramide_r, defausse_r;   // the same, each value in its partner's group (kings out)
        int pioche, points;
        bool posee, finie;
    };
    static constexpr int bits_depart = 16;
    static constexpr std::size_t taille_depart = std::size_t(1) << bits_depart;

    const Pyramide regles_;
    Budget budget_;
    std::chrono::steady_clock::time_point debut_;
    int valeur_[52] = {};
    std::uint64_t bit_[52] = {};   // each card's bit among the cards by value
    std::uint64_t bit_r_[52] = {};   // that bit in its partner's group (none for a king)
    int position_[52] = {};        // the deck position of each such bit
    std::uint32_t enfants_[28] = {}, parents_[28] = {};   // the two straight on it; those it lies on
    // For a pyramid position, its card and the pyramid's cards over it (the positions whose cards
    // under them it is one of); the pyramid cards of its partner value it could be free with.
    std::uint64_t au_dessus_[28] = {}, compatibles_[28] = {};
    std::uint64_t apres_[53] = {}, jusqua_[52] = {};   // the stock cards from a place on, up to a place
    std::uint64_t apres_r_[53] = {};   // the first, each value in its partner's group
    std::uint32_t rois_ = 0, partenaires_[28] = {};   // the pyramid's kings; the partners of each card there
    // The pyramid's cards with one of the two straight on them as a partner, in order, and that one.
    int couverte_[42] = {}, couvrante_[42] = {}, nb_couvertes_ = 0;

    std::vector<std::uint64_t>* table_ = nullptr;
    std::size_t nombre_ = 0;
    int decalage_ = 0;
    std::uint64_t etats_ = 0;
    bool gagne_ = false, epuise_ = false;
    int meilleur_ = 0;
    Pyramide::Coup chemin_[128], meilleure_[128];
    int longueur_ = 0, longueur_meilleure_ = 0;

    Position position(const Pyramide::Etat& d) const
    {
        Position e{d.parties, d.talon, 0, 0, 0, 0, 0, d.pioche, Pyramide::points(d), d.posee, d.finie};
        for (int i = 0; i < 28; ++i) {
            if (d.parties >> i & 1u) continue;
            e.pyramide |= bit_[i];
            e.pyramide_r |= bit_r_[i];
            if ((d.parties & enfants_[i]) == enfants_[i]) e.libres |= 1u << i;
        }
        for (int j = 28; j < 52; ++j)
            if (d.talon >> (j - 28) & 1u) {
                e.defausse |= bit_[j];
                e.defausse_r |= bit_r_[j];
            }
        return e;
    }
    static std::uint64_t cle(const Position& e)
    {
        return 1ull << 63 | e.parties | static_cast<std::uint64_t>(e.talon) << 28 |
               static_cast<std::uint64_t>(e.pioche - 28) << 52 | static_cast<std::uint64_t>(e.posee) << 57 |
               static_cast<std::uint64_t>(e.finie) << 58;
    }
    // False when the position was met already. Open addressing, grown at half full.
    bool inserer(std::uint64_t k)
    {
        std::vector<std::uint64_t>& t = *table_;
        const std::size_t masque = t.size() - 1;
        for (std::size_t i = (k * 0x9E3779B97F4A7C15ull) >> decalage_;; i = (i + 1) & masque) {
            if (t[i] == k) return false;
            if (t[i]) continue;
            t[i] = k;
            if (++nombre_ * 2 > t.size()) agrandir();
            return true;
        }
    }
    void agrandir()
    {
        std::vector<std::uint64_t> t(table_->size() * 2, 0);
        --decalage_;
        const std::size_t masque = t.size() - 1;
        for (std::uint64_t k : *table_) {
            if (!k) continue;
            std::size_t i = (k * 0x9E3779B97F4A7C15ull) >> decalage_;
            while (t[i]) i = (i + 1) & masque;
            t[i] = k;
        }
        table_->swap(t);
    }

    // The most cards that may still go. Never: a card with no partner it could ever go with (a
    // partner still in the stock or turned goes with any card; one on the waste with any card off
    // the waste; one in the pyramid with any card off it, and with the pyramid cards neither under
    // the other), the pyramid cards over any such card, and the waste cards under the topmost of
    // them on the waste. Of the others, a king goes alone, and the cards of two values making 13
    // go in pairs, so no more of them than twice the fewer.
    int possibles(const Position& e) const
    {
        const bool tiree = e.posee || !e.finie;
        const std::uint64_t stock = apres_[e.pioche + 1] | (tiree ? bit_[e.pioche] : 0);
        const std::uint64_t tout = e.pyramide | e.defausse | stock;
        // Each value's group full where its partner has a card in the stock, on the waste, in the pyramid.
        const std::uint64_t p_stock = pleins(apres_r_[e.pioche + 1] | (tiree ? bit_r_[e.pioche] : 0)),
                            p_defausse = pleins(e.defausse_r), p_pyramide = pleins(e.pyramide_r);
        std::uint64_t seules = (tout & hors_rois & ~(p_stock | p_defausse | p_pyramide)) | (e.defausse & p_defausse & ~p_pyramide & ~p_stock);
        for (std::uint64_t m = e.pyramide & p_pyramide & ~p_defausse & ~p_stock & hors_rois; m; m &= m - 1) {
            const std::uint64_t b = m & -m;
            if (!(e.pyramide & compatibles_[position_[__builtin_ctzll(b)]])) seules |= b;
        }
        std::uint64_t jamais = seules & stock;
        if (std::uint64_t m = seules & e.pyramide) {
            std::uint64_t dessus = 0;
            for (; m; m &= m - 1) dessus |= au_dessus_[position_[__builtin_ctzll(m)]];
            jamais |= dessus & e.pyramide;
        }
        if (std::uint64_t m = seules & e.defausse) {
            int haut = 28;
            for (; m; m &= m - 1) haut = std::max(haut, position_[__builtin_ctzll(m)]);
            jamais |= e.defausse & jusqua_[haut];
        }
        const std::uint64_t n = comptes(tout & ~jamais), p = partenaires(n);
        // The fewer of each value and its partner's: a value's count, 0 to 4, is its partner's or
        // more where the group of (count + 8 - partner's) keeps its high bit.
        const std::uint64_t plus = (((n & hors_rois) | 0x888888888888ull) - p) >> 3 & groupes_bas & hors_rois;
        std::uint64_t moins = (p & plus * 0xF) | (n & hors_rois & ~(plus * 0xF));
        moins = (moins & 0x0F0F0F0F0F0F0F0Full) + (moins >> 4 & 0x0F0F0F0F0F0F0F0Full);
        return static_cast<int>((moins * 0x0101010101010101ull) >> 56) + static_cast<int>(n >> 48 & 0xF);
    }

    Position retirer(const Position& e, int a, int b) const
    {
        Position f = e;
        for (int p : {a, b}) {
            if (p < 0) continue;
            ++f.points;
            if (p < 28) {
                f.parties |= 1u << p;
                f.libres &= ~(1u << p);
                f.pyramide &= ~bit_[p];
                f.pyramide_r &= ~bit_r_[p];
                for (std::uint32_t m = parents_[p]; m; m &= m - 1) {
                    const int q = __builtin_ctz(m);
                    if (!(f.parties >> q & 1u) && (f.parties & enfants_[q]) == enfants_[q]) f.libres |= 1u << q;
                }
            } else if (f.posee && p == f.pioche) {
                f.posee = false;
                if (f.pioche < 51) ++f.pioche;
            } else {
                f.talon &= ~(1u << (p - 28));
                f.defausse &= ~bit_[p];
                f.defausse_r &= ~bit_r_[p];
            }
        }
        return f;
    }

    // A move from the position being walked, and where it leads.
    struct Suite {
        Position f;
        std::uint64_t cle;
        Pyramide::Genre genre;   // the move, as a `Coup` (with no defaults: a position's list is not filled ahead)
        int a, b;
        bool tourne;   // the stock turned after it
    };
    // The move added to those of the position, its slot in the table asked for ahead.
    void ajouter(Suite* s, int& n, Position f, Pyramide::Coup c) const
    {
        Suite& x = s[n++];
        // The turned card gone, the next is turned at once (see `descendre`): the position between
        // is not kept, as it leads to this one alone.
        x.tourne = !f.posee && !f.finie;
        if (x.tourne) {
            f.posee = true;
            if (f.pioche == 51) f.finie = true;
        }
        x.f = f;
        x.genre = c.genre;
        x.a = c.a;
        x.b = c.b;
        x.cle = cle(f);
        __builtin_prefetch(&(*table_)[(x.cle * 0x9E3779B97F4A7C15ull) >> decalage_]);
    }
    void ajouter_retrait(Suite* s, int& n, const Position& e, int a, int b) const
    {
        ajouter(s, n, retirer(e, a, b), {Pyramide::Genre::retirer, a, b});
    }

    // Every line from the position (counted, and not given up). True when the walk must stop (a
    // win, or the budget spent).
    bool descendre(const Position& e)
    {
        Suite suites[48];
        int n = 0;
        const int sommet = e.talon ? 28 + (31 - __builtin_clz(e.talon)) : -1;
        // With no card turned, turning one comes first: it takes nothing away (the pyramid and the
        // waste's top stay as they are), and any move made before it could as well be made after.
        if (!e.posee && !e.finie) {
            Position f = e;
            f.posee = true;
            if (f.pioche == 51) f.finie = true;
            ajouter(suites, n, f, {Pyramide::Genre::tourner});
        } else if (const int roi = e.libres & rois_ ? __builtin_ctz(e.libres & rois_)
                                   : e.posee && valeur_[e.pioche] == 13 ? e.pioche
                                   : sommet >= 0 && valeur_[sommet] == 13 ? sommet
                                                                          : -1;
                   roi >= 0) {
            // A free king goes at once: it can pair with nothing, and its going only frees cards.
            ajouter_retrait(suites, n, e, roi, -1);
        } else {
            // Two free cards: of the pyramid, the turned card, the waste's top, in that order.
            for (std::uint32_t m = e.libres; m; m &= m - 1) {
                const int i = __builtin_ctz(m);
                for (std::uint32_t k = partenaires_[i] & e.libres & ~((2u << i) - 1); k; k &= k - 1)
                    ajouter_retrait(suites, n, e, i, __builtin_ctz(k));
                if (e.posee && valeur_[i] + valeur_[e.pioche] == 13) ajouter_retrait(suites, n, e, i, e.pioche);
                if (sommet >= 0 && valeur_[i] + valeur_[sommet] == 13) ajouter_retrait(suites, n, e, i, sommet);
            }
            const bool paire_talon = e.posee && sommet >= 0 && valeur_[e.pioche] + valeur_[sommet] == 13;
            if (paire_talon) ajouter_retrait(suites, n, e, e.pioche, sommet);
            // A card with one card still over it, with that card.
            for (int k = 0; k < nb_couvertes_; ++k) {
                const int i = couverte_[k], dessus = couvrante_[k];
                if (!(e.parties >> i & 1u) && e.libres >> dessus & 1u && (enfants_[i] & ~e.parties) == 1u << dessus)
                    ajouter_retrait(suites, n, e, dessus, i);
            }
            if (e.posee && !paire_talon) {
                Position f = e;
                f.talon |= 1u << (e.pioche - 28);
                f.defausse |= bit_[e.pioche];
                f.defausse_r |= bit_r_[e.pioche];
                f.posee = false;
                if (f.pioche < 51) ++f.pioche;
                ajouter(suites, n, f, {Pyramide::Genre::talon});
            }
        }
        for (int k = 0; k < n; ++k) {
            const Suite& x = suites[k];
            // Given up when it cannot beat the best met; not after the stock's turn alone: the
            // cards lie as they did where the walk went on.
            const bool coupee = x.genre != Pyramide::Genre::tourner && x.f.points + possibles(x.f) <= meilleur_;
            if (!coupee && !inserer(x.cle)) continue;
            ++etats_;
            chemin_[longueur_++] = {x.genre, x.a, x.b};
            if (x.tourne) chemin_[longueur_++] = {Pyramide::Genre::tourner};
            if (x.f.points > meilleur_) {
                meilleur_ = x.f.points;
                longueur_meilleure_ = longueur_;
                std::copy(chemin_, chemin_ + longueur_, meilleure_);
            }
            bool arreter = true;
            if (x.f.points == 52)
                gagne_ = true;
            else if (etats_ >= budget_.etats ||
                     ((etats_ & 1023) == 0 &&
                      std::chrono::duration<double>(std::chrono::steady_clock::now() - debut_).count() > budget_.secondes))
                epuise_ = true;
            else
                arreter = !coupee && descendre(x.f);
            longueur_ -= x.tourne ? 2 : 1;
            if (arreter) return true;
        }
        return false;
    }
};

}  // namespace

Resultat resoudre_pyramide(const Jeu52& jeu, const Budget& budget)
{
    return MarchePyramide(jeu, budget).chercher(Pyramide::Etat{}, true);
}

// The table of a Pyramide in play: a pyramid card gone is hidden; the waste lies in `retournees`
// in the order it was turned; a card turned on the stock lies face up on the back, which is
// hidden once the last card has been turned; `pioche` is that card, or the next one to turn.
std::function<Resultat()> recherche_pyramide_depuis(const VueTable& t, const Budget& b)
{
    std::array<int, 52> position{};
    for (int p = 0; p < 52; ++p) position[t.jeu[p]] = p;
    Pyramide::Etat e;
    for (int i = 0; i < 28; ++i)
        if (!t.carte[t.jeu[i]].visible) e.parties |= 1u << i;
    for (int i = 0; i < t.nb_retournees; ++i) e.talon |= 1u << (position[t.retournees[i]] - 28);
    e.pioche = t.pioche;
    const VueCarte& tiree = t.carte[t.jeu[t.pioche]];
    e.finie = !t.dos[0].visible;
    e.posee = t.dos[0].etat_carte == 0 && tiree.visible && tiree.etat_carte == 2 && !(e.talon >> (t.pioche - 28) & 1u);
    const Jeu52 jeu = t.jeu;
    return [jeu, e, b] { return MarchePyramide(jeu, b).chercher(e, false); };
}
