// SPDX-License-Identifier: GPL-3.0-or-later
// Champ: the deal, the reserve, the empty waiting piles, whole piles, undo, the end question, the
// hint and the double click, played through the table's own event entry points with decks chosen
// here. The ordinary moves and refusals are replay scenarios (tests/scenarios/champ/).
#include <gtest/gtest.h>

#include <algorithm>

#include "games/champ/champ.h"
#include "table_champ.h"
#include "tournament/tournoi.h"

using namespace table_champ;
using champ::sommet_seconde_pioche;

namespace {

struct Champ : TableChamp {
    void donner(const Places& places) { TableChamp::donner(4, places); }
    int fin_pioche() const { return t.marques[36]; }
    // Turns the stock until it is empty.
    void tourner_tout()
    {
        while (t.dos[0].visible) pioche();
    }
    // Plays the waste's top card onto its foundation while it fits one.
    void ranger_le_talon()
    {
        for (int c = sommet_talon(); c >= 0 && champ::fondation_pour(t, c) >= 0; c = sommet_talon()) double_clic(c);
    }
};

// The reserve is the aces, twos and threes, in that order; the waiting piles four fours.
const Places reserve_as_deux_trois = joindre({a_la_suite(0, par_rangs(quatre, quatre)), a_la_suite(4, par_rangs(as, trois))});

// A deck where every card reaches the foundations in order: the stock brings up the aces to the
// nines, rank by rank; the reserve holds the tens, jacks and queens; the kings stand on the
// waiting piles.
Places jeu_gagnant()
{
    return joindre({a_la_suite(0, par_rangs(roi, roi)), a_la_suite(4, par_rangs(dix, dame)),
                    pioche_par_trois(16, par_rangs(as, neuf))});
}

}  // namespace

// ---------------------------------------------------------------- the deal

TEST_F(Champ, LaDonnePlaceChaqueZone)
{
    donner({});
    const double y1 = 4.4, y2 = 4.4 + 1.1 * H;
    const double gauches[11] = {7.1, 85.2, 241.4, 319.5, 397.6, 475.7, 85.2, 241.4, 319.5, 397.6, 475.7};
    for (int i = 0; i <= 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(t.libre[i].visible);
        EXPECT_NEAR(t.libre[i].left, gauches[i], 1e-9);
        EXPECT_DOUBLE_EQ(t.libre[i].top, i == 0 || (i >= 1 && i <= 5) ? y1 : y2);
    }
    EXPECT_FALSE(t.libre[11].visible);
    EXPECT_NEAR(t.libre[10].left + W, 546.7, 1e-9);   // the rightmost card's edge

    EXPECT_TRUE(t.dos[0].visible && t.dos[1].visible);
    EXPECT_DOUBLE_EQ(t.dos[0].left, t.libre[0].left);
    EXPECT_DOUBLE_EQ(t.dos[1].left, t.libre[6].left);
    EXPECT_DOUBLE_EQ(t.dos[1].top, y2);
    // The reserve's card leaves the left third of its back showing.
    expect_en(t.jeu[4], t.libre[6].left + W / 3, y2);
    EXPECT_EQ(t.carte[t.jeu[4]].etat_carte, champ::etat_reserve);
    EXPECT_GT(t.carte[t.jeu[4]].ordre, t.dos[1].ordre);
    for (int p = 0; p < 4; ++p) {
        const int c = t.jeu[p];
        expect_en(c, t.libre[7 + p].left, y2);
        EXPECT_EQ(t.carte[c].etat_carte, champ::etat_attente);
        EXPECT_GT(t.carte[c].ordre, t.libre[7 + p].ordre);
        EXPECT_EQ(t.tas[p].nombre, 1);
        EXPECT_EQ(t.tas[p].cellules[0], c);
    }
    for (int i = 5; i < 52; ++i) EXPECT_FALSE(t.carte[t.jeu[i]].visible) << i;

    EXPECT_EQ(sommet_seconde_pioche(t), 52);
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(t.tas[4].cellules[i], t.jeu[5 + i]);
    for (int i = 0; i < 36; ++i) EXPECT_EQ(t.marques[i], t.jeu[16 + i]);
    EXPECT_EQ(t.pioche, 0);
    EXPECT_EQ(fin_pioche(), 35);
    EXPECT_EQ(t.nb_retournees, 0);
    EXPECT_EQ(t.rangement, (std::array<int, 4>{52, 52, 52, 52}));
    EXPECT_EQ(champ::dernier_conseil(t), 52);

    EXPECT_TRUE(t.cadre_points.visible);
    EXPECT_EQ(t.cadre_points.titre, "Champ:");
    EXPECT_DOUBLE_EQ(t.cadre_points.left, t.cadre_points.largeur / 2);
    EXPECT_DOUBLE_EQ(t.cadre_points.top, t.hauteur_tapis - 2 * t.cadre_points.hauteur);
    EXPECT_EQ(t.cadre_points.val_points, "0/52");
    EXPECT_EQ(t.etat, "Réussite Champ, pour: Anne");
    EXPECT_FALSE(t.actif(Commande::annuler));

    // The first turn brings up the card at deck position 16 first, under the two after it.
    pioche();
    EXPECT_EQ(t.retournees[0], t.jeu[16]);
    EXPECT_EQ(sommet_talon(), t.jeu[18]);
}

