// Trois tirages et une pioche: the deal and the fans, both rules and their refusals, the redeals,
// the pick (cancelled, taken back, played, undone), a pile of fourteen cards, undo, the hint, the
// double click and every end of the game, played through the table's own entry points with decks
// chosen here. After each step no card is lost or found twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "games/trois_tirages/trois_tirages.h"
#include "settings/dosf.h"
#include "table_espion.h"

namespace {

constexpr int trefle = 0, carreau = 13, coeur = 26, pique = 39;

// A deck dealing these piles, pile 0 first, each of three cards given bottom first; the aces come
// first in the deck, and the other cards fill the remaining piles in increasing order.
std::array<int, 52> jeu_en_tas(const std::vector<std::array<int, 3>>& tas)
{
    std::vector<int> debut = {trefle, carreau, coeur, pique};
    for (const auto& p : tas) debut.insert(debut.end(), p.begin(), p.end());
    return jeu_commencant_par(debut);
}

// Every suit in four piles of three, the lowest card on top: (4 3 2) (7 6 5) (10 9 8) (K Q J). The
// foundations take the piles' tops one after the other to the end.
std::array<int, 52> jeu_descendant()
{
    std::vector<std::array<int, 3>> tas;
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r < 13; r += 3) tas.push_back({13 * s + r + 2, 13 * s + r + 1, 13 * s + r});
    return jeu_en_tas(tas);
}

// Pile i holds the codes 3i + 1 to 3i + 3 of the non-aces in increasing order: no move at all.
std::array<int, 52> jeu_montant() { return jeu_par_positions({}); }

class TroisTirages : public ::testing::Test {
protected:
    TableEspion d;
    Table& t = d.table;
    PlateformeEspion& p = d.plateforme;
    const double W = t.largeur_carte, H = t.hauteur_carte;

    void donner(const std::array<int, 52>& jeu)
    {
        d.jouer(7, jeu);
        ASSERT_EQ(t.jeu_en_cours, 7);
        oublier_le_passe();
    }
    void oublier_le_passe()
    {
        p.messages.clear();
        p.aux_messages.clear();
        p.pauses.clear();
        p.bips = 0;
    }
    void regler(std::int16_t& interrupteur, bool actif) { interrupteur = actif ? -1 : 0; }

    // A press on the left strip of a card, the part of it that shows.
    void clic(int code, int bouton = bouton_gauche)
    {
        const Image& c = t.carte[code];
        const double x = c.left + 3, y = c.top + H / 2;
        const Cible cible = t.cible_en(x, y);
        ASSERT_TRUE(cible.genre == Genre::carte && cible.index == code) << "carte " << code;
        appuyer(t, x, y, bouton);
    }
    // What the window does for a double click: the press, then the double click.
    void double_clic(int code)
    {
        clic(code);
        const Image& c = t.carte[code];
        double_cliquer(t, c.left + 3, c.top + H / 2);
    }
    void tirage() { appuyer_sur(t, {Genre::melangerb, 0}, bouton_gauche); }
    // "&Piocher..." with the pile top `sommet` selected; in the picker, image `image` then "&Ok"
    // (image -1: "&Annuler").
    void piocher(int sommet, int image)
    {
        if (t.choisie != sommet) clic(sommet);
        ASSERT_EQ(t.choisie, sommet);
        p.script_dosf = [image](Dosf& x) {
            if (image < 0) {
                x.annuler();
                return;
            }
            x.clic(image);
            x.ok();
        };
        appuyer_sur(t, {Genre::choisirb, 0}, bouton_gauche);
    }
    // The next redeal takes the gathered cards in this order of their gathering cells.
    void tirer_dans_l_ordre(const std::vector<int>& cellules)
    {
        const double a = static_cast<double>(cellules.size());
        for (int c : cellules) p.tirages.push_back((c + 0.5) / a);
    }
    void tirer_tels_quels(int a)
    {
        std::vector<int> v(static_cast<std::size_t>(a));
        for (int i = 0; i < a; ++i) v[i] = i;
        tirer_dans_l_ordre(v);
    }

