// SPDX-License-Identifier: GPL-3.0-or-later
#include "verificateur.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/table.h"
#include "fake_plateforme.h"
#include "rejeu.h"

namespace {

// The total a tournament line of an end message gives ("Option tournoi en cours, score: 97/156."),
// or -1.
int score_de_la_ligne(const MessageVu& v)
{
    for (const auto& l : v.libelles) {
        const auto i = l.find("Option tournoi en cours, score");
        if (i == std::string::npos) continue;
        const auto d = l.find(": ", i);
        if (d == std::string::npos) continue;
        return std::atoi(l.c_str() + d + 2);
    }
    return -1;
}

// Everything the table holds for the player's eyes, stacking order included, as one number: two
// tables with the same one are the same table (the selection left out: a first press selects).
std::uint64_t empreinte(const Table& t)
{
    std::uint64_t h = 1469598103934665603ull;
    auto melanger = [&h](long v) {
        h ^= static_cast<std::uint64_t>(v);
        h *= 1099511628211ull;
    };
    auto image = [&](const Image& i) {
        melanger(i.visible);
        if (!i.visible) return;
        melanger(std::lround(i.left * 100));
        melanger(std::lround(i.top * 100));
        melanger(i.ordre);
        melanger(i.etat_carte);
    };
    for (const auto& c : t.carte) image(c);
    for (const auto& d : t.dos) image(d);
    for (const auto& l : t.libre) image(l);
    image(t.choisirb);
    image(t.melangerb);
    melanger(t.choisirb.actif);
    melanger(t.melangerb.actif);
    melanger(t.compte_points);
    melanger(t.jeu_en_cours);
    return h;
}

}  // namespace

void Verificateur::avant(const MoteurRejeu& m, const std::string& ligne, bool annulation_prevue)
{
    const Table& t = m.table();
    pauses_avant_ = m.plateforme().pauses.size();
    sans_choix_avant_ = t.choisie == aucune_carte || !t.choisie_selection();
    // Which of the things the last hint showed this press lands on, as the window would find it.
    touche_ = -1;
    double x = 0, y = 0;
    if (conseil_.actif && std::sscanf(ligne.c_str(), "press left table %lf %lf", &x, &y) == 2) {
        const Cible cible = t.cible_en(x, y);
        const int n = static_cast<int>(conseil_.cartes.size());
        for (int i = 0; i < n && touche_ < 0; ++i)
            if (cible.genre == Genre::carte && cible.index == conseil_.cartes[i]) touche_ = i;
        for (std::size_t i = 0; i < conseil_.libres.size() && touche_ < 0 && cible.genre == Genre::table; ++i) {
            const Marqueur& l = t.libre[conseil_.libres[i]];
            if (x >= l.left + 0.05 * t.largeur_carte && x <= l.left + 0.95 * t.largeur_carte &&
                y >= l.top + 0.05 * t.hauteur_carte && y <= 0.9 * l.top + 0.95 * t.hauteur_carte)
                touche_ = n + static_cast<int>(i);
        }
    }
    annuler_permis_ = t.actif(Commande::annuler) && t.jeu_en_cours != 0;
    memo_avant_ = t.memo_coup;
    dernier_avant_ = t.dernier_coup;
    mesure_ = toujours_ || annulation_prevue || attend_annulation_ || (ligne == "menu annuler" && annuler_permis_);
    if (mesure_) vue_avant_ = vue_de(t);
    tournoi_avant_ = t.tournoi_actif;
    jeu_avant_ = t.jeu_en_cours;
    score_avant_ = t.score_tournoi;
    points_avant_ = t.compte_points;
    messages_avant_ = m.plateforme().messages.size();
}

// A tournament game k over (the next one dealt, or the tournament closed): its points entered once,
// as its end message or the command said, and nothing entered for the games after it.
void Verificateur::verifier_passage(const MoteurRejeu& m, const std::string& ligne, Constats& c)
{
    const Table& t = m.table();
    // The game in play and those after it have nothing entered yet.
    if (t.tournoi_actif && t.jeu_en_cours >= 1)
        for (int j = t.jeu_en_cours - 1; j < 8; ++j)
            EXIGER(c, t.scores_tournoi[j] == 0,
                   "tournoi: le jeu " + std::to_string(j + 1) + " a déjà " + std::to_string(t.scores_tournoi[j]) +
                       " points inscrits pendant le jeu " + std::to_string(t.jeu_en_cours));
    const int k = jeu_avant_;
    if (!tournoi_avant_ || k < 1 || k > 8 || (t.tournoi_actif && t.jeu_en_cours == k)) return;
    // The tournament given up before its last game: nothing is entered.
    if (!t.tournoi_actif && k < 8 && ligne == "menu terminer") return;
    int attendu = -1;
    if (ligne == "menu suivante" || ligne == "menu terminer") {
        attendu = points_avant_;
    } else {
        const auto& messages = m.plateforme().messages;
        for (std::size_t i = messages_avant_; i < messages.size(); ++i)
            if (score_de_la_ligne(messages[i]) >= 0) attendu = score_de_la_ligne(messages[i]) - score_avant_;
    }
    if (attendu < 0) return;
    ++passages_;
    EXIGER(c, t.scores_tournoi[k - 1] == attendu && t.score_tournoi == score_avant_ + attendu,
           "tournoi: le jeu " + std::to_string(k) + " fini laisse " + std::to_string(t.scores_tournoi[k - 1]) +
               " points inscrits et un total de " + std::to_string(t.score_tournoi) + " pour " +
               std::to_string(attendu) + " points sur un total de " + std::to_string(score_avant_));
}

