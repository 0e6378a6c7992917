// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzzer's checks bite: on a table reached by play they find nothing, and each corruption of it
// (a card lost, doubled, moved, shown where it should be hidden, given the wrong state or the wrong
// place in the stacking, points that do not match, a selection that is not free) is named by the
// invariant it breaks. A check that flags a sound table, or misses a broken one, fails here.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "constats.h"
#include "fake_plateforme.h"
#include "programme/programme.h"

namespace {

// A deck shuffled from a seed, the same everywhere.
std::array<int, 52> jeu_melange(unsigned graine)
{
    std::array<int, 52> jeu;
    for (int i = 0; i < 52; ++i) jeu[i] = i;
    std::mt19937 g(graine);
    for (int i = 51; i > 0; --i) std::swap(jeu[i], jeu[g() % static_cast<unsigned>(i + 1)]);
    return jeu;
}

std::string fautes(const Table& t)
{
    Constats c;
    verifier_table(t, c);
    std::string r;
    for (const auto& f : c.fautes) r += f + "\n";
    return r;
}

bool nomme(const Table& t, const std::string& invariant)
{
    Constats c;
    verifier_table(t, c);
    for (const auto& f : c.fautes)
        if (f.rfind(invariant + ":", 0) == 0) return true;
    return false;
}

// A game dealt, then played a little by pressing near the lower edge of every card shown, in turn,
// and turning the stock: a position past the deal, reached by the game's own rules.
struct Partie {
    TableDeTest tt;
    Table& t = tt.table;