    std::vector<int> cartes(int i) const
    {
        return {t.tas[i].cellules.begin(), t.tas[i].cellules.begin() + t.tas[i].nombre};
    }
    void remplir(int i, const std::vector<int>& c)
    {
        for (std::size_t k = 0; k < c.size(); ++k) t.tas[i].cellules[k] = c[k];
        t.tas[i].nombre = static_cast<int>(c.size());
    }
    int sommet(int i) const { return t.tas[i].cellules[t.tas[i].nombre - 1]; }
    // The card waiting at the button's place, or -1.
    int piochee() const
    {
        if (t.melangerb.visible) return -1;
        for (int c = 0; c < 52; ++c)
            if (t.carte[c].visible && t.carte[c].left == t.melangerb.left && t.carte[c].top == t.melangerb.top &&
                t.carte[c].etat_carte == 1)
                return c;
        return -1;
    }
    // Every card is once on the table: under or on its foundation's top, in one pile cell, or the
    // waiting picked card; and the points count the foundations' cards.
    void verifier_cartes() const
    {
        std::array<int, 52> vus{};
        int fondations = 0;
        for (int s = 0; s < 4; ++s)
            for (int c = 13 * s; c <= t.rangement[s]; ++c) {
                ++vus[c];
                ++fondations;
            }
        for (int i = 0; i < nombre_tas; ++i)
            for (int c : cartes(i)) ++vus[c];
        if (piochee() >= 0) ++vus[piochee()];
        for (int c = 0; c < 52; ++c) EXPECT_EQ(vus[c], 1) << "carte " << c;
        EXPECT_EQ(t.compte_points, fondations);
    }
    void verifier_pile_etalee(int i) const
    {
        const std::vector<int> c = cartes(i);
        const int n = static_cast<int>(c.size());
        for (int k = 0; k < n; ++k) {
            const Image& im = t.carte[c[k]];
            const int haut = n - 1 - k;
            const double decalage = haut == 0 ? (n >= 3 ? W / 2.5 : n == 2 ? W / 5 : 0) : haut == 1 && n >= 3 ? W / 5 : 0;
            EXPECT_TRUE(im.visible) << "tas " << i << " cellule " << k;
            EXPECT_DOUBLE_EQ(im.left, t.libre[i].left + decalage) << "tas " << i << " cellule " << k;
            EXPECT_DOUBLE_EQ(im.top, t.libre[i].top) << "tas " << i << " cellule " << k;
            EXPECT_EQ(im.etat_carte, haut == 0 ? 1 : 2) << "tas " << i << " cellule " << k;
            if (k > 0) {
                EXPECT_GT(im.ordre, t.carte[c[k - 1]].ordre);
            }
        }
    }
    std::vector<std::string> labels(int retrait, const std::vector<std::string>& lignes) const
    {
        const std::string blancs(static_cast<std::size_t>(retrait), ' ');
        std::vector<std::string> r = {blancs};
        for (const auto& l : lignes) r.push_back(blancs + l);
        return r;
    }
    bool annuler_actif() const { return t.actif(Commande::annuler); }
};

}  // namespace

TEST_F(TroisTirages, LaDonne)
{
    // Aces scattered; the first three other cards of the deck make pile 0.
    const auto jeu = jeu_commencant_par({5, pique, 20, carreau, 7, trefle, 30, coeur, 44});
    donner(jeu);

    EXPECT_EQ(t.cadre_points.titre, "Trois tirages:");
    for (int i = 0; i < 16; ++i) {
        const double gauche = W / 8 + (i < 15 ? i % 5 : 0) * 1.5 * W;
        const double haut = H / 16 + (i / 5) * 1.0625 * H;
        EXPECT_TRUE(t.libre[i].visible) << i;
        EXPECT_NEAR(t.libre[i].left, gauche, 1e-9) << i;
        EXPECT_NEAR(t.libre[i].top, haut, 1e-9) << i;
    }
    const double x11 = t.libre[11].left, y15 = t.libre[15].top;
    for (int s = 0; s < 4; ++s) {
        const Image& as = t.carte[13 * s];
        EXPECT_EQ(t.rangement[s], 13 * s);
        EXPECT_TRUE(as.visible);
        EXPECT_EQ(as.etat_carte, 0);
        EXPECT_DOUBLE_EQ(as.left, x11 + 1.03 * t.cadre_points.largeur + s * 1.1 * W);
        EXPECT_DOUBLE_EQ(as.top, y15);
    }
    EXPECT_EQ(cartes(0), (std::vector<int>{5, 20, 7}));
    EXPECT_EQ(cartes(1), (std::vector<int>{30, 44, 1}));
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(t.tas[i].nombre, 3);
        verifier_pile_etalee(i);
    }
    verifier_cartes();

    const double B = t.melangerb.hauteur;
    EXPECT_EQ(t.melangerb.libelle, "&Tirage (2)");
    EXPECT_EQ(t.choisirb.libelle, "&Piocher... (1)");
    EXPECT_TRUE(t.melangerb.visible && t.melangerb.actif && t.choisirb.visible && t.choisirb.actif);
    EXPECT_DOUBLE_EQ(t.melangerb.left, x11);
    EXPECT_DOUBLE_EQ(t.melangerb.top, y15);
    EXPECT_DOUBLE_EQ(t.choisirb.left, x11);
    EXPECT_DOUBLE_EQ(t.choisirb.top, y15 + 1.2 * B);
    EXPECT_TRUE(t.cadre_points.visible);
    EXPECT_DOUBLE_EQ(t.cadre_points.left, x11);
    EXPECT_DOUBLE_EQ(t.cadre_points.top, t.choisirb.top + 1.2 * B);
    EXPECT_EQ(t.compte_points, 4);
    EXPECT_EQ(t.cadre_points.val_points, "4/52");
    EXPECT_EQ(t.etat, "Réussite Trois tirages une pioche, pour:Anne");
    EXPECT_FALSE(annuler_actif());
}

