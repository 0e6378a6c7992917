// SPDX-License-Identifier: GPL-3.0-or-later
// Calcul: the deal, the stepped foundations, the waiting piles, the end of the game, undo and the
// hint, played through the table's own event entry points with decks chosen here.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "games/calcul/calcul.h"
#include "table_espion.h"

namespace {

using Lignes = std::vector<std::string>;

constexpr int trefle = 0, carreau = 13, coeur = 26, pique = 39;
constexpr int as = 0, deux = 1, trois = 2, quatre = 3, six = 5, roi = 12;
// The four starting cards, by foundation.
constexpr int departs[4] = {coeur + as, trefle + deux, carreau + trois, pique + quatre};

// What undo must give back: every card, the stock back, the piles and the foundations.
struct Photo {
    struct Vue {
        double left, top;
        bool visible;
        int etat;
        bool operator==(const Vue& o) const
        {
            return left == o.left && top == o.top && visible == o.visible && etat == o.etat;
        }
    };
    std::array<Vue, 52> cartes;
    Vue dos0;
    std::array<std::vector<int>, 4> tas;
    std::array<int, 4> rangement;
    int retournee, pioche, points;
    std::string val_points;
};

struct Calcul : ::testing::Test {
    TableEspion e;
    Table& t = e.table;
    PlateformeEspion& p = e.plateforme;
    const double W = t.largeur_carte, H = t.hauteur_carte;

    void donner(const std::array<int, 52>& jeu)
    {
        e.jouer(6, jeu);
        ASSERT_EQ(t.jeu_en_cours, 6);
        oublier_le_passe();
    }
    // The stock starts with these cards, the other ones following in increasing order.
    void donner_pioche(const std::vector<int>& debut) { donner(jeu_commencant_par(debut)); }
    void oublier_le_passe()
    {
        p.messages.clear();
        p.aux_messages.clear();
        p.pauses.clear();
        p.feuilles.clear();
        p.bips = 0;
        p.ticks = 0;
    }
    void regler(std::int16_t& interrupteur, bool actif) { interrupteur = actif ? -1 : 0; }

    int retournee() const { return t.memo_coup[10]; }
    int sommet(int k) const { return t.tas[k].cellules[t.tas[k].nombre - 1]; }
    void tourner() { e.clic_pioche(); }
    // Card c, selected, goes on foundation f.
    void au_rangement(int c, int f)
    {
        e.clic_carte(c);
        e.clic_carte(t.rangement[f]);
    }
    void tourner_au_rangement(int f)
    {
        tourner();
        au_rangement(retournee(), f);
    }
    // The turned card, selected, goes on waiting pile k: on its top card or on its empty place.
    void sur_tas(int k)
    {
        const bool vide = t.tas[k].nombre == 0;
        const int haut = vide ? -1 : sommet(k);
        e.clic_carte(retournee());
        if (vide)
            e.clic_libre(k + 1);
        else
            e.clic_carte(haut);
    }
    void tourner_sur_tas(int k)
    {
        tourner();
        sur_tas(k);
    }

