// SPDX-License-Identifier: GPL-3.0-or-later
// Solitaire's deal, its face-down cards, its messages and the end of a game.
#include "games/solitaire/solitaire.h"

#include <string>
#include <vector>

#include "core/table.h"
#include "games/solitaire/tas_solitaire.h"
#include "tournament/tournoi.h"

namespace solitaire {

// Finds cards by linear search through the deck order, the face-up piles and the foundations, and
// deals a game in which the deck order stays the key to the hidden cards. A card's place in `jeu`
// gives its home pile, the card beneath it and the back over that card, so the first 28 cells must
// keep their dealt order during play. Emptying a pile leads to decouvrir_carte, which leaves its
// answer in `memo_coup`; recouvrir_carte turns the card down again from the same positions.
int position_tableau(const Table& t, int c)
{
    for (int i = 0; i < cartes_tableau; ++i)
        if (t.jeu[i] == c) return i;
    return -1;
}

int pile_de(const Table& t, int c)
{
    // The cells hold face-up cards only, so a card still face down in its pile gives -1, as does
    // one in the stock or on a foundation.
    for (int k = 0; k < nombre_piles; ++k)
        for (int i = 0; i < t.tas[k].nombre; ++i)
            if (t.tas[k].cellules[i] == c) return k;
    return -1;
}

int premiere_fondation_vide(const Table& t)
{
    for (int f = 0; f < 4; ++f)
        if (t.rangement[f] == fondation_vide) return f;
    return -1;
}

int premiere_pile_vide(const Table& t)
{
    // A count of 0 means an empty pile only if the next hidden card is turned up as soon as the
    // last face-up one leaves.
    for (int k = 0; k < nombre_piles; ++k)
        if (t.tas[k].nombre == 0) return k;
    return -1;
}

int fondation_pour(const Table& t, int c)
{
    if (rang_carte(c) == 0) return premiere_fondation_vide(t);
    // For a non-ace, c - 1 is at most 50, so it can't match the 52 that marks an empty foundation.
    return fondation_de(t, c - 1);
}

int fondation_de(const Table& t, int c)
{
    for (int f = 0; f < 4; ++f)
        if (t.rangement[f] == c) return f;
    return -1;
}

void enlever_du_tas(Table& t, int c)
{
    const int e = pile_de(t, c);
    // A card from the waste is in no pile, and nothing changes.
    if (e < 0) return;
    Tas& tas = t.tas[e];
    // Lowering the count is the whole removal, so c must be the top. It comes before
    // decouvrir_carte, which sets the count back to 1 if it turns a card up; otherwise the pile
    // stays empty.
    --tas.nombre;
    if (tas.nombre > 0)
        t.carte[sommet(t, e)].etat_carte = etat_sommet;
    else
        decouvrir_carte(t, c, false);
}

void gagner(Table& t)
{
    inscrire_partie(t);   // before the animation clears the table
    t.animation_victoire();
    signaler_solitaire(t, 7);
    finir_partie(t);
}

bool proposer_fin(Table& t)
{
    signaler_solitaire(t, 3);
    // The message leaves its answer in `reponse_message`; any value but 1 keeps the game going and
    // highlights the selection again.
    if (t.reponse_message != 1) {
        t.reinverser_choisie();
        return false;
    }
    // Outside a tournament the points are not entered and the table keeps its last position.
    t.activer(Commande::annuler, false);
    if (t.tournoi_actif) inscrire_partie(t);
    finir_partie(t);
    return true;
}

}  // namespace solitaire

using namespace solitaire;

void distribuer_solitaire(Table& t)
{
    const double W = t.largeur_carte, H = t.hauteur_carte, L = t.largeur_tapis, T = t.hauteur_tapis;
    const double T0 = T / 100;
    t.cadre_points.titre = "Solitaire:";

    auto poser_libre = [&](int i, double gauche, double haut) {
        Marqueur& m = t.libre[i];
        m.deplacer(gauche, haut);
        m.montrer();
        m.devant();
    };
    poser_libre(libre_pioche, W / 10, T0);
    poser_libre(libre_talon, W / 10 + 11 * W / 10, T0);
    // The waste's slot must be placed first. With it at 1.2 W the foundations start at 3.4 W and
    // end at 6.7 W, right above piles 3 to 6.
    for (int f = 0; f < 4; ++f)
        poser_libre(premier_libre_fondation + f, t.libre[libre_talon].left + 22 * W / 10 + f * 11 * W / 10, T0);
    for (int k = 0; k < nombre_piles; ++k)
        poser_libre(premier_libre_pile + k, W / 10 + k * 11 * W / 10, T0 + 11 * H / 10);

    t.dos[0].deplacer(t.libre[libre_pioche].left, t.libre[libre_pioche].top);
    t.dos[0].montrer();
    t.dos[0].devant();

    for (int k = 0; k < nombre_piles; ++k) {
        const double Lk = t.libre[premier_libre_pile + k].left, Tk = t.libre[premier_libre_pile + k].top;
        for (int m = 0; m < k; ++m) {
            // Back 0 is the stock's, so the piles' backs start at 1: pile 2 has backs 2 and 3,
            // pile 6 has 16 to 21.
            Image& d = t.dos[k * (k - 1) / 2 + 1 + m];
            d.deplacer(Lk, Tk + m * H / 7);
            d.montrer();
            d.devant();
        }
        const int c = t.jeu[debut_pile(k) + k];
        Image& i = t.carte[c];
        i.deplacer(Lk, Tk + k * H / 7);
        i.montrer();
        i.devant();
        i.etat_carte = etat_sommet;
        // The face-down cards are left out of the cells; they are found again through `jeu`.
        t.tas[k].cellules[0] = c;
        t.tas[k].nombre = 1;
    }

    for (int i = 0; i < 24; ++i) t.marques[i] = t.jeu[cartes_tableau + i];
    t.pioche = 0;
    // This cell holds an index, not a card: 24 stock cards end at cell 23.
    t.marques[derniere_pioche] = 23;

    CadrePoints& cadre = t.cadre_points;
    cadre.deplacer(L - W / 10 - cadre.largeur, T - cadre.hauteur);
    cadre.montrer();

    t.compte_points = 0;
    t.choisie = aucune_carte;
    t.nb_retournees = 0;
    t.rangement.fill(fondation_vide);
    t.memo_coup.fill(0);
    // 0 is a real card's number, so a cell that must name no card gets 52 after the fill.
    t.memo_coup[9] = 52;
    t.memo_coup[10] = 52;
    t.dernier_coup = coup_pioche;
    t.afficher_points();

    t.etat = "Réussite Solitaire, pour: " + t.nom_joueur() + marque_tournoi(t, 3);
}