TEST_F(Champ, EnTournoiLaBarreDEtatPorteLeScore)
{
    t.tournoi_actif = true;
    t.score_tournoi = 95;
    donner({});
    EXPECT_EQ(t.etat, "Réussite Champ, pour: Anne Option tournoi, score: 95/208");
}

// ---------------------------------------------------------------- the reserve and empty piles

TEST_F(Champ, LaReserveSeMontreJusquAuBoutEtSonDosPartAvecSaDerniereCarte)
{
    donner(reserve_as_deux_trois);
    const std::vector<int> reserve = par_rangs(as, trois);
    const double x = t.libre[6].left + W / 3, y = t.libre[6].top;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const int r = reserve[static_cast<std::size_t>(i)];
        EXPECT_EQ(sommet_seconde_pioche(t), i == 0 ? 52 : i - 1);
        EXPECT_TRUE(t.carte[r].visible);
        expect_en(r, x, y);
        EXPECT_EQ(t.carte[r].etat_carte, champ::etat_reserve);
        EXPECT_EQ(t.cible_en(x + 10, y + 10).index, r);
        // The back stays while a card lies under the one showing: gone once the last one shows.
        EXPECT_EQ(t.dos[1].visible, i < 11);
        clic(r);
        if (i < 4)
            libre(2 + i);
        else
            clic(t.rangement[static_cast<std::size_t>(i % 4)]);
        EXPECT_EQ(t.carte[r].etat_carte, champ::etat_fondation);
        EXPECT_EQ(t.compte_points, i + 1);
        EXPECT_FALSE(t.actif(Commande::annuler));
    }
    EXPECT_EQ(sommet_seconde_pioche(t), 11);
    EXPECT_FALSE(t.dos[1].visible);
    EXPECT_EQ(t.cible_en(x + 10, y + 10).genre, Genre::table);
    EXPECT_TRUE(p.messages.empty());
}

