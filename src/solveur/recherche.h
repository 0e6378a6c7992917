// SPDX-License-Identifier: GPL-3.0-or-later
// The search shared by every game's solver: a depth-first walk over the positions a deal can
// reach, each position met once (a table of the positions seen), the best points met on the way,
// within a budget of positions and of time.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

struct Budget {
    std::uint64_t etats = 4'000'000;   // positions looked at
    double secondes = 10;
};

enum class Issue { gagnee, perdue, inconnue };

struct Resultat {
    Issue issue = Issue::inconnue;
    int meilleur = 0;                    // the best points met
    std::uint64_t etats = 0;             // positions looked at
    std::vector<std::string> gain;       // the script of the win, or of the best score met
    int coups = 0;                       // moves in that line of play
};

// A position's key: two 64-bit words, built exactly where they suffice, hashed otherwise.
struct Cle {
    std::uint64_t a = 0, b = 0;
    bool operator==(const Cle& o) const { return a == o.a && b == o.b; }
};
struct HachageCle {
    std::size_t operator()(const Cle& c) const { return static_cast<std::size_t>(c.a * 0x9E3779B97F4A7C15ull ^ c.b); }
};

// The positions met, by key: open addressing, grown as it fills up to `plafond` slots. A position
// is held "in progress" from the moment it is met until `finir` says what its walk cost (the
// positions met below it); past the ceiling a new position takes the slot of the finished one
// that cost least, among the slots it may lie in. A forgotten position is only walked again: a
// position in progress (one on the path of the walk) is never forgotten, so no line of play goes
// round in a loop. The key of all ones marks an empty slot (no position has it: it is kept apart).
class Vus {
public:
    static constexpr std::size_t plafond_defaut = std::size_t(1) << 24;
    explicit Vus(std::size_t plafond = plafond_defaut);
    bool inserer(const Cle& c);   // false when it was there already
    bool ouverte(const Cle& c) const;   // there, and not finished
    // Positions known to be lost: a finished one marked so, or a new one put in finished and marked
    // (one in progress is left as it is).
    void prouver(const Cle& c, std::uint64_t travail);
    bool prouvee(const Cle& c) const;
    // Where the last position inserted lies, for `finir` to find it at once while the table has
    // not moved it.
    std::uint64_t place() const { return place_; }
    void finir(const Cle& c, std::uint64_t place, std::uint64_t travail);
    std::uint64_t oublies() const { return oublies_; }   // positions forgotten so far

private:
    static constexpr std::uint32_t en_cours = ~0u;
    static constexpr std::uint32_t perdue_ = 1u << 31;   // on a finished position's cost: proven lost
    static constexpr std::size_t fenetre = 16;   // the slots from its own on where a key may lie
    struct Case {
        Cle cle;
        std::uint32_t poids;   // `en_cours`, or the positions its walk met
    };
    std::vector<Case> cases_;
    std::size_t nombre_ = 0;
    std::size_t plafond_;
    std::uint64_t oublies_ = 0;
    std::uint64_t place_ = 0;   // the slot of the last insertion, with the table's size above bit 40
    bool vide_vu_ = false;   // the key of all ones itself
    std::vector<Cle> debord_;   // in progress with every slot of theirs in progress too (rare)
    // One bit per group of keys, set for each key `prouver` was given: a key whose bit is clear
    // was never proven lost, which `prouvee` then says without looking in the slots. Made at the
    // first `prouver`.
    static constexpr int bits_filtre = 23;
    std::vector<std::uint64_t> filtre_;
    void agrandir();
    bool placer(const Cle& c, std::uint32_t poids);   // false when every slot of c's is in progress
};

inline std::uint64_t melanger(std::uint64_t x)
{
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    x ^= x >> 33;
    return x;
}

// The positions met, by a key that numbers them all from 0 to n - 1: one bit each.
class VusDirects {
public:
    explicit VusDirects(std::uint64_t n) : bits_((n + 63) / 64, 0) {}
    std::uint64_t place() const { return 0; }
    void finir(const Cle&, std::uint64_t, std::uint64_t) {}
    bool ouverte(const Cle&) const { return true; }   // not known: taken as on the path, which proves nothing
    bool inserer(const Cle& c)
    {
        std::uint64_t& mot = bits_[c.a >> 6];
        const std::uint64_t bit = 1ull << (c.a & 63);
        if (mot & bit) return false;
        mot |= bit;
        return true;
    }

private:
    std::vector<std::uint64_t> bits_;
};

template <class J, class = void>
struct ClesDirectes {
    static constexpr std::uint64_t n = 0;
};
template <class J>
struct ClesDirectes<J, std::void_t<decltype(J::cles_directes)>> {
    static constexpr std::uint64_t n = J::cles_directes;
};

