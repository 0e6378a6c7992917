// SPDX-License-Identifier: GPL-3.0-or-later
// Impossible: the table of champ_commun.h with a reserve of fourteen (deck positions 4-17) and a
// stock of 34 (deck positions 18-51) turned one card at a time onto the stock itself, never
// redealt. The turned card must be played, or thrown onto the waste, before the next is turned; the
// waste's top card stays playable, so the waste is the turned cards thrown there, in the order they
// were turned: a mask of the stock. While the stock lasts a turn changes nothing but the stock, so
// each turn is made as part of the move of the card it brings up, but for the last turn.
//
// Once the last card has been turned the game looks for a move at the end of every left press and
// ends itself when it finds none, as the program plays it (end detection on). That search proposes
// a top onto another top only when that top is not the one it proposed last (`dernier_conseil`),
// so it can end a game that still has such a move: the walk plays each move as its two presses, the
// search after each, and keeps `dernier_conseil` in the position from then on. Since that search
// tells the piles apart by their places and never sees a foundation's top coming back, no move is
// taken for another here (`Generateur::fin_surveillee`): what looks the same to the rules may not
// look the same to the search that ends the game.
//
// That exact walk proves few deals lost within its budget, so it has a relaxed one beside it: the
// same game with the end search left out, as the program plays it with end detection off. Every
// line of play of the game is a line of play of the relaxed one (the end search takes no card
// anywhere: it only ends the game), so a relaxed game that cannot reach 52 points proves the deal
// lost. Nothing in the relaxed game tells the piles apart nor looks at a card's way up: there the
// piles count the same in any places, an empty pile is as good as another and a card that is
// better on its foundation goes there at once, as in Champ. A relaxed win is a win only when the
// end search never ends the game on its way: its line is played again through the exact game
// (`rejouable`) before it counts.
#include <algorithm>
#include <chrono>
#include <optional>

#include "solveur/recherche.h"

#include "solveur/champ_commun.h"
#include "solveur/position.h"

namespace {

using namespace champ_solveur;

constexpr int taille_reserve = 14;
constexpr int debut_pioche = 18;
constexpr int taille_pioche = 34;
constexpr int aucun_conseil = 52;

struct Impossible {
    struct Etat {
        Tableau t;
        std::uint64_t talon = 0;         // bit i: stock card i lies on the waste
        std::int8_t pioche = 0;          // stock cards turned
        bool retournee = false;          // the last one turned waits on the stock
        std::int8_t dernier_conseil = aucun_conseil;
        bool finie = false;              // the game has ended itself: no move left
        // Once the stock is used up, what the search after a move's first press will find (the
        // same for every move: a press that selects a card changes nothing else).
        bool choix_possible = true;
        std::int8_t conseil_au_choix = aucun_conseil;
    };
    using Coup = champ_solveur::Coup;

    explicit Impossible(const Jeu52& j, bool s = true) : jeu(j), surveillee(s) {}
    const Jeu52& jeu;
    bool surveillee = true;   // false: the relaxed game, with no end search
    Generateur g{jeu, taille_reserve, surveillee};
    // A table in play to start from, as the exact game holds it (none: the deal). Its lines are
    // walked as from the deal, but never written out as scripts.
    std::optional<Etat> en_jeu;

    static bool pioche_finie(const Etat& e) { return e.pioche == taille_pioche; }
    int carte_retournee(const Etat& e) const { return e.retournee ? jeu[debut_pioche + e.pioche - 1] : -1; }
    int sommet_talon(const Etat& e) const
    {
        return e.talon ? jeu[debut_pioche + 63 - __builtin_clzll(e.talon)] : -1;
    }

    Etat depart() const
    {
        if (en_jeu) {
            if (surveillee) return *en_jeu;
            Etat e = *en_jeu;   // the same cards, with nothing of the end search
            e.finie = waste_bloque(e);   // a waste card that can never leave: nothing to walk
            e.choix_possible = true;
            e.dernier_conseil = e.conseil_au_choix = aucun_conseil;
            return e;
        }
        Etat e;
        for (int p = 0; p < 4; ++p) e.t.poser(p, jeu[p]);
        return e;
    }