TEST_F(TroisTirages, UnTasSEtaleSelonSonNombre)
{
    donner(jeu_montant());
    // Piles of 1, 2, 3, 7 and 14 cards: only the three upper cards fanned, the others at the slot.
    const std::vector<std::vector<int>> contenus = {
        {1}, {1, 2}, {1, 2, 3}, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15}};
    for (const auto& c : contenus) {
        SCOPED_TRACE(c.size());
        for (int i = 0; i < 16; ++i) t.tas[i].nombre = 0;
        remplir(3, c);
        trois_tirages::etaler_tas(t, 3);
        verifier_pile_etalee(3);
        const Image& dessus = t.carte[c.back()];
        EXPECT_EQ(t.cible_en(dessus.left + W - 1, dessus.top + 1).index, c.back());
    }
}

TEST_F(TroisTirages, LesDeuxReglesEtLeursRefus)
{
    // Pile 0: 4, 3 and 2 of clubs (the 2 on top); pile 1 the 3 of diamonds on top; pile 2 the 9 of
    // spades, pile 3 the 8 of spades, pile 4 the 7 of hearts, pile 5 the 6 of spades.
    donner(jeu_en_tas({{trefle + 3, trefle + 2, trefle + 1},
                       {carreau + 5, carreau + 4, carreau + 2},
                       {carreau + 6, carreau + 7, pique + 8},
                       {carreau + 8, carreau + 9, pique + 7},
                       {carreau + 10, carreau + 11, coeur + 6},
                       {carreau + 12, carreau + 3, pique + 5}}));

    // A foundation card pressed with nothing selected.
    clic(coeur);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles, labels(5, {"Les cartes des tas de rangement ne sont", "ne sont pas libres!"}));

    // The 3 of diamonds on the ace of diamonds: refused, the selection stays and shows again.
    clic(carreau + 2);
    clic(carreau);
    ASSERT_EQ(p.messages.size(), 2u);
    EXPECT_EQ(p.messages[1].libelles,
              labels(3, {"Vous devez choisir une carte immédiatement", "supérieure à celle du tas de rangement, et",
                         "dans la même couleur."}));
    EXPECT_EQ(t.choisie, carreau + 2);
    EXPECT_EQ(t.inverses, (std::vector<DessinInverse>{{carreau + 2, t.carte[carreau + 2].left, t.carte[carreau + 2].top, W, H}}));
    clic(carreau + 2);   // deselected
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(t.inverses.empty());

    // The 2 of clubs on its ace: one point, undo enabled, the pile shows two cards.
    clic(trefle + 1);
    clic(trefle);
    EXPECT_EQ(t.rangement[0], trefle + 1);
    EXPECT_EQ(t.compte_points, 5);
    EXPECT_EQ(t.cadre_points.val_points, "5/52");
    EXPECT_EQ(t.carte[trefle + 1].left, t.carte[trefle].left);
    EXPECT_EQ(t.carte[trefle + 1].etat_carte, 0);
    EXPECT_GT(t.carte[trefle + 1].ordre, t.carte[trefle].ordre);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(annuler_actif());
    verifier_pile_etalee(0);

    // The 8 of spades on the 9: the pile rule.
    clic(pique + 7);
    clic(pique + 8);
    EXPECT_EQ(cartes(2), (std::vector<int>{carreau + 6, carreau + 7, pique + 8, pique + 7}));
    EXPECT_EQ(t.tas[3].nombre, 2);
    verifier_pile_etalee(2);
    verifier_pile_etalee(3);

    // Another suit, and the same suit two ranks apart: both refused on the pile.
    const std::vector<std::string> refus = labels(3, {"Sur les cartes retournées, vous ne pouvez poser",
                                                      "que des cartes de la même couleur, en descendant.",
                                                      "Exemple: Dame de coeur sur Roi de coeur."});
    for (int c : {coeur + 6, pique + 5}) {
        SCOPED_TRACE(c);
        const std::size_t avant = p.messages.size();
        clic(c);
        clic(pique + 7);
        ASSERT_EQ(p.messages.size(), avant + 1);
        EXPECT_EQ(p.messages.back().libelles, refus);
        EXPECT_EQ(t.choisie, c);
        EXPECT_EQ(t.tas[2].nombre, 4);
        clic(c);
    }

    // A card under a pile's top: its strip flashes during the message, the selection kept.
    clic(pique + 5);
    clic(carreau + 3);
    ASSERT_EQ(p.messages.back().libelles, labels(5, {"La carte que vous avez choisie n'est pas libre!"}));
    const Image& dessous = t.carte[carreau + 3];
    EXPECT_EQ(p.aux_messages.back().inverses.back(), (DessinInverse{carreau + 3, dessous.left, dessous.top, W / 5, H}));
    EXPECT_EQ(t.choisie, pique + 5);
    EXPECT_EQ(t.inverses, (std::vector<DessinInverse>{{pique + 5, t.carte[pique + 5].left, t.carte[pique + 5].top, W, H}}));

    // Nothing goes onto an empty pile: pile 0 emptied, a press on its slot does nothing.
    clic(pique + 5);
    clic(trefle + 2);
    clic(trefle + 1);
    clic(trefle + 3);
    clic(trefle + 2);
    ASSERT_EQ(t.tas[0].nombre, 0);
    clic(pique + 5);
    appuyer(t, t.libre[0].left + W / 2, t.libre[0].top + H / 2, bouton_gauche);
    EXPECT_EQ(t.tas[0].nombre, 0);
    EXPECT_EQ(t.choisie, pique + 5);
    verifier_cartes();

    // With error messages off a refusal only beeps.
    regler(t.reglages.erreurs, false);
    regler(t.reglages.sons, true);
    const std::size_t avant = p.messages.size();
    p.bips = 0;
    clic(carreau);
    EXPECT_EQ(p.messages.size(), avant);
    EXPECT_EQ(p.bips, 1);
    EXPECT_EQ(t.choisie, pique + 5);
}

