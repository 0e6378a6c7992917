// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistiques/fichier_statistiques.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "settings/fichier_atomique.h"

namespace fs = std::filesystem;

namespace {

// Keeps the statistics record in one file and turns each failure into a French message for the
// player. A load either decodes the text, renames a bad file out of the way, or sets protege_,
// which every later write checks before replacing anything. en_memoire_ holds the reason the
// record is not on disk, set by a failed load or write and cleared by the next load or a
// successful write.
constexpr std::size_t taille_maximale = 64 * 1024;

// A name beside the file that nothing holds yet: "<file>.mis-de-cote", then "-2", "-3"…
std::string nom_libre(const std::string& chemin)
{
    std::error_code e;
    for (int n = 1; n < 1000; ++n) {
        const std::string nom = chemin + ".mis-de-cote" + (n == 1 ? "" : "-" + std::to_string(n));
        // symlink_status looks at the link itself, so even a dangling link counts as a taken name.
        if (!fs::exists(fs::symlink_status(nom, e))) return nom;
    }
    // With all 999 names taken, the empty string makes lire protect the file instead of moving it.
    return "";
}

}  // namespace

FichierStatistiques::FichierStatistiques(std::string repertoire) : repertoire_(std::move(repertoire))
{
    if (!repertoire_.empty()) chemin_ = (fs::path(repertoire_) / nom_fichier_statistiques).string();
}

std::string FichierStatistiques::lire(Statistiques& s)
{
    s = Statistiques{};
    protege_ = false;
    en_memoire_.clear();
    // Without a path the record starts empty and no message is set, though ecrire will still
    // return false.
    if (chemin_.empty()) return "";
    std::string texte;
    const Lecture l = lire_petit_fichier(chemin_, taille_maximale, texte);
    if (l == Lecture::absent) return "";
    Decodage d = Decodage::abime;
    if (l == Lecture::lue) {
        d = decoder_statistiques(texte, s);
        if (d == Decodage::bon) return "";
    }
    // Set aside, it is kept whole for the player (or a later version) to look at; a file that
    // could not be read, or moved, stays where it is and is never written over.
    const std::string ailleurs = l == Lecture::lue ? nom_libre(chemin_) : "";
    if (ailleurs.empty() || std::rename(chemin_.c_str(), ailleurs.c_str()) != 0) {
        protege_ = true;
        en_memoire_ = "Le fichier " + chemin_ +
                      " n'a pas pu être lu : les statistiques de cette session ne seront pas enregistrées.";
        return en_memoire_;
    }
    if (d == Decodage::version_plus_recente)
        return "Le fichier " + chemin_ + " vient d'une version plus récente de Solvane. Il a été mis de côté sous le nom " +
               ailleurs + " et les statistiques repartent de zéro.";
    return "Le fichier " + chemin_ + " est abîmé. Il a été mis de côté sous le nom " + ailleurs +
           " et les statistiques repartent de zéro.";
}

bool FichierStatistiques::ecrire(const Statistiques& s)
{
    // en_memoire_ is left alone here, so the reason given by lire stays readable.
    if (chemin_.empty() || protege_) return false;
    if (creer_repertoires(repertoire_) && remplacer_fichier(chemin_, coder_statistiques(s))) {
        // Each write carries the whole record, so one success also makes up for earlier failed
        // ones.
        en_memoire_.clear();
        return true;
    }
    en_memoire_ = "Les statistiques n'ont pas pu être enregistrées dans " + chemin_ +
                  " : elles sont gardées jusqu'à la fin de la session.";
    return false;
}