TEST_F(Champ, UnRoiDuTalonNeRemplitUnTasVideQuUneFoisLaReserveFinie)
{
    const int roi_coeur = coeur + roi;
    donner(joindre({reserve_as_deux_trois, {{18, roi_coeur}}}));
    const std::vector<int> reserve = par_rangs(as, trois);
    auto jouer_reserve = [&](int de, int a) {
        for (int i = de; i <= a; ++i) {
            const int r = reserve[static_cast<std::size_t>(i)];
            clic(r);
            if (i < 4)
                libre(2 + i);
            else
                clic(t.rangement[static_cast<std::size_t>(i % 4)]);
        }
    };
    jouer_reserve(0, 8);               // up to the three of clubs
    poser(trefle + quatre, trefle + trois);   // the four of clubs leaves its waiting pile empty
    ASSERT_EQ(t.tas[0].nombre, 0);
    pioche();
    ASSERT_EQ(sommet_talon(), roi_coeur);

    clic(roi_coeur);
    libre(7);
    EXPECT_EQ(dernier_message(), labels(5, {"Vous ne pouvez poser sur un tas vide que",
                                            "des cartes de la seconde pioche ou quand",
                                            "quand celle-ci est terminée, les rois de", "la première pioche!"}));
    EXPECT_EQ(t.tas[0].nombre, 0);
    EXPECT_EQ(t.choisie, roi_coeur);
    EXPECT_EQ(t.inverses.size(), 1u);
    clic(roi_coeur);   // dropped

    jouer_reserve(9, 11);
    ASSERT_EQ(sommet_seconde_pioche(t), 11);
    clic(roi_coeur);
    libre(7);
    expect_en(roi_coeur, t.libre[7].left, t.libre[7].top);
    EXPECT_EQ(t.carte[roi_coeur].etat_carte, champ::etat_attente);
    EXPECT_EQ(t.tas[0].nombre, 1);
    EXPECT_EQ(t.tas[0].cellules[0], roi_coeur);
    EXPECT_EQ(t.nb_retournees, 2);
    EXPECT_EQ(t.carte[sommet_talon()].etat_carte, champ::etat_talon);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_FALSE(t.actif(Commande::annuler));
    EXPECT_EQ(p.messages.size(), 1u);
}

// What shows of a card that is not free flashes while its message is up: the top seventh of a
// covered waiting-pile card, the left sixth of a waste card under the top.
TEST_F(Champ, UneCarteQuiNEstPasLibreClignoteParCeQuiEnParait)
{
    const int neuf_trefle = trefle + neuf, huit_coeur = coeur + huit;
    donner({{0, neuf_trefle}, {1, huit_coeur}, {16, pique + deux}});
    poser(huit_coeur, neuf_trefle);
    pioche();
    clic(t.jeu[4]);   // a selection, drawn again after each message
    clic(neuf_trefle);
    clic(pique + deux);
    ASSERT_EQ(p.messages.size(), 2u);
    const Image& neuf = t.carte[neuf_trefle];
    const Image& talon = t.carte[pique + deux];
    const DessinInverse choisie{t.jeu[4], t.position_choisie[0], t.position_choisie[1], W, H};
    EXPECT_EQ(p.aux_messages[0].inverses, (std::vector<DessinInverse>{choisie, {neuf_trefle, neuf.left, neuf.top, W, H / 7}}));
    EXPECT_EQ(p.aux_messages[1].inverses, (std::vector<DessinInverse>{choisie, {pique + deux, talon.left, talon.top, W / 6, H}}));
    EXPECT_EQ(p.messages[0].libelles, labels(5, {"La carte que vous avez choisie n'est pas libre!"}));
    EXPECT_EQ(t.inverses, (std::vector<DessinInverse>{choisie}));
    EXPECT_EQ(t.choisie, t.jeu[4]);
}

// ---------------------------------------------------------------- whole piles and undo