    Photo photo() const
    {
        Photo ph;
        auto vue = [](const Image& i) { return Photo::Vue{i.left, i.top, i.visible, i.etat_carte}; };
        for (int c = 0; c < 52; ++c) ph.cartes[c] = vue(t.carte[c]);
        ph.dos0 = vue(t.dos[0]);
        for (int k = 0; k < 4; ++k)
            ph.tas[k] = std::vector<int>(t.tas[k].cellules.begin(), t.tas[k].cellules.begin() + t.tas[k].nombre);
        ph.rangement = t.rangement;
        ph.retournee = retournee();
        ph.pioche = t.pioche;
        ph.points = t.compte_points;
        ph.val_points = t.cadre_points.val_points;
        return ph;
    }
    void attendre_pareil(const Photo& a, const Photo& b) const
    {
        for (int c = 0; c < 52; ++c) EXPECT_TRUE(a.cartes[c] == b.cartes[c]) << "carte " << c;
        EXPECT_TRUE(a.dos0 == b.dos0);
        EXPECT_EQ(a.tas, b.tas);
        EXPECT_EQ(a.rangement, b.rangement);
        EXPECT_EQ(a.retournee, b.retournee);
        EXPECT_EQ(a.pioche, b.pioche);
        EXPECT_EQ(a.points, b.points);
        EXPECT_EQ(a.val_points, b.val_points);
    }
    DessinInverse entiere(int c) const { return {c, t.carte[c].left, t.carte[c].top, W, H}; }
    Lignes labels(int retrait, const Lignes& lignes) const
    {
        const std::string blancs(static_cast<std::size_t>(retrait), ' ');
        Lignes r = {blancs};
        for (const auto& l : lignes) r.push_back(blancs + l);
        return r;
    }
    // The stock without the four starting cards, in increasing order.
    static std::vector<int> pioche_en_ordre()
    {
        std::vector<int> v;
        for (int c = 0; c < 52; ++c)
            if (c != departs[0] && c != departs[1] && c != departs[2] && c != departs[3]) v.push_back(c);
        return v;
    }
};

// A stock whose every card goes straight to a foundation: each round, the next card of foundation
// 0, 1, 2 and 3. The ranks each foundation asks for; any free suit.
std::vector<int> pioche_gagnante()
{
    std::array<std::vector<int>, 13> libres;
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < 13; ++r) {
            const int c = 13 * s + r;
            if (c != departs[0] && c != departs[1] && c != departs[2] && c != departs[3]) libres[r].push_back(c);
        }
    std::vector<int> v;
    for (int i = 1; i <= 12; ++i)
        for (int f = 0; f < 4; ++f) {
            auto& l = libres[(f + i * (f + 1)) % 13];
            v.push_back(l.back());
            l.pop_back();
        }
    return v;
}

}  // namespace

// ---------------------------------------------------------------- the deal

TEST_F(Calcul, LaDonneSortLesQuatreDepartsOuQuIlsSoient)
{
    const auto jeu = jeu_par_positions({{0, pique + quatre}, {17, coeur + as}, {30, carreau + trois}, {51, trefle + deux}});
    donner(jeu);
    const double T = t.hauteur_tapis;

    EXPECT_EQ(t.cadre_points.titre, "Calcul:");
    EXPECT_DOUBLE_EQ(t.libre[0].left, 7);   // the whole parts of W/10 and T/100
    EXPECT_DOUBLE_EQ(t.libre[0].top, 4);
    EXPECT_DOUBLE_EQ(t.dos[0].left, W / 10);
    EXPECT_DOUBLE_EQ(t.dos[0].top, T / 100);
    EXPECT_TRUE(t.libre[0].visible && t.dos[0].visible);
    EXPECT_GT(t.dos[0].ordre, t.libre[0].ordre);
    EXPECT_EQ(t.dos[0].etat_carte, 1);

    const double L0 = 7, T0 = 4;
    const double colonnes[4] = {L0 + 2 * W, L0 + 3.4 * W, L0 + 4.8 * W, L0 + 6.2 * W};
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        const Image& c = t.carte[departs[f]];
        EXPECT_TRUE(c.visible);
        EXPECT_DOUBLE_EQ(c.left, colonnes[f]);
        EXPECT_DOUBLE_EQ(c.top, T0);
        EXPECT_EQ(c.etat_carte, 0);
        EXPECT_EQ(t.rangement[f], departs[f]);
        const Marqueur& m = t.libre[f + 1];
        EXPECT_TRUE(m.visible);
        EXPECT_DOUBLE_EQ(m.left, colonnes[f]);
        EXPECT_DOUBLE_EQ(m.top, T0 + 1.1 * H);
        EXPECT_EQ(t.tas[f].nombre, 0);
        EXPECT_EQ(t.tas[f].cellules[0], 52);
    }
    // The stock: the deck without the four, in deck order.
    std::vector<int> pioche;
    for (int c : jeu)
        if (c != departs[0] && c != departs[1] && c != departs[2] && c != departs[3]) pioche.push_back(c);
    EXPECT_EQ(std::vector<int>(t.marques.begin(), t.marques.begin() + 48), pioche);
    EXPECT_EQ(t.marques[48], 47);
    EXPECT_EQ(t.pioche, 0);
    for (int c : pioche) EXPECT_FALSE(t.carte[c].visible) << c;

    EXPECT_TRUE(t.cadre_points.visible);
    EXPECT_DOUBLE_EQ(t.cadre_points.left, L0);
    EXPECT_DOUBLE_EQ(t.cadre_points.top, t.libre[1].top);
    EXPECT_EQ(t.compte_points, 4);
    EXPECT_EQ(t.cadre_points.val_points, "4/52");
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_EQ(retournee(), 52);
    EXPECT_EQ(t.etat, "Réussite Calcul, pour:Anne");
    EXPECT_FALSE(t.actif(Commande::annuler));
}

