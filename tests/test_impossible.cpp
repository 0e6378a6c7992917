// SPDX-License-Identifier: GPL-3.0-or-later
// Impossible: the deal, the stock turned one card onto itself, the turned card thrown onto the
// waste, the reserve of fourteen, the end by itself, undo, the hint and the double click, and the
// end of a tournament, played through the table's own event entry points with decks chosen here.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "games/impossible/impossible.h"
#include "games/jeux.h"
#include "table_champ.h"
#include "tournament/tournoi.h"

using namespace table_champ;
using champ::sommet_seconde_pioche;

namespace {

struct Impossible : TableChamp {
    void donner(const Places& places) { TableChamp::donner(8, places); }
    int fin_pioche() const { return t.marques[34]; }
    int retournee() const { return t.memo_coup[10]; }
    // The turned card onto the waste: onto its empty slot, or onto its top card.
    void jeter()
    {
        const int c = retournee();
        clic(c);
        if (t.nb_retournees == 0)
            libre(1);
        else
            clic(sommet_talon());
    }
    // The showing reserve card, double-clicked to its foundation, `n` times.
    void monter_reserve(int n)
    {
        for (int i = 0; i < n; ++i) double_clic(reserve_montree());
    }
    int reserve_montree() const
    {
        const int s = sommet_seconde_pioche(t);
        return s == 52 ? t.jeu[4] : t.tas[4].cellules[static_cast<std::size_t>(s)];
    }
    double x_reserve() const { return t.libre[6].left + W / 3; }
};

// Every card goes up in order: the stock brings the aces to the eights and two nines, the reserve
// holds the other nines, the tens, jacks and queens, the kings stand on the waiting piles.
Places jeu_gagnant()
{
    std::vector<int> pioche = par_rangs(as, huit);
    pioche.push_back(trefle + neuf);
    pioche.push_back(carreau + neuf);
    std::vector<int> reserve = {coeur + neuf, pique + neuf};
    for (int c : par_rangs(dix, dame)) reserve.push_back(c);
    return joindre({a_la_suite(0, par_rangs(roi, roi)), a_la_suite(4, reserve), a_la_suite(18, pioche)});
}

// Nothing ever moves: kings on the waiting piles, a jack showing in the reserve (the aces and
// queens hidden under it), the twos to nines and two tens in the stock. `echanges` puts cards at
// other places, each swapped with the card that lay there.
Places jeu_bloque(const Places& echanges = {})
{
    std::vector<int> reserve = {trefle + valet, trefle + as, carreau + as, coeur + as, pique + as};
    for (int c : par_rangs(dame, dame)) reserve.push_back(c);
    for (int s : {carreau, coeur, pique}) reserve.push_back(s + valet);
    reserve.push_back(coeur + dix);
    reserve.push_back(pique + dix);
    std::vector<int> pioche = par_rangs(deux, neuf);
    pioche.push_back(trefle + dix);
    pioche.push_back(carreau + dix);
    Places p = joindre({a_la_suite(0, par_rangs(roi, roi)), a_la_suite(4, reserve), a_la_suite(18, pioche)});
    for (auto [position, code] : echanges) {
        auto a = std::find_if(p.begin(), p.end(), [&](auto& e) { return e.first == position; });
        auto b = std::find_if(p.begin(), p.end(), [&](auto& e) { return e.second == code; });
        std::swap(a->second, b->second);
    }
    return p;
}

}  // namespace

// ---------------------------------------------------------------- the deal