TEST_F(Champ, UnePileEntiereSeDeplaceParSaBaseEtRevientParAnnuler)
{
    const int neuf_trefle = trefle + neuf, huit_coeur = coeur + huit, sept_pique = pique + sept;
    donner({{0, neuf_trefle}, {1, huit_coeur}, {4, sept_pique}});
    poser(sept_pique, huit_coeur);   // the reserve card onto the eight: pile 1 holds two cards
    ASSERT_EQ(t.tas[1].nombre, 2);
    const Photo avant(t);

    poser(sept_pique, neuf_trefle);   // the seven does not fit the nine, the eight under it does
    const double x = t.libre[7].left, y = t.libre[7].top;
    expect_en(huit_coeur, x, y + H / 7);
    expect_en(sept_pique, x, y + 2 * H / 7);
    EXPECT_GT(t.carte[huit_coeur].ordre, t.carte[neuf_trefle].ordre);
    EXPECT_GT(t.carte[sept_pique].ordre, t.carte[huit_coeur].ordre);
    EXPECT_EQ(t.carte[neuf_trefle].etat_carte, champ::etat_couverte);
    EXPECT_EQ(t.carte[huit_coeur].etat_carte, champ::etat_couverte);
    EXPECT_EQ(t.carte[sept_pique].etat_carte, champ::etat_attente);
    EXPECT_EQ(std::vector<int>(t.tas[0].cellules.begin(), t.tas[0].cellules.begin() + t.tas[0].nombre),
              (std::vector<int>{neuf_trefle, huit_coeur, sept_pique}));
    EXPECT_EQ(t.tas[1].nombre, 0);
    EXPECT_EQ(t.cible_en(t.libre[8].left + W / 2, t.libre[8].top + H / 2).genre, Genre::table);   // its slot shows
    EXPECT_TRUE(t.libre[8].visible);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(t.inverses.empty());
    EXPECT_TRUE(t.actif(Commande::annuler));

    executer(t, Commande::annuler);
    attendre_pareil(avant, Photo(t));
    EXPECT_GT(t.carte[sept_pique].ordre, t.carte[huit_coeur].ordre);
    EXPECT_FALSE(t.actif(Commande::annuler));
}