TEST_F(TroisTirages, AnnulerLesDeuxSortesDeCoups)
{
    donner(jeu_en_tas({{trefle + 3, trefle + 2, trefle + 1}, {carreau + 6, carreau + 7, pique + 8},
                       {carreau + 8, carreau + 9, pique + 7}}));
    clic(trefle + 1);
    clic(trefle);
    ASSERT_EQ(t.compte_points, 5);
    clic(trefle + 2);   // selected when undo comes: the selection goes
    executer(t, Commande::annuler);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(t.inverses.empty());
    EXPECT_EQ(cartes(0), (std::vector<int>{trefle + 3, trefle + 2, trefle + 1}));
    EXPECT_EQ(t.rangement[0], trefle);
    EXPECT_EQ(t.compte_points, 4);
    EXPECT_EQ(t.cadre_points.val_points, "4/52");
    EXPECT_FALSE(annuler_actif());
    verifier_pile_etalee(0);

    clic(pique + 7);
    clic(pique + 8);
    executer(t, Commande::annuler);
    EXPECT_EQ(cartes(1), (std::vector<int>{carreau + 6, carreau + 7, pique + 8}));
    EXPECT_EQ(cartes(2), (std::vector<int>{carreau + 8, carreau + 9, pique + 7}));
    verifier_pile_etalee(1);
    verifier_pile_etalee(2);
    EXPECT_FALSE(annuler_actif());
    executer(t, Commande::annuler);   // nothing more to undo
    EXPECT_EQ(cartes(2), (std::vector<int>{carreau + 8, carreau + 9, pique + 7}));
    verifier_cartes();
}

TEST_F(TroisTirages, DeuxTiragesPuisPlusAucun)
{
    donner(jeu_descendant());
    // 2 to 8 of every suit to the foundations: 20 cards left, (10 9) and (K Q J) of each suit.
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r <= 7; ++r) double_clic(13 * s + r);
    ASSERT_EQ(t.compte_points, 32);
    std::vector<int> rassemblees;
    for (int i = 0; i < 16; ++i)
        for (int c : cartes(i)) rassemblees.push_back(c);
    ASSERT_EQ(rassemblees.size(), 20u);
    clic(rassemblees.back());   // a selection: the redeal cancels it

    // Taken in reverse order of their gathering.
    std::vector<int> ordre;
    for (int i = 19; i >= 0; --i) ordre.push_back(i);
    tirer_dans_l_ordre(ordre);
    tirage();
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(t.inverses.empty());
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const int attendu = i < 6 ? 3 : i == 6 ? 2 : 0;
        ASSERT_EQ(t.tas[i].nombre, attendu);
        for (int k = 0; k < attendu; ++k) EXPECT_EQ(t.tas[i].cellules[k], rassemblees[19 - 3 * i - k]);
        verifier_pile_etalee(i);
        EXPECT_TRUE(t.libre[i].visible);
    }
    EXPECT_EQ(t.melangerb.libelle, "&Tirage (1)");
    EXPECT_TRUE(t.melangerb.actif);
    EXPECT_FALSE(annuler_actif());
    verifier_cartes();

    // A move enables undo; the second redeal disables it again.
    int montee = -1;
    for (int i = 0; i < 16 && montee < 0; ++i)
        if (t.tas[i].nombre > 0 && sommet(i) == t.rangement[sommet(i) / 13] + 1) montee = sommet(i);
    ASSERT_GE(montee, 0);
    double_clic(montee);
    ASSERT_TRUE(annuler_actif());
    tirer_tels_quels(19);
    tirage();
    EXPECT_EQ(t.melangerb.libelle, "&Tirage (0)");
    EXPECT_FALSE(t.melangerb.actif);
    EXPECT_FALSE(annuler_actif());
    EXPECT_EQ(t.tas[6].nombre, 1);
    verifier_cartes();

    // A third press does nothing.
    const std::vector<int> avant = cartes(0);
    tirer_tels_quels(19);
    tirage();
    EXPECT_EQ(cartes(0), avant);
    EXPECT_EQ(p.tirages.size(), 19u);
    EXPECT_EQ(t.jeu_en_cours, 7);
    EXPECT_TRUE(p.messages.empty());
}

