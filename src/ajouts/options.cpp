// SPDX-License-Identifier: GPL-3.0-or-later
#include "ajouts/options.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "settings/fichier_atomique.h"

namespace {

// Keeps the options in a map and mirrors them to a text file. lire() fills the map through
// decoder(), the getters read only the map, and changer() updates it and rewrites the whole file
// through coder(). lire() has to run before the first changer(): otherwise the map holds only the
// new key, and an existing file would be replaced by that alone.
constexpr const char* entete = "# Solvane options 1";
constexpr std::size_t taille_maximale = 64 * 1024;

bool cle_valide(const std::string& c)
{
    if (c.empty() || c.size() > 64) return false;
    // '=', '#' and line breaks are refused, so a written key cannot be split in the wrong place or
    // taken for a comment.
    for (char x : c)
        if (!((x >= 'a' && x <= 'z') || (x >= 'A' && x <= 'Z') || (x >= '0' && x <= '9') || x == '_' || x == '.'))
            return false;
    return true;
}

bool valeur_valide(const std::string& v)
{
    if (v.size() > 4096) return false;
    // unsigned char matters: where char is signed, the bytes of accented UTF-8 letters would be
    // negative and fail the test below 0x20.
    for (unsigned char x : v)
        if (x < 0x20 || x == 0x7f) return false;
    return true;
}

}  // namespace

FichierOptions::FichierOptions(std::string repertoire) : repertoire_(std::move(repertoire))
{
    if (!repertoire_.empty()) chemin_ = (std::filesystem::path(repertoire_) / nom_fichier_options).string();
}

void FichierOptions::lire()
{
    valeurs_.clear();
    illisible_.clear();
    if (chemin_.empty()) return;
    std::string texte;
    switch (lire_petit_fichier(chemin_, taille_maximale, texte)) {
    case Lecture::absent: return;
    case Lecture::illisible: illisible_ = chemin_; return;
    case Lecture::lue:
        if (!decoder(texte, valeurs_)) {
            valeurs_.clear();
            illisible_ = chemin_;
        }
        return;
    }
}

std::string FichierOptions::valeur(const std::string& cle, const std::string& defaut) const
{
    const auto i = valeurs_.find(cle);
    return i == valeurs_.end() ? defaut : i->second;
}

std::int64_t FichierOptions::entier(const std::string& cle, std::int64_t defaut, std::int64_t minimum,
                                    std::int64_t maximum) const
{
    const auto i = valeurs_.find(cle);
    if (i == valeurs_.end() || i->second.empty()) return defaut;
    const std::string& s = i->second;
    std::size_t k = s[0] == '-' ? 1 : 0;
    // Refuses a lone "-". Twenty characters are enough for the longest 64-bit value,
    // -9223372036854775808.
    if (k == s.size() || s.size() > 20) return defaut;
    for (std::size_t j = k; j < s.size(); ++j)
        if (s[j] < '0' || s[j] > '9') return defaut;
    // strtoll reports overflow through errno but never clears it, so an old error would spoil a
    // good value.
    errno = 0;
    const long long v = std::strtoll(s.c_str(), nullptr, 10);
    // Out of range gives the default, not the nearest bound: "250" within 100 to 200 returns
    // defaut.
    if (errno != 0 || v < minimum || v > maximum) return defaut;
    return v;
}

bool FichierOptions::oui(const std::string& cle, bool defaut) const
{
    const std::string v = valeur(cle);
    if (v == "1") return true;
    if (v == "0") return false;
    return defaut;
}

bool FichierOptions::changer(const std::string& cle, const std::string& valeur)
{
    if (!cle_valide(cle) || !valeur_valide(valeur)) return false;
    // Stored before the disk is considered, so false can mean a refused pair, with nothing
    // changed, or a value held in memory only.
    valeurs_[cle] = valeur;
    if (chemin_.empty() || !illisible_.empty()) return false;
    return creer_repertoires(repertoire_) && remplacer_fichier(chemin_, coder(valeurs_));
}

std::string FichierOptions::coder(const std::map<std::string, std::string>& valeurs)
{
    std::string s = std::string(entete) + "\n";
    // Only the map is written: comments and unreadable lines of the old file do not survive a
    // change.
    for (const auto& [cle, valeur] : valeurs) s += cle + "=" + valeur + "\n";
    return s;
}

bool FichierOptions::decoder(const std::string& texte, std::map<std::string, std::string>& valeurs)
{
    valeurs.clear();
    std::size_t debut = 0;
    bool premiere = true;
    while (debut < texte.size()) {
        std::size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos) fin = texte.size();
        std::string ligne = texte.substr(debut, fin - debut);
        debut = fin + 1;
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (premiere) {
            if (ligne != entete) return false;
            premiere = false;
            continue;
        }
        if (ligne.empty() || ligne[0] == '#') continue;
        const std::size_t egal = ligne.find('=');
        if (egal == std::string::npos) continue;   // a line this version cannot read is left out
        // Split at the first '=': "a=b=c" gives key "a" and value "b=c". When a key is repeated,
        // the last valid line wins.
        const std::string cle = ligne.substr(0, egal), valeur = ligne.substr(egal + 1);
        if (cle_valide(cle) && valeur_valide(valeur)) valeurs[cle] = valeur;
    }
    // An empty text never had its first line checked, so it is refused like a wrong one.
    return !premiere;
}