TEST_F(Champ, ChaqueCoupAnnulableRevientTelQuIlEtait)
{
    const int neuf_trefle = trefle + neuf, neuf_pique = pique + neuf, huit_coeur = coeur + huit,
              huit_carreau = carreau + huit, sept_coeur = coeur + sept, huit_trefle = trefle + huit;
    struct Cas {
        const char* nom;
        Places jeu;
        std::function<void(Champ&)> preparer, coup;
    };
    const Cas cas[] = {
        {"une carte vers son tas vide", {{0, sept_coeur}, {1, huit_trefle}}, [](Champ&) {},
         [&](Champ& f) { f.poser(sept_coeur, huit_trefle); }},
        {"une carte qui recouvrait", {{0, neuf_trefle}, {1, neuf_pique}, {4, huit_coeur}},
         [&](Champ& f) { f.poser(huit_coeur, neuf_trefle); },
         [&](Champ& f) { f.poser(huit_coeur, neuf_pique); }},
        {"la carte du talon", {{0, neuf_trefle}, {18, huit_carreau}}, [](Champ& f) { f.pioche(); },
         [&](Champ& f) { f.poser(huit_carreau, neuf_trefle); }},
        {"un tour de trois", {}, [](Champ& f) { f.pioche(); }, [](Champ& f) { f.pioche(); }},
        // The last card of the first pass goes up; the 35 others are dealt again, and the twelfth
        // turn takes the last two.
        {"les deux dernières cartes de la pioche", {{51, pique + as}},
         [](Champ& f) {
             f.tourner_tout();
             f.double_clic(pique + as);
             f.libre(0);
             for (int i = 0; i < 11; ++i) f.pioche();
         },
         [](Champ& f) {
             f.pioche();
             EXPECT_EQ(f.t.memo_coup[0], 2);
             EXPECT_FALSE(f.t.dos[0].visible);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        donner(c.jeu);
        c.preparer(*this);
        const Photo avant(t);
        c.coup(*this);
        ASSERT_TRUE(t.actif(Commande::annuler));
        executer(t, Commande::annuler);
        attendre_pareil(avant, Photo(t));
        EXPECT_FALSE(t.actif(Commande::annuler));
    }
    // After the undo of the last two, the next turn brings up the same two.
    const int a = t.marques[33], b = t.marques[34];
    pioche();
    EXPECT_EQ(t.retournees[t.nb_retournees - 2], a);
    EXPECT_EQ(sommet_talon(), b);
}

// ---------------------------------------------------------------- the end question

namespace {

// Nothing can move: kings on the waiting piles, a jack showing in the reserve (the aces and queens
// hidden under it), and the twos to tens in the stock.
Places jeu_bloque()
{
    return joindre({a_la_suite(0, par_rangs(roi, roi)),
                    a_la_suite(4, {trefle + valet, trefle + as, carreau + as, coeur + as, pique + as, trefle + dame,
                                   carreau + dame, coeur + dame, pique + dame, carreau + valet, coeur + valet,
                                   pique + valet}),
                    a_la_suite(16, par_rangs(deux, dix))});
}

// The stock, aces to nines, all goes up; then the jack of clubs in the reserve blocks everything.
Places jeu_pioche_rangee()
{
    std::vector<int> reserve = {trefle + valet};
    for (int c : par_rangs(dix, dix)) reserve.push_back(c);
    for (int s : {carreau, coeur, pique}) reserve.push_back(s + valet);
    for (int c : par_rangs(dame, dame)) reserve.push_back(c);
    return joindre({a_la_suite(0, par_rangs(roi, roi)), a_la_suite(4, reserve), pioche_par_trois(16, par_rangs(as, neuf))});
}

const std::vector<std::string> question_champ = {"Fin de réussite probable!", "Voulez-vous terminer la réussite Champ?"};

}  // namespace

TEST_F(Champ, LaQuestionDeFinSuitChaqueRedistributionSansCoup)
{
    donner(jeu_bloque());
    tourner_tout();
    EXPECT_TRUE(p.messages.empty());   // the turns ask nothing
    p.reponses = {false};
    libre(0);
    ASSERT_EQ(p.messages.size(), 1u);
    std::vector<std::string> attendu = {"Il reste 52 cartes."};
    attendu.insert(attendu.end(), question_champ.begin(), question_champ.end());
    EXPECT_EQ(p.messages[0].libelles, labels(8, attendu));
    EXPECT_TRUE(p.messages[0].question);
    EXPECT_TRUE(t.dos[0].visible);   // "&Non": the stock dealt again, the game goes on
    EXPECT_EQ(t.jeu_en_cours, 4);
    EXPECT_EQ(t.etat, "Réussite Champ, pour: Anne");

    tourner_tout();
    EXPECT_EQ(p.messages.size(), 1u);
    p.reponses = {true};
    libre(0);
    ASSERT_EQ(p.messages.size(), 2u);
    EXPECT_EQ(t.etat, "Réussite champ terminée.");
    EXPECT_EQ(t.jeu_en_cours, 0);
    EXPECT_TRUE(t.carte[pique + roi].visible);   // the table stays as it was
    EXPECT_FALSE(t.actif(Commande::annuler));
    EXPECT_FALSE(p.question_sans_reponse);
}

// After a redeal the check looks at the stock as it will come up three at a time: only the cards
// that will lie on the waste's top count.
TEST_F(Champ, ApresUneRedistributionLaVerificationRegardeLesDessusDeLaPioche)
{
    struct Cas {
        int cellule;      // where the ace of clubs lies in the stock
        bool question;
    };
    for (const Cas c : {Cas{2, false}, Cas{5, false}, Cas{35, false}, Cas{0, true}, Cas{1, true}, Cas{34, true}}) {
        SCOPED_TRACE(c.cellule);
        Places jeu = jeu_bloque();
        auto as_ = std::find_if(jeu.begin(), jeu.end(), [](auto& e) { return e.second == trefle + as; });
        auto place = std::find_if(jeu.begin(), jeu.end(), [&](auto& e) { return e.first == 16 + c.cellule; });
        std::swap(as_->second, place->second);
        donner(jeu);
        tourner_tout();
        p.reponses = {false};
        libre(0);
        EXPECT_EQ(p.messages.size(), c.question ? 1u : 0u);
        EXPECT_EQ(t.jeu_en_cours, 4);
    }
}

TEST_F(Champ, UneFoisLaPiocheFinieLaQuestionRevientAChaqueClic)
{
    donner(jeu_pioche_rangee());
    while (t.dos[0].visible) {
        pioche();
        ranger_le_talon();
    }
    ASSERT_EQ(t.compte_points, 36);
    ASSERT_EQ(t.nb_retournees, 0);
    EXPECT_TRUE(p.messages.empty());

    p.reponses = {false};
    libre(0);   // an empty stock and an empty waste: used up for good, and asked at once
    EXPECT_EQ(fin_pioche(), 100);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles[1], "        Il reste 16 cartes.");

    p.reponses = {false};
    clic(trefle + roi);   // asked again; "&Non" and the click goes on
    EXPECT_EQ(p.messages.size(), 2u);
    EXPECT_EQ(t.choisie, trefle + roi);
    p.reponses = {false};
    libre(0);   // asked once, not a second time for the same click
    EXPECT_EQ(p.messages.size(), 3u);
    EXPECT_EQ(t.choisie, aucune_carte);

    p.reponses = {true};
    clic(carreau + roi);
    EXPECT_EQ(p.messages.size(), 4u);
    EXPECT_EQ(t.jeu_en_cours, 0);
    EXPECT_EQ(t.choisie, aucune_carte);   // the click ended the game before it selected anything
    EXPECT_EQ(t.etat, "Réussite champ terminée.");
    EXPECT_FALSE(p.question_sans_reponse);
}

TEST_F(Champ, EnTournoiLaFinPasseAQuatreCoins)
{
    t.tournoi_actif = true;
    t.score_tournoi = 40;
    donner(jeu_pioche_rangee());
    while (t.dos[0].visible) {
        pioche();
        ranger_le_talon();
    }
    p.reponses = {true};
    libre(0);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles,
              labels(8, {"Il reste 16 cartes.", question_champ[0], question_champ[1],
                         "Option tournoi en cours, score: 76/208."}));
    EXPECT_EQ(t.scores_tournoi[3], 36);
    EXPECT_EQ(t.score_tournoi, 76);
    ASSERT_EQ(p.feuilles.size(), 1u);
    EXPECT_EQ(texte_ligne(p.feuilles[0][6]), "   Champ:          36");
    EXPECT_EQ(texte_ligne(p.feuilles[0].back()), "   Total:          76/208");
    EXPECT_EQ(t.jeu_en_cours, 5);
    EXPECT_FALSE(t.carte[trefle + roi].visible);   // a fresh table for Quatre coins
}