TEST_F(Calcul, EnTournoiLaBarreDEtatPorteLeScore)
{
    t.tournoi_actif = true;
    t.score_tournoi = 120;
    donner(jeu_par_positions({}));
    EXPECT_EQ(t.etat, "Réussite Calcul, pour:Anne Option tournoi, score: 120/312");
}

// ---------------------------------------------------------------- the rules

TEST_F(Calcul, ChaqueRangementMonteDeSonPasEtRepartDeLAs)
{
    struct Cas {
        int f;
        std::vector<int> suite;   // played one after the other from the stock
        int refusee;              // then offered to the last one
        Lignes fin_message;
    };
    const Cas cas[] = {
        // 2 ... K, then an ace on the king.
        {0, {14, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0}, pique + trois,
         {"immédiatement supérieure à celle du tas de", "rangement. Exemple: 2 sur As, Roi sur Dame."}},
        // 4 6 8 10 Q, an ace on the queen, 3 5 7 9 J K, a two on the king.
        {1, {3, 5, 7, 9, 11, 0, 2, 4, 6, 8, 10, 12, 14}, pique + trois,
         {"supérieure avec un écart de 2 à celle du tas", "de rangement. Exemple: 4 sur 2, Dame sur 10."}},
        // 6 9 Q, a two on the queen, 5 8 J, an ace on the jack.
        {2, {5, 8, 11, 14, 4, 7, 10, 0}, pique + trois,
         {"supérieure avec un écart de 3 à celle du tas", "de rangement. Exemple: 6 sur 3, Dame sur 9."}},
        // 8 Q, a three on the queen, 7 J, a two on the jack, 6 10, an ace on the ten, 5 9 K, a four
        // on the king.
        {3, {7, 11, 2, 6, 10, 14, 5, 9, 0, 4, 8, 12, 3}, pique + deux,
         {"supérieure avec un écart de 4 à celle du tas", "de rangement. Exemple: 8 sur 4, Dame sur 8."}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.f);
        std::vector<int> debut = c.suite;
        debut.push_back(c.refusee);
        donner_pioche(debut);
        for (int code : c.suite) {
            tourner_au_rangement(c.f);
            ASSERT_EQ(t.rangement[c.f], code);
            const Image& im = t.carte[code];
            EXPECT_DOUBLE_EQ(im.left, t.libre[c.f + 1].left + W / 4);
            EXPECT_DOUBLE_EQ(im.top, t.libre[0].top);
            EXPECT_EQ(im.etat_carte, 0);
        }
        EXPECT_EQ(t.compte_points, 4 + static_cast<int>(c.suite.size()));
        EXPECT_TRUE(p.messages.empty());
        EXPECT_TRUE(t.carte[departs[c.f]].visible);   // the first card stays in view
        EXPECT_TRUE(t.actif(Commande::annuler));

        tourner();
        const Photo avant = photo();
        const int sommet_f = t.rangement[c.f];
        e.clic_carte(c.refusee);
        e.clic_carte(sommet_f);
        attendre_pareil(avant, photo());
        ASSERT_EQ(p.messages.size(), 1u);
        Lignes lignes = {"Pour mettre une carte sur ce tas de rangement", "vous devez choisir une carte:"};
        lignes.insert(lignes.end(), c.fin_message.begin(), c.fin_message.end());
        EXPECT_EQ(p.messages[0].libelles, labels(2, lignes));
        // The foundation's top flashes while the message is shown; the selection stays.
        const auto& vu = p.aux_messages[0].inverses;
        EXPECT_NE(std::find(vu.begin(), vu.end(), entiere(sommet_f)), vu.end());
        EXPECT_EQ(t.choisie, c.refusee);
        EXPECT_EQ(t.inverses, std::vector<DessinInverse>{entiere(c.refusee)});
        EXPECT_FALSE(t.actif(Commande::annuler));   // the turn closed it
    }
}

