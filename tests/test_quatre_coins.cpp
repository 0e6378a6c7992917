// Quatre coins: the deal, the corner and cross rules, the turned card and its destinations, a cross
// pile longer than thirteen cards, undo, the hint's order, the end question and the tournament's
// hand-over, played through the table's own event entry points with decks chosen here.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "games/quatre_coins/plateau.h"
#include "games/quatre_coins/quatre_coins.h"
#include "table_espion.h"

namespace {

using Lignes = std::vector<std::string>;

constexpr int trefle = 0, carreau = 13, coeur = 26, pique = 39;
constexpr int as = 0, deux = 1, trois = 2, quatre = 3, cinq = 4, six = 5, sept = 6, huit = 7, neuf = 8,
              dix = 9, valet = 10, dame = 11, roi = 12;

constexpr int coins[4] = {2, 4, 10, 8};
constexpr int croix[5] = {3, 5, 6, 7, 9};

struct QuatreCoins : ::testing::Test {
    TableEspion e;
    Table& t = e.table;
    PlateformeEspion& p = e.plateforme;
    const double W = t.largeur_carte, H = t.hauteur_carte;

    // Deals a deck starting with these codes (corner 0, the five cross piles, then the stock), the
    // other codes following in increasing order.
    void donner(const std::vector<int>& debut)
    {
        e.jouer(5, jeu_commencant_par(debut));
        ASSERT_EQ(t.jeu_en_cours, 5);
        oublier();
    }
    void oublier()
    {
        p.messages.clear();
        p.aux_messages.clear();
        p.pauses.clear();
        p.bips = 0;
    }
    void clic(int code, int bouton = bouton_gauche)
    {
        const Image& c = t.carte[code];
        ASSERT_TRUE(c.visible) << "carte " << code;
        const Cible cible = t.cible_en(c.left + 4, c.top + 4);
        ASSERT_TRUE(cible.genre == Genre::carte && cible.index == code) << "carte " << code << " recouverte";
        e.clic_carte(code, bouton);
    }
    void clic_case(int s) { e.clic_libre(s); }
    void piocher(int bouton = bouton_gauche) { e.clic_pioche(bouton); }
    // The press of the double click, then the double click itself.
    void double_clic(int code)
    {
        const double x = t.carte[code].left + 4, y = t.carte[code].top + 4;
        appuyer(t, x, y, bouton_gauche);
        double_cliquer(t, x, y);
    }
    int retournee() const { return t.memo_coup[10]; }
    int sommet_talon() const { return t.nb_retournees ? t.retournees[t.nb_retournees - 1] : -1; }
    // The turned card onto the waste, by its empty slot or onto its top card.
    void sur_le_talon()
    {
        const int c = retournee();
        const int sommet = sommet_talon();
        clic(c);
        if (sommet < 0)
            clic_case(1);
        else
            clic(sommet);
        ASSERT_EQ(sommet_talon(), c);
    }
    void piocher_sur_le_talon(int fois)
    {
        for (int i = 0; i < fois; ++i) {
            piocher();
            sur_le_talon();
        }
    }
    void expect_en(int code, double x, double y)
    {
        EXPECT_DOUBLE_EQ(t.carte[code].left, x) << "carte " << code;
        EXPECT_DOUBLE_EQ(t.carte[code].top, y) << "carte " << code;
    }
    Lignes labels(int retrait, const Lignes& lignes) const
    {
        const std::string blancs(static_cast<std::size_t>(retrait), ' ');
        Lignes r = {blancs};
        for (const auto& l : lignes) r.push_back(blancs + l);
        return r;
    }
    // Everything a move can change, as text, so that a difference shows where it lies.
    std::string etat_table() const
    {
        std::ostringstream o;
        for (int c = 0; c < 52; ++c) {
            const Image& i = t.carte[c];
            if (i.visible) o << "carte " << c << " " << i.left << " " << i.top << " etat " << i.etat_carte << "\n";
        }
        o << "dos " << t.dos[0].visible << " " << t.dos[0].etat_carte << "\n";
        o << "points " << t.compte_points << " " << t.cadre_points.val_points << "\n";
        o << "coins";
        for (int r : t.rangement) o << " " << r;
        o << "\n";
        for (int j = 0; j < 5; ++j) {
            o << "croix " << j << ":";
            for (int k = 0; k < t.tas[j].nombre; ++k) o << " " << t.tas[j].cellules[k];
            o << "\n";
        }
        o << "talon";
        for (int k = 0; k < t.nb_retournees; ++k) o << " " << t.retournees[k];
        o << "\nretournee " << retournee() << " pioche " << t.pioche << " choisie " << t.choisie << "\n";
        return o.str();
    }
};

}  // namespace

