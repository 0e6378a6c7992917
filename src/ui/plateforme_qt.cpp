// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plateforme_qt.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

#include "core/table.h"
#include "ui/aide_qt.h"
#include "ui/dialogues.h"
#include "ui/dialogue_message.h"
#include "ui/son.h"

namespace {

// The program's own dialogs: the table shows as it stands before one opens (a selection just made
// included), and the window's exposures while it is open are not repaints from outside.
class Dialogue {
public:
    // Painting comes before debut_dialogue(), so it still counts as an ordinary repaint. The
    // destructor closes the bracket on every way out of the scope, and copying is barred because a
    // copy would close it twice.
    explicit Dialogue(FenetreTable& t) : tapis_(t)
    {
        tapis_.peindre();
        tapis_.debut_dialogue();
    }
    ~Dialogue() { tapis_.fin_dialogue(); }
    Dialogue(const Dialogue&) = delete;
    Dialogue& operator=(const Dialogue&) = delete;

private:
    FenetreTable& tapis_;
};

// Wall-clock time with its fraction, since the hint pause ends at a given place within the second;
// a steady clock has no such phase.
double secondes_horloge()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

bool PlateformeQt::message(const std::vector<std::string>& libelles, bool question)
{
    Dialogue d(tapis_);
    return DialogueMessage::demander(tapis_.fenetre(), libelles, question);
}

void PlateformeQt::boite(Icone icone, const std::string& titre, const std::string& texte)
{
    Dialogue d(tapis_);
    QMessageBox b(icone == Icone::stop ? QMessageBox::Critical : QMessageBox::Warning, QString::fromStdString(titre),
                  QString::fromStdString(texte), QMessageBox::Ok, tapis_.fenetre());
    b.exec();
}

void PlateformeQt::feuille(const std::vector<LigneFeuille>& lignes)
{
    Dialogue d(tapis_);
    montrer_feuille(tapis_.fenetre(), lignes);
}

bool PlateformeQt::bienvenue(const std::string& nom_initial, const std::function<bool(const std::string&)>& accepter,
                             std::string& nom)
{
    Dialogue d(tapis_);
    return montrer_bienvenue(tapis_.fenetre(), nom_initial, accepter, nom);
}

void PlateformeQt::dosf(Dosf& d)
{
    {
        // The inner block ends the dialog bracket before the last peindre(), so the table is
        // repainted as in normal play.
        Dialogue g(tapis_);
        montrer_dosf(tapis_.fenetre(), d, tapis_.images());
    }
    tapis_.peindre();
}

void PlateformeQt::bip() { bip_systeme(); }

void PlateformeQt::semer()
{
    // While imposed reals remain, hasard() takes them from the queue, so no fresh seed is drawn
    // here.
    if (!tirages_imposes.empty()) return numerotation.semer_sans_numero();
    static std::random_device source;
    numerotation.semer(static_cast<std::uint32_t>(source()));
}

double PlateformeQt::hasard()
{
    // The test is made at each draw: once the queue runs out, even in the middle of a shuffle, the
    // numbered generator takes over.
    if (tirages_imposes.empty()) return numerotation.reel();
    const double r = tirages_imposes.front();
    tirages_imposes.pop_front();
    return r;
}

void PlateformeQt::pointeur_occupe(bool occupe)
{
    // Qt stacks override cursors, so a repeated call must change nothing: each set is matched by
    // exactly one restore.
    if (occupe == occupe_) return;
    occupe_ = occupe;
    if (occupe)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void PlateformeQt::repeindre() { tapis_.peindre(); }

void PlateformeQt::pause_conseil()
{
    tapis_.peindre();
    if (pendant_pause_conseil) {
        pendant_pause_conseil();
        return;
    }
    // Until the clock's whole seconds, rounded to the nearest, change: the next n + 0.5 s. No event
    // is handled meanwhile; never more than a second, whatever the clock does.
    const auto debut = std::chrono::steady_clock::now();
    const long long seconde = std::llround(secondes_horloge());
    for (;;) {
        const double maintenant = secondes_horloge();
        if (std::llround(maintenant) != seconde) break;
        const auto ecoule = std::chrono::steady_clock::now() - debut;
        // Measured on the steady clock, so setting the system clock back cannot prolong the wait.
        if (ecoule >= std::chrono::seconds(1)) break;
        // The distance to the next half second: at 10.2 it is 10 + 0.5 - 10.2 = 0.3, at 10.7 it is
        // 11 + 0.5 - 10.7 = 0.8.
        const double reste = std::floor(maintenant + 0.5) + 0.5 - maintenant;
        const auto pas = std::min<std::chrono::steady_clock::duration>(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(reste)),
            std::chrono::seconds(1) - ecoule);
        // The extra 200 microseconds carry the wake-up past the half second, where rounding gives
        // the new value; the loop checks again in any case.
        std::this_thread::sleep_for(pas + std::chrono::microseconds(200));
    }
}

void PlateformeQt::attendre_timer1(Table& table)
{
    if (!table.timer1_actif) return;
    tapis_.peindre();
    if (!timer1_) {
        // Made once and owned by the window, which deletes it. The connection keeps the address of
        // the first table passed, so later calls must pass the same one, and it must outlive the
        // timer's ticks.
        timer1_ = new QTimer(tapis_.fenetre());
        timer1_->setInterval(100);
        timer1_->setTimerType(Qt::PreciseTimer);
        Table* const suivie = &table;
        QObject::connect(timer1_, &QTimer::timeout, tapis_.fenetre(), [this, suivie] {
            Table& t = *suivie;
            t.tick_timer1();
            tapis_.peindre();
            if (!t.timer1_actif) {
                timer1_->stop();
                // The end of the animation releases all nested waits at once; an outer exec()
                // returns only after the inner ones have.
                for (QEventLoop* b : boucles_) b->quit();
            }
        });
    }
    QEventLoop boucle;
    // Events handled inside exec() may start another wait, which adds its own loop here and shares
    // the timer.
    boucles_.push_back(&boucle);
    // A running timer is left alone, as start() would begin its 100 ms interval afresh and delay
    // the tick.
    if (!timer1_->isActive()) timer1_->start();
    boucle.exec();
    // The entry must go before boucle leaves scope, or a later tick would call quit() on a dead
    // loop.
    boucles_.erase(std::find(boucles_.begin(), boucles_.end(), &boucle));
    // exec() can also return before the animation ends, for instance when the application quits,
    // so the last wait to leave stops the timer.
    if (boucles_.empty()) timer1_->stop();
    tapis_.synchroniser();
}

bool PlateformeQt::aide_lisible(const std::string& fichier) { return aide_lisible_qt(QString::fromStdString(fichier)); }

void PlateformeQt::ouvrir_aide(const std::string& fichier, OuvertureAide ou)
{
    ouvrir_aide_qt(tapis_.fenetre(), fichier, ou);
}

void PlateformeQt::fermer_aide() { fermer_aide_qt(); }

void PlateformeQt::reduire() { tapis_.fenetre()->showMinimized(); }

void PlateformeQt::retablir()
{
    // Moving the window can expose it, so the move is bracketed like a dialog, but without the
    // painting that Dialogue does first.
    tapis_.debut_dialogue();
    QWidget* w = tapis_.fenetre();
    QScreen* e = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    w->move(e->geometry().topLeft());
    tapis_.fin_dialogue();
}

// close() sends a close event that the window may refuse, so the caller can get control back with
// the window still open.
void PlateformeQt::quitter() { tapis_.fenetre()->close(); }