// ---------------------------------------------------------------- the waiting piles

TEST_F(Calcul, UnTasPrendTreizeCartesEtRefuseLaQuatorzieme)
{
    donner(jeu_par_positions({}));
    const std::vector<int> pioche = pioche_en_ordre();   // 0 2 3 ... 13, then 14 (a two), 16
    for (int j = 0; j < 13; ++j) {
        tourner_sur_tas(0);
        const Image& c = t.carte[pioche[j]];
        ASSERT_EQ(t.tas[0].nombre, j + 1);
        EXPECT_DOUBLE_EQ(c.left, t.libre[1].left);
        EXPECT_DOUBLE_EQ(c.top, t.libre[1].top + j * H / 8);
        EXPECT_EQ(c.etat_carte, 1);
        if (j > 0) {
            EXPECT_EQ(t.carte[pioche[j - 1]].etat_carte, 2);
            EXPECT_GT(c.ordre, t.carte[pioche[j - 1]].ordre);
        }
    }
    EXPECT_DOUBLE_EQ(t.carte[pioche[12]].top, t.libre[1].top + 1.5 * H);
    EXPECT_EQ(t.choisie, aucune_carte);

    // The fourteenth: refused, still waiting and selected.
    tourner();
    const int quatorzieme = pioche[13];
    e.clic_carte(quatorzieme);
    e.clic_carte(sommet(0));
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles,
              labels(5, {"Il n'y a plus de place dans le tas d'attente", "que vous avez choisi!"}));
    EXPECT_EQ(t.tas[0].nombre, 13);
    EXPECT_EQ(t.carte[sommet(0)].etat_carte, 1);
    EXPECT_EQ(retournee(), quatorzieme);
    EXPECT_EQ(t.carte[quatorzieme].etat_carte, 3);
    EXPECT_EQ(t.choisie, quatorzieme);
    EXPECT_EQ(t.inverses, std::vector<DessinInverse>{entiere(quatorzieme)});
    EXPECT_EQ(t.dos[0].etat_carte, 0);
    EXPECT_FALSE(t.actif(Commande::annuler));

    // A refusal leaves the last move as it was: the two goes to pile 1, then to foundation 0 while
    // the next card waits; the full pile refuses that card, and the move of the two is still undone.
    e.clic_libre(2);   // still selected
    ASSERT_EQ(t.tas[1].nombre, 1);
    tourner();
    const int suivante = pioche[14];
    const Photo avant = photo();
    au_rangement(quatorzieme, 0);
    ASSERT_EQ(t.rangement[0], quatorzieme);
    e.clic_carte(suivante);
    e.clic_carte(sommet(0));
    EXPECT_EQ(p.messages.size(), 2u);
    EXPECT_TRUE(t.actif(Commande::annuler));
    executer(t, Commande::annuler);
    attendre_pareil(avant, photo());   // the two back alone on pile 1, at its marker
    EXPECT_EQ(t.carte[quatorzieme].left, t.libre[2].left);
    EXPECT_EQ(t.carte[quatorzieme].top, t.libre[2].top);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(t.inverses.empty());
}