// ---------------------------------------------------------------- the deal

TEST_F(QuatreCoins, LaDonnePoseLaGrilleLesCroixEtLaPioche)
{
    t.reglages.joueur = champ_fixe("Anne");
    donner({trefle + dame, carreau + cinq, trefle + deux, pique + roi, coeur + as, trefle + six});
    const double x0 = std::floor(W / 3), y0 = std::floor(t.hauteur_tapis / 8);

    EXPECT_EQ(t.cadre_points.titre, "Quatre Coins:");
    EXPECT_DOUBLE_EQ(t.libre[0].left, x0);
    EXPECT_DOUBLE_EQ(t.libre[0].top, y0);
    EXPECT_DOUBLE_EQ(t.libre[1].left, x0 + 1.3 * W);
    EXPECT_DOUBLE_EQ(t.libre[1].top, y0);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const Marqueur& m = t.libre[2 + c + 3 * r];
            EXPECT_DOUBLE_EQ(m.left, x0 + 1.3 * W + 2.25 * W + c * 1.1 * W) << r << c;
            EXPECT_DOUBLE_EQ(m.top, y0 + r * 1.1 * H) << r << c;
        }
    for (int i = 0; i < 16; ++i) EXPECT_EQ(t.libre[i].visible, i <= 10) << i;
    EXPECT_GT(t.dos[0].ordre, t.libre[0].ordre);
    EXPECT_TRUE(t.dos[0].visible);
    EXPECT_EQ(t.dos[0].etat_carte, 1);
    expect_en(t.jeu[0], t.libre[2].left, t.libre[2].top);
    EXPECT_EQ(t.carte[t.jeu[0]].etat_carte, 0);
    for (int j = 0; j < 5; ++j) {
        const int c = t.jeu[j + 1];
        expect_en(c, t.libre[croix[j]].left, t.libre[croix[j]].top);
        EXPECT_TRUE(t.carte[c].visible);
        EXPECT_GT(t.carte[c].ordre, t.libre[croix[j]].ordre);
        EXPECT_EQ(t.carte[c].etat_carte, 1);
        EXPECT_EQ(t.tas[j].nombre, 1);
        EXPECT_EQ(t.tas[j].cellules[0], c);
    }
    for (int i = 0; i < 46; ++i) {
        EXPECT_EQ(t.marques[i], t.jeu[i + 6]);
        EXPECT_FALSE(t.carte[t.jeu[i + 6]].visible);
        EXPECT_EQ(t.carte[t.jeu[i + 6]].etat_carte, 0);
    }
    EXPECT_EQ(t.marques[46], 45);
    EXPECT_EQ(t.pioche, 0);
    EXPECT_EQ(t.rangement, (std::array<int, 4>{trefle + dame, 52, 52, 52}));
    EXPECT_EQ(t.nb_retournees, 0);
    EXPECT_EQ(retournee(), 52);
    EXPECT_EQ(t.compte_points, 1);
    EXPECT_EQ(t.cadre_points.val_points, "1/52");
    EXPECT_TRUE(t.cadre_points.visible);
    EXPECT_DOUBLE_EQ(t.cadre_points.left, x0);
    EXPECT_DOUBLE_EQ(t.cadre_points.top, y0 + 2 * H);
    EXPECT_EQ(t.etat, "Réussite Quatre Coins, pour: Anne");
    EXPECT_FALSE(t.actif(Commande::annuler));
    EXPECT_EQ(t.choisie, aucune_carte);
}

TEST_F(QuatreCoins, LesCartesDeBaseSontLesQuatreCouleursDuRangDeLaPremiereCarte)
{
    for (int premiere : {trefle + quatre, carreau + cinq, coeur + neuf, pique + dame, trefle + roi, pique + as}) {
        SCOPED_TRACE(premiere);
        donner({premiere});
        for (int s = 0; s < 4; ++s) EXPECT_EQ(t.tas[5].cellules[s], rang_carte(premiere) + 13 * s);
        EXPECT_EQ(t.rangement[0], premiere);
    }
}

// ---------------------------------------------------------------- the rules

