// SPDX-License-Identifier: GPL-3.0-or-later
#include "tournament/tournoi.h"

#include <cstdlib>

#include "core/table.h"

namespace {

// The eight game items and "&Commencer" on one side, "&Réussite suivante", "&Terminer" and
// "&Points..." on the other.
void menus_hors_tournoi(Table& t)
{
    // The loop walks the Commande values as numbers, so those from pyramide to commencer must stay
    // contiguous and in this order: a command inserted between them would be switched along with
    // them.
    for (int c = static_cast<int>(Commande::pyramide); c <= static_cast<int>(Commande::commencer); ++c)
        t.activer(static_cast<Commande>(c), true);
    t.activer(Commande::suivante, false);
    t.activer(Commande::terminer, false);
    t.activer(Commande::points, false);
}

void menus_en_tournoi(Table& t)
{
    for (int c = static_cast<int>(Commande::pyramide); c <= static_cast<int>(Commande::commencer); ++c)
        t.activer(static_cast<Commande>(c), false);
    t.activer(Commande::suivante, true);
    t.activer(Commande::terminer, true);
    t.activer(Commande::points, true);
}

// A number printed as a number: the place of its sign, the digits, a blank.
std::string nombre_imprime(int n)
{
    // std::abs drops the sign that the first character already carries: 35 gives " 35 ", -12 gives
    // "-12 ".
    return (n < 0 ? "-" : " ") + std::to_string(std::abs(n)) + " ";
}

// Indexed by game number minus one, so the order must follow the numbers that distribuer receives:
// game 1 reads "Pyramide:", game 8 "Impossible:".
const char* const libelles_jeux[8] = {"Pyramide:", "Golf:",   "Solitaire:",     "Champ:",
                                      "Quatre coins:", "Calcul:", "Trois tirages:", "Impossible:"};

}  // namespace

void commencer_tournoi(Table& t)
{
    // Asked before anything is changed: a refusal leaves the game in play and its menus as they
    // were.
    if (!t.confirmer_abandon()) return;
    t.jeu_en_cours = 0;
    t.tournoi_actif = true;
    t.scores_tournoi.fill(0);
    t.score_tournoi = 0;
    menus_en_tournoi(t);
    // The menu command of Pyramide (its item is greyed now, so not through the menu itself); no
    // game is in play, so it asks nothing.
    t.nouvelle_partie(1);
}

void suivante_tournoi(Table& t)
{
    // Game 8 has no successor, and 0 means that no game is in play.
    if (t.jeu_en_cours < 1 || t.jeu_en_cours > 7) return;
    if (!t.confirmer_abandon()) return;
    // The points are entered before nouvelle_donne clears the table, and the sheet is shown while
    // jeu_en_cours still names the game being left. Leaving game 3 with 20 points sets
    // scores_tournoi[2] to 20 and shows three rows out of 156; then game 4 is dealt.
    inscrire_partie(t);
    afficher_feuille(t);
    t.plateforme.pointeur_occupe(true);
    t.nouvelle_donne();
    t.jeu_en_cours += 1;
    if (t.jeu_en_cours == 8) t.activer(Commande::suivante, false);
    t.distribuer(t.jeu_en_cours);
    t.plateforme.pointeur_occupe(false);
}

void terminer_tournoi(Table& t)
{
    if (!t.tournoi_actif) return;
    // During the last game this command completes the tournament and its total may enter the best
    // scores; during an earlier one it abandons the tournament, after a question, and enters
    // nothing.
    if (t.jeu_en_cours == 8) {
        inscrire_partie(t);
        afficher_feuille(t);
        // Cleared before inscrire_meilleur_score, whose call to afficher_feuille shows the best
        // scores only when no game is in play.
        t.jeu_en_cours = 0;
        inscrire_meilleur_score(t);
    } else {
        t.lignes_message[0] = "";
        t.lignes_message[1] = "Voulez-vous abandonner le tournoi en cours?";
        t.retrait_message = 4;
        t.reponse_message = 11;
        t.afficher_message();
        // Just the answer 1 abandons. The value set beforehand differs from 1, so a message that
        // leaves it untouched counts as a refusal, and the tournament goes on unchanged.
        if (t.reponse_message != 1) {
            t.reinverser_choisie();
            return;
        }
        t.jeu_en_cours = 0;
    }
    t.tournoi_actif = false;
    menus_hors_tournoi(t);
    t.nouvelle_donne();
    saluer_joueur(t);
}

void inscrire_partie(Table& t)
{
    // Keeps the index jeu_en_cours - 1 within the eight entries.
    if (t.jeu_en_cours < 1 || t.jeu_en_cours > 8) return;
    // Call this once per game: a second call would overwrite the game's own entry with the same
    // points but add them to the total again.
    t.score_tournoi += t.compte_points;
    t.scores_tournoi[t.jeu_en_cours - 1] = t.compte_points;
}