TEST_F(TroisTirages, LaPiocheAnnuleeNeChangeRien)
{
    donner(jeu_montant());
    bool vue = false;
    clic(trefle + 3);   // the 4 of clubs, top of pile 0 (2, 3, 4 of clubs)
    p.script_dosf = [&](Dosf& x) {
        vue = true;
        EXPECT_TRUE(x.pioche);
        EXPECT_EQ(t.tas_choisi, 0);
        EXPECT_EQ(t.choisie, aucune_carte);
        EXPECT_TRUE(t.inverses.empty());   // the top drawn normally before the picker opens
        x.clic(0);
        x.annuler();
    };
    appuyer_sur(t, {Genre::choisirb, 0}, bouton_gauche);
    EXPECT_TRUE(vue);
    EXPECT_EQ(cartes(0), (std::vector<int>{trefle + 1, trefle + 2, trefle + 3}));
    EXPECT_EQ(t.choisie, aucune_carte);

    // "&Ok" with nothing picked; then the button with nothing selected does not open the picker.
    clic(trefle + 3);
    p.script_dosf = [](Dosf& x) { x.ok(); };
    appuyer_sur(t, {Genre::choisirb, 0}, bouton_gauche);
    vue = false;
    p.script_dosf = [&](Dosf&) { vue = true; };
    appuyer_sur(t, {Genre::choisirb, 0}, bouton_gauche);
    EXPECT_FALSE(vue);

    EXPECT_EQ(cartes(0), (std::vector<int>{trefle + 1, trefle + 2, trefle + 3}));
    EXPECT_EQ(t.choisirb.libelle, "&Piocher... (1)");
    EXPECT_TRUE(t.choisirb.actif && t.choisirb.visible && t.melangerb.visible && t.cadre_points.visible);
    verifier_cartes();
}

TEST_F(TroisTirages, LaPiocheRepriseRetrouveSaPlace)
{
    donner(jeu_montant());
    piocher(trefle + 3, 1);   // the 3 of clubs, from cell 1 of pile 0
    const int c = trefle + 2;
    EXPECT_EQ(piochee(), c);
    EXPECT_EQ(t.memo_coup[10], 1);
    EXPECT_EQ(cartes(0), (std::vector<int>{trefle + 1, trefle + 3}));
    verifier_pile_etalee(0);
    EXPECT_FALSE(t.melangerb.visible || t.choisirb.visible || t.cadre_points.visible);
    EXPECT_EQ(t.choisie, c);
    EXPECT_EQ(t.carte[c].etat_carte, 1);
    EXPECT_GT(t.carte[c].ordre, t.carte[trefle + 3].ordre);
    EXPECT_EQ(t.inverses, (std::vector<DessinInverse>{{c, t.melangerb.left, t.melangerb.top, W, H}}));
    EXPECT_FALSE(annuler_actif());
    verifier_cartes();

    // The 3 could go onto the 4 of clubs, but the hint only looks at the piles: nothing to show.
    clic(c, bouton_droit);
    EXPECT_TRUE(p.pauses.empty());
    EXPECT_EQ(t.choisie, c);

    clic(c);   // taken back
    EXPECT_EQ(cartes(0), (std::vector<int>{trefle + 1, trefle + 2, trefle + 3}));
    verifier_pile_etalee(0);
    EXPECT_TRUE(t.melangerb.visible && t.choisirb.visible && t.cadre_points.visible);
    EXPECT_EQ(t.choisirb.libelle, "&Piocher... (1)");
    EXPECT_EQ(t.melangerb.libelle, "&Tirage (2)");
    EXPECT_TRUE(t.choisirb.actif && t.melangerb.actif);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(t.inverses.empty());
    EXPECT_FALSE(annuler_actif());
    verifier_cartes();
}

TEST_F(TroisTirages, LaPiocheJoueeEstUtilisee)
{
    // Played onto a foundation (the 2 of clubs from under the 3 and 4) or onto a pile (the 6 of
    // hearts from the bottom of pile 1 onto the 7 of hearts on pile 2).
    for (bool sur_rangement : {true, false}) {
        SCOPED_TRACE(sur_rangement);
        donner(jeu_en_tas({{trefle + 1, trefle + 2, trefle + 3}, {coeur + 5, carreau + 1, carreau + 2},
                           {carreau + 3, carreau + 4, coeur + 6}}));
        const int c = sur_rangement ? trefle + 1 : coeur + 5;
        piocher(sur_rangement ? trefle + 3 : carreau + 2, 0);
        ASSERT_EQ(piochee(), c);
        clic(sur_rangement ? trefle : coeur + 6);
        EXPECT_EQ(piochee(), -1);
        if (sur_rangement) {
            EXPECT_EQ(t.rangement[0], c);
            EXPECT_EQ(t.carte[c].left, t.carte[trefle].left);
            EXPECT_EQ(t.carte[c].etat_carte, 0);
        } else {
            EXPECT_EQ(cartes(2), (std::vector<int>{carreau + 3, carreau + 4, coeur + 6, coeur + 5}));
            verifier_pile_etalee(2);
        }
        EXPECT_TRUE(t.melangerb.visible && t.choisirb.visible && t.cadre_points.visible);
        EXPECT_EQ(t.choisirb.libelle, "&Piocher... (0)");
        EXPECT_FALSE(t.choisirb.actif);
        EXPECT_TRUE(annuler_actif());
        EXPECT_EQ(t.choisie, aucune_carte);
        verifier_cartes();

        // Undone: the card waits again at the button's place, selected, and the pick is back.
        executer(t, Commande::annuler);
        EXPECT_EQ(piochee(), c);
        EXPECT_EQ(t.choisie, c);
        EXPECT_FALSE(t.melangerb.visible || t.choisirb.visible || t.cadre_points.visible);
        EXPECT_EQ(t.choisirb.libelle, "&Piocher... (1)");
        EXPECT_EQ(t.compte_points, 4);
        EXPECT_FALSE(annuler_actif());
        if (!sur_rangement) verifier_pile_etalee(2);
        verifier_cartes();
        clic(c);   // and it can still be taken back
        EXPECT_EQ(t.tas[sur_rangement ? 0 : 1].cellules[0], c);
        EXPECT_TRUE(t.choisirb.actif);
        verifier_cartes();
    }
}