void decouvrir_carte(Table& t, int c, bool sonde)
{
    // A probe answers in its own cell and leaves the record of the real move intact. The answer
    // starts at 255, so each early return below means that nothing is turned up.
    int& reponse = t.memo_coup[sonde ? 8 : 5];
    reponse = rien_decouvert;
    const int i = position_tableau(t, c);
    if (i < 0) return;
    const int k = pile_de_position(i);
    if (i == debut_pile(k)) return;   // nothing is dealt face down under the lowest card of a pile
    Image& dessous = t.carte[t.jeu[i - 1]];
    if (dessous.visible) return;      // turned up already: c had left this pile before
    if (sonde) {
        reponse = 0;
        return;
    }
    // The back's number follows from c's position: at 24, c is in pile 6, and back 24 - 6 = 18
    // covers the card at 23. Its place is read to put the face there.
    Image& d = t.dos[i - k];
    dessous.deplacer(d.left, d.top);
    d.cacher();
    dessous.montrer();
    dessous.devant();
    dessous.etat_carte = etat_sommet;
    t.tas[k].cellules[0] = t.jeu[i - 1];
    t.tas[k].nombre = 1;
    reponse = 0;
}

void recouvrir_carte(Table& t, int c)
{
    const int i = position_tableau(t, c);
    if (i < 0) return;
    const int k = pile_de_position(i);
    if (i == debut_pile(k)) return;
    // The card under c goes back to hidden and covered, the state in which decouvrir_carte can
    // turn it up again.
    Image& dessous = t.carte[t.jeu[i - 1]];
    dessous.cacher();
    dessous.etat_carte = etat_couverte;
    Image& d = t.dos[i - k];
    d.montrer();
    d.devant();
    if (t.memo_coup[4] == 1) {
        Image& im = t.carte[c];
        // One seventh of a card below the back is the step used by the deal, so c lands where it
        // was first laid.
        placer(im, d.left, d.top + t.hauteur_carte / 7);
        im.devant();
        // Cell 0 held the card just turned down; c overwrites it.
        t.tas[k].cellules[0] = c;
        t.tas[k].nombre = 1;
    } else {
        t.memo_coup[7] = i - k;
    }
}

void signaler_solitaire(Table& t, int code)
{
    switch (code) {
    case 0:
        t.rapporter(false, 3, {"Vous devez choisir une carte immédiatement",
                               "supérieure à celle du tas de rangement, et", "dans la même couleur."});
        break;
    case 1:
        t.rapporter(false, 5, {"Vous ne pouvez poser que des as sur un tas", "vide de rangement en haut à droite!"});
        break;
    case 2: t.rapporter(false, 5, {"La carte que vous avez choisie n'est pas libre!"}); break;
    case 3: {
        std::vector<std::string> lignes = {"Il reste " + std::to_string(52 - t.compte_points) + " cartes.",
                                           "Fin de réussite probable!",
                                           "Voulez-vous terminer la réussite Solitaire?"};
        // The question comes before the score is entered, so this game's points are added to the
        // total here.
        if (t.tournoi_actif) lignes.push_back(ligne_fin_tournoi(t.score_tournoi + t.compte_points, 3));
        if (t.rapporter(true, 8, lignes, true)) t.etat = "Réussite Solitaire terminée.";
        break;
    }
    case 4:
        t.rapporter(false, 5, {"Vous ne pouvez poser que des roi sur un tas", "vide d'attente en bas!"});
        break;
    case 5:
        t.rapporter(false, 3, {"Vous devez choisir une carte immédiatement",
                               "inférieure à celle du tas d'attente, en", "alternant rouge et noir."});
        break;
    case 6:
        t.rapporter(false, 3, {"Vous ne pouvez pas poser une carte sur", "la première carte retorunée de la pioche!"});
        break;
    case 7: {
        std::vector<std::string> lignes = {"Bravo! Réussite solitaire Réussie."};
        // gagner has entered the game before this message, so the total is shown without adding
        // the points again.
        if (t.tournoi_actif) lignes.push_back(ligne_fin_tournoi(t.score_tournoi, 3));
        t.rapporter(true, 8, lignes);
        t.etat = "Réussite Solitaire terminée.";
        break;
    }
    default: break;
    }
}