    // The game's own search for a move: the reserve card, the turned card (an empty pile only for a
    // king once the reserve is used up), the tops, the waste's top, whole piles.
    bool coup_reste(const Etat& e, int& dernier_conseil) const
    {
        const Tableau& t = e.t;
        const int r = g.carte_reserve(t);
        if (r >= 0 && trouve_pour(t, r, true)) return true;
        const int x = carte_retournee(e);
        if (x >= 0 && trouve_pour(t, x, est_roi(x) && g.reserve_finie(t))) return true;
        if (trouve_entre_attentes(t, dernier_conseil)) return true;
        const int w = sommet_talon(e);
        if (w >= 0 && trouve_pour(t, w, est_roi(w) && g.reserve_finie(t))) return true;
        return trouve_pile_entiere(t);
    }

    // A card on the waste that can never leave it, so that the cards under it can never leave it
    // either: a card other than a king (which alone may fill an empty pile from there) with a card
    // of its suit below it under it (so it cannot go up first) and both the cards it could go onto
    // under it too (so no waiting pile's top can ever take it); or such a card with one of those
    // two under it, and its twin (the same rank and colour) over it, a lower card of the twin's
    // suit lying under the first card too. The twin leaves the waste first, neither up (its lower
    // card is still there) nor into an empty pile, so onto the other card the two could go onto,
    // and stays on it until it goes up, after the first card has left: no card but the two ever
    // goes onto that card, and the first card is left with nowhere to go. Per stock card, as masks
    // of the stock's places (a card outside the stock is never under it): the lower cards of its
    // suit, each card it could go onto.
    struct Bloquants {
        std::array<std::uint64_t, taille_pioche> plus_bas{}, porteur_a{}, porteur_b{};
        std::array<int, taille_pioche> jumelle{};   // the stock place of its twin, or 64
        std::uint64_t rois = 0;                       // the kings' stock places
    };
    static Bloquants bloquants_de(const Jeu52& jeu)
    {
        std::array<std::uint64_t, 52> place{};   // a card's stock place as a bit, 0 outside the stock
        for (int i = 0; i < taille_pioche; ++i) place[jeu[debut_pioche + i]] = 1ull << i;
        Bloquants b;
        for (int i = 0; i < taille_pioche; ++i) {
            const int y = jeu[debut_pioche + i];
            const std::uint64_t j = place[13 * (3 - couleur_carte(y)) + rang_carte(y)];
            b.jumelle[i] = j ? __builtin_ctzll(j) : 64;
            if (est_roi(y)) b.rois |= 1ull << i;
            for (std::uint64_t m = dessous_couleur[y]; m; m &= m - 1) b.plus_bas[i] |= place[__builtin_ctzll(m)];
            std::uint64_t h = porteurs[y];   // none for a king
            if (!h) continue;
            b.porteur_a[i] = place[__builtin_ctzll(h)];
            h &= h - 1;
            b.porteur_b[i] = place[__builtin_ctzll(h)];
        }
        return b;
    }
    const Bloquants bloquants = bloquants_de(jeu);
    bool bloque(std::uint64_t talon, int i) const   // stock card i, on the waste over `talon`'s others
    {
        const std::uint64_t dessous = talon & ((1ull << i) - 1);
        if ((dessous & bloquants.plus_bas[i]) && (dessous & bloquants.porteur_a[i]) && (dessous & bloquants.porteur_b[i]))
            return true;
        const int j = bloquants.jumelle[i];
        if (j >= i || !(talon >> j & 1)) return false;
        const std::uint64_t sous = talon & ((1ull << j) - 1);
        return (sous & bloquants.plus_bas[i]) && (sous & bloquants.plus_bas[j]) &&
               (sous & (bloquants.porteur_a[i] | bloquants.porteur_b[i]));
    }
    bool waste_bloque(const Etat& e) const
    {
        for (std::uint64_t m = e.talon; m; m &= m - 1)
            if (bloque(e.talon, __builtin_ctzll(m))) return true;
        return false;
    }
    // A move changes the waste by its top card alone, and a position with such a card on its waste
    // has no move: below a first position, the waste's top is the only card to look at.
    bool sommet_bloque(const Etat& e) const { return e.talon && bloque(e.talon, 63 - __builtin_clzll(e.talon)); }