TEST_F(TroisTirages, DesCoupsPendantQueLaPiocheAttend)
{
    // Pile 0: 9 of hearts, 3 of clubs, 4 of diamonds; pile 1 the 5 of diamonds on top, pile 2 the
    // 10 of hearts, pile 3 the 2 of spades.
    donner(jeu_en_tas({{coeur + 8, trefle + 2, carreau + 3},
                       {carreau + 10, carreau + 11, carreau + 4},
                       {pique + 10, pique + 11, coeur + 9},
                       {pique + 8, pique + 9, pique + 1}}));
    piocher(carreau + 3, 1);   // the 3 of clubs waits
    const int c = trefle + 2;
    t.repeinte_exterieure();   // the window uncovered: the selection is cancelled
    ASSERT_EQ(t.choisie, aucune_carte);

    // Another card selected, then the waiting card pressed: nothing goes on it, the selection
    // moves to it.
    clic(carreau + 4);
    clic(c);
    EXPECT_EQ(t.choisie, c);
    EXPECT_EQ(t.inverses, (std::vector<DessinInverse>{{c, t.melangerb.left, t.melangerb.top, W, H}}));
    EXPECT_TRUE(p.messages.empty());

    // Other cards played while it waits: the pick keeps waiting, each move can be undone.
    t.repeinte_exterieure();
    clic(carreau + 3);
    clic(carreau + 4);   // the 4 of diamonds onto the 5
    clic(coeur + 8);
    clic(coeur + 9);     // the 9 of hearts onto the 10: pile 0 is empty
    double_clic(pique + 1);
    ASSERT_EQ(t.tas[0].nombre, 0);
    ASSERT_EQ(t.rangement[3], pique + 1);
    EXPECT_EQ(piochee(), c);
    EXPECT_FALSE(t.melangerb.visible || t.choisirb.visible);
    EXPECT_EQ(t.choisirb.libelle, "&Piocher... (1)");
    EXPECT_TRUE(annuler_actif());
    verifier_cartes();
    executer(t, Commande::annuler);
    EXPECT_EQ(sommet(3), pique + 1);
    EXPECT_EQ(piochee(), c);
    verifier_cartes();

    // Taken back into its emptied pile: the card is its only one.
    clic(c);
    clic(c);
    EXPECT_EQ(cartes(0), (std::vector<int>{c}));
    verifier_pile_etalee(0);
    EXPECT_TRUE(t.melangerb.visible && t.choisirb.actif);
    verifier_cartes();
}

TEST_F(TroisTirages, QuatorzeCartesSurUnTas)
{
    // Pile 0: 2 and 3 of diamonds under the king of hearts; piles 1 to 11 the queen down to the 2
    // of hearts on top.
    std::vector<std::array<int, 3>> tas = {{carreau + 1, carreau + 2, coeur + 12}};
    std::vector<int> autres;
    for (int r = 1; r <= 12; ++r) autres.push_back(trefle + r);
    for (int r = 1; r <= 10; ++r) autres.push_back(pique + r);
    for (int i = 1; i <= 11; ++i) tas.push_back({autres[2 * i - 2], autres[2 * i - 1], coeur + 12 - i});
    donner(jeu_en_tas(tas));
    for (int r = 11; r >= 1; --r) {
        clic(coeur + r);
        clic(coeur + r + 1);
    }
    ASSERT_EQ(t.tas[0].nombre, 14);
    EXPECT_EQ(sommet(0), coeur + 1);
    verifier_pile_etalee(0);
    verifier_cartes();
    executer(t, Commande::annuler);   // the 2 of hearts back on pile 11
    EXPECT_EQ(t.tas[0].nombre, 13);
    EXPECT_EQ(sommet(11), coeur + 1);
    clic(coeur + 1);
    clic(coeur + 2);
    ASSERT_EQ(t.tas[0].nombre, 14);

    // The picker shows all fourteen; the 2 of diamonds from the bottom goes to its foundation.
    std::size_t vues = 0;
    clic(coeur + 1);
    p.script_dosf = [&](Dosf& x) {
        for (const auto& im : x.images) vues += im.visible ? 1 : 0;
        x.clic(0);
        x.ok();
    };
    appuyer_sur(t, {Genre::choisirb, 0}, bouton_gauche);
    EXPECT_EQ(vues, 14u);
    clic(carreau);
    EXPECT_EQ(t.rangement[1], carreau + 1);
    EXPECT_EQ(t.tas[0].nombre, 13);
    verifier_pile_etalee(0);

    // Then the hearts go home from it one by one.
    for (int r = 1; r <= 11; ++r) double_clic(coeur + r);
    EXPECT_EQ(cartes(0), (std::vector<int>{carreau + 2, coeur + 12}));
    double_clic(coeur + 12);
    EXPECT_EQ(t.rangement[2], coeur + 12);
    verifier_pile_etalee(0);
    verifier_cartes();
}