TEST_F(Champ, LaVictoireEnTournoiPasseAQuatreCoins)
{
    t.tournoi_actif = true;
    t.score_tournoi = 40;
    donner(jeu_gagnant());
    while (t.dos[0].visible) {
        pioche();
        ranger_le_talon();
    }
    for (int c : par_rangs(dix, dame)) double_clic(c);
    for (int c : par_rangs(roi, roi)) double_clic(c);
    EXPECT_EQ(p.ticks, 41);   // the animation ran
    ASSERT_FALSE(p.messages.empty());
    EXPECT_EQ(p.messages.back().libelles,
              labels(8, {"Bravo! Réussite Champ réussie.", "Option tournoi en cours, score: 92/208."}));
    EXPECT_EQ(t.scores_tournoi[3], 52);
    EXPECT_EQ(texte_ligne(p.feuilles.back().back()), "   Total:          92/208");
    EXPECT_EQ(t.jeu_en_cours, 5);
}

// ---------------------------------------------------------------- the hint

TEST_F(Champ, LeConseilMontreLAsDeLaReserveEtSonTasDeRangementVide)
{
    donner({{4, carreau + as}});
    clic(t.jeu[2]);   // a selection, kept through the hint
    const auto selection = t.inverses;
    executer(t, Commande::conseil);
    ASSERT_EQ(p.pauses.size(), 1u);
    const Image& as_carreau = t.carte[carreau + as];
    EXPECT_EQ(p.pauses[0].inverses, (std::vector<DessinInverse>{{carreau + as, as_carreau.left, as_carreau.top, W, H}}));
    EXPECT_EQ(p.pauses[0].libres_remplis, (std::vector<int>{2}));
    EXPECT_FALSE(t.libre[2].rempli);
    EXPECT_EQ(t.inverses, selection);
    EXPECT_EQ(t.choisie, t.jeu[2]);
}