void partie_suivante(Table& t, int k)
{
    // This function does not enter the points of game k itself; the sheet shows what the table
    // holds while jeu_en_cours is still k.
    afficher_feuille(t);
    if (k < 8) {
        t.plateforme.pointeur_occupe(true);
        t.nouvelle_donne();
        t.jeu_en_cours = k + 1;
        if (k == 7) t.activer(Commande::suivante, false);
        t.distribuer(k + 1);
        t.plateforme.pointeur_occupe(false);
        return;
    }
    t.tournoi_actif = false;
    menus_hors_tournoi(t);   // "&Réussite suivante" is already greyed during Impossible
    saluer_joueur(t);
    // Must come before inscrire_meilleur_score, or the sheet of game 8 would be shown in place of
    // the best scores.
    t.jeu_en_cours = 0;
    inscrire_meilleur_score(t);
}

void finir_partie(Table& t)
{
    if (t.tournoi_actif && t.jeu_en_cours >= 1 && t.jeu_en_cours <= 8)
        partie_suivante(t, t.jeu_en_cours);
    else
        t.jeu_en_cours = 0;
}

std::string marque_tournoi(const Table& t, int k)
{
    if (!t.tournoi_actif) return "";
    // During the first game no earlier points exist, so the text is fixed. Later, a total of 60 at
    // game 3 gives "60/156".
    if (k == 1) return " Option tournoi, score: 0/52";
    const std::string total = std::to_string(t.score_tournoi) + "/" + std::to_string(maximum_tournoi(k));
    if (k == 7) return " Option tournoi: " + total;
    return " Option tournoi, score: " + total;
}

std::string ligne_fin_tournoi(int score, int k)
{
    return std::string(k == 8 ? "Option tournoi en cours, score final: " : "Option tournoi en cours, score: ") +
           std::to_string(score) + "/" + std::to_string(maximum_tournoi(k)) + ".";
}

std::vector<LigneFeuille> lignes_feuille(const Table& t)
{
    std::vector<LigneFeuille> l(3);   // the three empty lines at the head
    const int k = t.jeu_en_cours;
    if (k < 1 || k > 8) {
        l.push_back({{2, "MEILLEURS SCORES"}});
        l.push_back({{2, "----------------"}});
        l.push_back({});
        l.push_back({{4, "Nom"}, {20, "| Scores"}});
        for (int i = 0; i < 10; ++i)
            l.push_back({{4, t.reglages.noms_scores[i]}, {20, "| " + nombre_imprime(t.reglages.meilleurs_scores[i])}});
        return l;
    }
    // The running game's points count as long as it is not entered yet.
    const bool en_cours = t.scores_tournoi[k - 1] == 0 && t.compte_points != 0;
    for (int i = 0; i < k; ++i) {
        const int points = (en_cours && i + 1 == k) ? t.compte_points : t.scores_tournoi[i];
        l.push_back({{4, libelles_jeux[i]}, {20, std::to_string(points)}});
    }
    l.push_back({{4, std::string(45, '-')}});
    // The sheet reads the same before and after the entry. With 30 points from game 1 and 12 in
    // game 2, the total is 30 + 12 out of 104; once entered, score_tournoi is already 42 and
    // nothing is added.
    const int total = t.score_tournoi + (en_cours ? t.compte_points : 0);
    l.push_back({{4, "Total:"}, {20, std::to_string(total) + "/" + std::to_string(maximum_tournoi(k))}});
    return l;
}

void afficher_feuille(Table& t) { t.plateforme.feuille(lignes_feuille(t)); }

void inscrire_meilleur_score(Table& t)
{
    auto& noms = t.reglages.noms_scores;
    auto& scores = t.reglages.meilleurs_scores;
    // The scores run from highest to lowest. The search passes those equal to the new total, so on
    // a tie the older entry keeps the better place.
    int i = 0;
    while (i < 10 && scores[i] >= t.score_tournoi) ++i;
    if (i == 10) return;
    // Shifts from the bottom up, so each entry is copied before it is overwritten; the tenth drops
    // out. For i = 7, row 8 goes to 9, then row 7 to 8.
    for (int j = 9; j > i; --j) {
        noms[j] = noms[j - 1];
        scores[j] = scores[j - 1];
    }
    noms[i] = t.reglages.joueur;
    scores[i] = static_cast<std::int16_t>(t.score_tournoi);
    t.ecrire_reglages();
    afficher_feuille(t);
}

void saluer_joueur(Table& t)
{
    t.etat = "Bienvenue " + t.nom_joueur() + " à Solvane pour Windows.";
}