// The rules against their statement on codes: the corner takes the next card of its suit, and the
// ace after the king; the cross takes t - 1, t + 12, t + 25, t + 38 shifted by the suit of t, and
// the king of spades on any ace.
TEST_F(QuatreCoins, LesReglesDesCoinsEtDeLaCroixSurLesCodes)
{
    for (int sommet = 0; sommet < 52; ++sommet) {
        std::array<bool, 52> croix_ok{}, coin_ok{};
        const int decalage = 13 * couleur_carte(sommet);
        for (int d : {-1, 12, 25, 38}) {
            const int c = sommet - decalage + d;
            if (c >= 0 && c <= 51) croix_ok[c] = true;
        }
        if (rang_carte(sommet) == 0) croix_ok[51] = true;
        if (sommet + 1 <= 51 && rang_carte(sommet + 1) != 0) coin_ok[sommet + 1] = true;
        if (est_roi(sommet)) coin_ok[sommet - 12] = true;
        for (int c = 0; c < 52; ++c) {
            EXPECT_EQ(quatre_coins::va_sur_croix(c, sommet), croix_ok[c]) << c << " sur " << sommet;
            EXPECT_EQ(quatre_coins::suit_coin(c, sommet), coin_ok[c]) << c << " sur " << sommet;
        }
        EXPECT_FALSE(quatre_coins::suit_coin(sommet, 52));
    }
    // Every king on every ace.
    for (int a : {0, 13, 26, 39})
        for (int r : {12, 25, 38, 51}) EXPECT_TRUE(quatre_coins::va_sur_croix(r, a)) << r << " sur " << a;
}

TEST_F(QuatreCoins, UneCarteDeBaseOuvreNimporteQuelCoinVide)
{
    donner({trefle + dame, carreau + dame, trefle + cinq, coeur + dame, pique + dame, carreau + six});
    clic(trefle + cinq);
    clic(carreau + six);   // a five on a six, whatever the suits: the move can be undone
    ASSERT_TRUE(t.actif(Commande::annuler));

    clic(coeur + dame);
    clic_case(8);
    EXPECT_FALSE(t.actif(Commande::annuler));   // opening a corner cannot be undone
    clic(carreau + dame);
    clic_case(4);
    clic(pique + dame);
    clic_case(10);
    EXPECT_EQ(t.rangement, (std::array<int, 4>{trefle + dame, carreau + dame, pique + dame, coeur + dame}));
    expect_en(coeur + dame, t.libre[8].left, t.libre[8].top);
    expect_en(carreau + dame, t.libre[4].left, t.libre[4].top);
    expect_en(pique + dame, t.libre[10].left, t.libre[10].top);
    for (int c : {carreau + dame, coeur + dame, pique + dame}) EXPECT_EQ(t.carte[c].etat_carte, 0);
    EXPECT_EQ(t.compte_points, 4);
    EXPECT_EQ(t.cadre_points.val_points, "4/52");
    for (int j : {0, 2, 3}) EXPECT_EQ(t.tas[j].nombre, 0) << j;
    EXPECT_TRUE(p.messages.empty());
}

TEST_F(QuatreCoins, UneAutreCarteQueLaBaseEstRefuseeSurUnCoinVide)
{
    donner({trefle + dame, carreau + cinq});
    clic(carreau + cinq);
    clic_case(4);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles, labels(4, {"Dans un coin vous ne pouvez poser qu'une dame."}));
    EXPECT_EQ(p.bips, 1);
    EXPECT_EQ(t.rangement[1], 52);
    EXPECT_EQ(t.choisie, carreau + cinq);   // still selected, drawn inverted again
    EXPECT_EQ(t.inverses, (std::vector<DessinInverse>{{carreau + cinq, t.libre[3].left, t.libre[3].top, W, H}}));
    EXPECT_EQ(t.compte_points, 1);
}

TEST_F(QuatreCoins, UnCoinPasseDuRoiALAsDeSaCouleurSeulement)
{
    donner({trefle + roi, carreau + as, trefle + as, trefle + deux});
    clic(carreau + as);
    clic(trefle + roi);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles, labels(3, {"Vous devez choisir une carte immédiatement",
                                                 "supérieure à celle du tas de rangement, et",
                                                 "dans la même couleur."}));
    EXPECT_EQ(t.rangement[0], trefle + roi);
    EXPECT_EQ(t.choisie, carreau + as);
    clic(carreau + as);   // put back

    clic(trefle + as);
    clic(trefle + roi);
    clic(trefle + deux);
    clic(trefle + as);
    EXPECT_EQ(t.rangement[0], trefle + deux);
    EXPECT_EQ(t.compte_points, 3);
    // Later cards lie on one spot a sixth of a card up and to the left, the first one showing.
    for (int c : {trefle + as, trefle + deux}) {
        expect_en(c, t.libre[2].left - W / 6, t.libre[2].top - H / 6);
        EXPECT_EQ(t.carte[c].etat_carte, 0);
    }
    expect_en(trefle + roi, t.libre[2].left, t.libre[2].top);
    EXPECT_GT(t.carte[trefle + deux].ordre, t.carte[trefle + as].ordre);
    EXPECT_EQ(p.messages.size(), 1u);
}