TEST_F(TroisTirages, LeConseilMontreLeRangementDAbord)
{
    // Pile 0 the 8 of spades, pile 1 the 9 of spades: a move between piles; pile 5 the 2 of hearts:
    // a move to a foundation, shown first.
    donner(jeu_en_tas({{trefle + 3, trefle + 4, pique + 7},
                       {trefle + 5, trefle + 6, pique + 8},
                       {trefle + 7, trefle + 8, trefle + 9},
                       {trefle + 10, trefle + 11, trefle + 12},
                       {carreau + 2, carreau + 3, carreau + 4},
                       {carreau + 5, carreau + 6, coeur + 1},
                       {carreau + 1, trefle + 1, trefle + 2},
                       {pique + 1, pique + 3, pique + 2}}));
    auto entiere = [&](int c) { return DessinInverse{c, t.carte[c].left, t.carte[c].top, W, H}; };

    clic(pique + 7);   // a selection, kept through the hint
    clic(trefle + 12, bouton_droit);
    ASSERT_EQ(p.pauses.size(), 1u);
    EXPECT_EQ(p.pauses[0].inverses, (std::vector<DessinInverse>{entiere(coeur + 1), entiere(coeur)}));
    EXPECT_EQ(t.choisie, pique + 7);
    EXPECT_EQ(t.inverses, (std::vector<DessinInverse>{entiere(pique + 7)}));
    clic(pique + 7);

    double_clic(coeur + 1);
    appuyer(t, t.largeur_tapis - 2, t.hauteur_tapis - 2, bouton_droit);   // the bare table
    ASSERT_EQ(p.pauses.size(), 2u);
    EXPECT_EQ(p.pauses[1].inverses, (std::vector<DessinInverse>{entiere(pique + 7), entiere(pique + 8)}));
    EXPECT_TRUE(t.inverses.empty());

    clic(pique + 7);
    clic(pique + 8);
    appuyer_sur(t, {Genre::cadre, 0}, bouton_droit);   // no move left: nothing shown
    clic(pique + 7, bouton_milieu);
    EXPECT_EQ(p.pauses.size(), 2u);
    EXPECT_TRUE(t.inverses.empty());
    EXPECT_EQ(t.jeu_en_cours, 7);
}

TEST_F(TroisTirages, UnDoubleClicEnvoieUneCarteLibreSurSonRangement)
{
    regler(t.reglages.erreurs, false);
    donner(jeu_montant());
    double_clic(trefle + 2);   // under the pile's top: nothing
    double_clic(trefle + 3);   // the 4 of clubs follows no foundation: nothing, still selected
    EXPECT_EQ(t.choisie, trefle + 3);
    EXPECT_EQ(t.compte_points, 4);
    EXPECT_FALSE(annuler_actif());
    clic(trefle + 3);

    donner(jeu_descendant());
    double_clic(pique + 1);
    EXPECT_EQ(t.rangement[3], pique + 1);
    EXPECT_EQ(t.compte_points, 5);
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_TRUE(t.inverses.empty());
    EXPECT_TRUE(annuler_actif());
    executer(t, Commande::annuler);
    EXPECT_EQ(sommet(12), pique + 1);
    verifier_cartes();
}

TEST_F(TroisTirages, LaVictoire)
{
    // The last card by a double click, then by a press on its foundation.
    regler(t.reglages.sons, false);
    for (bool double_clic_final : {true, false}) {
        SCOPED_TRACE(double_clic_final);
        donner(jeu_descendant());
        for (int s = 0; s < 4; ++s)
            for (int r = 1; r <= 12; ++r)
                if (s < 3 || r < 12) double_clic(13 * s + r);
        ASSERT_EQ(t.compte_points, 51);
        oublier_le_passe();
        const int ticks = p.ticks;
        if (double_clic_final) {
            double_clic(pique + 12);
        } else {
            clic(pique + 12);
            clic(pique + 11);
        }
        EXPECT_EQ(p.ticks - ticks, 41);
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].libelles, labels(4, {"Bravo! Réussite Trois tirages et une pioche", "réussie."}));
        EXPECT_EQ(p.aux_messages[0].bips, 40);
        EXPECT_FALSE(p.aux_messages[0].timer);
        EXPECT_EQ(t.etat, "Réussite trois tirages et une pioche terminée.");
        EXPECT_EQ(t.jeu_en_cours, 0);
        EXPECT_FALSE(t.melangerb.visible || t.choisirb.visible);
    }
}

