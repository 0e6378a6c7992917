// SPDX-License-Identifier: GPL-3.0-or-later
// The player of the responsiveness benchmark: a real window (offscreen unless a display is asked
// for) played with real mouse events, each press timed from the moment it is sent to the end of the
// repaint it causes. It follows the hints (their pause replaced by a note of what they show), plays
// the stock when there is none, and presses now and then on whatever the game shows; it answers
// every dialog, and tells a press that moved something from one that changed the highlight from one
// that was refused.
#pragma once

#include <QObject>
#include <QPointF>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "fenetre_de_test.h"
#include "releves.h"

class QDialog;
class QPushButton;

// splitmix64: the decks and the choices of presses, the same at every run.
class Hasard {
public:
    explicit Hasard(std::uint64_t graine) : etat_(graine) {}
    std::uint64_t suivant()
    {
        std::uint64_t z = (etat_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double reel() { return static_cast<double>(suivant() >> 11) * (1.0 / 9007199254740992.0); }
    int entier(int n) { return n <= 1 ? 0 : static_cast<int>(suivant() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t etat_;
};

// What the player sees of the table, enough to tell a move from a new highlight from nothing.
struct Vue {
    std::array<double, 3 * (52 + nombre_dos)> images{};
    std::array<bool, nombre_libres> libres{};
    int points = 0;
    int choisie = aucune_carte;
    std::vector<DessinInverse> inverses;

    explicit Vue(const Table& t) : points(t.compte_points), choisie(t.choisie), inverses(t.inverses)
    {
        std::size_t n = 0;
        auto noter = [&](const Image& i) {
            images[n++] = i.visible;
            images[n++] = i.left;
            images[n++] = i.top;
        };
        for (const Image& i : t.carte) noter(i);
        for (const Image& i : t.dos) noter(i);
        for (int i = 0; i < nombre_libres; ++i) libres[i] = t.libre[i].visible;
    }
    bool deplacement_depuis(const Vue& avant) const
    {
        return images != avant.images || libres != avant.libres || points != avant.points;
    }
    bool highlight_change_depuis(const Vue& avant) const
    {
        if (choisie != avant.choisie || inverses.size() != avant.inverses.size()) return true;
        for (std::size_t i = 0; i < inverses.size(); ++i) {
            const DessinInverse &a = inverses[i], &b = avant.inverses[i];
            if (a.code != b.code || a.x != b.x || a.y != b.y || a.w != b.w || a.h != b.h) return true;
        }
        return false;
    }
};

// What a hint showed during its pause: the cards drawn inverted, then the slot markers filled.
struct Conseil {
    std::vector<int> cartes;
    std::vector<int> libres;
};

// One timed event.
struct Chrono {
    double ms = 0, cpu_ms = 0;
    bool dialogue = false;   // a dialog opened (and was answered)
    bool peint = false;      // the table was repainted
    bool conseil = false;    // a hint was shown
};

class Banc : public QObject {
public:
    // A window of its own, its first activation done (the welcome answered), error messages off,
    // the cards at `taille` percent of their size.
    explicit Banc(int taille = 100);
    ~Banc() override { qApp->removeEventFilter(this); }
    Banc(const Banc&) = delete;
    Banc& operator=(const Banc&) = delete;

    Table& t() { return f_.table(); }
    const Table& t() const { return f_.tapis->table(); }

    // Game k dealt from the fixed deck number `donne`; false when the deal puts nothing on the
    // table (a game not written yet).
    bool distribuer(int k, int donne);
    // A round of game k: `appuis` timed presses, added to `r`.
    void jouer(int k, int appuis, ReleveJeu& r);
    // One full victory animation on a table dealt for game k.
    void mesurer_animation(int k, ReleveAnimation& a);
    // One hint pause.
    void mesurer_pause(RelevePause& p);

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    Chrono chronometrer(const std::function<void()>& envoyer, const std::function<void()>& apres = {});
    // A point of the table on the surface, at the pixel the pointer would be on at the card size.
    QPointF sur_surface(QPointF ou) const;
    Chrono appuyer(QPointF ou, Qt::MouseButton bouton);
    Chrono double_cliquer(QPointF ou);
    Chrono cliquer_bouton(QPushButton* b);
    void noter_conseil();
    void repondre(QDialog* d);
    // `conseil`: the right press that asks for the hint, timed with the hints whether one shows or not.
    void compter(const Chrono& c, const Vue& avant, ReleveJeu& r, bool conseil = false);

    bool point_sur(const Image& im, Cible voulue, QPointF& ou) const;
    QPointF point_nu() const;
    bool point_carte(int code, QPointF& ou) const;
    bool point_libre(int i, QPointF& ou) const;
    bool point_pioche(QPointF& ou) const;
    bool point_tas(int i, QPointF& ou) const;
    void appui_au_hasard(Hasard& h, int k, ReleveJeu& r);
    int carte_sur_pioche() const;
    void jouer_pioche(int k, ReleveJeu& r);
    bool placer(int c, int k, ReleveJeu& r);

    FenetreDeTest f_;
    PlateformeQt& plateforme_;
    int peintures_ = 0;
    bool dialogue_ = false;
    std::vector<Conseil> conseils_;
    // Per game: the hint's cards are pressed last drawn first (a hint that draws the target, then
    // the card that goes there); turned round when a hint followed that way moved nothing.
    std::array<bool, 9> a_rebours_{true, true, true, true, true, true, true, true, true};
};