TEST_F(QuatreCoins, LesCoinsDecalentLeursCartesVersLExterieur)
{
    // Base rank two: each corner opened by a two, then given its three.
    donner({trefle + deux, carreau + deux, coeur + deux, pique + deux, carreau + trois, coeur + trois,
            pique + trois, trefle + trois});
    double_clic(carreau + deux);   // corner 1, top right
    double_clic(coeur + deux);     // corner 2, bottom right
    double_clic(pique + deux);     // corner 3, bottom left
    EXPECT_EQ(t.rangement, (std::array<int, 4>{trefle + deux, carreau + deux, coeur + deux, pique + deux}));
    double_clic(carreau + trois);
    double_clic(coeur + trois);
    for (int i = 0; i < 2; ++i) {
        piocher();
        double_clic(retournee());
    }
    const double gauche = t.libre[2].left - W / 6, droite = t.libre[4].left + W / 6;
    const double haut = t.libre[2].top - H / 6, bas = t.libre[8].top + H / 6;
    expect_en(trefle + trois, gauche, haut);
    expect_en(carreau + trois, droite, haut);
    expect_en(coeur + trois, droite, bas);
    expect_en(pique + trois, gauche, bas);
    EXPECT_EQ(t.compte_points, 8);
    EXPECT_EQ(t.dos[0].etat_carte, 1);
}

TEST_F(QuatreCoins, UneCarteQuiNestPasLibreClignoteSansEtreChoisie)
{
    donner({trefle + roi, carreau + cinq, pique + neuf, coeur + huit, trefle + huit, trefle + sept,
            carreau + valet, carreau + dame, carreau + roi, carreau + neuf});
    piocher_sur_le_talon(3);   // the jack, queen and king of diamonds
    piocher();                 // the nine of diamonds waits

    const Image& dessous = t.carte[carreau + dame];
    appuyer(t, dessous.left + 4, dessous.top + H / 2, bouton_gauche);
    ASSERT_EQ(p.aux_messages.size(), 1u);
    EXPECT_EQ(p.aux_messages[0].inverses, (std::vector<DessinInverse>{{carreau + dame, dessous.left, dessous.top, W / 6, H}}));
    EXPECT_EQ(p.messages[0].libelles, labels(5, {"La carte que vous avez choisie n'est pas libre!"}));
    EXPECT_TRUE(t.inverses.empty());
    EXPECT_EQ(t.choisie, aucune_carte);

    clic(trefle + roi);   // the top card of a corner flashes whole
    ASSERT_EQ(p.aux_messages.size(), 2u);
    EXPECT_EQ(p.aux_messages[1].inverses,
              (std::vector<DessinInverse>{{trefle + roi, t.libre[2].left, t.libre[2].top, W, H}}));

    // The turned card selected, a press on a waste card under the top does nothing.
    clic(carreau + neuf);
    appuyer(t, dessous.left + 4, dessous.top + H / 2, bouton_gauche);
    EXPECT_EQ(p.messages.size(), 2u);
    EXPECT_EQ(t.choisie, carreau + neuf);
    // Any other selected card put on it is refused.
    clic(carreau + neuf);
    clic(pique + neuf);
    appuyer(t, dessous.left + 4, dessous.top + H / 2, bouton_gauche);
    ASSERT_EQ(p.messages.size(), 3u);
    EXPECT_EQ(p.messages[2].libelles, labels(3, {"Vous ne pouvez pas poser de carte sur les",
                                                 "cartes retournées de la pioche du haut."}));
    EXPECT_EQ(t.choisie, pique + neuf);
}

// ---------------------------------------------------------------- the stock and the turned card

struct Destination {
    const char* nom;
    int tournee;
    std::function<void(QuatreCoins&)> preparer;
    std::function<void(QuatreCoins&)> poser;
    int etat;
    std::function<std::pair<double, double>(const Table&)> place;
};