class FinTroisTirages : public TroisTirages {
protected:
    void detection(bool actif)
    {
        if (t.detection() != actif) executer(t, Commande::detection);
    }
    // Pile 1 holds the 5, 6 and 7 of clubs: the 6 is picked and put back onto the 7. Nothing can
    // be played after that, a redeal in the same order changes nothing.
    void piocher_le_six()
    {
        piocher(trefle + 6, 1);
        clic(trefle + 6);
        ASSERT_EQ(cartes(1), (std::vector<int>{trefle + 4, trefle + 6, trefle + 5}));
        ASSERT_FALSE(t.choisirb.actif);
    }
    // Pile 0: the 2, 4 and 3 of clubs, the other cards in increasing order: nothing can be played.
    // Both redeals in the same order, then the 2 picked and put on its foundation.
    void tirer_puis_piocher_le_deux()
    {
        donner(jeu_en_tas({{trefle + 1, trefle + 3, trefle + 2}}));
        for (int i = 0; i < 2; ++i) {
            tirer_tels_quels(48);
            tirage();
        }
        ASSERT_EQ(t.jeu_en_cours, 7);   // the pick is left
        piocher(trefle + 2, 0);
        clic(trefle);
        ASSERT_EQ(t.rangement[0], trefle + 1);
        ASSERT_FALSE(t.choisirb.actif);
    }
    std::vector<std::string> fin(int reste, const std::string& tournoi = "") const
    {
        std::vector<std::string> l = {"Réussite Trois tirages et une pioche terminée!",
                                      "Hélas il reste " + std::to_string(reste) + " cartes."};
        if (!tournoi.empty()) l.push_back(tournoi);
        return labels(4, l);
    }
};

TEST_F(FinTroisTirages, LeDernierTirageFinitLaPartieMemeSansDetection)
{
    detection(false);
    donner(jeu_montant());
    piocher_le_six();
    tirer_tels_quels(48);
    tirage();
    EXPECT_TRUE(p.messages.empty());
    tirer_tels_quels(48);
    tirage();
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles, fin(48));
    EXPECT_FALSE(p.messages[0].question);
    EXPECT_EQ(t.etat, "Réussite Trois tirages et une pioche terminée.");
    EXPECT_EQ(t.jeu_en_cours, 0);
    EXPECT_FALSE(annuler_actif());
    EXPECT_EQ(cartes(1), (std::vector<int>{trefle + 4, trefle + 6, trefle + 5}));   // the table stays
    clic(trefle + 5);   // no game in play
    EXPECT_EQ(t.choisie, aucune_carte);
}

TEST_F(FinTroisTirages, UnCoupSansSuiteAttendLaDetection)
{
    detection(false);
    tirer_puis_piocher_le_deux();
    clic(trefle + 2);
    clic(trefle + 1);
    clic(trefle + 3);
    clic(trefle + 2);   // the 4 of clubs home: nothing is left to play
    EXPECT_EQ(t.jeu_en_cours, 7);
    EXPECT_TRUE(p.messages.empty());
    detection(true);
    clic(trefle + 6);
    clic(trefle + 6);   // deselected: the end check
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles, fin(45));
    EXPECT_EQ(t.jeu_en_cours, 0);
}

TEST_F(FinTroisTirages, UnDoubleClicSansSuiteFinitLaPartieMemeSansDetection)
{
    detection(false);
    tirer_puis_piocher_le_deux();
    double_clic(trefle + 2);
    EXPECT_TRUE(p.messages.empty());   // the 4 of clubs can follow
    double_clic(trefle + 3);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles, fin(45));
    EXPECT_EQ(t.jeu_en_cours, 0);
    EXPECT_EQ(t.choisie, aucune_carte);
}

TEST_F(FinTroisTirages, EnTournoiLaFinDonneImpossible)
{
    for (int i = 0; i < 6; ++i) p.reponses.push_back(true);
    executer(t, Commande::commencer);
    for (int k = 2; k <= 7; ++k) {
        if (k == 7) p.donner_jeu(jeu_montant());
        executer(t, Commande::suivante);
    }
    ASSERT_EQ(t.jeu_en_cours, 7);
    const int avant = t.score_tournoi;
    EXPECT_EQ(t.etat, "Réussite Trois tirages une pioche, pour:Anne Option tournoi: " + std::to_string(avant) + "/364");
    oublier_le_passe();
    const std::size_t feuilles = p.feuilles.size();
    piocher_le_six();
    tirer_tels_quels(48);
    tirage();
    tirer_tels_quels(48);
    tirage();
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].libelles,
              fin(48, "Option tournoi en cours, score: " + std::to_string(avant + 4) + "/364."));
    EXPECT_EQ(p.feuilles.size(), feuilles + 1);
    EXPECT_EQ(t.score_tournoi, avant + 4);
    EXPECT_EQ(t.scores_tournoi[6], 4);
    EXPECT_EQ(t.jeu_en_cours, 8);
    EXPECT_TRUE(t.tournoi_actif);
    EXPECT_FALSE(t.actif(Commande::suivante));
    EXPECT_TRUE(t.actif(Commande::terminer));
}
