// SPDX-License-Identifier: GPL-3.0-or-later
// What the added commands ask of the window: the number dialog, the search from the table on a
// thread of its own, the statistics dialog.
#include "ui/tapis.h"

#include <QFile>
#include <QTimer>

#include "ui/dialogue_numero.h"
#include "ui/dialogue_statistiques.h"

bool Tapis::demander_numero(std::uint32_t actuel, std::uint32_t& numero)
{
    peindre();
    debut_dialogue();
    // The number returned through numero counts only when this is true; fin_dialogue() runs either
    // way, to match debut_dialogue().
    const bool ok = montrer_numero(this, nom_du_jeu(jeu_pour_numero(ajouts_.donnes, table_)), actuel, numero);
    fin_dialogue();
    return ok;
}

void Tapis::chercher_en_fond(std::function<Resultat()> travail, std::function<void(const Resultat&)> fin)
{
    // Assigning over a joinable std::thread would terminate the program, so an earlier search is
    // waited for here, blocking the caller.
    if (recherche_.joinable()) recherche_.join();
    recherche_ = std::thread([this, travail = std::move(travail), fin = std::move(fin)] {
        const Resultat r = travail();
        // Queued to the window's thread, so the worker never touches reponse_ itself.
        QMetaObject::invokeMethod(
            this,
            [this, fin, r] {
                reponse_ = [fin, r] { fin(r); };
                livrer_reponse();
            },
            Qt::QueuedConnection);
    });
    synchroniser();
}

void Tapis::livrer_reponse()
{
    // A leftover retry may find its answer already delivered.
    if (!reponse_) return;
    if (dialogues_ > 0 || plateforme_.timer1_en_cours()) {
        QTimer::singleShot(200, this, &Tapis::livrer_reponse);
        return;
    }
    // Emptied before the call: fin may run an event loop or start another search, and the same
    // answer must not be delivered twice.
    const auto reponse = std::move(reponse_);
    reponse_ = nullptr;
    reponse();
    apres_evenement();
}

std::string Tapis::repertoire_programme() { return QFile::encodeName(repertoire_programme_).toStdString(); }

void Tapis::statistiques(SuiviStatistiques& s)
{
    peindre();
    debut_dialogue();
    montrer_statistiques(this, s);
    fin_dialogue();
}