TEST_F(Impossible, LaDonneDecaleLeTalonEtLaReserve)
{
    donner({});
    const double y1 = t.hauteur_tapis / 100, y2 = y1 + 1.1 * H;
    EXPECT_NEAR(t.libre[0].left, 7.1, 1e-9);
    EXPECT_NEAR(t.libre[1].left, 113.6, 1e-9);
    EXPECT_NEAR(t.libre[6].left, 113.6, 1e-9);
    EXPECT_DOUBLE_EQ(t.libre[6].top, y2);
    const double gauches[4] = {241.4, 319.5, 397.6, 475.7};
    for (int f = 0; f < 4; ++f) {
        EXPECT_NEAR(t.libre[2 + f].left, gauches[f], 1e-9);
        EXPECT_NEAR(t.libre[7 + f].left, gauches[f], 1e-9);
        expect_en(t.jeu[f], t.libre[7 + f].left, y2);
    }
    expect_en(t.jeu[4], x_reserve(), y2);
    EXPECT_EQ(t.carte[t.jeu[4]].etat_carte, champ::etat_reserve);
    EXPECT_TRUE(t.dos[1].visible);
    EXPECT_EQ(t.dos[0].etat_carte, 1);
    EXPECT_EQ(sommet_seconde_pioche(t), 52);
    for (int i = 0; i <= 12; ++i) EXPECT_EQ(t.tas[4].cellules[i], t.jeu[5 + i]);
    for (int i = 0; i < 34; ++i) EXPECT_EQ(t.marques[i], t.jeu[18 + i]);
    EXPECT_EQ(fin_pioche(), 33);
    EXPECT_EQ(retournee(), 52);
    EXPECT_EQ(t.memo_coup[9], 52);
    EXPECT_EQ(t.cadre_points.titre, "Impossible:");
    EXPECT_DOUBLE_EQ(t.cadre_points.top, t.hauteur_tapis - 2 * t.cadre_points.hauteur);
    EXPECT_EQ(t.etat, "Réussite Impossible, pour:Anne");
    EXPECT_FALSE(t.actif(Commande::annuler));

    t.tournoi_actif = true;
    t.score_tournoi = 300;
    donner({});
    EXPECT_EQ(t.etat, "Réussite Impossible, pour:Anne Option tournoi, score: 300/416");
}

// ---------------------------------------------------------------- the stock and the waste

TEST_F(Impossible, LaPiocheNeSeRetourneQuUneFoisLaCarteJouee)
{
    donner({});
    const int premiere = t.jeu[18];
    pioche();
    expect_en(premiere, t.dos[0].left + W / 4, t.dos[0].top);
    EXPECT_EQ(t.carte[premiere].etat_carte, champ::etat_retournee);
    EXPECT_GT(t.carte[premiere].ordre, t.dos[0].ordre);
    EXPECT_EQ(t.dos[0].etat_carte, 0);
    EXPECT_EQ(retournee(), premiere);
    EXPECT_EQ(t.pioche, 1);
    EXPECT_FALSE(t.actif(Commande::annuler));

    pioche();   // a card waits: nothing
    EXPECT_EQ(t.pioche, 1);
    EXPECT_FALSE(t.carte[t.jeu[19]].visible);
    EXPECT_TRUE(p.messages.empty());

    // A left press on the reserve's back does not turn the stock either.
    jeter();
    ASSERT_EQ(t.dos[0].etat_carte, 1);
    appuyer(t, t.dos[1].left + 5, t.dos[1].top + 40, bouton_gauche);
    EXPECT_EQ(retournee(), 52);
    EXPECT_EQ(t.pioche, 1);
}

TEST_F(Impossible, LaCarteRetourneeSurLeTalonVidePuisSurSonSommet)
{
    donner({});
    const int a = t.jeu[18], b = t.jeu[19];
    pioche();
    clic(a);
    libre(1);
    expect_en(a, t.libre[1].left, t.libre[1].top);
    EXPECT_EQ(t.carte[a].etat_carte, champ::etat_talon);
    EXPECT_EQ(t.dos[0].etat_carte, 1);
    EXPECT_EQ(retournee(), 52);
    EXPECT_EQ(t.nb_retournees, 1);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(t.inverses.empty());
    EXPECT_FALSE(t.actif(Commande::annuler));   // onto the empty slot: not taken back

    pioche();
    const Photo avant(t);
    clic(b);
    clic(a);   // onto the waste's top
    expect_en(a, t.libre[1].left, t.libre[1].top);
    expect_en(b, t.libre[1].left + W / 6, t.libre[1].top);
    EXPECT_EQ(t.carte[a].etat_carte, champ::etat_couverte);
    EXPECT_EQ(t.carte[b].etat_carte, champ::etat_talon);
    EXPECT_EQ(t.dos[0].etat_carte, 1);
    EXPECT_TRUE(t.actif(Commande::annuler));

    executer(t, Commande::annuler);   // back on the stock, waiting again
    attendre_pareil(avant, Photo(t));
    EXPECT_EQ(t.dos[0].etat_carte, 0);
    EXPECT_EQ(retournee(), b);
    pioche();
    EXPECT_EQ(t.pioche, 2);   // the stock cannot be turned while it waits
}