TEST_F(Champ, UnDeplacementEntreSommetsNEstConseilleQuUneFois)
{
    // Only the eight of hearts onto the nine of clubs: the five in the reserve and the kings take
    // nothing.
    donner({{0, trefle + neuf}, {1, coeur + huit}, {2, carreau + roi}, {3, pique + roi}, {4, trefle + cinq}});
    clic(trefle + roi, bouton_droit);   // a right press on a card: the hint, nothing else
    ASSERT_EQ(p.pauses.size(), 1u);
    const Image& neuf_trefle = t.carte[trefle + neuf];
    const Image& huit_coeur = t.carte[coeur + huit];
    EXPECT_EQ(p.pauses[0].inverses,
              (std::vector<DessinInverse>{{trefle + neuf, neuf_trefle.left, neuf_trefle.top, W, H},
                                          {coeur + huit, huit_coeur.left, huit_coeur.top, W, H}}));
    EXPECT_TRUE(p.pauses[0].libres_remplis.empty());
    EXPECT_EQ(champ::dernier_conseil(t), coeur + huit);
    EXPECT_TRUE(t.inverses.empty());

    executer(t, Commande::conseil);
    EXPECT_EQ(p.pauses.size(), 1u);   // nothing the second time, no message, no beep
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(p.bips, 0);
    EXPECT_TRUE(t.inverses.empty());
}

// ---------------------------------------------------------------- the double click

TEST_F(Champ, LeDoubleClicEnvoieALaFondation)
{
    const int as_trefle = trefle + as, deux_trefle = trefle + deux, neuf_coeur = coeur + neuf,
              huit_pique = pique + huit, as_carreau = carreau + as, deux_carreau = carreau + deux,
              as_coeur = coeur + as;
    donner({{0, as_trefle}, {1, deux_trefle}, {2, neuf_coeur}, {3, huit_pique}, {4, as_carreau}, {5, deux_carreau},
            {6, as_coeur}});

    double_clic(as_trefle);   // an ace on a waiting pile: the first empty foundation
    expect_en(as_trefle, t.libre[2].left, t.libre[2].top);
    EXPECT_EQ(t.rangement[0], as_trefle);
    EXPECT_EQ(t.tas[0].nombre, 0);
    double_clic(deux_trefle);   // a free card that fits
    EXPECT_EQ(t.rangement[0], deux_trefle);
    double_clic(as_carreau);   // the reserve's ace
    EXPECT_EQ(t.rangement[1], as_carreau);
    EXPECT_EQ(t.compte_points, 3);
    EXPECT_EQ(sommet_seconde_pioche(t), 0);
    EXPECT_TRUE(p.messages.empty());

    poser(huit_pique, neuf_coeur);
    ASSERT_TRUE(t.actif(Commande::annuler));
    double_clic(neuf_coeur);   // covered: the press reports it, the double click does nothing
    EXPECT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(t.carte[neuf_coeur].etat_carte, champ::etat_couverte);
    EXPECT_EQ(t.compte_points, 3);
    EXPECT_TRUE(t.actif(Commande::annuler));

    double_clic(huit_pique);   // fits no foundation: selected by the press, and left so
    EXPECT_EQ(t.choisie, huit_pique);
    EXPECT_EQ(t.compte_points, 3);
    EXPECT_EQ(t.inverses.size(), 1u);

    // The reserve's two refused by the press (the eight is selected), then sent up by the double
    // click: the eight's highlight goes with its selection.
    double_clic(deux_carreau);
    EXPECT_EQ(p.messages.size(), 2u);
    EXPECT_EQ(t.rangement[1], deux_carreau);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(t.inverses.empty());
    EXPECT_FALSE(t.actif(Commande::annuler));

    // An ace already on a foundation stays there and is not left selected unseen.
    double_clic(as_coeur);
    ASSERT_EQ(t.rangement[2], as_coeur);
    clic(as_coeur);   // selected...
    double_clic(as_coeur);   // ... the press drops it, the double click leaves it alone
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(t.inverses.empty());
    expect_en(as_coeur, t.libre[4].left, t.libre[4].top);
    EXPECT_EQ(t.compte_points, 5);
}