// Presses that are refused with a report, and presses that do nothing at all.
TEST_F(Calcul, CoupsRefusesEtSansEffet)
{
    // Stock: 0 2 3 ...; the ace of clubs and the three of clubs go on pile 0, the four of clubs on
    // pile 1; the five of clubs is turned.
    donner(jeu_par_positions({}));
    tourner_sur_tas(0);
    tourner_sur_tas(0);
    tourner_sur_tas(1);
    tourner();
    const int couverte = 0, haut0 = 2, haut1 = 3, retour = 4;

    // A card under another one: its top strip flashes, the message, nothing else.
    Photo avant = photo();
    e.clic_carte(couverte);
    attendre_pareil(avant, photo());
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles, labels(5, {"La carte que vous avez choisie n'est pas libre!"}));
    const DessinInverse bande{couverte, t.carte[couverte].left, t.carte[couverte].top, W, H / 8};
    EXPECT_EQ(p.aux_messages[0].inverses, std::vector<DessinInverse>{bande});
    EXPECT_TRUE(t.inverses.empty());
    EXPECT_EQ(t.choisie, aucune_carte);

    // A card put on the turned card.
    e.clic_carte(haut0);
    e.clic_carte(retour);
    ASSERT_EQ(p.messages.size(), 2u);
    EXPECT_EQ(p.messages[1].libelles,
              labels(3, {"Vous ne pouvez pas poser de carte sur la", "carte retournée de la pioche du haut."}));
    EXPECT_EQ(t.choisie, haut0);
    EXPECT_EQ(t.inverses, std::vector<DessinInverse>{entiere(haut0)});

    // Silently ignored: a pile's top onto another pile or onto an empty one, the stock while a card
    // waits, a foundation card with nothing selected.
    e.clic_carte(haut1);
    e.clic_libre(3);
    EXPECT_EQ(t.choisie, haut0);
    e.clic_carte(haut0);   // unselected
    avant = photo();
    tourner();
    e.clic_carte(departs[2]);
    EXPECT_EQ(t.choisie, aucune_carte);
    e.clic_carte(retour);
    e.clic_carte(t.rangement[1]);   // a five on a two: refused
    EXPECT_EQ(p.messages.size(), 3u);
    e.clic_carte(retour);           // unselected
    attendre_pareil(avant, photo());
    EXPECT_EQ(p.messages.size(), 3u);
    EXPECT_EQ(t.choisie, aucune_carte);

    // Once a card lies on foundation 1, its first card's visible quarter answers nothing.
    donner_pioche({trefle + quatre});
    tourner_au_rangement(1);
    tourner();
    e.clic_carte(retournee());
    avant = photo();
    e.clic_carte(departs[1]);
    attendre_pareil(avant, photo());
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(t.choisie, retournee());
}

TEST_F(Calcul, RefusSelonLesInterrupteurs)
{
    struct Cas {
        bool sons, erreurs;
        int bips;
        std::size_t messages;
    };
    for (const Cas& c : {Cas{true, false, 1, 0}, Cas{false, false, 0, 0}, Cas{false, true, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.sons) + std::to_string(c.erreurs));
        regler(t.reglages.sons, c.sons);
        regler(t.reglages.erreurs, c.erreurs);
        donner(jeu_par_positions({}));
        tourner();
        au_rangement(retournee(), 0);   // an ace on the ace
        EXPECT_EQ(p.bips, c.bips);
        EXPECT_EQ(p.messages.size(), c.messages);
        EXPECT_EQ(t.inverses, std::vector<DessinInverse>{entiere(0)});
    }
}

// ---------------------------------------------------------------- the end

