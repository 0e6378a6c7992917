// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever a settings file holds, the program starts: a file of any length other than 196 bytes
// gives the defaults, and one of 196 bytes is taken as it stands, whatever its bytes.
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "dossier_reglages.h"
#include "fake_plateforme.h"

namespace {

using Octets = std::vector<std::uint8_t>;

std::int32_t lancements_de(const Octets& o)
{
    std::uint32_t u = 0;
    for (int k = 0; k < 4; ++k) u |= std::uint32_t(o[22 + k]) << (8 * k);
    return static_cast<std::int32_t>(u);
}

std::int16_t mot_de(const Octets& o, std::size_t position)
{
    return static_cast<std::int16_t>(std::uint16_t(o[position] | (o[position + 1] << 8)));
}

// The file a start leaves after reading these 196 bytes: the same, the counter raised by one
// (it stays at its largest value once there).
Octets apres_un_demarrage(Octets o)
{
    std::int32_t n = lancements_de(o);
    if (n != std::numeric_limits<std::int32_t>::max()) ++n;
    for (int k = 0; k < 4; ++k) o[22 + k] = static_cast<std::uint8_t>(std::uint32_t(n) >> (8 * k));
    return o;
}

// Random bytes, a quarter of them drawn from those that mean something to the record: the two
// switch values, blanks, the bytes Windows-1252 leaves undefined or gives to letters.
class Hasard {
public:
    explicit Hasard(unsigned graine) : g_(graine) {}
    Octets octets(std::size_t n)
    {
        static constexpr std::uint8_t remarquables[] = {0x00, 0xFF, 0xFE, 0x01, 0x20, 0x7F,
                                                        0x80, 0x81, 0x8D, 0x9C, 0x9F, 0xA0};
        Octets o(n);
        for (auto& b : o)
            b = g_() % 4 == 0 ? remarquables[g_() % std::size(remarquables)] : static_cast<std::uint8_t>(g_());
        return o;
    }

private:
    std::mt19937 g_;
};

class ContenusDuFichier : public DossierEnMemoire {};

TEST_F(ContenusDuFichier, ChaqueLongueurDe0A400)
{
    Hasard hasard(400);
    const Octets defauts = coder_reglages(reglages_par_defaut());
    for (std::size_t longueur = 0; longueur <= 400; ++longueur) {
        const Octets o = hasard.octets(longueur);
        ecrire(fichier(), o);
        FichierReglages f = ouvrir();
        const Reglages r = f.lire_reglages();
        EXPECT_EQ(f.fichier_illisible(), "") << longueur;
        if (longueur == taille_reglages) {
            EXPECT_EQ(coder_reglages(r), apres_un_demarrage(o));
            EXPECT_EQ(lire(fichier()), apres_un_demarrage(o));
        } else {
            EXPECT_EQ(coder_reglages(r), defauts) << longueur;
            EXPECT_EQ(r.lancements, 1) << longueur;
            EXPECT_EQ(lire(fichier()), defauts) << longueur;
        }
        EXPECT_EQ(noms_dans(programme), std::vector<std::string>{"Solvane.ini"}) << longueur;
    }
}

// Every record of 196 bytes reads into fields that say exactly what the bytes say and writes back
// byte for byte; one in a hundred goes through a real start, file and all.
TEST_F(ContenusDuFichier, CentMilleEnregistrementsAuHasard)
{
    Hasard hasard(196);
    int au_disque = 0;
    for (int n = 0; n < 100000; ++n) {
        const Octets o = hasard.octets(taille_reglages);
        Reglages r;
        ASSERT_TRUE(decoder_reglages(o, r)) << n;
        ASSERT_EQ(coder_reglages(r), o) << n;
        ASSERT_EQ(r.dos_choisi, o[15]) << n;
        ASSERT_EQ(interrupteur_actif(r.sons), o[16] == 0xFF && o[17] == 0xFF) << n;
        ASSERT_EQ(interrupteur_actif(r.erreurs), o[18] == 0xFF && o[19] == 0xFF) << n;
        ASSERT_EQ(interrupteur_actif(r.detection), o[20] == 0xFF && o[21] == 0xFF) << n;
        ASSERT_EQ(r.lancements, lancements_de(o)) << n;
        for (std::size_t k = 0; k < 10; ++k) ASSERT_EQ(r.meilleurs_scores[k], mot_de(o, 176 + 2 * k)) << n;
        // A name stays a fixed field of 15 characters, as the table counts on (the names read as the
        // player's does; one stands for all).
        ASSERT_EQ(champ_fixe(r.joueur), r.joueur) << n;
        ASSERT_EQ(vers_windows_1252(r.joueur), std::string(o.begin(), o.begin() + 15)) << n;

        if (n % 100 == 0) {
            ++au_disque;
            ecrire(fichier(), o);
            const Reglages lu = ouvrir().lire_reglages();
            ASSERT_EQ(coder_reglages(lu), apres_un_demarrage(o)) << n;
            ASSERT_EQ(lire(fichier()), apres_un_demarrage(o)) << n;
        }
    }
    EXPECT_EQ(au_disque, 1000);
}

// The table starts from any record: the welcome offers the stored name, the check marks and the
// back follow the record, the best scores show as stored, the chooser opens; and the file then
// keeps every byte but the counter and the name the player gave.
TEST_F(ContenusDuFichier, LaTableDemarreSurToutEnregistrement)
{
    Hasard hasard(11);
    for (int n = 0; n < 200; ++n) {
        const Octets o = hasard.octets(taille_reglages);
        Reglages stocke;
        ASSERT_TRUE(decoder_reglages(o, stocke));
        ecrire(fichier(), o);

        FakePlateforme p;
        Table t(p);
        p.table = &t;
        p.nom_bienvenue = "Anne";
        p.fichiers.insert((programme / "Solvane.hlp").string());
        creer_tapis(t, programme.string(), configuration.string());
        activer_tapis(t);
        executer(t, Commande::meilleurs);
        executer(t, Commande::dos);

        ASSERT_EQ(p.bienvenues.size(), 1u) << n;
        EXPECT_EQ(p.bienvenues[0], sans_blancs(stocke.joueur)) << n;
        EXPECT_EQ(t.coche(Commande::sons), interrupteur_actif(stocke.sons)) << n;
        EXPECT_EQ(t.coche(Commande::erreurs), interrupteur_actif(stocke.erreurs)) << n;
        EXPECT_EQ(t.coche(Commande::detection), interrupteur_actif(stocke.detection)) << n;
        EXPECT_EQ(t.design_dos, stocke.dos_choisi <= 5 ? stocke.dos_choisi : 1) << n;
        ASSERT_EQ(p.feuilles.size(), 1u) << n;
        ASSERT_EQ(p.feuilles[0].size(), 17u) << n;
        for (std::size_t k = 0; k < 10; ++k) {
            ASSERT_EQ(p.feuilles[0][7 + k].size(), 2u) << n;
            EXPECT_EQ(p.feuilles[0][7 + k][0].texte, stocke.noms_scores[k]) << n;
        }
        EXPECT_TRUE(p.boites.empty()) << n;

        Octets attendu = apres_un_demarrage(o);
        const std::string anne = vers_windows_1252(champ_fixe("Anne"));
        std::copy(anne.begin(), anne.end(), attendu.begin());
        EXPECT_EQ(lire(fichier()), attendu) << n;
    }
}

}  // namespace