    // A king on the waste with a lower card of its suit under it leaves it only into an empty pile,
    // once the reserve is used up, the cards under it still there. A card with a lower card of its
    // suit under that king cannot go up until then: if it lies in a pile, in the reserve (used up
    // by then) or on the waste over the king (it leaves first), it lies in a pile then. A pile
    // holds one card of each rank, all of one kind, the kind being the colour against the rank's
    // parity; so such cards of a kind need two piles when two of them share a rank (twins), one
    // otherwise, and as many as the cards among them that will be a pile's bottom then: a pile's
    // bottom, a reserve card or a king with nothing to lie on but cards under the king (a king, or
    // both the cards it could lie on there). With the king's own empty pile, more than four piles
    // mean the king never leaves.
    bool roi_sans_place(const Etat& e) const
    {
        if (!(e.talon & bloquants.rois)) return false;
        std::uint64_t sous = 0;   // the waste cards under the one looked at, by card
        for (std::uint64_t m = e.talon; m; m &= m - 1) {
            const int i = __builtin_ctzll(m);
            const int roi = jeu[debut_pioche + i];
            if ((bloquants.rois >> i & 1) && (dessous_couleur[roi] & sous)) {
                std::array<int, 2> bases{}, rangs{}, doubles{};
                auto retenue = [&](int c, bool base) {
                    if (!(dessous_couleur[c] & sous)) return;
                    const int k = rouge(c) ^ (rang_carte(c) & 1);
                    if (base && (porteurs[c] & ~sous) == 0) ++bases[k];
                    if (rangs[k] >> rang_carte(c) & 1) doubles[k] = 1;
                    rangs[k] |= 1 << rang_carte(c);
                };
                for (int p = 0; p < 4; ++p)
                    for (int q = 0; q < e.t.nombre[p]; ++q) retenue(e.t.cartes[p][q], q == 0);
                for (int r = e.t.reserve; r < taille_reserve; ++r) retenue(jeu[4 + r], true);
                for (std::uint64_t k = e.talon & ~((2ull << i) - 1); k; k &= k - 1) {
                    const int c = jeu[debut_pioche + __builtin_ctzll(k)];
                    retenue(c, est_roi(c));
                }
                int piles = 1;   // the king's own
                for (int k = 0; k < 2; ++k) piles += std::max(bases[k], rangs[k] ? 1 + doubles[k] : 0);
                if (piles > 4) return true;
            }
            sous |= 1ull << jeu[debut_pioche + i];
        }
        return false;
    }

    void coups(const Etat& e, std::vector<Coup>& v) const
    {
        if (e.finie) return;
        if (!surveillee && (sommet_bloque(e) || roi_sans_place(e))) return;   // 52 points are out of reach
        if (pioche_finie(e) && !e.choix_possible) return;   // the move's first press ends the game
        // The turned card, or the next one with its turn but for the last, and the waste's top.
        Premieres premieres;
        Coup par_tour{Genre::tourner, Depuis::retournee};
        par_tour.tours = 1;
        if (e.retournee)
            premieres.push_back({carte_retournee(e), Coup{Genre::tourner, Depuis::retournee}});
        else if (e.pioche < taille_pioche - 1)
            premieres.push_back({jeu[debut_pioche + e.pioche], par_tour});
        if (e.talon) premieres.push_back({sommet_talon(e), Coup{Genre::tourner, Depuis::talon}});
        // In the relaxed game, a stock card that can go up where nothing will ever be wanted on it
        // goes there at once, as the table's cards do: up, it leaves the waste and the stock as
        // they were, and no card could ever need it below.
        if (!surveillee)
            for (const Premiere& p : premieres)
                if (e.t.prend(p.carte) && e.t.inutile_en_bas(p.carte)) {
                    v.push_back(Generateur::avec(p.coup, Genre::vers_fondation, -1));
                    return;
                }
        std::size_t apres_fondations;
        if (!g.coups(e.t, premieres, v, apres_fondations)) return;
        if (e.retournee) {
            v.push_back({Genre::jeter});
        } else if (e.pioche < taille_pioche - 1) {
            par_tour.genre = Genre::jeter;
            v.push_back(par_tour);
        } else if (e.pioche == taille_pioche - 1) {
            v.push_back({Genre::tourner});
        }
        g.retours(e.t, v);
    }

    Etat jouer(Etat e, const Coup& c) const
    {
        int d = pioche_finie(e) ? e.conseil_au_choix : e.dernier_conseil;   // after the move's first press
        if (c.tours) {
            ++e.pioche;
            e.retournee = true;
        }
        switch (c.genre) {
        case Genre::tourner:
            ++e.pioche;
            e.retournee = true;
            break;
        case Genre::jeter:
            e.talon |= 1ull << (e.pioche - 1);
            e.retournee = false;
            break;
        default: {
            const int premiere = c.depuis == Depuis::retournee ? carte_retournee(e)
                                 : c.depuis == Depuis::talon    ? sommet_talon(e)
                                                                : -1;
            if (c.depuis == Depuis::retournee) e.retournee = false;
            if (c.depuis == Depuis::talon) e.talon &= ~(1ull << (63 - __builtin_clzll(e.talon)));
            g.jouer(e.t, c, premiere);
        }
        }
        if (surveillee && pioche_finie(e) && e.t.points() < 52) {
            e.finie = !coup_reste(e, d);   // after its last press
            int d_choix = d;
            e.choix_possible = !e.finie && coup_reste(e, d_choix);
            e.conseil_au_choix = static_cast<std::int8_t>(d_choix);
        }
        e.dernier_conseil = static_cast<std::int8_t>(d);
        return e;
    }

