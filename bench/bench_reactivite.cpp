// How fast the table answers the player, on the real window (real widgets, the program's dispatch,
// the painting), under the offscreen platform unless a display is asked for:
//   - for every game whose deal puts something on the table, a few hundred presses from fixed
//     decks, mostly the moves the hints show (the cards, then the slot markers they fill), the
//     stock when there is no hint, and presses on the cards, backs, slot markers and buttons the
//     game shows; each timed from the press to the end of the repaint it causes. Refused moves
//     beep only (error messages off); the presses that open a dialog (the end of a game) have it
//     answered and are kept out of the figures; the hints (right press) are timed apart, their
//     pause left out;
//   - one full victory animation, three times: processor time over its length, as a share of one
//     core;
//   - the hint pause itself, three times: never more than a second, and no processor meanwhile.
// The same presses are played in every round (same decks, same choices), so the rounds differ only
// by the machine. The table is printed, and written to DIR/reactivite-<date>-<time>.txt when a
// directory is given.
//
//     bench_reactivite [--appuis N] [--tours R] [--dossier DIR] [--essai]
//        N presses per game and round (default 300), R rounds (default 3); --essai: a short run that
//        checks only that every game that can be dealt gets its presses (40, one round, one
//        animation, no pause), for the test suite.
// Exit status 1 when a target is missed (with --essai: when a game got no press), 2 on a wrong
// argument or an unwritable file.
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "fenetre_de_test.h"
#include "games/jeux.h"
#include "programme/programme.h"
#include "releves.h"
#include "ui/dialogue_message.h"