TEST_F(QuatreCoins, LaCarteRetourneeVaSurChacuneDeSesSixPlaces)
{
    const double w = W, h = H;
    const auto a_la_case = [](int s) { return [s](const Table& t) { return std::make_pair(t.libre[s].left, t.libre[s].top); }; };
    const std::vector<Destination> cas = {
        {"un roi sur un as de la croix", coeur + roi, nullptr, [](QuatreCoins& f) { f.clic(pique + as); }, 1,
         a_la_case(3)},
        {"une case vide de la croix", carreau + deux,
         [](QuatreCoins& f) {
             f.clic(carreau + cinq);
             f.clic_case(4);
         },
         [](QuatreCoins& f) { f.clic_case(9); }, 1, a_la_case(9)},
        {"un coin qu'elle suit", trefle + six, nullptr, [](QuatreCoins& f) { f.clic(trefle + cinq); }, 0,
         [w, h](const Table& t) { return std::make_pair(t.libre[2].left - w / 6, t.libre[2].top - h / 6); }},
        {"un coin vide, carte de base", coeur + cinq, nullptr, [](QuatreCoins& f) { f.clic_case(4); }, 0,
         a_la_case(4)},
        {"le talon vide", carreau + deux, nullptr, [](QuatreCoins& f) { f.clic_case(1); }, 2, a_la_case(1)},
        {"le sommet du talon", carreau + deux,
         [](QuatreCoins& f) {
             f.piocher();
             f.sur_le_talon();
         },
         [](QuatreCoins& f) { f.clic(carreau + trois); }, 2,
         [w](const Table& t) { return std::make_pair(t.libre[1].left + w / 6, t.libre[1].top); }},
    };
    for (const auto& d : cas) {
        SCOPED_TRACE(d.nom);
        // In the last case the three of diamonds lies on the waste when the two is turned.
        const bool trois_d_abord = std::string(d.nom) == "le sommet du talon";
        std::vector<int> debut = {trefle + cinq, pique + as, carreau + neuf, trefle + huit, pique + valet,
                                  carreau + cinq};
        if (trois_d_abord) debut.push_back(carreau + trois);
        debut.push_back(d.tournee);
        donner(debut);
        if (d.preparer) d.preparer(*this);
        piocher();
        ASSERT_EQ(retournee(), d.tournee);
        const int points = t.compte_points;
        expect_en(d.tournee, t.dos[0].left + W / 4, t.dos[0].top);
        EXPECT_EQ(t.carte[d.tournee].etat_carte, 3);
        EXPECT_EQ(t.dos[0].etat_carte, 0);
        EXPECT_GT(t.carte[d.tournee].ordre, t.dos[0].ordre);

        piocher();   // nothing while a turned card waits
        EXPECT_EQ(retournee(), d.tournee);

        clic(d.tournee);
        d.poser(*this);
        EXPECT_EQ(retournee(), 52);
        EXPECT_EQ(t.dos[0].etat_carte, 1);
        EXPECT_EQ(t.choisie, aucune_carte);
        EXPECT_EQ(t.carte[d.tournee].etat_carte, d.etat);
        const auto [x, y] = d.place(t);
        expect_en(d.tournee, x, y);
        EXPECT_EQ(t.compte_points, points + (d.etat == 0 ? 1 : 0));
        EXPECT_TRUE(p.messages.empty());
    }
}

TEST_F(QuatreCoins, SeulLaCarteRetourneeVaSurLeTalonVide)
{
    donner({trefle + dame, carreau + cinq, trefle + six});
    clic(carreau + cinq);
    clic_case(1);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles,
              labels(5, {"Vous ne pouvez poser sur le tas vide de", "la pioche, que des cartes de la pioche."}));
    EXPECT_EQ(t.choisie, carreau + cinq);
    EXPECT_EQ(t.nb_retournees, 0);

    // A press on the empty waste clears the undo, even with nothing selected.
    clic(trefle + six);   // the five, still selected, onto the six
    ASSERT_TRUE(t.actif(Commande::annuler));
    EXPECT_EQ(t.choisie, aucune_carte);
    clic_case(1);
    EXPECT_FALSE(t.actif(Commande::annuler));
}

// A downward run passes from the ace to the king and goes on: the pile keeps all its cards, then
// gives them to a corner one by one.
TEST_F(QuatreCoins, UnTasDeLaCroixDepasseTreizeCartesPuisSeVide)
{
    std::vector<int> debut = {coeur + trois, trefle + trois, trefle + as, trefle + deux, trefle + quatre, trefle + cinq};
    const std::vector<int> descente = {carreau + deux, carreau + as,   carreau + roi,  carreau + dame, carreau + valet,
                                       carreau + dix,  carreau + neuf, carreau + huit, carreau + sept, carreau + six,
                                       carreau + cinq, carreau + quatre, carreau + trois};
    debut.insert(debut.end(), descente.begin(), descente.end());
    donner(debut);
    for (int c : descente) {
        piocher();
        clic(c);
        clic(t.tas[0].cellules[t.tas[0].nombre - 1]);
        ASSERT_EQ(t.tas[0].cellules[t.tas[0].nombre - 1], c);
    }
    ASSERT_EQ(t.tas[0].nombre, 14);
    EXPECT_EQ(t.tas[0].cellules[0], trefle + trois);
    for (int k = 1; k < 14; ++k) {
        const int c = t.tas[0].cellules[k];
        EXPECT_EQ(c, descente[k - 1]);
        expect_en(c, t.libre[3].left, t.libre[3].top);
        EXPECT_EQ(t.carte[c].etat_carte, 1);
        EXPECT_TRUE(t.carte[c].visible);
    }
    EXPECT_EQ(t.compte_points, 1);

    // Undo of the last card laid on it, then again on it.
    executer(t, Commande::annuler);
    EXPECT_EQ(t.tas[0].nombre, 13);
    EXPECT_EQ(retournee(), carreau + trois);
    clic(carreau + trois);
    clic(carreau + quatre);
    ASSERT_EQ(t.tas[0].nombre, 14);

    // The three of diamonds opens corner 1 and the run climbs onto it, through the king to the two;
    // the three of clubs at the bottom opens corner 2.
    for (int n = 14; n > 0; --n) {
        double_clic(t.tas[0].cellules[n - 1]);
        ASSERT_EQ(t.tas[0].nombre, n - 1);
    }
    EXPECT_EQ(t.rangement[1], carreau + deux);
    EXPECT_EQ(t.rangement[2], trefle + trois);
    EXPECT_EQ(t.compte_points, 15);
    EXPECT_TRUE(t.libre[3].visible);
    EXPECT_EQ(t.cible_en(t.libre[3].left + W / 2, t.libre[3].top + H / 2).genre, Genre::table);
}