// The stock in increasing order on the piles, 13, 13, 13 and 8: the tops (an ace, three, three and
// queen) and the last card (a king) fit no foundation.
TEST_F(Calcul, LaDerniereCarteSansSuiteFinitLaPartie)
{
    for (bool detection : {true, false}) {
        SCOPED_TRACE(detection);
        regler(t.reglages.detection, detection);
        donner(jeu_par_positions({}));
        for (int k = 0; k < 4; ++k)
            for (int j = 0; j < (k < 3 ? 13 : 8); ++j) tourner_sur_tas(k);
        EXPECT_TRUE(p.messages.empty());
        EXPECT_TRUE(t.dos[0].visible);
        EXPECT_EQ(t.pioche, 47);
        tourner();
        EXPECT_FALSE(t.dos[0].visible);
        EXPECT_EQ(t.pioche, 47);
        EXPECT_EQ(retournee(), pique + roi);
        if (!detection) {
            EXPECT_TRUE(p.messages.empty());
            EXPECT_EQ(t.jeu_en_cours, 6);
            const Photo avant = photo();
            appuyer(t, t.dos[0].left + 4, t.dos[0].top + 4, bouton_gauche);   // the empty stock
            attendre_pareil(avant, photo());
            sur_tas(3);
            EXPECT_EQ(t.tas[3].nombre, 9);
            EXPECT_TRUE(p.messages.empty());
            // The switch turned on: the next move checks again and ends the game.
            regler(t.reglages.detection, true);
            executer(t, Commande::annuler);
            sur_tas(3);
        }
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].libelles, labels(8, {"Réussite Calcul terminée!", "Hélas il reste 48 cartes."}));
        EXPECT_EQ(t.etat, "Réussite Calcul terminée.");
        EXPECT_EQ(t.jeu_en_cours, 0);
        EXPECT_FALSE(t.actif(Commande::annuler));
        EXPECT_EQ(t.scores_tournoi[5], 0);   // outside a tournament nothing is entered
        const Photo fin = photo();
        e.clic_carte(sommet(0));
        executer(t, Commande::conseil);
        attendre_pareil(fin, photo());
        EXPECT_TRUE(p.pauses.empty());
    }
}

TEST_F(Calcul, UneVictoireMemeSansDetection)
{
    for (bool detection : {true, false}) {
        SCOPED_TRACE(detection);
        regler(t.reglages.detection, detection);
        regler(t.reglages.sons, false);
        donner_pioche(pioche_gagnante());
        for (int i = 0; i < 47; ++i) tourner_au_rangement(i % 4);
        // The last card by way of a waiting pile.
        tourner_sur_tas(2);
        EXPECT_TRUE(p.messages.empty());
        EXPECT_EQ(t.compte_points, 51);
        au_rangement(sommet(2), 3);
        EXPECT_EQ(p.ticks, 41);
        EXPECT_EQ(p.bips, 40);
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].libelles, labels(8, {"Bravo! Réussite Calcul réussie."}));
        EXPECT_EQ(p.aux_messages[0].timer, false);   // after the animation
        EXPECT_EQ(t.etat, "Réussite Calcul terminée.");
        EXPECT_EQ(t.scores_tournoi[5], 52);
        EXPECT_EQ(t.jeu_en_cours, 0);
        t.scores_tournoi[5] = 0;
    }
}

// In a tournament the end message carries the total and Trois tirages et une pioche is dealt after
// the score sheet.
TEST_F(Calcul, FinEnTournoi)
{
    struct Cas {
        const char* nom;
        bool gagne;
        Lignes lignes;
        int points;
    };
    const Cas cas[] = {
        {"perdue", false,
         {"Réussite Calcul terminée!", "Hélas il reste 48 cartes.", "Option tournoi en cours, score: 104/312."}, 4},
        {"gagnée", true, {"Bravo! Réussite Calcul réussie.", "Option tournoi en cours, score: 152/312."}, 52},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        t.jeu_en_cours = 0;
        t.tournoi_actif = true;
        t.score_tournoi = 100;
        t.scores_tournoi = {20, 20, 20, 20, 20, 0, 0, 0};
        donner(c.gagne ? jeu_commencant_par(pioche_gagnante()) : jeu_par_positions({}));
        if (c.gagne) {
            for (int i = 0; i < 48; ++i) tourner_au_rangement(i % 4);
        } else {
            for (int k = 0; k < 4; ++k)
                for (int j = 0; j < (k < 3 ? 13 : 8); ++j) tourner_sur_tas(k);
            tourner();
        }
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].libelles, labels(8, c.lignes));
        ASSERT_EQ(p.feuilles.size(), 1u);
        EXPECT_EQ(p.aux_feuilles.back().messages, 1u);   // the sheet after the message
        EXPECT_EQ(t.scores_tournoi[5], c.points);
        EXPECT_EQ(t.score_tournoi, 100 + c.points);
        EXPECT_EQ(t.jeu_en_cours, 7);
    }
}

