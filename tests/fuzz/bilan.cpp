// SPDX-License-Identifier: GPL-3.0-or-later
#include "bilan.h"

#include <cstdio>

#include "core/table.h"
#include "fake_plateforme.h"
#include "rejeu.h"

namespace {

// Tallies how far replayed runs of a game get. After a step, the observer reads the messages the
// player saw and the state of the table: messages add to event counts each time, while milestones
// go into a set, so one counts once per run however long its condition holds. At the end of a run
// the set is folded into the counts under keys starting with "jalon ". Tallies of several runs can
// then be summed, and the summary uses that prefix to tell the two kinds apart.
bool contient(const MessageVu& m, const char* texte)
{
    for (const auto& l : m.libelles)
        if (l.find(texte) != std::string::npos) return true;
    return false;
}

// Reads the single digit standing just before the label's last character: a label ending in "2)"
// gives 2. A label of fewer than two characters gives -1.
int compte_bouton(const BoutonTable& b)
{
    const std::string& l = b.libelle;
    return l.size() >= 2 ? l[l.size() - 2] - '0' : -1;
}

}  // namespace

void Bilan::fusionner(const Bilan& b)
{
    for (const auto& [cle, n] : b.nombres) nombres[cle] += n;
}

std::string Bilan::resume(long courses) const
{
    std::string evenements, jalons;
    for (const auto& [cle, n] : nombres) {
        // The prefix is the one fin() adds; skipping its six characters turns "jalon 13 points",
        // reached by 4 runs of 10, into "13 points 4/10".
        if (cle.rfind("jalon ", 0) == 0) {
            char b[128];
            std::snprintf(b, sizeof b, "%s %ld/%ld", cle.c_str() + 6, n, courses);
            jalons += (jalons.empty() ? "" : ", ") + std::string(b);
        } else {
            evenements += (evenements.empty() ? "" : ", ") + cle + " " + std::to_string(n);
        }
    }
    return evenements + (jalons.empty() ? "" : "; parties qui ont atteint: " + jalons);
}

void Observateur::apres(const MoteurRejeu& m)
{
    for (const MessageVu& v : m.plateforme().messages) {
        if (contient(v, "Bravo") || contient(v, "Exceptionnel")) evenements_.ajouter("victoires");
        if (contient(v, "Fin de réussite probable!")) evenements_.ajouter(v.reponse ? "fin acceptée" : "fin refusée");
        if (contient(v, " terminée!")) evenements_.ajouter("fins sans coup");
        if (contient(v, "abandonner cette réussite?")) evenements_.ajouter(v.reponse ? "abandons" : "abandons refusés");
    }
    // Adding zero still creates the key, so the summary shows "feuilles 0" when there were none.
    evenements_.ajouter("feuilles", static_cast<long>(m.plateforme().feuilles.size()));

    const Table& t = m.table();
    // The milestones below read slots whose meaning depends on the game, so they are skipped while
    // the table holds another game or none.
    if (t.jeu_en_cours != jeu_) return;
    const int p = t.compte_points;
    if (p >= 13) atteint("13 points");
    if (p >= 26) atteint("26 points");
    if (p >= 39) atteint("39 points");
    if (p >= 48) atteint("48 points");
    switch (jeu_) {
    case 1:
    case 2:
    case 6:
        if (!t.dos[0].visible) atteint("pioche vide");
        break;
    case 3:
    case 4: {
        const int fin = t.marques[jeu_ == 3 ? 24 : 36];
        // A redeal: the stock's back back again over an empty waste, its last index no longer
        // the deal's (a new deal puts that back).
        if (fin == (jeu_ == 3 ? 23 : 35)) pioche_vue_vide_ = false;
        // The back must have been seen gone at an earlier step for its return to count as a
        // redeal; the reset above keeps a new deal from passing for one.
        if (!t.dos[0].visible) pioche_vue_vide_ = true;
        if (pioche_vue_vide_ && t.dos[0].visible && t.nb_retournees == 0 && t.pioche == 0) atteint("talon remis");
        if (fin == 100) atteint("pioche finie");
        if (jeu_ == 4 && t.tas[4].nombre == 11) atteint("réserve épuisée");
        break;
    }
    case 5: {
        if (!t.dos[0].visible) atteint("pioche vide");
        bool ouverts = true;
        for (int k = 0; k < 4; ++k) ouverts = ouverts && t.rangement[k] != 52;
        if (ouverts) atteint("quatre coins ouverts");
        for (int j = 0; j < 5; ++j)
            if (t.tas[j].nombre > 13) atteint("croix de plus de 13");
        break;
    }
    case 7: {
        const int tirages = compte_bouton(t.melangerb);
        if (tirages <= 1) atteint("un tirage");
        if (tirages == 0) atteint("deux tirages");
        const bool attente = !t.melangerb.visible;
        if (attente) atteint("carte piochée");
        // Compares with the previous step, so pick_en_attente_ may be updated only after this
        // test.
        if (pick_en_attente_ && !attente && compte_bouton(t.choisirb) == 1) atteint("pioche reprise");
        if (compte_bouton(t.choisirb) == 0) atteint("pioche jouée");
        pick_en_attente_ = attente;
        for (int i = 0; i < 16; ++i)
            if (t.tas[i].nombre > 13) atteint("tas de 14");
        break;
    }
    case 8:
        if (t.tas[4].nombre == 13) atteint("réserve épuisée");
        if (t.marques[34] == 100) atteint("pioche finie");
        break;
    default: break;
    }
}

Bilan Observateur::fin() const
{
    Bilan b = evenements_;
    for (const auto& j : atteints_) b.ajouter("jalon " + j);
    return b;
}