TEST_F(Impossible, LaDerniereCarteDeLaPiocheFinitLaPartieSansQuestion)
{
    donner(jeu_bloque());
    for (int i = 0; i < 33; ++i) {
        pioche();
        jeter();
    }
    EXPECT_TRUE(p.messages.empty());
    pioche();   // the last card: the stock's back goes and nothing can move
    EXPECT_FALSE(t.dos[0].visible);
    EXPECT_EQ(fin_pioche(), 100);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles, labels(4, {"Réussite Impossible terminée!", "Hélas il reste 52 cartes."}));
    EXPECT_FALSE(p.messages[0].question);
    EXPECT_EQ(t.etat, "Réussite Impossible terminée.");
    EXPECT_EQ(t.jeu_en_cours, 0);
    EXPECT_TRUE(t.carte[t.jeu[51]].visible);   // the table keeps its last position
}

// The waste's top still counts once the stock is used up: the game goes on while it can go up.
TEST_F(Impossible, LaFinAttendQueLeSommetDuTalonNePuissePlusMonter)
{
    donner(jeu_bloque({{50, trefle + as}}));   // the ace of clubs is the 33rd stock card
    for (int i = 0; i < 33; ++i) {
        pioche();
        jeter();
    }
    ASSERT_EQ(sommet_talon(), trefle + as);
    pioche();
    EXPECT_EQ(fin_pioche(), 100);
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(t.jeu_en_cours, 8);

    double_clic(trefle + as);   // up; the waste's new top and the last card fit nowhere
    EXPECT_EQ(t.compte_points, 1);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles[2], "    Hélas il reste 51 cartes.");
    EXPECT_EQ(t.jeu_en_cours, 0);
}

TEST_F(Impossible, SansDetectionLaPartieResteSurLaTable)
{
    executer(t, Commande::detection);
    donner(jeu_bloque());
    for (int i = 0; i < 34; ++i) {
        pioche();
        if (i < 33) jeter();
    }
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(t.jeu_en_cours, 8);
}

// ---------------------------------------------------------------- empty waiting piles

TEST_F(Impossible, UnRoiRetourneNeRemplitUnTasVideQuApresLaReserve)
{
    // Pile 0 holds the ace of clubs; the reserve's fourteen cards all go up; the stock starts with
    // the king of hearts.
    std::vector<int> reserve = {carreau + as, coeur + as, pique + as};
    for (int c : par_rangs(deux, trois)) reserve.push_back(c);
    reserve.push_back(trefle + quatre);
    reserve.push_back(carreau + quatre);
    reserve.push_back(coeur + quatre);
    const int roi_coeur = coeur + roi;
    donner(joindre({{{0, trefle + as}, {18, roi_coeur}}, a_la_suite(4, reserve)}));
    double_clic(trefle + as);
    ASSERT_EQ(t.tas[0].nombre, 0);
    pioche();
    clic(roi_coeur);
    libre(7);
    EXPECT_EQ(dernier_message(), labels(5, {"Vous ne pouvez poser sur un tas vide que",
                                            "des cartes de la seconde pioche ou quand",
                                            "quand celle-ci est terminée, les rois de", "la première pioche!"}));
    EXPECT_EQ(t.choisie, roi_coeur);
    clic(roi_coeur);

    monter_reserve(14);
    ASSERT_EQ(sommet_seconde_pioche(t), 13);
    EXPECT_FALSE(t.dos[1].visible);
    clic(roi_coeur);
    libre(7);
    expect_en(roi_coeur, t.libre[7].left, t.libre[7].top);
    EXPECT_EQ(t.carte[roi_coeur].etat_carte, champ::etat_attente);
    EXPECT_EQ(t.tas[0].nombre, 1);
    EXPECT_EQ(t.dos[0].etat_carte, 1);   // the stock may be turned again
    EXPECT_EQ(retournee(), 52);
    EXPECT_FALSE(t.actif(Commande::annuler));

    // A turned card that is no king is refused by an empty pile like any other card.
    double_clic(trefle + cinq);   // pile 1's five of clubs goes up after the reserve's four
    ASSERT_EQ(t.tas[1].nombre, 0);
    pioche();
    const int suivante = retournee();
    ASSERT_FALSE(est_roi(suivante));
    clic(suivante);
    libre(8);
    EXPECT_EQ(p.messages.size(), 2u);
    EXPECT_EQ(dernier_message()[1], "     Vous ne pouvez poser sur un tas vide que");
    EXPECT_EQ(t.tas[1].nombre, 0);
    EXPECT_EQ(t.choisie, suivante);
}

// ---------------------------------------------------------------- refusals of Impossible's own