// The walk. J gives: `Etat`, `Coup`, `Etat depart()`, `void coups(const Etat&, std::vector<Coup>&)`
// (appends the moves in the order to try them; none at the end of a game), `Etat jouer(const Etat&, Coup)`,
// `int points(const Etat&)`, `bool gagne(const Etat&)`, `Cle cle(const Etat&)`, and
// `std::vector<std::string> script(const std::vector<Coup>&)` (the replay script of a line of play);
// `static constexpr std::uint64_t cles_directes = n` when its keys number the positions from 0 to
// n - 1 in `Cle::a` (a table of bits then holds the positions met).
//
// A walk goes on by steps (`avancer`), each within a number of positions met and a time: it stops
// where it stands and takes up from there at the next step, so that walking a deal in one step or
// in many meets the same positions in the same order.
using Horloge = std::chrono::steady_clock;
inline Horloge::time_point echeance_dans(double secondes)
{
    const double s = std::min(std::max(secondes, 0.0), 1e9);   // about 32 years: the clock's range holds it
    return Horloge::now() + std::chrono::duration_cast<Horloge::duration>(std::chrono::duration<double>(s));
}

template <class J>
class Marche {
public:
    using Etat = typename J::Etat;
    using Coup = typename J::Coup;

    explicit Marche(const J& jeu) : jeu_(jeu), vus_(creer_vus())
    {
        Etat depart = jeu_.depart();
        vus_.inserer(jeu_.cle(depart));
        etats_ = 1;
        meilleur_ = jeu_.points(depart);
        if (jeu_.gagne(depart)) {
            issue_ = Issue::gagnee;
            return;
        }
        empiler(std::move(depart), Coup{});
    }

    // Walks on until `n` more positions are met or `echeance` passes (looked at every 1024
    // positions), the walk ends (lost) or a win is met. After a win, a further step walks on past
    // it, for another.
    Issue avancer(std::uint64_t n, Horloge::time_point echeance)
    {
        if (issue_ == Issue::gagnee) {
            if (pile_.empty()) return issue_ = Issue::perdue;
            issue_ = Issue::inconnue;
        }
        if (issue_ != Issue::inconnue) return issue_;
        const std::uint64_t limite = etats_ + n;
        while (!pile_.empty()) {
            Noeud& haut = pile_.back();
            if (haut.suivant == haut.fin) {
                vus_.finir(haut.cle, haut.place, etats_ - haut.etats);
                if (perdues_) clore(haut);
                coups_.resize(haut.debut);
                pile_.pop_back();
                continue;
            }
            const Coup c = coups_[haut.suivant++];
            Etat e = jeu_.jouer(haut.etat, c);
            const Cle k = jeu_.cle(e);
            if (!vus_.inserer(k)) {
                if (perdues_) haut.bas = std::min(haut.bas, lien(k));
                continue;
            }
            const std::uint64_t place = vus_.place();
            if (perdues_ && !propre_ && perdues_->prouvee(k)) {
                vus_.finir(k, place, 1);
                continue;
            }
            ++etats_;
            const int p = jeu_.points(e);
            if (p > meilleur_) {
                meilleur_ = p;
                meilleure_ = chemin(&c);
            }
            if (jeu_.gagne(e)) {
                gain_ = chemin(&c);
                vus_.finir(k, place, 1);
                if (perdues_) {   // a win: what leads to it is never lost
                    ouverts_[k] = 0;
                    haut.bas = 0;
                }
                return issue_ = Issue::gagnee;
            }
            empiler(std::move(e), c, k, place);
            if (etats_ >= limite || ((etats_ & 1023) == 0 && Horloge::now() > echeance)) return issue_;
        }
        return issue_ = Issue::perdue;
    }

    // Shares with other walks of the deal a table of the positions proven lost: those marked there
    // are not walked, and each position this walk proves lost is marked there (see `clore`).
    void partager(Vus* perdues) { perdues_ = perdues; }
    // The same, this walk's own table being the shared one (when it is not a table of bits).
    Vus* partager()
    {
        if constexpr (std::is_same_v<Table, Vus>) {
            perdues_ = &vus_;
            propre_ = true;
            return perdues_;
        } else {
            return nullptr;
        }
    }

