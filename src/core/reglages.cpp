// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/reglages.h"

namespace {

// The default names are plain ASCII: padding them to the field is enough.
std::string champ_ascii(const char* s)
{
    std::string r(s);
    // Cuts a longer text as well as padding a short one. It counts bytes, which equal characters
    // only in ASCII.
    r.resize(longueur_champ, ' ');
    return r;
}

}  // namespace

Reglages reglages_par_defaut()
{
    Reglages r;
    r.joueur = std::string(longueur_champ, ' ');
    r.dos_choisi = 1;
    // -1 is the value interrupteur_actif takes as on, so the three switches start on.
    r.sons = r.erreurs = r.detection = -1;
    r.lancements = 1;
    r.noms_scores[0] = champ_ascii("Zorla the best");
    r.meilleurs_scores[0] = 320;
    for (std::size_t k = 1; k < r.noms_scores.size(); ++k) {
        r.noms_scores[k] = champ_ascii("SANS_NOM");
        r.meilleurs_scores[k] = 0;
    }
    return r;
}

std::string sans_blancs(const std::string& s)
{
    const std::size_t debut = s.find_first_not_of(' ');
    // An all-blank field must leave here: substr would throw with npos as its start.
    if (debut == std::string::npos) return std::string();
    const std::size_t fin = s.find_last_not_of(' ');
    return s.substr(debut, fin - debut + 1);
}