    int points(const Etat& e) const { return e.t.points(); }
    bool gagne(const Etat& e) const { return points(e) == 52; }
    Cle cle(const Etat& e) const
    {
        std::uint64_t a = e.talon | 1ull << e.pioche;   // the waste, and above it the count turned
        a |= static_cast<std::uint64_t>(e.retournee) << 35 | static_cast<std::uint64_t>(e.t.reserve) << 36;
        for (int s = 0; s < 4; ++s) a |= static_cast<std::uint64_t>(e.t.hauteur[s]) << (40 + 4 * s);
        a |= static_cast<std::uint64_t>(e.finie) << 56 | static_cast<std::uint64_t>(e.dernier_conseil) << 57;
        return {a, cle_attentes(e.t, !surveillee)};
    }

    // The longest start of a line of play that the exact game plays as it stands (the end search
    // ending it nowhere before), cut after its best points, which `meilleur` receives.
    std::vector<Coup> rejouable(const std::vector<Coup>& ligne, int& meilleur) const
    {
        Impossible exact{jeu};
        exact.en_jeu = en_jeu;
        Etat e = exact.depart();
        meilleur = exact.points(e);
        std::size_t fin = 0;
        std::vector<Coup> v;
        for (std::size_t i = 0; i < ligne.size(); ++i) {
            v.clear();
            exact.coups(e, v);
            const Coup& c = ligne[i];
            if (std::none_of(v.begin(), v.end(), [&](const Coup& k) {
                    return k.genre == c.genre && k.depuis == c.depuis && k.source == c.source && k.cible == c.cible &&
                           k.tours == c.tours && k.redistribuer == c.redistribuer;
                }))
                break;
            e = exact.jouer(e, c);
            if (exact.points(e) > meilleur) {
                meilleur = exact.points(e);
                fin = i + 1;
            }
        }
        return {ligne.begin(), ligne.begin() + static_cast<std::ptrdiff_t>(fin)};
    }

    // The relaxed game's lines come out as the start of them the exact game plays (`rejouable`):
    // `rejoues` receives its points.
    mutable int rejoues = 0;
    mutable int coups_rejoues = 0;
    std::vector<std::string> script(const std::vector<Coup>& ligne_donnee) const
    {
        const std::vector<Coup> ligne = surveillee ? ligne_donnee : rejouable(ligne_donnee, rejoues);
        coups_rejoues = static_cast<int>(ligne.size());
        if (en_jeu) return {};
        std::vector<std::string> s = debut_script(jeu, "impossible");
        Etat e = depart();
        PlacesFondations places;
        for (const Coup& c : ligne) {
            Etat avant = e;
            if (c.tours || c.genre == Genre::tourner) {
                s.push_back("press left dos 0");
                ++avant.pioche;
                avant.retournee = true;
            }
            switch (c.genre) {
            case Genre::tourner: break;
            case Genre::jeter:
                s.push_back(presser_carte(carte_retournee(avant)));
                // Onto the waste's top card, or its empty slot.
                s.push_back(avant.talon ? presser_carte(sommet_talon(avant)) : presser_case(113.6, 4.4));
                break;
            default: {
                const int premiere = c.depuis == Depuis::retournee ? carte_retournee(avant) : sommet_talon(avant);
                presses(g, avant.t, c, premiere, places, s);
            }
            }
            e = jouer(e, c);
        }
        return s;
    }
};

}  // namespace

