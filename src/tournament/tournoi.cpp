#include "tournament/tournoi.h"

#include "core/table.h"

void commencer_tournoi(Table&) {}
void suivante_tournoi(Table&) {}
void terminer_tournoi(Table&) {}

void inscrire_partie(Table& t)
{
    t.score_tournoi += t.compte_points;
    t.scores_tournoi[t.jeu_en_cours - 1] = t.compte_points;
}

void partie_suivante(Table& t, int k)
{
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
    for (int c = 0; c <= static_cast<int>(Commande::commencer); ++c) t.activer(static_cast<Commande>(c), true);
    t.activer(Commande::terminer, false);
    t.activer(Commande::points, false);
    saluer_joueur(t);
    t.jeu_en_cours = 0;
    inscrire_meilleur_score(t);
}

void finir_partie(Table& t)
{
    if (t.tournoi_actif)
        partie_suivante(t, t.jeu_en_cours);
    else
        t.jeu_en_cours = 0;
}

std::vector<LigneFeuille> lignes_feuille(const Table&) { return {}; }

void afficher_feuille(Table& t) { t.plateforme.feuille(lignes_feuille(t)); }

void inscrire_meilleur_score(Table&) {}

void saluer_joueur(Table& t)
{
    t.etat = "Bienvenue " + t.nom_joueur() + " à Solvane pour Windows.";
}