// ---------------------------------------------------------------- undo

// Each kind of move undone gives the table back as it was just before it.
TEST_F(Calcul, AnnulerRendLaTableDAvantLeCoup)
{
    struct Cas {
        const char* nom;
        std::function<void(Calcul&)> preparer;   // from the deal
        std::function<void(Calcul&)> coup;
    };
    // Stock of the cases: the four of diamonds, the two of diamonds, then 0 2 3 ...
    const Cas cas[] = {
        {"la carte retournée sur un tas vide", [](Calcul& c) { c.tourner(); },
         [](Calcul& c) { c.sur_tas(2); }},
        {"la carte retournée sur un tas", [](Calcul& c) { c.tourner_sur_tas(2); c.tourner(); },
         [](Calcul& c) { c.sur_tas(2); }},
        {"la carte retournée au rangement", [](Calcul& c) { c.tourner(); },
         [](Calcul& c) { c.au_rangement(c.retournee(), 1); }},
        {"la seule carte d'un tas au rangement", [](Calcul& c) { c.tourner_sur_tas(3); },
         [](Calcul& c) { c.au_rangement(c.sommet(3), 1); }},
        {"le haut d'un tas au rangement", [](Calcul& c) { c.tourner_sur_tas(1); c.tourner_sur_tas(1); },
         [](Calcul& c) { c.au_rangement(c.sommet(1), 0); }},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        donner_pioche({carreau + quatre, carreau + deux});
        k.preparer(*this);
        const Photo avant = photo();
        k.coup(*this);
        ASSERT_TRUE(t.actif(Commande::annuler));
        ASSERT_EQ(p.messages.size(), 0u);
        executer(t, Commande::annuler);
        attendre_pareil(avant, photo());
        EXPECT_FALSE(t.actif(Commande::annuler));
        EXPECT_EQ(t.choisie, aucune_carte);
        for (int j = 0; j < 4; ++j)
            if (t.tas[j].nombre >= 2) {
                EXPECT_GT(t.carte[sommet(j)].ordre, t.carte[t.tas[j].cellules[t.tas[j].nombre - 2]].ordre);
            }
        const Photo apres = photo();
        annuler_calcul(t);   // nothing more to undo
        attendre_pareil(apres, photo());
    }
}

TEST_F(Calcul, UnTourFermeLAnnulation)
{
    donner_pioche({carreau + deux});
    tourner_au_rangement(0);
    ASSERT_TRUE(t.actif(Commande::annuler));
    tourner();
    EXPECT_FALSE(t.actif(Commande::annuler));
    const Photo avant = photo();
    annuler_calcul(t);
    attendre_pareil(avant, photo());
}

// Undo of the last turned card put on a pile: it waits again beside the empty stock, which stays
// used up.
TEST_F(Calcul, AnnulerLaDerniereCartePosee)
{
    regler(t.reglages.detection, false);
    donner(jeu_par_positions({}));
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j < (k < 3 ? 13 : 9); ++j) tourner_sur_tas(k);
    ASSERT_FALSE(t.dos[0].visible);
    executer(t, Commande::annuler);
    EXPECT_EQ(retournee(), pique + roi);
    EXPECT_EQ(t.carte[pique + roi].etat_carte, 3);
    EXPECT_DOUBLE_EQ(t.carte[pique + roi].left, t.dos[0].left + W / 4);
    EXPECT_EQ(t.dos[0].etat_carte, 0);
    EXPECT_FALSE(t.dos[0].visible);
    EXPECT_EQ(t.tas[3].nombre, 8);
    EXPECT_EQ(t.carte[sommet(3)].etat_carte, 1);
    const Photo avant = photo();
    appuyer(t, t.dos[0].left + 4, t.dos[0].top + 4, bouton_gauche);
    attendre_pareil(avant, photo());
}