// The exact walk and the relaxed one in turns, each taken up where it stopped, with steps of 10
// and 90 positions doubled at each turn (a tenth of the positions for the exact walk): the exact
// walk decides most deals at once, with the best points a line can reach; the relaxed walk proves
// a lost deal lost (its best line cut to what the exact game plays) or finds a line that wins in
// the exact game too. A relaxed win that the exact game does not play leaves the relaxed walk
// looking for another, but it can no longer prove anything. The steps depend on nothing but the
// positions met, so a larger budget only walks further.
namespace {

Resultat resoudre(const Impossible& exact, const Impossible& relache, const Budget& budget)
{
    const Horloge::time_point echeance = echeance_dans(budget.secondes);
    Marche<Impossible> e(exact), l(relache);
    std::uint64_t etats = e.etats() + l.etats();
    auto reste = [&] { return budget.etats > etats ? budget.etats - etats : 0; };
    auto fini = [&] { return reste() == 0 || Horloge::now() > echeance; };
    auto pas = [&](Marche<Impossible>& m, std::uint64_t n) {
        const std::uint64_t avant = m.etats();
        const Issue i = m.avancer(std::min(n, reste()), echeance);
        etats += m.etats() - avant;
        return i;
    };
    auto rendre = [&](Resultat r) {
        r.etats = etats;
        return r;
    };
    bool relache_utile = true;   // no relaxed win has failed in the exact game: the relaxed walk's end proves the loss
    bool relache_fini = false;
    if (e.issue() != Issue::inconnue) return rendre(e.resultat());
    for (int k = 0; !fini(); k = std::min(k + 1, 40)) {
        if (pas(e, 10ull << k) != Issue::inconnue) return rendre(e.resultat());
        if (relache_fini || fini()) continue;
        const Issue i = pas(l, 90ull << k);
        if (i == Issue::gagnee) {
            int points = 0;
            relache.rejouable(l.gain(), points);
            if (points == 52) {
                Resultat r = l.resultat();
                r.meilleur = relache.rejoues;
                r.coups = relache.coups_rejoues;
                return rendre(std::move(r));
            }
            relache_utile = false;
        } else if (i == Issue::perdue) {
            relache_fini = true;
            if (!relache_utile) continue;
            Resultat r = e.resultat();
            Resultat x = l.resultat();   // its best line, cut to what the exact game plays
            if (relache.rejoues > r.meilleur) {
                x.meilleur = relache.rejoues;
                x.coups = relache.coups_rejoues;
                r = std::move(x);
            }
            r.issue = Issue::perdue;
            return rendre(std::move(r));
        }
    }
    return rendre(e.resultat());
}

}  // namespace

Resultat resoudre_impossible(const Jeu52& jeu, const Budget& budget)
{
    return resoudre(Impossible{jeu}, Impossible{jeu, false}, budget);
}

// The table of an Impossible in play (champ_commun.h's `tableau_de`): the waste lies in
// `retournees`; `pioche` is the next stock card to turn, the last one turned while the stock's back
// shows no more; the turned card waits in `memo_coup[10]` (52: none); the game's own search keeps
// the top it proposed last in `memo_coup[9]`. Both walks of the deal's search start from there:
// the exact game as it stands, the relaxed one with the same cards.
std::function<Resultat()> recherche_impossible_depuis(const VueTable& v, const Budget& b)
{
    std::array<int, 52> position{};
    for (int p = 0; p < 52; ++p) position[v.jeu[p]] = p;
    std::array<bool, 52> sur_table{};
    Impossible::Etat e;
    e.t = tableau_de(v, taille_reserve, sur_table);
    for (int i = 0; i < v.nb_retournees && i < 52; ++i) e.talon |= 1ull << (position[v.retournees[i]] - debut_pioche);
    e.pioche = static_cast<std::int8_t>(v.dos[0].visible ? v.pioche : taille_pioche);
    e.retournee = v.memo_coup[10] != 52;
    const int d = v.memo_coup[9] >= 0 && v.memo_coup[9] <= aucun_conseil ? v.memo_coup[9] : aucun_conseil;
    e.dernier_conseil = static_cast<std::int8_t>(d);
    if (Impossible::pioche_finie(e)) {
        // What the search at the next move's first press finds: it ran already when a card is
        // selected (the game goes on, so it found a move).
        if (v.choisie != 100) {
            e.conseil_au_choix = static_cast<std::int8_t>(d);
        } else {
            const Jeu52 jeu = v.jeu;
            int d_choix = d;
            e.choix_possible = Impossible{jeu}.coup_reste(e, d_choix);
            e.conseil_au_choix = static_cast<std::int8_t>(d_choix);
        }
    }
    return [jeu = v.jeu, e, b] {
        Impossible exact{jeu}, relache{jeu, false};
        exact.en_jeu = relache.en_jeu = e;
        return resoudre(exact, relache, b);
    };
}
