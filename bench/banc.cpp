// SPDX-License-Identifier: GPL-3.0-or-later
#include "banc.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <cmath>

#include "games/jeux.h"
#include "programme/programme.h"
#include "ui/dialogue_message.h"

namespace {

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

}  // namespace

Banc::Banc(int taille) : plateforme_(f_.tapis->plateforme())
{
    if (taille != 100) f_.tapis->imposer_taille(taille);
    qApp->installEventFilter(this);
    plateforme_.pendant_pause_conseil = [this] { noter_conseil(); };
    // The first activation as the program has it: the slot markers take the card size, the
    // welcome is answered.
    t().premiere_activation = true;
    activer_tapis(t());
    f_.tapis->synchroniser();
    f_.tapis->images_tapis();   // the deck drawn before anything is timed
    // Refused moves beep only; sounds and the detection of blocked games as a player has them.
    if (t().coche(Commande::erreurs)) f_.tapis->action(Commande::erreurs)->trigger();
    QCoreApplication::processEvents();
}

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
    // The repaint the press asked for is posted: it runs, and is flushed, before this returns. A
    // press that changed nothing on the table asks for none.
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
    ou = sur_surface(ou);
    return chronometrer([&] { f_.souris(QEvent::MouseButtonPress, ou, bouton); },
                        [&] { f_.souris(QEvent::MouseButtonRelease, ou, bouton); });
}

QPointF Banc::sur_surface(QPointF ou) const
{
    const Echelle& e = f_.tapis->echelle();
    return e.unite() ? ou : QPointF(std::round(ou.x() * e.s), std::round(ou.y() * e.s));
}

// The second press of a double click, as the window system sends it.
Chrono Banc::double_cliquer(QPointF ou)
{
    ou = sur_surface(ou);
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