    explicit Partie(int jeu, unsigned graine = 7, bool jouee = true)
    {
        tt.jouer(jeu, jeu_melange(graine));
        for (int tour = 0; tour < 3 && jouee && t.jeu_en_cours == jeu; ++tour) {
            if (t.dos[0].visible) appuyer(t, t.dos[0].left + 5, t.dos[0].top + 5, bouton_gauche);
            for (int c = 0; c < 52 && t.jeu_en_cours == jeu; ++c) {
                const Image& im = t.carte[c];
                if (im.visible) appuyer(t, im.left + im.largeur / 2, im.top + im.hauteur - 3, bouton_gauche);
            }
        }
        if (t.choisie != aucune_carte && t.choisie_selection()) t.oublier_choisie();   // Golf's is its pile's top
    }
    // A card the model puts in a pile of `tas` (its top one), or -1.
    int sommet(int p) const { return t.tas[p].nombre > 0 ? t.tas[p].cellules[t.tas[p].nombre - 1] : -1; }
};

struct Cas {
    const char* nom;
    int jeu;
    std::function<bool(Partie&)> corrompre;   // false: the position does not lend itself to it
    const char* invariant;
    bool jouee = true;                         // on a position reached by play, or on the deal
};

// The first pile of `tas` (from 0 to `piles` - 1) holding at least n cards.
int pile_d_au_moins(const Table& t, int piles, int n)
{
    for (int p = 0; p < piles; ++p)
        if (t.tas[p].nombre >= n) return p;
    return -1;
}

// The piles of each game, in `tas`: Solitaire 7, Champ and Impossible 4, Quatre coins 5, Trois
// tirages 16.
int piles_du_jeu(int jeu) { return jeu == 3 ? 7 : jeu == 5 ? 5 : jeu == 7 ? 16 : 4; }

std::vector<Cas> cas_communs()
{
    std::vector<Cas> v;
    for (int jeu : {3, 4, 5, 7, 8}) {
        const int piles = piles_du_jeu(jeu);
        v.push_back({"carte cachée", jeu, [piles](Partie& p) {
                         const int q = pile_d_au_moins(p.t, piles, 1);
                         if (q < 0) return false;
                         p.t.carte[p.sommet(q)].cacher();
                         return true;
                     }, "image"});
        v.push_back({"carte déplacée", jeu, [piles](Partie& p) {
                         const int q = pile_d_au_moins(p.t, piles, 1);
                         if (q < 0) return false;
                         Image& c = p.t.carte[p.sommet(q)];
                         c.deplacer(c.left + 3, c.top);
                         return true;
                     }, "image"});
        v.push_back({"état faux", jeu, [piles](Partie& p) {
                         const int q = pile_d_au_moins(p.t, piles, 1);
                         if (q < 0) return false;
                         p.t.carte[p.sommet(q)].etat_carte = 5;   // no pile top has it
                         return true;
                     }, "etat"});
        v.push_back({"carte doublée", jeu, [piles](Partie& p) {
                         // One pile's top written on top of another pile too.
                         const int a = pile_d_au_moins(p.t, piles, 1);
                         int b = -1;
                         for (int q = a + 1; q < piles && b < 0; ++q)
                             if (p.t.tas[q].nombre > 0) b = q;
                         if (a < 0 || b < 0) return false;
                         Tas& tas = p.t.tas[b];
                         tas.cellules[tas.nombre++] = p.sommet(a);
                         return true;
                     }, "carte-doublee"});
        v.push_back({"carte perdue", jeu, [piles](Partie& p) {
                         // A pile's top forgotten by the pile, its image left where it was.
                         const int q = pile_d_au_moins(p.t, piles, 1);
                         if (q < 0) return false;
                         --p.t.tas[q].nombre;
                         return true;
                     }, "carte-perdue"});
        v.push_back({"point de trop", jeu, [](Partie& p) {
                         ++p.t.compte_points;
                         p.t.afficher_points();
                         return true;
                     }, "points"});
        v.push_back({"points mal montrés", jeu, [](Partie& p) {
                         p.t.cadre_points.val_points = std::to_string(p.t.compte_points + 1) + "/52";
                         return true;
                     }, "points"});
        v.push_back({"surlignage laissé", jeu, [piles](Partie& p) {
                         const int q = pile_d_au_moins(p.t, piles, 1);
                         if (q < 0) return false;
                         const Image& c = p.t.carte[p.sommet(q)];
                         p.t.dessiner_inverse(p.sommet(q), c.left, c.top, p.t.largeur_carte, p.t.hauteur_carte);
                         return true;
                     }, "surlignage"});
    }
    return v;
}

std::vector<Cas> cas_propres()
{
    return {
        {"Solitaire: une carte face cachée montrée", 3, [](Partie& p) {
             for (int q = 1; q < 28; ++q)
                 if (!p.t.carte[p.t.jeu[q]].visible) {
                     p.t.carte[p.t.jeu[q]].montrer();
                     return true;
                 }
             return false;
         }, "image"},
        {"Solitaire: la pioche montrée", 3, [](Partie& p) {
             if (!p.t.dos[0].visible) return false;
             p.t.carte[p.t.marques[p.t.pioche]].montrer();
             return true;
         }, "image"},
        {"Solitaire: une carte couverte choisie", 3, [](Partie& p) {
             const int q = pile_d_au_moins(p.t, 7, 2);
             if (q < 0) return false;
             p.t.choisir(p.t.tas[q].cellules[0]);
             return true;
         }, "choisie"},
        {"Solitaire: un tas qui ne descend pas", 3, [](Partie& p) {
             const int q = pile_d_au_moins(p.t, 7, 2);
             if (q < 0) return false;
             std::swap(p.t.tas[q].cellules[0], p.t.tas[q].cellules[1]);
             return true;
         }, "tas"},
        {"Champ: la réserve avancée sans montrer sa carte", 4, [](Partie& p) {
             int& s = p.t.tas[4].nombre;
             s = s == 52 ? 0 : s + 1;
             return s <= 10;
         }, "image"},
        {"Champ: le dos de la réserve caché trop tôt", 4, [](Partie& p) {
             if (!p.t.dos[1].visible) return false;
             p.t.dos[1].cacher();
             return true;
         }, "reserve"},
        {"Champ: une carte couverte passée devant", 4, [](Partie& p) {
             const int q = pile_d_au_moins(p.t, 4, 2);
             if (q < 0) return false;
             p.t.carte[p.t.tas[q].cellules[0]].devant();
             return true;
         }, "ordre"},
        {"Quatre coins: la carte tournée oubliée", 5, [](Partie& p) {
             if (!p.t.dos[0].visible || p.t.dos[0].etat_carte != 1) return false;
             appuyer(p.t, p.t.dos[0].left + 5, p.t.dos[0].top + 5, bouton_gauche);
             p.t.memo_coup[10] = 52;
             return true;
         }, "carte-perdue", false},
        {"Quatre coins: un coin en désordre", 5, [](Partie& p) {
             p.t.tas[5].cellules[1] = (p.t.tas[5].cellules[1] + 1) % 52;
             return true;
         }, "coin"},
        {"Trois tirages: un bouton qui ne compte plus", 7, [](Partie& p) {
             p.t.melangerb.actif = false;
             return true;
         }, "bouton"},
        {"Trois tirages: la carte piochée sans boutons cachés", 7, [](Partie& p) {
             p.t.cadre_points.cacher();
             return true;
         }, "pioche"},
        {"Trois tirages: une carte couverte choisie", 7, [](Partie& p) {
             const int q = pile_d_au_moins(p.t, 16, 2);
             if (q < 0) return false;
             p.t.choisir(p.t.tas[q].cellules[0]);
             return true;
         }, "choisie"},
        {"Impossible: la carte tournée sous la pioche", 8, [](Partie& p) {
             if (p.t.dos[0].etat_carte != 1 || !p.t.dos[0].visible) return false;
             appuyer(p.t, p.t.dos[0].left + 5, p.t.dos[0].top + 5, bouton_gauche);
             p.t.dos[0].devant();
             return true;
         }, "ordre", false},
        {"Impossible: la pioche prête sous une carte tournée", 8, [](Partie& p) {
             if (p.t.dos[0].etat_carte != 1 || !p.t.dos[0].visible) return false;
             appuyer(p.t, p.t.dos[0].left + 5, p.t.dos[0].top + 5, bouton_gauche);
             p.t.dos[0].etat_carte = 1;
             return true;
         }, "pioche", false},
    };
}

}  // namespace

// Every game's position reached by play, from three decks: nothing to report.
TEST(Modeles, UnePartieJoueeNeLeurInspireRien)
{
    for (int jeu = 1; jeu <= 8; ++jeu)
        for (unsigned graine : {1u, 7u, 42u}) {
            Partie p(jeu, graine);
            EXPECT_EQ(fautes(p.t), "") << "jeu " << jeu << ", graine " << graine;
        }
}

TEST(Modeles, ChaqueCorruptionEstNommee)
{
    for (const auto& liste : {cas_communs(), cas_propres()})
        for (const Cas& c : liste) {
            bool essaye = false;
            for (unsigned graine : {1u, 7u, 42u}) {
                Partie p(c.jeu, graine, c.jouee);
                if (p.t.jeu_en_cours != c.jeu || !fautes(p.t).empty() || !c.corrompre(p)) continue;
                essaye = true;
                EXPECT_TRUE(nomme(p.t, c.invariant))
                    << c.nom << " (jeu " << c.jeu << ", graine " << graine << "): attendu « " << c.invariant
                    << " », trouvé:\n"
                    << fautes(p.t);
                break;
            }
            EXPECT_TRUE(essaye) << c.nom << ": aucune des parties ne s'y prête";
        }
}