TEST_F(Impossible, RienSurLaCarteRetourneeNiSurLaReserveNiSurUneCarteCouverte)
{
    const int neuf_trefle = trefle + neuf, huit_coeur = coeur + huit;
    donner({{0, neuf_trefle}, {1, huit_coeur}});
    poser(huit_coeur, neuf_trefle);   // the nine is covered now
    pioche();
    clic(t.jeu[2]);   // a selection
    const DessinInverse choisie{t.jeu[2], t.position_choisie[0], t.position_choisie[1], W, H};
    clic(retournee());
    clic(t.jeu[4]);
    const std::vector<std::string> code6 =
        labels(3, {"Vous ne pouvez pas poser de carte sur les", "cartes retournées de la pioche du haut ou",
                   "la carte retounée de la pioche du bas!"});
    ASSERT_EQ(p.messages.size(), 2u);
    EXPECT_EQ(p.messages[0].libelles, code6);
    EXPECT_EQ(p.messages[1].libelles, code6);
    // Neither card flashes: only the selection is drawn under the message.
    EXPECT_EQ(p.aux_messages[0].inverses, (std::vector<DessinInverse>{choisie}));
    EXPECT_EQ(p.aux_messages[1].inverses, (std::vector<DessinInverse>{choisie}));

    clic(neuf_trefle);   // covered, with a card selected: code 8, its top seventh flashing
    ASSERT_EQ(p.messages.size(), 3u);
    EXPECT_EQ(p.messages[2].libelles,
              labels(3, {"Vous ne pouvez pas poser de carte sur une", "autre carte qui n'est pas libre!"}));
    const Image& neuf = t.carte[neuf_trefle];
    EXPECT_EQ(p.aux_messages[2].inverses, (std::vector<DessinInverse>{choisie, {neuf_trefle, neuf.left, neuf.top, W, H / 7}}));
    EXPECT_EQ(t.inverses, (std::vector<DessinInverse>{choisie}));
    EXPECT_EQ(t.choisie, t.jeu[2]);

    clic(t.jeu[2]);   // dropped; the same press with nothing selected: code 2
    clic(neuf_trefle);
    EXPECT_EQ(dernier_message(), labels(5, {"La carte que vous avez choisie n'est pas libre!"}));
    EXPECT_TRUE(t.inverses.empty());
}

// ---------------------------------------------------------------- undo

TEST_F(Impossible, LaCarteRetourneeJoueeRevientSurLaPioche)
{
    const int neuf_trefle = trefle + neuf, huit_coeur = coeur + huit;
    donner({{0, neuf_trefle}, {18, huit_coeur}});
    pioche();
    const Photo avant(t);
    poser(huit_coeur, neuf_trefle);
    EXPECT_EQ(t.dos[0].etat_carte, 1);
    EXPECT_EQ(retournee(), 52);
    EXPECT_TRUE(t.actif(Commande::annuler));
    executer(t, Commande::annuler);
    attendre_pareil(avant, Photo(t));
    EXPECT_EQ(t.dos[0].etat_carte, 0);
    EXPECT_EQ(retournee(), huit_coeur);
    EXPECT_EQ(t.carte[neuf_trefle].etat_carte, champ::etat_attente);
}

// The reserve card put onto a waiting pile, undone: it shows again, its back as it was.
TEST_F(Impossible, LaCarteDeLaReserveRevientAvecSonDos)
{
    struct Cas {
        int rang;            // the reserve card's place, 1 to 14
        bool dos_apres;      // the back shows once it has been put onto the pile
        bool dos_annule;     // ... and after the undo
    };
    const int neuf_trefle = trefle + neuf, huit_coeur = coeur + huit;
    std::vector<int> montent = par_rangs(as, trois);
    montent.push_back(trefle + quatre);
    montent.push_back(carreau + quatre);
    for (const Cas c : {Cas{3, true, true}, Cas{13, false, true}, Cas{14, false, false}}) {
        SCOPED_TRACE(c.rang);
        std::vector<int> reserve(montent.begin(), montent.begin() + (c.rang - 1));
        reserve.push_back(huit_coeur);
        reserve.insert(reserve.end(), montent.begin() + (c.rang - 1), montent.begin() + 13);
        donner(joindre({{{0, neuf_trefle}}, a_la_suite(4, reserve)}));
        monter_reserve(c.rang - 1);
        ASSERT_EQ(reserve_montree(), huit_coeur);
        const Photo avant(t);
        poser(huit_coeur, neuf_trefle);
        EXPECT_EQ(t.dos[1].visible, c.dos_apres);
        EXPECT_EQ(sommet_seconde_pioche(t), c.rang == 14 ? 13 : c.rang - 1);
        ASSERT_TRUE(t.actif(Commande::annuler));
        executer(t, Commande::annuler);
        attendre_pareil(avant, Photo(t));
        EXPECT_EQ(t.dos[1].visible, c.dos_annule);
        EXPECT_GT(t.carte[huit_coeur].ordre, t.dos[1].ordre);
        EXPECT_EQ(t.cible_en(x_reserve() + 30, t.libre[6].top + 50).index, huit_coeur);
        // And it can be played again.
        poser(huit_coeur, neuf_trefle);
        EXPECT_EQ(t.tas[0].nombre, 2);
    }
}