// A hint whose move the game refuses: shown again on the very table it was shown on, after its
// cards were pressed one after the other every way round (a card first, then the other card or
// the slot), or its one card pressed.
void Verificateur::verifier_conseil(const MoteurRejeu& m, const std::string& ligne, Constats& c)
{
    const Table& t = m.table();
    const auto& pauses = m.plateforme().pauses;
    if (pauses.size() <= pauses_avant_) {
        // A press between two hints: which shown things it pressed, after which. A hint asked for
        // again keeps the order going.
        if (!conseil_.actif) return;
        // The table changed: the move was played (or something else was), the hint is done with.
        if (empreinte(t) != conseil_.empreinte) {
            if (touche_ >= 0) ++conseils_;
            conseil_.actif = false;
            return;
        }
        if (ligne.rfind("press left ", 0) == 0) {
            // A try starts with nothing selected (a card selected before would make the first press a
            // move of its own) and ends at the second shown thing pressed.
            if (touche_ >= 0 && conseil_.dernier >= 0 && touche_ != conseil_.dernier) {
                conseil_.essais.push_back({conseil_.dernier, touche_});
                conseil_.dernier = -1;
            } else if (touche_ >= 0 && sans_choix_avant_) {
                if (conseil_.cartes.size() + conseil_.libres.size() == 1) conseil_.essais.push_back({0, 0});
                conseil_.dernier = touche_;
            } else {
                conseil_.dernier = -1;
            }
        } else if (ligne != "menu conseil" && ligne.rfind("press right ", 0) != 0) {
            conseil_.dernier = -1;   // a repaint too: it lets the selection go
        }
        return;
    }
    const PauseVue& p = pauses.back();
    std::string cle;
    for (const auto& d : p.inverses) cle += " c" + std::to_string(d.code);
    for (int i : p.libres_remplis) cle += " l" + std::to_string(i);
    const std::uint64_t e = empreinte(t);
    if (conseil_.actif && cle == conseil_.cle && e == conseil_.empreinte) {
        const int n = static_cast<int>(conseil_.cartes.size()), total = n + static_cast<int>(conseil_.libres.size());
        auto essaye = [&](int a, int b) {
            return std::find(conseil_.essais.begin(), conseil_.essais.end(), std::make_pair(a, b)) !=
                   conseil_.essais.end();
        };
        bool tout = total == 1 ? essaye(0, 0) : total == 2 && essaye(0, 1) && (n < 2 || essaye(1, 0));
        if (total >= 1 && total <= 2 && tout)
            c.fautes.push_back("conseil: le conseil montre" + cle +
                               ", un coup que la partie refuse dans les deux sens");
        conseil_.dernier = -1;
        return;
    }
    conseil_ = {};
    conseil_.actif = true;
    conseil_.cle = cle;
    conseil_.empreinte = e;
    for (const auto& d : p.inverses) conseil_.cartes.push_back(d.code);
    conseil_.libres = p.libres_remplis;
}

std::string Verificateur::apres(const MoteurRejeu& m, const std::string& ligne)
{
    const Table& t = m.table();
    Constats c;
    partie_vue_ = partie_vue_ || t.jeu_en_cours != 0;
    verifier_table(t, c, !partie_vue_);
    verifier_passage(m, ligne, c);
    verifier_conseil(m, ligne, c);
    if (ligne == "menu annuler" && annuler_permis_) {
        // One level: the undo disables itself, and it takes something back.
        const Vue v = vue_de(t);
        EXIGER(c, !t.actif(Commande::annuler) || t.jeu_en_cours != jeu_avant_,
               "annuler: « Annuler » reste permis après l'annulation");
        EXIGER(c, !(v == vue_avant_) || t.jeu_en_cours != jeu_avant_,
               "annuler: « Annuler » était permis et l'annulation ne change rien");
        if (coup_connu_) {
            ++annulations_;
            if (!(v == vue_coup_)) c.fautes.push_back("annulation: " + difference(vue_coup_, v));
        }
    }
    // The move just recorded (the record written, or undo newly allowed) is the one an undo would
    // take back; after any other change of the table the undo is not checked.
    attend_annulation_ = false;
    coup_connu_ = false;
    const bool enregistre = t.actif(Commande::annuler) &&
                            (!annuler_permis_ || t.memo_coup != memo_avant_ || t.dernier_coup != dernier_avant_);
    if (mesure_ && ligne != "menu annuler" && enregistre) {
        const Vue v = vue_de(t);
        if (!(v == vue_avant_)) {
            vue_coup_ = vue_avant_;
            coup_connu_ = true;
            attend_annulation_ = true;
        }
    }
    std::string r;
    for (const auto& f : c.fautes) r += (r.empty() ? "" : "\n") + f;
    return r;
}