// ---------------------------------------------------------------- undo

struct CoupAnnule {
    const char* nom;
    std::function<void(QuatreCoins&)> preparer;
    std::function<void(QuatreCoins&)> jouer;
    int dernier_coup;
};

TEST_F(QuatreCoins, AnnulerRendLaTableTelleQuelle)
{
    // Corner 0: five of clubs. Cross: 9♦, 8♣, 6♣, K♠, J♠. Stock: 2♦, 3♦, 4♦, 7♣, 8♠, ...
    const std::vector<int> jeu = {trefle + cinq,  carreau + neuf,  trefle + huit, trefle + six,  pique + roi,
                                  pique + valet, carreau + deux, carreau + trois, carreau + quatre, trefle + sept,
                                  pique + huit};
    auto quatre_au_talon = [](QuatreCoins& f) { f.piocher_sur_le_talon(4); };
    auto six_au_coin = [](QuatreCoins& f) {
        f.clic(trefle + six);
        f.clic(trefle + cinq);
    };
    auto poser = [](int c, int sur) {
        return [c, sur](QuatreCoins& f) {
            f.clic(c);
            f.clic(sur);
        };
    };
    const std::vector<CoupAnnule> cas = {
        {"la carte retournée sur le talon",
         [&](QuatreCoins& f) {
             quatre_au_talon(f);
             f.piocher();
         },
         poser(pique + huit, trefle + sept), 0},
        {"d'un tas de la croix sur un autre", nullptr, poser(trefle + huit, carreau + neuf), 1},
        {"du talon sur la croix", quatre_au_talon, poser(trefle + sept, trefle + huit), 1},
        {"de la pioche sur la croix",
         [&](QuatreCoins& f) {
             quatre_au_talon(f);
             f.piocher();
         },
         poser(pique + huit, carreau + neuf), 1},
        {"d'un tas vide de la croix sur un autre",
         [&](QuatreCoins& f) {
             six_au_coin(f);   // empties the pile of the six
             f.clic(trefle + huit);
             f.clic_case(6);
         },
         poser(trefle + huit, carreau + neuf), 1},
        {"de la croix sur un coin", nullptr, six_au_coin, 2},
        {"du talon sur un coin",
         [&](QuatreCoins& f) {
             six_au_coin(f);
             quatre_au_talon(f);
         },
         poser(trefle + sept, trefle + six), 2},
        {"de la pioche sur un coin",
         [&](QuatreCoins& f) {
             six_au_coin(f);
             f.piocher_sur_le_talon(3);
             f.piocher();
         },
         poser(trefle + sept, trefle + six), 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        donner(jeu);
        if (c.preparer) c.preparer(*this);
        const std::string avant = etat_table();
        const int points = t.compte_points;
        c.jouer(*this);
        ASSERT_TRUE(t.actif(Commande::annuler));
        ASSERT_EQ(t.dernier_coup, c.dernier_coup);
        ASSERT_NE(etat_table(), avant);
        clic(t.jeu[5]);   // a selection is dropped by the undo
        executer(t, Commande::annuler);
        EXPECT_EQ(etat_table(), avant);
        EXPECT_EQ(t.compte_points, points);
        EXPECT_FALSE(t.actif(Commande::annuler));
        EXPECT_TRUE(t.inverses.empty());
        annuler_quatre_coins(t);   // one level only
        EXPECT_EQ(etat_table(), avant);
        EXPECT_TRUE(p.messages.empty());
    }
}

TEST_F(QuatreCoins, ApresLAnnulationLaCarteRetourneeAttendEtLeConseilLaProposeDAbord)
{
    donner({trefle + cinq, carreau + neuf, trefle + huit, trefle + six, pique + roi, pique + valet, pique + huit});
    piocher();
    clic(pique + huit);
    clic(carreau + neuf);
    ASSERT_EQ(t.dos[0].etat_carte, 1);
    executer(t, Commande::annuler);
    EXPECT_EQ(t.dos[0].etat_carte, 0);
    piocher();
    EXPECT_EQ(retournee(), pique + huit);
    EXPECT_EQ(t.pioche, 1);
    executer(t, Commande::conseil);
    ASSERT_EQ(p.pauses.size(), 1u);
    const Image &a = t.carte[pique + huit], &b = t.carte[carreau + neuf];
    EXPECT_EQ(p.pauses[0].inverses,
              (std::vector<DessinInverse>{{pique + huit, a.left, a.top, W, H}, {carreau + neuf, b.left, b.top, W, H}}));

    // Turning a card clears the undo.
    clic(pique + huit);
    clic(carreau + neuf);
    ASSERT_TRUE(t.actif(Commande::annuler));
    piocher();
    EXPECT_FALSE(t.actif(Commande::annuler));
}

// ---------------------------------------------------------------- the hint

TEST_F(QuatreCoins, LeConseilSuitSonOrdre)
{
    // Corner 0: five of clubs. Cross: 9♦, 8♣, 6♣, K♠, J♠. Stock: 2♦, 3♦, 4♦, 7♣, 8♠.
    donner({trefle + cinq, carreau + neuf, trefle + huit, trefle + six, pique + roi, pique + valet, carreau + deux,
            carreau + trois, carreau + quatre, trefle + sept, pique + huit});
    auto inverse = [&](int c) { return DessinInverse{c, t.carte[c].left, t.carte[c].top, W, H}; };

    clic(pique + valet);   // the selection is kept through every hint
    executer(t, Commande::conseil);   // a cross top onto a corner
    ASSERT_EQ(p.pauses.size(), 1u);
    EXPECT_EQ(p.pauses[0].inverses, (std::vector<DessinInverse>{inverse(trefle + six), inverse(trefle + cinq)}));
    EXPECT_EQ(t.inverses, (std::vector<DessinInverse>{inverse(pique + valet)}));
    clic(pique + valet);

    clic(trefle + six);
    clic(trefle + cinq);
    piocher_sur_le_talon(4);
    // The waste's seven follows the six on the corner and fits the eight of the cross: the corner
    // comes first.
    executer(t, Commande::conseil);
    ASSERT_EQ(p.pauses.size(), 2u);
    EXPECT_EQ(p.pauses[1].inverses, (std::vector<DessinInverse>{inverse(trefle + sept), inverse(trefle + six)}));

    // The turned eight of spades fits the nine of diamonds and the empty slot of the six: the empty
    // slot comes first, and the turned card before the waste.
    piocher();
    appuyer(t, 2, 2, bouton_droit);
    ASSERT_EQ(p.pauses.size(), 3u);
    EXPECT_EQ(p.pauses[2].inverses, (std::vector<DessinInverse>{inverse(pique + huit)}));
    EXPECT_EQ(p.pauses[2].libres_remplis, (std::vector<int>{6}));
    EXPECT_FALSE(t.libre[6].rempli);
    EXPECT_TRUE(t.inverses.empty());

    // Asked again, the same proposal.
    clic(pique + roi, bouton_droit);
    ASSERT_EQ(p.pauses.size(), 4u);
    EXPECT_EQ(p.pauses[3].inverses, p.pauses[2].inverses);
    EXPECT_EQ(p.pauses[3].libres_remplis, p.pauses[2].libres_remplis);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(p.messages.empty());
}

TEST_F(QuatreCoins, LeConseilProposeEntreLesTasDeLaCroixEnDernier)
{
    // Cross: 2♣, 2♦, 2♥, 9♣, 8♦; the turned jack of spades fits nowhere.
    donner({pique + roi, trefle + deux, carreau + deux, coeur + deux, trefle + neuf, carreau + huit, pique + valet});
    piocher();
    piocher(bouton_droit);
    ASSERT_EQ(p.pauses.size(), 1u);
    const Image &a = t.carte[carreau + huit], &b = t.carte[trefle + neuf];
    EXPECT_EQ(p.pauses[0].inverses,
              (std::vector<DessinInverse>{{carreau + huit, a.left, a.top, W, H}, {trefle + neuf, b.left, b.top, W, H}}));
    EXPECT_FALSE(conseil_quatre_coins(t, 1));   // which the end check does not count
}

TEST_F(QuatreCoins, SansCoupLeConseilNeMontreRien)
{
    donner({pique + roi, trefle + deux, carreau + deux, coeur + deux, trefle + neuf, carreau + neuf, pique + valet});
    piocher();
    executer(t, Commande::conseil);
    appuyer(t, t.cadre_points.left + 2, t.cadre_points.top + 2, bouton_droit);
    EXPECT_TRUE(p.pauses.empty());
    EXPECT_FALSE(conseil_quatre_coins(t, 1));
}

// ---------------------------------------------------------------- the end

struct FinDePartie : QuatreCoins {
    // Base rank king. Cross: 9♣, 8♦, 2♣, 2♦, 2♥; the 45th and 46th stock cards are the jack and
    // queen of spades: once the stock is exhausted only the eight can move, onto the nine.
    void SetUp() override { donner({pique + roi, trefle + neuf, carreau + huit, trefle + deux, carreau + deux, coeur + deux}); }
    const Lignes question = {"Il reste 51 cartes.", "Fin de réussite probable!",
                             "Voulez-vous terminer la réussite Quatre coins?"};
};

TEST_F(FinDePartie, LaQuestionVientAvecSeulementDesCoupsEntreCroix)
{
    piocher_sur_le_talon(45);
    EXPECT_TRUE(p.messages.empty());
    p.reponses = {false};
    piocher();   // the last card: the stock disappears and the end is looked for at once
    EXPECT_FALSE(t.dos[0].visible);
    EXPECT_EQ(retournee(), pique + dame);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_TRUE(p.messages[0].question);
    EXPECT_EQ(p.messages[0].libelles, labels(8, question));
    EXPECT_EQ(t.jeu_en_cours, 5);
    EXPECT_EQ(t.etat.rfind("Réussite Quatre Coins, pour: ", 0), 0u);

    // No end check follows the turned card laid on the waste.
    sur_le_talon();
    EXPECT_EQ(p.messages.size(), 1u);
    executer(t, Commande::conseil);
    EXPECT_EQ(p.pauses.size(), 1u);   // the eight onto the nine

    // A refused move runs the end check as well.
    clic(carreau + huit);
    p.reponses = {true};
    clic(trefle + deux);
    ASSERT_EQ(p.messages.size(), 3u);
    EXPECT_EQ(p.messages[1].libelles, labels(3, {"Vous devez choisir une carte immédiatement",
                                                 "inférieure à celle du tas d'attente."}));
    EXPECT_EQ(p.messages[2].libelles, labels(8, question));
    EXPECT_EQ(t.jeu_en_cours, 0);
    EXPECT_EQ(t.etat, "Réussite Quatre coins terminée.");
    EXPECT_FALSE(t.actif(Commande::annuler));
    EXPECT_FALSE(p.question_sans_reponse);

    // The cards stay; presses on them do nothing any more.
    EXPECT_TRUE(t.carte[carreau + huit].visible);
    EXPECT_TRUE(t.carte[pique + dame].visible);
    const std::string avant = etat_table();
    clic(carreau + huit);
    clic(carreau + huit, bouton_droit);
    EXPECT_EQ(etat_table(), avant);
    EXPECT_EQ(p.messages.size(), 3u);
    EXPECT_EQ(p.pauses.size(), 1u);
}

TEST_F(FinDePartie, SansDetectionRienNEstDemande)
{
    executer(t, Commande::detection);
    ASSERT_FALSE(t.detection());
    piocher_sur_le_talon(46);
    EXPECT_FALSE(t.dos[0].visible);
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(t.jeu_en_cours, 5);
}

TEST_F(FinDePartie, EnTournoiLaFinPasseACalcul)
{
    t.tournoi_actif = true;
    t.score_tournoi = 100;
    e.jouer(5, jeu_commencant_par({pique + roi, trefle + neuf, carreau + huit, trefle + deux, carreau + deux,
                                   coeur + deux, pique + as}));
    oublier();
    EXPECT_EQ(t.etat, "Réussite Quatre Coins, pour: Anne Option tournoi, score: 100/260");
    piocher();
    clic(pique + as);
    clic(pique + roi);   // 2 points
    piocher_sur_le_talon(44);
    p.reponses = {true};
    piocher();
    ASSERT_EQ(p.messages.size(), 1u);
    Lignes lignes = {"Il reste 50 cartes.", "Fin de réussite probable!", "Voulez-vous terminer la réussite Quatre coins?",
                     "Option tournoi en cours, score: 102/260."};
    EXPECT_EQ(p.messages[0].libelles, labels(8, lignes));
    EXPECT_EQ(p.feuilles.size(), 1u);
    EXPECT_EQ(t.scores_tournoi[4], 2);
    EXPECT_EQ(t.score_tournoi, 102);
    EXPECT_EQ(t.jeu_en_cours, 6);
}
