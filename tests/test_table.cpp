#include <gtest/gtest.h>

#include "fake_plateforme.h"

TEST(Cartes, Aides)
{
    EXPECT_TRUE(est_roi(12) && est_roi(25) && est_roi(38) && est_roi(51));
    EXPECT_EQ(valeur_carte(38), 13);
    EXPECT_EQ(valeur_carte(39), 1);
    EXPECT_EQ(nom_de_carte(24), "une dame");
    EXPECT_EQ(nom_de_carte(40), "un deux");
}