// ---------------------------------------------------------------- the hint and the double click

TEST_F(Impossible, LeConseilVoitLaCarteRetournee)
{
    const int neuf_trefle = trefle + neuf, huit_coeur = coeur + huit;
    // The reserve's five fits nowhere; the kings take nothing.
    donner({{0, neuf_trefle}, {1, carreau + roi}, {2, coeur + roi}, {3, pique + roi}, {4, trefle + cinq},
            {18, huit_coeur}});
    executer(t, Commande::conseil);   // not on the menu in this game
    clic(neuf_trefle, bouton_droit);   // no move yet
    EXPECT_TRUE(p.pauses.empty());
    pioche();
    appuyer(t, 560, 300, bouton_droit);
    ASSERT_EQ(p.pauses.size(), 1u);
    const Image& a = t.carte[huit_coeur];
    const Image& b = t.carte[neuf_trefle];
    EXPECT_EQ(p.pauses[0].inverses,
              (std::vector<DessinInverse>{{huit_coeur, a.left, a.top, W, H}, {neuf_trefle, b.left, b.top, W, H}}));
}

TEST_F(Impossible, UnTasVideNEstConseillePourLaCarteRetourneeQueSiCEstUnRoi)
{
    // The reserve goes up whole; then pile 0's five of clubs, leaving it empty. The stock's first
    // two: a seven of hearts, the king of spades.
    std::vector<int> reserve = par_rangs(as, trois);
    reserve.push_back(trefle + quatre);
    reserve.push_back(carreau + quatre);
    donner(joindre({{{0, trefle + cinq}, {1, carreau + roi}, {2, coeur + roi}, {3, trefle + roi},
                     {18, coeur + sept}, {19, pique + roi}},
                    a_la_suite(4, reserve)}));
    monter_reserve(14);
    double_clic(trefle + cinq);
    ASSERT_EQ(t.tas[0].nombre, 0);
    pioche();
    clic(coeur + sept, bouton_droit);
    EXPECT_TRUE(p.pauses.empty());
    jeter();
    pioche();
    clic(pique + roi, bouton_droit);
    ASSERT_EQ(p.pauses.size(), 1u);
    EXPECT_EQ(p.pauses[0].libres_remplis, (std::vector<int>{7}));
}

TEST_F(Impossible, LeDoubleClicEnvoieLaCarteRetourneeEtGagne)
{
    donner(jeu_gagnant());
    pioche();
    double_clic(retournee());
    EXPECT_EQ(t.rangement[0], trefle + as);
    EXPECT_EQ(t.dos[0].etat_carte, 1);   // the stock may be turned again
    EXPECT_FALSE(t.actif(Commande::annuler));
    // A card selected by an earlier click goes up all the same.
    pioche();
    clic(retournee());
    double_clic(retournee());
    EXPECT_EQ(t.compte_points, 2);
    while (t.dos[0].visible) {
        pioche();
        double_clic(retournee());
    }
    monter_reserve(14);
    for (int c : par_rangs(roi, roi)) double_clic(c);
    EXPECT_EQ(p.ticks, 41);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles, labels(8, {"Exceptionnel! Réussite Impossible réussie."}));
    EXPECT_EQ(t.etat, "Réussite Impossible terminée.");
    EXPECT_EQ(t.jeu_en_cours, 0);
}

// ---------------------------------------------------------------- the end of a tournament

