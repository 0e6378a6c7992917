// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistiques/suivi.h"

#include <cmath>

#include "core/table.h"

namespace {

constexpr int points_gagnants = 52;

// Something of a game stands on the table: it is not the bare table a shuffle leaves.
bool table_garnie(const Table& t)
{
    for (const Image& c : t.carte)
        if (c.visible) return true;
    for (const Image& d : t.dos)
        if (d.visible) return true;
    return false;
}

// Where each card and back stands, in card sizes (so that the same table drawn at another card
// size is the same), and whether it shows.
template <std::size_t N>
void photographier(const Table& t, std::array<double, N>& images)
{
    std::size_t i = 0;
    auto prendre = [&](const Image& im) {
        images[i++] = im.left / t.largeur_carte;
        images[i++] = im.top / t.hauteur_carte;
        images[i++] = im.visible ? 1 : 0;
    };
    for (const Image& c : t.carte) prendre(c);
    for (const Image& d : t.dos) prendre(d);
}

template <std::size_t N>
bool meme_table(const std::array<double, N>& a, const std::array<double, N>& b)
{
    for (std::size_t i = 0; i < N; ++i)
        if (std::abs(a[i] - b[i]) > 0.01) return false;
    return true;
}

}  // namespace

std::string SuiviStatistiques::ouvrir(const std::string& repertoire_donnees)
{
    fichier_ = FichierStatistiques(repertoire_donnees);
    partie_.reset();
    tournoi_.reset();
    donne_attendue_ = false;
    return fichier_.lire(stats_);
}

void SuiviStatistiques::regarder(const Table& t)
{
    if (!partie_ || partie_->touchee || t.jeu_en_cours != partie_->jeu || !table_garnie(t)) return;
    decltype(partie_->images) maintenant;
    photographier(t, maintenant);
    partie_->touchee = t.compte_points != partie_->points_au_depart || !meme_table(maintenant, partie_->images);
}

void SuiviStatistiques::observer(const Table& t, bool donne_gagnable)
{
    // During the victory animation the table holds nothing of a game.
    if (t.timer1_actif) return;
    regarder(t);
    // Outside a tournament a game that ends by itself leaves the table as it is, with no game in
    // play. In a tournament the last game ends so too, and "&Terminer" likewise abandons one.
    if (partie_ && t.jeu_en_cours == 0 && !t.tournoi_actif) clore_partie(t, !partie_->tournoi);
    suivre_tournoi(t);
    if (donne_attendue_ && !partie_) {
        donne_attendue_ = false;
        if (t.jeu_en_cours != 0) {
            Partie p;
            p.jeu = t.jeu_en_cours;
            p.tournoi = t.tournoi_actif;
            p.gagnable = donne_gagnable && !t.tournoi_actif;
            p.points_au_depart = t.compte_points;
            photographier(t, p.images);
            partie_ = p;
        }
    }
}

void SuiviStatistiques::avant_melange(const Table& t)
{
    if (t.timer1_actif) return;
    // The table still holds the points of the game the shuffle ends: 52 when it was won, and then
    // the shuffle is the victory animation's, which deals no game.
    const bool victoire = t.compte_points == points_gagnants;
    if (partie_) {
        const bool finie_outre = t.jeu_en_cours == 0 && !t.tournoi_actif && !partie_->tournoi;
        clore_partie(t, victoire || finie_outre);
    }
    donne_attendue_ = !victoire;
    suivre_tournoi(t);
}

void SuiviStatistiques::quitter(const Table& t)
{
    if (!t.timer1_actif) regarder(t);
    if (partie_) clore_partie(t, false);
    if (tournoi_) clore_tournoi();
}

void SuiviStatistiques::remettre_a_zero()
{
    stats_ = Statistiques{};
    fichier_.ecrire(stats_);
}

void SuiviStatistiques::clore_partie(const Table& t, bool finie_seule)
{
    const Partie p = *partie_;
    partie_.reset();
    const int points = t.compte_points;
    const bool jouee = finie_seule || p.touchee || points != p.points_au_depart;
    if (p.tournoi && tournoi_) {
        tournoi_->points += points;
        if (points == points_gagnants) ++tournoi_->gagnees;
        tournoi_->joue = tournoi_->joue || jouee;
    }
    if (!jouee || p.jeu < 1 || p.jeu > 8) return;
    BilanRang& b = p.gagnable ? stats_.gagnables[p.jeu - 1] : stats_.bilans[p.jeu - 1];
    b.inscrire(points, points == points_gagnants);
    dernier_rang_ = p.jeu - 1;
    fichier_.ecrire(stats_);
}

void SuiviStatistiques::suivre_tournoi(const Table& t)
{
    if (tournoi_ && !t.tournoi_actif && !(partie_ && partie_->tournoi)) clore_tournoi();
    if (!tournoi_ && t.tournoi_actif) tournoi_ = Tournoi{};
}

void SuiviStatistiques::clore_tournoi()
{
    const Tournoi f = *tournoi_;
    tournoi_.reset();
    if (!f.joue) return;
    stats_.bilans[rang_tournois].inscrire(f.points, f.gagnees == 8);
    dernier_rang_ = rang_tournois;
    fichier_.ecrire(stats_);
}