    Issue issue() const { return issue_; }
    std::uint64_t etats() const { return etats_; }   // positions met so far
    int meilleur() const { return meilleur_; }
    const std::vector<Coup>& gain() const { return gain_; }   // the last win met
    // The answer so far: the win's line, or the line to the best points met.
    Resultat resultat() const
    {
        Resultat r;
        r.issue = issue_;
        r.meilleur = meilleur_;
        r.etats = etats_;
        const std::vector<Coup>& ligne = issue_ == Issue::gagnee ? gain_ : meilleure_;
        r.coups = static_cast<int>(ligne.size());
        r.gain = jeu_.script(ligne);
        return r;
    }

private:
    // The moves of every position on the path lie end to end in one buffer.
    struct Noeud {
        Etat etat;
        std::size_t debut, fin, suivant;
        Coup par;            // the move that led here
        Cle cle;
        std::uint64_t place;   // in the table
        std::uint64_t etats;   // positions met when it was
        // With a table of lost positions: the earliest position on the path, by its number (`etats`,
        // which grows along the path and is never given twice), that a position met from here, or
        // below, leads back to (0: one whose fate is not known, or a win), and the size of `attente_`
        // when it was met.
        std::uint64_t bas = 0;
        std::size_t attente = 0;
    };
    using Table = std::conditional_t<ClesDirectes<J>::n != 0, VusDirects, Vus>;
    static Table creer_vus()
    {
        if constexpr (ClesDirectes<J>::n != 0)
            return VusDirects(ClesDirectes<J>::n);
        else
            return Vus();
    }

    const J& jeu_;
    Table vus_;
    // The positions proven lost, shared with other walks; those walked to their end that lead back
    // onto the path, by key, with the shallowest place they lead back to, and in the order they ended.
    Vus* perdues_ = nullptr;
    bool propre_ = false;   // `perdues_` is `vus_`
    std::unordered_map<Cle, std::uint64_t, HachageCle> ouverts_;
    std::vector<std::pair<Cle, std::uint64_t>> attente_;   // with the positions met below each
    std::vector<Noeud> pile_;
    std::vector<Coup> coups_;
    std::vector<Coup> meilleure_, gain_;
    std::uint64_t etats_ = 0;
    int meilleur_ = 0;
    Issue issue_ = Issue::inconnue;

    std::vector<Coup> chemin(const Coup* dernier) const
    {
        std::vector<Coup> c;
        for (std::size_t i = 1; i < pile_.size(); ++i) c.push_back(pile_[i].par);
        if (dernier) c.push_back(*dernier);
        return c;
    }
    void empiler(Etat&& e, const Coup& par, const Cle& k = Cle{}, std::uint64_t place = 0)
    {
        const std::size_t d = coups_.size();
        jeu_.coups(e, coups_);
        const Cle cle = pile_.empty() ? jeu_.cle(e) : k;
        pile_.push_back(Noeud{std::move(e), d, coups_.size(), d, par, cle, place, etats_, etats_, attente_.size()});
    }
    // The earliest position on the path, by its number, that a position met before on this walk leads
    // back to: its own when it is on the path (0 if it is not found there), the one it waits for when
    // it waits, and none when it is proven lost (every other position this walk has ended). What a
    // waiting position waits for may have left the path since, within its group: its number is then
    // below that of every position met after it, which therefore waits too, never a lost one.
    std::uint64_t lien(const Cle& k) const
    {
        if (vus_.ouverte(k)) {
            for (std::size_t i = pile_.size(); i-- > 0;)
                if (pile_[i].cle == k) return pile_[i].etats;
            return 0;
        }
        const auto o = ouverts_.find(k);
        return o != ouverts_.end() ? o->second : std::numeric_limits<std::uint64_t>::max();
    }
    // A position walked to its end. Every move from it and from the positions below it led to a
    // position proven lost, or below it, or back onto the path: when none leads back above it, none
    // of them can be won (a line from one of them stays among them, where no win lies, or enters a
    // lost one), and all are marked lost. Otherwise they wait for the place they lead back to.
    void clore(const Noeud& n)
    {
        if (n.bas >= n.etats) {
            for (std::size_t i = n.attente; i < attente_.size(); ++i) {
                ouverts_.erase(attente_[i].first);
                perdues_->prouver(attente_[i].first, attente_[i].second);
            }
            attente_.resize(n.attente);
            perdues_->prouver(n.cle, etats_ - n.etats);
            return;
        }
        ouverts_[n.cle] = n.bas;
        attente_.push_back({n.cle, etats_ - n.etats});
        if (pile_.size() > 1) pile_[pile_.size() - 2].bas = std::min(pile_[pile_.size() - 2].bas, n.bas);
    }
};

// One walk of the deal within the budget.
template <class J>
Resultat chercher(const J& jeu, const Budget& budget)
{
    Marche<J> m(jeu);
    if (budget.etats > 1) m.avancer(budget.etats - 1, echeance_dans(budget.secondes));
    return m.resultat();
}
