// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog `dosf`: the card-back chooser (frame, click, double click, Ok applying and saving the
// design, Annuler) and the card picker of Trois tirages et une pioche (the fanned pile, the picked
// card drawn inverted, the pick taken out of its pile).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "fake_plateforme.h"
#include "settings/dosf.h"

namespace {

std::vector<std::uint8_t> octets(const Table& t)
{
    std::ifstream f(t.fichier_reglages->chemin(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::vector<int> tas_etales;
void etaler_enregistre(Table&, int tas) { tas_etales.push_back(tas); }

class Choix : public ::testing::Test {
protected:
    TableDeTest d;
    Table& t = d.table;
    FakePlateforme& p = d.plateforme;
    std::vector<int> cadres;   // the design the frame marked at each opening
    void ouvrir(const std::function<void(Dosf&)>& jeu)
    {
        p.script_dosf = [&, jeu](Dosf& x) {
            cadres.push_back(x.choix_provisoire);
            jeu(x);
        };
        executer(t, Commande::dos);
    }
};

class Pioche : public ::testing::Test {
protected:
    TableDeTest d;
    Table& t = d.table;
    void SetUp() override { tas_etales.clear(); }
    void remplir(int tas, const std::vector<int>& cartes)
    {
        for (std::size_t i = 0; i < cartes.size(); ++i) t.tas[tas].cellules[i] = cartes[i];
        t.tas[tas].nombre = static_cast<int>(cartes.size());
    }
    std::vector<int> cartes(int tas) const
    {
        return {t.tas[tas].cellules.begin(), t.tas[tas].cellules.begin() + t.tas[tas].nombre};
    }
    // The picker opened on `tas` and played by `jeu`.
    void piocher(int tas, const std::function<void(Dosf&)>& jeu)
    {
        d.plateforme.script_dosf = jeu;
        piocher_carte(t, tas, etaler_enregistre);
    }
};

}  // namespace

TEST_F(Choix, OuvertureSixDessinsEtCadreSurLeDessinEnUsage)
{
    ouvrir([&](Dosf& x) {
        EXPECT_FALSE(x.pioche);
        EXPECT_EQ(t.tas_choisi, aucune_carte);
        EXPECT_EQ(x.titre, "Dos des cartes");
        ASSERT_EQ(x.images.size(), 13u);
        for (int i = 0; i < 13; ++i) {
            EXPECT_EQ(x.images[i].visible, i < 6) << i;
            EXPECT_EQ(x.images[i].carte, -1);
            EXPECT_EQ(x.images[i].design, i < 6 ? i : 5);
        }
        for (int i = 0; i < 6; ++i) {
            EXPECT_DOUBLE_EQ(x.images[i].left, 8 + 72 * i);   // 120 twips, then steps of 1080
            EXPECT_DOUBLE_EQ(x.images[i].top, 16);
        }
        EXPECT_TRUE(x.bord_visible);
        EXPECT_DOUBLE_EQ(x.bord.x, x.images[1].left);
        EXPECT_DOUBLE_EQ(x.bord.y, x.images[1].top);
        EXPECT_DOUBLE_EQ(x.bord.w, 71);
        EXPECT_DOUBLE_EQ(x.bord.h, 96);
        // The six designs and their frame fit in the dialog, the buttons under them.
        EXPECT_GE(x.largeur, x.images[5].left + 71);
        EXPECT_GE(x.bouton_ok.y, 16 + 96);
        EXPECT_LE(x.bouton_ok.y + x.bouton_ok.h, x.hauteur);
        EXPECT_LT(x.bouton_ok.x + x.bouton_ok.w, x.bouton_annuler.x);
        EXPECT_EQ(x.image_en(80 + 70, 16 + 95), 1);
        EXPECT_EQ(x.image_en(80 + 71.5, 20), -1);   // the pixel between two designs
        x.annuler();
    });
    EXPECT_EQ(cadres, (std::vector<int>{1}));
}

TEST_F(Choix, AnnulerNeChangeRien)
{
    t.carte[7].montrer();
    t.choisir(7);
    t.inverses.clear();   // as if the dialog had wiped the highlight
    const auto avant = octets(t);
    ouvrir([](Dosf& x) {
        x.clic(3);
        EXPECT_EQ(x.choix_provisoire, 3);
        EXPECT_DOUBLE_EQ(x.bord.x, x.images[3].left);
        x.annuler();
        EXPECT_TRUE(x.ferme);
    });
    EXPECT_EQ(t.design_dos, 1);
    EXPECT_EQ(t.reglages.dos_choisi, 1);
    EXPECT_EQ(octets(t), avant);
    // The selected card is drawn inverted again.
    ASSERT_EQ(t.inverses.size(), 1u);
    EXPECT_EQ(t.inverses[0].code, 7);
    // The next opening marks the design in use again.
    ouvrir([](Dosf& x) { x.annuler(); });
    EXPECT_EQ(cadres, (std::vector<int>{1, 1}));
}

TEST_F(Choix, OkAppliqueEtEnregistreLeDessin)
{
    ouvrir([](Dosf& x) {
        x.clic(2);
        x.clic(4);
        x.ok();
    });
    EXPECT_EQ(t.design_dos, 4);
    EXPECT_EQ(t.reglages.dos_choisi, 4);
    EXPECT_EQ(octets(t)[15], 4);
    ouvrir([](Dosf& x) { x.annuler(); });
    EXPECT_EQ(cadres.back(), 4);

    // The next start shows the roses on the backs.
    {
        FakePlateforme p2;
        p2.fichiers.insert(d.repertoire + "/Solvane.hlp");
        Table t2(p2);
        creer_tapis(t2, d.repertoire, d.repertoire + "/config");
        EXPECT_EQ(t2.design_dos, 4);
    }

    // A double click chooses and closes.
    ouvrir([](Dosf& x) {
        x.clic(0);          // the first press of the double click
        x.double_clic(0);
        EXPECT_TRUE(x.ferme);
        x.clic(3);          // nothing more once closed
    });
    EXPECT_EQ(t.design_dos, 0);
    EXPECT_EQ(octets(t)[15], 0);
}

TEST_F(Pioche, OuvertureEventailDuTas)
{
    remplir(4, {13, 14, 15});
    piocher(4, [&](Dosf& x) {
        EXPECT_TRUE(x.pioche);
        EXPECT_EQ(x.titre, "Piochez une carte");
        EXPECT_FALSE(x.bord_visible);
        EXPECT_EQ(t.choisie, aucune_carte);
        for (int i = 0; i < 13; ++i) EXPECT_EQ(x.images[i].visible, i < 3) << i;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(x.images[i].carte, 13 + i);
            EXPECT_DOUBLE_EQ(x.images[i].left, 8 + i * 71.0 / 3);
            EXPECT_DOUBLE_EQ(x.images[i].top, 16);
        }
        // A press where two cards overlap lands on the upper one.
        EXPECT_EQ(x.image_en(8 + 30, 50), 1);
        EXPECT_EQ(x.image_en(8 + 10, 50), 0);
        x.annuler();
    });
    EXPECT_EQ(t.tas_choisi, 4);

    std::vector<int> treize;
    for (int c = 20; c < 33; ++c) treize.push_back(c);
    remplir(9, treize);
    piocher(9, [&](Dosf& x) {
        for (int i = 0; i < 13; ++i) {
            EXPECT_TRUE(x.images[i].visible);
            EXPECT_EQ(x.images[i].carte, 20 + i);
        }
        EXPECT_LE(x.images[12].left + 71, x.largeur);
        x.annuler();
    });
}

TEST_F(Pioche, ChoixInverseEtRetournements)
{
    remplir(2, {5, 6, 7});
    piocher(2, [&](Dosf& x) {
        // The top card: drawn inverted whole.
        x.clic(2);
        EXPECT_EQ(t.choisie, 7);
        ASSERT_TRUE(x.inverse);
        EXPECT_EQ(x.inverse->code, 7);
        EXPECT_DOUBLE_EQ(x.inverse->r.x, x.images[2].left);
        EXPECT_DOUBLE_EQ(x.inverse->r.w, 71);
        EXPECT_DOUBLE_EQ(x.inverse->r.h, 96);
        // Another card: the first drawn normally again, the new one's visible strip inverted.
        x.clic(0);
        EXPECT_EQ(t.choisie, 5);
        ASSERT_TRUE(x.inverse);
        EXPECT_EQ(x.inverse->code, 5);
        EXPECT_DOUBLE_EQ(x.inverse->r.x, 8);
        EXPECT_DOUBLE_EQ(x.inverse->r.w, 71.0 / 3);
        // The same card again: nothing picked, drawn normally.
        x.clic(0);
        EXPECT_EQ(t.choisie, aucune_carte);
        EXPECT_FALSE(x.inverse);
        x.clic(7);   // a hidden image
        EXPECT_EQ(t.choisie, aucune_carte);
        x.ok();
    });
    // "&Ok" with nothing picked takes nothing.
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_EQ(cartes(2), (std::vector<int>{5, 6, 7}));
    EXPECT_TRUE(tas_etales.empty());
}

TEST_F(Pioche, OkPrendLaCarteDuTas)
{
    struct Cas {
        std::vector<int> tas;
        int image;
        std::vector<int> reste;
        bool etale;
    };
    const Cas cas[] = {
        {{5, 6, 7}, 0, {6, 7}, true},       // the bottom card: the others move down one cell
        {{5, 6, 7}, 1, {5, 7}, true},
        {{5, 6, 7}, 2, {5, 6}, true},
        {{40}, 0, {}, false},               // the only card: the pile is empty, nothing laid out
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.image);
        tas_etales.clear();
        remplir(6, c.tas);
        t.memo_coup[10] = 99;
        piocher(6, [&](Dosf& x) {
            x.clic(c.image);
            x.ok();
        });
        EXPECT_EQ(t.choisie, c.tas[c.image]);
        EXPECT_EQ(cartes(6), c.reste);
        EXPECT_EQ(t.memo_coup[10], c.image);
        EXPECT_EQ(tas_etales, c.etale ? std::vector<int>{6} : std::vector<int>{});
        EXPECT_EQ(t.tas_choisi, 6);   // still names the pick's pile
    }
}

TEST_F(Pioche, AnnulerEtDoubleClic)
{
    remplir(3, {30, 31, 32, 33});
    piocher(3, [](Dosf& x) {
        x.clic(1);
        x.annuler();
    });
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_EQ(cartes(3), (std::vector<int>{30, 31, 32, 33}));
    EXPECT_TRUE(tas_etales.empty());

    // A double click as the window delivers it: a click, then the double click on the same card.
    piocher(3, [](Dosf& x) {
        x.clic(1);
        x.double_clic(1);
    });
    EXPECT_EQ(t.choisie, 31);
    EXPECT_EQ(cartes(3), (std::vector<int>{30, 32, 33}));
    EXPECT_EQ(t.memo_coup[10], 1);

    // A double click on another card than the one picked takes that one.
    piocher(3, [](Dosf& x) {
        x.clic(0);
        x.clic(2);
        x.double_clic(2);
    });
    EXPECT_EQ(t.choisie, 33);
    EXPECT_EQ(cartes(3), (std::vector<int>{30, 32}));

    // Closed with no button: as "&Annuler".
    piocher(3, [](Dosf& x) { x.clic(0); });
    EXPECT_EQ(t.choisie, aucune_carte);
    EXPECT_EQ(cartes(3), (std::vector<int>{30, 32}));
}

TEST_F(Pioche, TasDePlusDeTreizeCartes)
{
    std::vector<int> quatorze;
    for (int c = 0; c < 14; ++c) quatorze.push_back(c);
    remplir(0, quatorze);
    piocher(0, [&](Dosf& x) {
        ASSERT_EQ(x.images.size(), 14u);
        EXPECT_TRUE(x.images[13].visible);
        EXPECT_LE(x.images[13].left + 71, x.largeur);
        x.clic(13);
        ASSERT_TRUE(x.inverse);
        EXPECT_DOUBLE_EQ(x.inverse->r.w, 71);
        x.ok();
    });
    EXPECT_EQ(t.choisie, 13);
    EXPECT_EQ(t.tas[0].nombre, 13);
}

// A design number the chooser does not have (6 to 255, from an edited file) shows design 1; "&Ok"
// stores the design the frame marks, so the file no longer holds the stray number.
TEST(ChoixHorsDesDessins, OkEnregistreLeDessinDuCadre)
{
    RepertoireTemporaire rep;
    for (int numero : {6, 200, 255}) {
        SCOPED_TRACE(numero);
        Reglages r = reglages_par_defaut();
        r.dos_choisi = static_cast<std::uint8_t>(numero);
        {
            std::ofstream f(rep.chemin + "/Solvane.ini", std::ios::binary);
            const auto o = coder_reglages(r);
            f.write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
        }
        FakePlateforme p;
        Table t(p);
        preparer_table(p, t, rep.chemin, true);
        EXPECT_EQ(t.design_dos, 1);
        int cadre = -1;
        p.script_dosf = [&](Dosf& x) {
            cadre = x.choix_provisoire;
            x.ok();
        };
        executer(t, Commande::dos);
        EXPECT_EQ(cadre, 1);
        EXPECT_EQ(t.reglages.dos_choisi, 1);
        EXPECT_EQ(octets(t)[15], 1);
    }
}