namespace {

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

std::array<int, 52> jeu_fixe(std::uint64_t graine)
{
    std::array<int, 52> j{};
    for (int i = 0; i < 52; ++i) j[i] = i;
    Hasard h(graine);
    for (int i = 51; i > 0; --i) std::swap(j[i], j[h.entier(i + 1)]);
    return j;
}

double secondes(clockid_t horloge)
{
    timespec ts{};
    clock_gettime(horloge, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}
double maintenant() { return secondes(CLOCK_MONOTONIC); }
double cpu_fil() { return secondes(CLOCK_THREAD_CPUTIME_ID); }
double cpu_processus() { return secondes(CLOCK_PROCESS_CPUTIME_ID); }

double charge()
{
    std::ifstream f("/proc/loadavg");
    double c = 0;
    f >> c;
    return c;
}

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
    Banc() : plateforme_(f_.tapis->plateforme())
    {
        qApp->installEventFilter(this);
        plateforme_.pendant_pause_conseil = [this] { noter_conseil(); };
        // The first activation as the program has it: the slot markers take the card size, the
        // welcome is answered.
        t().premiere_activation = true;
        activer_tapis(t());
        f_.tapis->synchroniser();
        f_.tapis->images();   // the deck drawn before anything is timed
        // Refused moves beep only; sounds and the detection of blocked games as a player has them.
        if (t().coche(Commande::erreurs)) f_.tapis->action(Commande::erreurs)->trigger();
        QCoreApplication::processEvents();
    }
    ~Banc() override { qApp->removeEventFilter(this); }
    Banc(const Banc&) = delete;
    Banc& operator=(const Banc&) = delete;

    Table& t() { return f_.table(); }
    const Table& t() const { return f_.tapis->table(); }

    // A round of game k: `appuis` timed presses, added to `r`.
    void jouer(int k, int appuis, ReleveJeu& r);
    void mesurer_animation(int k, ReleveAnimation& a);
    void mesurer_pause(RelevePause& p);
    bool distribuer(int k, int donne);

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    Chrono chronometrer(const std::function<void()>& envoyer, const std::function<void()>& apres = {});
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

bool Banc::eventFilter(QObject* objet, QEvent* e)
{
    if (e->type() == QEvent::Paint && objet == f_.tapis->surface()) ++peintures_;
    if (e->type() == QEvent::Show) {
        if (auto* d = qobject_cast<QDialog*>(objet); d && d->isWindow()) {
            dialogue_ = true;
            QTimer::singleShot(0, d, [this, d] { repondre(d); });
        }
    }
    return QObject::eventFilter(objet, e);
}

// "&Oui" to a question (the abandon of a game, the end of a blocked one), "&Ok" otherwise; any
// other dialog by its default button.
void Banc::repondre(QDialog* d)
{
    if (!d->isVisible()) return;
    if (auto* m = qobject_cast<DialogueMessage*>(d)) {
        (m->bouton_oui()->isVisible() ? m->bouton_oui() : m->bouton_ok())->click();
        return;
    }
    for (QLineEdit* l : d->findChildren<QLineEdit*>())
        if (l->text().isEmpty()) l->setText(QStringLiteral("Banc"));
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->isVisible() && b->isDefault()) {
            b->click();
            return;
        }
    d->accept();
}

void Banc::noter_conseil()
{
    Conseil c;
    for (const DessinInverse& d : t().inverses)
        if (std::find(c.cartes.begin(), c.cartes.end(), d.code) == c.cartes.end()) c.cartes.push_back(d.code);
    for (int i = 0; i < nombre_libres; ++i)
        if (t().libre[i].visible && t().libre[i].rempli) c.libres.push_back(i);
    conseils_.push_back(c);
}

Chrono Banc::chronometrer(const std::function<void()>& envoyer, const std::function<void()>& apres)
{
    dialogue_ = false;
    const std::size_t conseils = conseils_.size();
    const int peintures = peintures_;
    const double c0 = cpu_fil();
    const double t0 = maintenant();
    envoyer();
    // The repaint the press asked for is posted: it runs, and is flushed, before this returns.
    QCoreApplication::processEvents();
    for (int i = 0; i < 3 && peintures_ == peintures; ++i) QCoreApplication::processEvents();
    Chrono c;
    c.ms = (maintenant() - t0) * 1e3;
    c.cpu_ms = (cpu_fil() - c0) * 1e3;
    c.dialogue = dialogue_;
    c.peint = peintures_ != peintures;
    c.conseil = conseils_.size() != conseils;
    if (apres) {
        apres();
        QCoreApplication::processEvents();
    }
    return c;
}

Chrono Banc::appuyer(QPointF ou, Qt::MouseButton bouton)
{
    return chronometrer([&] { f_.souris(QEvent::MouseButtonPress, ou, bouton); },
                        [&] { f_.souris(QEvent::MouseButtonRelease, ou, bouton); });
}

// The second press of a double click, as the window system sends it.
Chrono Banc::double_cliquer(QPointF ou)
{
    return chronometrer([&] { f_.souris(QEvent::MouseButtonDblClick, ou, Qt::LeftButton); },
                        [&] { f_.souris(QEvent::MouseButtonRelease, ou, Qt::LeftButton); });
}

// A push button acts on its release: the whole click is timed.
Chrono Banc::cliquer_bouton(QPushButton* b)
{
    const QPointF milieu(b->width() / 2.0, b->height() / 2.0);
    auto envoyer = [&](QEvent::Type type) {
        QMouseEvent e(type, milieu, b->mapToGlobal(milieu), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b, &e);
    };
    return chronometrer([&] {
        envoyer(QEvent::MouseButtonPress);
        envoyer(QEvent::MouseButtonRelease);
    });
}

void Banc::compter(const Chrono& c, const Vue& avant, ReleveJeu& r, bool conseil)
{
    if (c.dialogue) {
        ++r.dialogues;
        return;
    }
    if (c.conseil || conseil) {
        r.conseils.ajouter(c.ms, c.cpu_ms);
        return;
    }
    r.appuis.ajouter(c.ms, c.cpu_ms);
    const Vue apres(t());
    if (apres.deplacement_depuis(avant))
        ++r.deplacements;
    else if (apres.highlight_change_depuis(avant))
        ++r.selections;
    if (!c.peint) ++r.sans_peinture;
}

// A point of the image where a press reaches `voulue`, the top-most element there.
bool Banc::point_sur(const Image& im, Cible voulue, QPointF& ou) const
{
    static const double fractions[][2] = {{0.5, 0.08}, {0.5, 0.5}, {0.15, 0.15}, {0.85, 0.15},
                                          {0.5, 0.9},  {0.15, 0.85}, {0.85, 0.85}};
    for (const auto& fr : fractions) {
        const double x = im.left + fr[0] * im.largeur, y = im.top + fr[1] * im.hauteur;
        if (x < 0 || y < 0 || x >= t().largeur_tapis || y >= t().hauteur_tapis) continue;
        const Cible c = t().cible_en(x, y);
        if (c.genre == voulue.genre && c.index == voulue.index) {
            ou = QPointF(x, y);
            return true;
        }
    }
    return false;
}

bool Banc::point_carte(int code, QPointF& ou) const
{
    return t().carte[code].visible && point_sur(t().carte[code], {Genre::carte, code}, ou);
}

bool Banc::point_libre(int i, QPointF& ou) const
{
    return t().libre[i].visible && point_sur(t().libre[i], {Genre::table, 0}, ou);
}

// The stock: back 0 when it shows, otherwise the top-most back.
bool Banc::point_pioche(QPointF& ou) const
{
    if (t().dos[0].visible && point_sur(t().dos[0], {Genre::dos, 0}, ou)) return true;
    int haut = -1;
    for (int i = 0; i < nombre_dos; ++i)
        if (t().dos[i].visible && (haut < 0 || t().dos[i].ordre > t().dos[haut].ordre)) haut = i;
    return haut >= 0 && point_sur(t().dos[haut], {Genre::dos, haut}, ou);
}

// What lies on slot marker i: the front-most card of the pile or fan that starts there, or the
// empty marker.
bool Banc::point_tas(int i, QPointF& ou) const
{
    const Marqueur& m = t().libre[i];
    if (!m.visible) return false;
    int dessus = -1;
    for (int c = 0; c < 52; ++c) {
        const Image& im = t().carte[c];
        if (!im.visible || std::abs(im.left - m.left) >= m.largeur / 2 || im.top < m.top - 1 ||
            im.top >= m.top + m.hauteur)
            continue;
        if (dessus < 0 || im.ordre > t().carte[dessus].ordre) dessus = c;
    }
    return dessus >= 0 ? point_carte(dessus, ou) : point_libre(i, ou);
}

// A point of the bare table, for the right press that asks for the hint.
QPointF Banc::point_nu() const
{
    const double L = t().largeur_tapis, T = t().hauteur_tapis;
    for (QPointF p : {QPointF(2, T - 2), QPointF(L - 2, T - 2), QPointF(2, 2), QPointF(L - 2, 2)})
        if (t().cible_en(p.x(), p.y()).genre == Genre::table) return p;
    for (double y = T - 3; y > 0; y -= 9)
        for (double x = 3; x < L; x += 9)
            if (t().cible_en(x, y).genre == Genre::table) return {x, y};
    return {2, T - 2};
}

bool Banc::distribuer(int k, int donne)
{
    plateforme_.tirages_imposes.clear();
    // The deal's deck, then one for the reshuffle of a victory animation.
    for (std::uint64_t graine : {1000u * k + donne, 999999u}) {
        for (int c : jeu_fixe(graine)) plateforme_.tirages_imposes.push_back((c + 0.5) / 52.0);
    }
    QAction* a = f_.tapis->action(static_cast<Commande>(static_cast<int>(Commande::pyramide) + k - 1));
    a->trigger();   // the abandon of the game in play answered "&Oui"
    QCoreApplication::processEvents();
    conseils_.clear();
    if (t().jeu_en_cours != k) return false;
    for (const Image& i : t().carte)
        if (i.visible) return true;
    for (const Image& i : t().dos)
        if (i.visible) return true;
    return false;
}

// A press such as a player makes besides following hints: on a card shown (now and then a double
// click in the games that have one), on the stock or another back, on a slot marker, on a button.
void Banc::appui_au_hasard(Hasard& h, int k, ReleveJeu& r)
{
    std::vector<int> cartes, dos, libres;
    for (int i = 0; i < 52; ++i)
        if (t().carte[i].visible) cartes.push_back(i);
    for (int i = 0; i < nombre_dos; ++i)
        if (t().dos[i].visible) dos.push_back(i);
    for (int i = 0; i < nombre_libres; ++i)
        if (t().libre[i].visible) libres.push_back(i);
    std::vector<QPushButton*> boutons;
    for (Genre g : {Genre::choisirb, Genre::melangerb})
        if (QPushButton* b = f_.tapis->bouton(g); b->isVisible() && b->isEnabled()) boutons.push_back(b);

    const Vue avant(t());
    const double x = h.reel();
    if (x < 0.05 && !boutons.empty()) {
        compter(cliquer_bouton(boutons[h.entier(static_cast<int>(boutons.size()))]), avant, r);
        return;
    }
    QPointF ou;
    if (x < 0.30 && !dos.empty() && point_pioche(ou)) {
        compter(appuyer(ou, Qt::LeftButton), avant, r);
        return;
    }
    if (x < 0.50 && !libres.empty() && point_libre(libres[h.entier(static_cast<int>(libres.size()))], ou)) {
        compter(appuyer(ou, Qt::LeftButton), avant, r);
        return;
    }
    if (cartes.empty()) {
        compter(appuyer(point_nu(), Qt::LeftButton), avant, r);
        return;
    }
    // A point of a card, most often in its top strip (what a pile leaves of its covered cards): the
    // press goes to whatever lies on top there, as in the window.
    const Image& c = t().carte[cartes[h.entier(static_cast<int>(cartes.size()))]];
    const double px = c.left + 2 + h.reel() * (c.largeur - 4);
    const double py = c.top + 2 + (h.reel() < 0.6 ? h.reel() * 12 : h.reel() * (c.hauteur - 4));
    ou = QPointF(std::min(px, t().largeur_tapis - 1), std::min(py, t().hauteur_tapis - 1));
    if (x < 0.60 && routines_jeu(k).double_clic) {
        compter(appuyer(ou, Qt::LeftButton), avant, r);
        if (t().jeu_en_cours == k) compter(double_cliquer(ou), Vue(t()), r);
        return;
    }
    compter(appuyer(ou, Qt::LeftButton), avant, r);
}

// The card lying turned over the stock (back 0), waiting to be played, or -1.
int Banc::carte_sur_pioche() const
{
    const Image& d = t().dos[0];
    if (!d.visible) return -1;
    int dessus = -1;
    for (int c = 0; c < 52; ++c) {
        const Image& im = t().carte[c];
        if (!im.visible || im.ordre < d.ordre || std::abs(im.left - d.left) >= d.largeur / 2 ||
            std::abs(im.top - d.top) >= d.hauteur / 2)
            continue;
        if (dessus < 0 || im.ordre > t().carte[dessus].ordre) dessus = c;
    }
    return dessus;
}

// No hint: the card turned over the stock, when one waits, is taken to each slot marker in turn
// (the waste, a pile, an empty place) until one of them takes it; otherwise the stock.
void Banc::jouer_pioche(int k, ReleveJeu& r)
{
    if (placer(carte_sur_pioche(), k, r)) return;
    QPointF ou;
    if (point_pioche(ou)) compter(appuyer(ou, Qt::LeftButton), Vue(t()), r);
}

bool Banc::placer(int c, int k, ReleveJeu& r)
{
    if (c < 0 || !t().choisie_selection()) return false;
    QPointF ou;
    for (int i = 0; i < nombre_libres && t().jeu_en_cours == k && t().carte[c].visible; ++i) {
        if (t().choisie != c) {
            if (!point_carte(c, ou)) return false;
            compter(appuyer(ou, Qt::LeftButton), Vue(t()), r);
            if (t().choisie != c) return false;
        }
        if (!point_tas(i, ou)) continue;
        const Cible sous = t().cible_en(ou.x(), ou.y());
        if (sous.genre == Genre::carte && sous.index == c) continue;
        const Vue avant(t());
        compter(appuyer(ou, Qt::LeftButton), avant, r);
        if (Vue(t()).deplacement_depuis(avant)) return true;
    }
    return false;
}

void Banc::jouer(int k, int appuis, ReleveJeu& r)
{
    Hasard h(7919u * k);   // the same choices at every round, from the same first deal
    a_rebours_[k] = true;
    const std::size_t debut = r.appuis.nombre();
    int donne = 0;
    bool a_distribuer = true;
    int depuis_deplacement = 0;
    std::vector<Cible> a_suivre;   // the presses of the hint being followed
    bool suivi_a_deplace = false;
    auto fini = [&] { return r.appuis.nombre() - debut >= static_cast<std::size_t>(appuis); };

    for (int essais = 0; !fini() && essais < 50 * appuis; ++essais) {
        if (a_distribuer || t().jeu_en_cours != k || depuis_deplacement >= 40) {
            if (!distribuer(k, donne++)) break;
            ++r.donnes;
            a_distribuer = false;
            a_suivre.clear();
            depuis_deplacement = 0;
        }
        const int deplacements = r.deplacements;

        if (!a_suivre.empty()) {
            const Cible c = a_suivre.front();
            a_suivre.erase(a_suivre.begin());
            QPointF ou;
            const bool trouve = c.genre == Genre::carte ? point_carte(c.index, ou) : point_libre(c.index, ou);
            if (trouve) compter(appuyer(ou, Qt::LeftButton), Vue(t()), r);
            if (r.deplacements != deplacements) suivi_a_deplace = true;
            if (a_suivre.empty() && !suivi_a_deplace) a_rebours_[k] = !a_rebours_[k];
        } else if (h.reel() < 0.75) {
            // The hint, after the selection standing is cancelled by a press on it.
            QPointF ou;
            if (t().choisie != aucune_carte && t().choisie_selection() && point_carte(t().choisie, ou)) {
                compter(appuyer(ou, Qt::LeftButton), Vue(t()), r);
                continue;
            }
            conseils_.clear();
            compter(appuyer(point_nu(), Qt::RightButton), Vue(t()), r, true);
            if (!conseils_.empty()) {
                const Conseil& c = conseils_.back();
                std::vector<int> cartes = c.cartes;
                if (a_rebours_[k]) std::reverse(cartes.begin(), cartes.end());
                for (int code : cartes) a_suivre.push_back({Genre::carte, code});
                for (int i : c.libres) a_suivre.push_back({Genre::libre, i});
                suivi_a_deplace = false;
            } else if (t().jeu_en_cours == k) {
                jouer_pioche(k, r);
            }
        } else {
            appui_au_hasard(h, k, r);
        }
        depuis_deplacement = r.deplacements != deplacements ? 0 : depuis_deplacement + 1;
    }
    std::vector<double> ce_tour(r.appuis.ms.begin() + static_cast<long>(debut), r.appuis.ms.end());
    r.medianes_par_tour.push_back(centile(ce_tour, 0.5));
    r.p99_par_tour.push_back(centile(ce_tour, 0.99));
}

// The animation as a won game plays it, on a table dealt for game k.
void Banc::mesurer_animation(int k, ReleveAnimation& a)
{
    if (!distribuer(k, 0)) return;
    for (int c : jeu_fixe(424242)) plateforme_.tirages_imposes.push_back((c + 0.5) / 52.0);
    const double c0 = cpu_processus(), t0 = maintenant();
    t().animation_victoire();
    const double duree = maintenant() - t0, cpu = cpu_processus() - c0;
    f_.tapis->synchroniser();
    QCoreApplication::processEvents();
    a.duree_s.push_back(duree);
    a.part.push_back(cpu / duree);
    a.ms_par_pas.push_back(cpu * 1e3 / 41);
}

// The pause itself, as the hints make it: at most a second, sleeping.
void Banc::mesurer_pause(RelevePause& p)
{
    auto garde = std::move(plateforme_.pendant_pause_conseil);
    plateforme_.pendant_pause_conseil = nullptr;
    const double c0 = cpu_fil(), t0 = maintenant();
    plateforme_.pause_conseil();
    p.duree_s.push_back(maintenant() - t0);
    p.cpu_ms.push_back((cpu_fil() - c0) * 1e3);
    plateforme_.pendant_pause_conseil = std::move(garde);
}

int entier_option(const char* v, const char* nom)
{
    char* fin = nullptr;
    const long n = std::strtol(v, &fin, 10);
    if (!fin || *fin || n < 1 || n > 100000) {
        std::cerr << "bench_reactivite: " << nom << " wants a whole number from 1\n";
        std::exit(2);
    }
    return static_cast<int>(n);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    int appuis = 300, tours = 3, animations = 3, pauses = 3;
    bool essai = false;
    QString dossier;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--essai") {
            essai = true;
            appuis = 40;
            tours = animations = 1;
            pauses = 0;
        } else if (i + 1 < argc && a == "--appuis") {
            appuis = entier_option(argv[++i], "--appuis");
        } else if (i + 1 < argc && a == "--tours") {
            tours = entier_option(argv[++i], "--tours");
        } else if (i + 1 < argc && a == "--dossier") {
            dossier = QString::fromLocal8Bit(argv[++i]);
        } else {
            std::cerr << "usage: bench_reactivite [--appuis N] [--tours R] [--dossier DIR] [--essai]\n";
            return 2;
        }
    }

    EnTete e;
    e.date = QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
    e.plateforme = QGuiApplication::platformName().toStdString();
    e.processeurs = static_cast<int>(std::thread::hardware_concurrency());
    e.charge_debut = charge();
    e.tours = tours;
    e.appuis_par_tour = appuis;

    Banc banc;
    std::vector<ReleveJeu> jeux(8);
    for (int k = 1; k <= 8; ++k) {
        const Commande c = static_cast<Commande>(static_cast<int>(Commande::pyramide) + k - 1);
        jeux[k - 1].nom = QString::fromUtf8(description(c).libelle).remove('&').toStdString();
        jeux[k - 1].construit = banc.distribuer(k, 0);
    }
    // Round after round, the games one after the other, so that the machine's moods spread over
    // all of them.
    for (int tour = 0; tour < tours; ++tour)
        for (int k = 1; k <= 8; ++k)
            if (jeux[k - 1].construit) banc.jouer(k, appuis, jeux[k - 1]);

    ReleveAnimation animation;
    RelevePause pause;
    for (int k = 1; k <= 8; ++k) {
        if (!jeux[k - 1].construit) continue;
        for (int i = 0; i < animations; ++i) banc.mesurer_animation(k, animation);
        for (int i = 0; i < pauses; ++i) banc.mesurer_pause(pause);
        break;
    }
    e.charge_fin = charge();

    const std::string texte = tableau(e, jeux, animation, pause);
    std::cout << texte << std::flush;
    if (!dossier.isEmpty()) {
        QDir().mkpath(dossier);
        const QString fichier = QDir(dossier).filePath(QStringLiteral("reactivite-%1.txt")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
        std::ofstream sortie(QFile::encodeName(fichier).toStdString());
        sortie << texte;
        if (!sortie) {
            std::cerr << "bench_reactivite: cannot write " << fichier.toStdString() << "\n";
            return 2;
        }
        std::cout << "\nWritten to " << fichier.toStdString() << "\n";
    }

    if (essai) {
        for (const ReleveJeu& j : jeux)
            if (j.construit && j.appuis.nombre() == 0) return 1;
        return 0;
    }
    bool tient = animation.tient();
    for (const ReleveJeu& j : jeux) tient = tient && j.tient();
    return tient ? 0 : 1;
}
