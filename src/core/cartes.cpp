// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cartes.h"

// Names a card by rank alone: code 25 has rank 12 and gives "un roi".
std::string nom_de_carte(int code)
{
    static const char* const noms[13] = {
        "un as", "un deux", "un trois", "un quatre", "un cinq", "un six", "un sept",
        "un huit", "un neuf", "un dix", "un valet", "une dame", "un roi"};
    return noms[rang_carte(code)];
}