// ---------------------------------------------------------------- the hint

TEST_F(Calcul, LeConseilMontreLePlusBasRangementEtLesTasAvantLaPioche)
{
    struct Cas {
        const char* nom;
        std::array<std::vector<int>, 4> tas;   // each pile, bottom first
        int retournee;                          // then turned, or -1
        int sommet, carte;                      // what is shown; -1: nothing
    };
    const int roi_trefle = trefle + roi;
    const Cas cas[] = {
        {"le rangement 0 avant le 1", {{{roi_trefle}, {}, {carreau + quatre}, {}}}, carreau + deux, departs[0],
         carreau + deux},
        {"un tas avant la carte retournée", {{{}, {}, {}, {pique + deux}}}, carreau + deux, departs[0], pique + deux},
        {"le premier tas qui va", {{{roi_trefle}, {carreau + six}, {}, {pique + six}}}, -1, departs[2], carreau + six},
        {"le haut du tas seulement", {{{carreau + deux, roi_trefle}, {}, {}, {}}}, -1, -1, -1},
        {"rien ne va", {{{roi_trefle}, {}, {}, {}}}, carreau + roi, -1, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<int> debut;
        for (const auto& tas : c.tas) debut.insert(debut.end(), tas.begin(), tas.end());
        if (c.retournee >= 0) debut.push_back(c.retournee);
        donner_pioche(debut);
        for (int k = 0; k < 4; ++k)
            for (std::size_t j = 0; j < c.tas[k].size(); ++j) tourner_sur_tas(k);
        if (c.retournee >= 0) tourner();
        EXPECT_EQ(conseil_calcul(t, 1), c.sommet >= 0);
        const Photo avant = photo();
        executer(t, Commande::conseil);
        attendre_pareil(avant, photo());
        EXPECT_TRUE(t.inverses.empty());
        EXPECT_TRUE(p.messages.empty());
        EXPECT_EQ(p.bips, 0);
        if (c.sommet < 0) {
            EXPECT_TRUE(p.pauses.empty());
            continue;
        }
        ASSERT_EQ(p.pauses.size(), 1u);
        EXPECT_EQ(p.pauses[0].inverses, (std::vector<DessinInverse>{entiere(c.sommet), entiere(c.carte)}));
    }
}

// The selected card shows normally during the hint and inverted again after it; every way to the
// hint reaches it once.
TEST_F(Calcul, LeConseilLaisseLaSelection)
{
    donner_pioche({trefle + roi, carreau + deux});
    tourner_sur_tas(0);
    tourner();
    e.clic_carte(trefle + roi);
    e.clic_carte(carreau + deux, bouton_droit);
    e.clic_carte(departs[1], bouton_milieu);
    e.clic_pioche(bouton_droit);
    appuyer(t, t.largeur_tapis - 2, t.hauteur_tapis - 2, bouton_droit);   // the bare table
    appuyer(t, t.cadre_points.left + 2, t.cadre_points.top + 2, bouton_droit);
    appuyer_sur(t, {Genre::label1, 0}, bouton_droit);
    appuyer_sur(t, {Genre::val_points, 0}, bouton_droit);
    executer(t, Commande::conseil);
    ASSERT_EQ(p.pauses.size(), 8u);
    for (const auto& pause : p.pauses)
        EXPECT_EQ(pause.inverses, (std::vector<DessinInverse>{entiere(departs[0]), entiere(carreau + deux)}));
    EXPECT_EQ(t.choisie, trefle + roi);
    EXPECT_EQ(t.inverses, std::vector<DessinInverse>{entiere(trefle + roi)});
    EXPECT_FALSE(t.actif(Commande::annuler));
    EXPECT_TRUE(p.messages.empty());
}