namespace {

// A tournament brought to Impossible by "&Réussite suivante", the games before given up with the
// points they had; Impossible dealt with `jeu`.
struct FinDeTournoi : Impossible {
    void jusqu_a_impossible(const Places& jeu, int points_avant)
    {
        p.exiger_reponses = true;
        executer(t, Commande::commencer);
        for (int k = 1; k <= 7; ++k) {
            ASSERT_EQ(t.jeu_en_cours, k);
            t.compte_points = points_avant;
            if (k == 7) p.donner_jeu(jeu_par_positions(jeu));
            p.reponses.push_back(true);
            executer(t, Commande::suivante);
        }
        ASSERT_EQ(t.jeu_en_cours, 8);
        ASSERT_FALSE(t.actif(Commande::suivante));
        oublier_le_passe();
    }
    std::vector<std::uint8_t> fichier() const
    {
        std::ifstream f(t.fichier_reglages->chemin(), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    void verifier_tournoi_clos()
    {
        EXPECT_FALSE(t.tournoi_actif);
        EXPECT_EQ(t.jeu_en_cours, 0);
        EXPECT_EQ(t.etat, "Bienvenue Anne à Solvane pour Windows.");
        for (int c = 0; c <= static_cast<int>(Commande::commencer); ++c)
            EXPECT_TRUE(t.actif(static_cast<Commande>(c)));
        EXPECT_FALSE(t.actif(Commande::suivante));
        EXPECT_FALSE(t.actif(Commande::terminer));
        EXPECT_FALSE(t.actif(Commande::points));
        EXPECT_FALSE(p.question_sans_reponse);
    }
};

}  // namespace

TEST_F(FinDeTournoi, PerdueLaDerniereFermeLeTournoi)
{
    jusqu_a_impossible(jeu_bloque(), 10);
    EXPECT_EQ(t.etat, "Réussite Impossible, pour:Anne Option tournoi, score: 70/416");
    for (int i = 0; i < 34; ++i) {
        pioche();
        if (i < 33) jeter();
    }
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles, labels(4, {"Réussite Impossible terminée!", "Hélas il reste 52 cartes.",
                                                 "Option tournoi en cours, score final: 70/416."}));
    // The sheet after the message, then the best scores where 70 entered, second below the 320.
    ASSERT_EQ(p.feuilles.size(), 2u);
    EXPECT_GT(p.aux_feuilles[0].messages, 0u);
    const auto feuille = texte_feuille(p.feuilles[0]);
    EXPECT_EQ(feuille[10], "   Impossible:     0");
    EXPECT_EQ(feuille.back(), "   Total:          70/416");
    EXPECT_EQ(texte_ligne(p.feuilles[1][8]), "   Anne            |  70 ");
    EXPECT_EQ(t.reglages.meilleurs_scores[1], 70);
    const auto o = fichier();
    ASSERT_EQ(o.size(), 196u);
    EXPECT_EQ(std::string(o.begin() + 26 + 15, o.begin() + 26 + 30), "Anne           ");
    EXPECT_EQ(t.scores_tournoi, (std::array<int, 8>{10, 10, 10, 10, 10, 10, 10, 0}));
    EXPECT_EQ(t.score_tournoi, 70);
    verifier_tournoi_clos();
    EXPECT_TRUE(t.carte[pique + roi].visible);   // the table keeps its cards
}

TEST_F(FinDeTournoi, GagneeLaDerniereCompte52)
{
    jusqu_a_impossible(jeu_gagnant(), 0);
    while (t.dos[0].visible) {
        pioche();
        double_clic(retournee());
    }
    monter_reserve(14);
    for (int c : par_rangs(roi, roi)) double_clic(c);
    EXPECT_EQ(p.ticks, 41);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles, labels(8, {"Exceptionnel! Réussite Impossible réussie.",
                                                 "Option tournoi en cours, score final: 52/416."}));
    ASSERT_EQ(p.feuilles.size(), 2u);
    EXPECT_EQ(texte_feuille(p.feuilles[0])[10], "   Impossible:     52");
    EXPECT_EQ(texte_ligne(p.feuilles[0].back()), "   Total:          52/416");
    EXPECT_EQ(t.scores_tournoi[7], 52);
    EXPECT_EQ(t.reglages.meilleurs_scores[1], 52);
    verifier_tournoi_clos();
}

TEST_F(FinDeTournoi, ZeroPointNEntrePasDansLesMeilleurs)
{
    const auto avant = fichier();
    jusqu_a_impossible(jeu_bloque(), 0);
    for (int i = 0; i < 34; ++i) {
        pioche();
        if (i < 33) jeter();
    }
    EXPECT_EQ(p.feuilles.size(), 1u);   // the sheet alone
    EXPECT_EQ(fichier(), avant);
    verifier_tournoi_clos();
}
