// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/reglages.h"

#include <cerrno>
#include <filesystem>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/fichier_atomique.h"

namespace fs = std::filesystem;

namespace {

const char* const nom_fichier = "Solvane.ini";

// ---------------------------------------------------------------- characters

// UTF-8 to code points. A byte that does not start a well-formed sequence (overlong forms,
// surrogates and values past U+10FFFF included) stands for one '?'.
std::vector<char32_t> points_de_code(const std::string& utf8) {
    std::vector<char32_t> points;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        std::size_t longueur = 0;
        char32_t valeur = 0, minimum = 0;
        if (c < 0x80) {
            points.push_back(c);
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            longueur = 2, valeur = c & 0x1F, minimum = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            longueur = 3, valeur = c & 0x0F, minimum = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            longueur = 4, valeur = c & 0x07, minimum = 0x10000;
        }
        bool bon = longueur != 0 && i + longueur <= n;
        for (std::size_t k = 1; bon && k < longueur; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                bon = false;
            else
                valeur = (valeur << 6) | (p[i + k] & 0x3F);
        }
        if (bon && (valeur < minimum || valeur > 0x10FFFF || (valeur >= 0xD800 && valeur <= 0xDFFF)))
            bon = false;
        if (bon) {
            points.push_back(valeur);
            i += longueur;
        } else {
            points.push_back(U'?');
            ++i;
        }
    }
    return points;
}

void ajouter_utf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Bytes 80-9F of Windows-1252. The five undefined bytes keep their own code point.
constexpr char32_t plage_80_9f[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t point_1252(unsigned char octet) {
    if (octet >= 0x80 && octet <= 0x9F) return plage_80_9f[octet - 0x80];
    return octet;
}

unsigned char octet_1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (unsigned k = 0; k < 32; ++k)
        if (plage_80_9f[k] == c) return static_cast<unsigned char>(0x80 + k);
    return '?';
}

// ---------------------------------------------------------------- the record's bytes

void poser_16(std::vector<std::uint8_t>& o, std::size_t position, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    o[position] = static_cast<std::uint8_t>(u & 0xFF);
    o[position + 1] = static_cast<std::uint8_t>(u >> 8);
}

void poser_32(std::vector<std::uint8_t>& o, std::size_t position, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (std::size_t k = 0; k < 4; ++k) o[position + k] = static_cast<std::uint8_t>(u >> (8 * k));
}

void poser_champ(std::vector<std::uint8_t>& o, std::size_t position, const std::string& utf8) {
    std::string octets = vers_windows_1252(champ_fixe(utf8));
    octets.resize(longueur_champ, ' ');
    for (std::size_t k = 0; k < longueur_champ; ++k)
        o[position + k] = static_cast<std::uint8_t>(octets[k]);
}

std::int16_t lire_16(const std::vector<std::uint8_t>& o, std::size_t position) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(o[position] | (o[position + 1] << 8)));
}

std::int32_t lire_32(const std::vector<std::uint8_t>& o, std::size_t position) {
    std::uint32_t u = 0;
    for (std::size_t k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(o[position + k]) << (8 * k);
    return static_cast<std::int32_t>(u);
}

std::string lire_champ(const std::vector<std::uint8_t>& o, std::size_t position) {
    return depuis_windows_1252(
        std::string(reinterpret_cast<const char*>(o.data() + position), longueur_champ));
}

// ---------------------------------------------------------------- files

// Temporary files are named "Solvane.ini.<pid>.tmp": two copies of the program running at once
// never write into the same temporary, and one left by a dead process is known by its number.
std::string nom_temporaire(pid_t pid) {
    return std::string(nom_fichier) + "." + std::to_string(pid) + ".tmp";
}

// The process number of a temporary file's name, or 0 if the name is not one of ours.
pid_t numero_temporaire(const std::string& nom) {
    const std::string debut = std::string(nom_fichier) + ".";
    const std::string fin = ".tmp";
    if (nom.size() <= debut.size() + fin.size() || nom.compare(0, debut.size(), debut) != 0 ||
        nom.compare(nom.size() - fin.size(), fin.size(), fin) != 0)
        return 0;
    const std::string chiffres = nom.substr(debut.size(), nom.size() - debut.size() - fin.size());
    if (chiffres.size() > 9) return 0;
    long numero = 0;
    for (char c : chiffres) {
        if (c < '0' || c > '9') return 0;
        numero = numero * 10 + (c - '0');
    }
    return static_cast<pid_t>(numero);
}



// Whether a file can be created in the directory: a temporary one is made and removed at once.
bool peut_creer(const std::string& repertoire) {
    if (repertoire.empty()) return false;
    const std::string essai = (fs::path(repertoire) / nom_temporaire(::getpid())).string();
    const int fd = creer_fichier_neuf(essai, 0600);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(essai.c_str());
    return true;
}

// Whether a settings file is there to be read: a regular file (after its links), or something the
// system would not tell about (no right to look), which is then tried and found unreadable.
bool a_lire(const std::string& chemin) {
    struct stat etat;
    if (::stat(chemin.c_str(), &etat) == 0) return S_ISREG(etat.st_mode);
    return errno != ENOENT && errno != ENOTDIR;
}

// A regular file, after its links, that the system shows to be there.
bool fichier_present(const std::string& chemin) {
    struct stat etat;
    return ::stat(chemin.c_str(), &etat) == 0 && S_ISREG(etat.st_mode);
}

// Reads at most `maximum` bytes of the file.
Lecture lire_fichier(const std::string& chemin, std::size_t maximum, std::vector<std::uint8_t>& octets) {
    std::string contenu;
    const Lecture l = lire_debut_fichier(chemin, maximum, contenu);
    octets.assign(contenu.begin(), contenu.end());
    return l;
}

// The file a path leads to once its links are followed, as the system follows them; false for a
// loop of links or a link that cannot be read.
bool suivre_liens(fs::path& chemin) {
    for (int n = 0; n <= 40; ++n) {
        struct stat etat;
        if (::lstat(chemin.c_str(), &etat) != 0) return errno == ENOENT;   // a file not made yet
        if (!S_ISLNK(etat.st_mode)) return true;
        std::error_code ec;
        const fs::path vers = fs::read_symlink(chemin, ec);
        if (ec || vers.empty()) return false;
        chemin = vers.is_absolute() ? vers : chemin.parent_path() / vers;
    }
    return false;
}


}  // namespace

// ---------------------------------------------------------------- record

std::string champ_fixe(const std::string& utf8) {
    std::vector<char32_t> points = points_de_code(utf8);
    points.resize(longueur_champ, U' ');
    std::string s;
    for (char32_t c : points) ajouter_utf8(s, c);
    return s;
}

std::string champ_enregistrable(const std::string& utf8) {
    return depuis_windows_1252(vers_windows_1252(champ_fixe(utf8)));
}

std::vector<std::uint8_t> coder_reglages(const Reglages& r) {
    std::vector<std::uint8_t> o(taille_reglages, 0);
    poser_champ(o, position_joueur, r.joueur);
    o[position_dos] = r.dos_choisi;
    poser_16(o, position_sons, r.sons);
    poser_16(o, position_erreurs, r.erreurs);
    poser_16(o, position_detection, r.detection);
    poser_32(o, position_lancements, r.lancements);
    for (std::size_t k = 0; k < r.noms_scores.size(); ++k) {
        poser_champ(o, position_noms_scores + k * longueur_champ, r.noms_scores[k]);
        poser_16(o, position_meilleurs_scores + 2 * k, r.meilleurs_scores[k]);
    }
    return o;
}

bool decoder_reglages(const std::vector<std::uint8_t>& o, Reglages& r) {
    if (o.size() != taille_reglages) return false;
    r.joueur = lire_champ(o, position_joueur);
    r.dos_choisi = o[position_dos];
    r.sons = lire_16(o, position_sons);
    r.erreurs = lire_16(o, position_erreurs);
    r.detection = lire_16(o, position_detection);
    r.lancements = lire_32(o, position_lancements);
    for (std::size_t k = 0; k < r.noms_scores.size(); ++k) {
        r.noms_scores[k] = lire_champ(o, position_noms_scores + k * longueur_champ);
        r.meilleurs_scores[k] = lire_16(o, position_meilleurs_scores + 2 * k);
    }
    return true;
}

std::string vers_windows_1252(const std::string& utf8) {
    std::string s;
    for (char32_t c : points_de_code(utf8)) s += static_cast<char>(octet_1252(c));
    return s;
}

std::string depuis_windows_1252(const std::string& octets) {
    std::string s;
    for (char c : octets) ajouter_utf8(s, point_1252(static_cast<unsigned char>(c)));
    return s;
}

// ---------------------------------------------------------------- the file

FichierReglages::FichierReglages(std::string repertoire_programme, std::string repertoire_configuration,
                                 PlaceReglages place) {
    if (place == PlaceReglages::programme && choisir(repertoire_programme)) return;
    if (!repertoire_configuration.empty()) {
        std::error_code ec;
        fs::create_directories(repertoire_configuration, ec);
        if (choisir(repertoire_configuration)) {
            if (!repertoire_programme.empty()) depart_ = (fs::path(repertoire_programme) / nom_fichier).string();
            // An installed program's defaults that cannot be read are no settings of the player's:
            // the start goes on from the program's own defaults, and keeps what the player does.
            depart_facultatif_ = place == PlaceReglages::configuration;
            return;
        }
    }
    // Nowhere to write: the settings are still read from where they were last kept, the
    // configuration directory (where they went when the program's could not be written), else the
    // program's. A file the system will not even show is not looked for: nothing would be lost by
    // passing it, as nothing is written.
    for (const std::string& repertoire : {repertoire_configuration, repertoire_programme}) {
        if (repertoire.empty()) continue;
        const std::string fichier = (fs::path(repertoire) / nom_fichier).string();
        if (fichier_present(fichier)) {
            depart_ = fichier;
            break;
        }
    }
}

// The directory can keep the file: its Solvane.ini is a regular file or not made yet (after its
// links), and a file can be created beside it for the atomic writes. A Solvane.ini there that is
// not a file (after its links: a directory, a pipe, a device, a link to nothing or a loop of links)
// takes the place too, to be left alone and named at start.
bool FichierReglages::choisir(const std::string& repertoire) {
    if (repertoire.empty()) return false;
    const fs::path chemin = fs::path(repertoire) / nom_fichier;
    struct stat etat;
    const bool present = ::lstat(chemin.c_str(), &etat) == 0;
    fs::path cible = chemin;
    bool fichier = suivre_liens(cible);
    if (fichier && ::stat(cible.c_str(), &etat) == 0) {
        fichier = S_ISREG(etat.st_mode);
    } else if (fichier) {
        if (errno != ENOENT) return false;
        fichier = cible == chemin;   // not made yet, unless a link leads there
    }
    if (present && !fichier) {
        repertoire_ = repertoire;
        chemin_ = cible_ = chemin.string();
        pas_un_fichier_ = true;
        return true;
    }
    if (!fichier) return false;
    const std::string dossier = cible.parent_path().string();
    if (!peut_creer(dossier)) return false;
    repertoire_ = dossier;
    chemin_ = chemin.string();
    cible_ = cible.string();
    return true;
}

const std::string& FichierReglages::chemin() const { return chemin_; }

// Removes the temporaries of writes that never reached their rename: those of a process that no
// longer runs, and our own number's (a dead process's, since we are not writing now).
void FichierReglages::effacer_temporaires_abandonnes() const {
    std::error_code ec;
    fs::directory_iterator it(repertoire_, ec), fin;
    for (; !ec && it != fin; it.increment(ec)) {
        const std::string nom = it->path().filename().string();
        const pid_t numero = numero_temporaire(nom);
        if (numero <= 0) continue;
        if (numero == ::getpid() || (::kill(numero, 0) != 0 && errno == ESRCH)) {
            std::error_code ignore;
            fs::remove(it->path(), ignore);
        }
    }
}

Reglages FichierReglages::lire_reglages() {
    Reglages r = reglages_par_defaut();
    if (chemin_.empty() && depart_.empty()) return r;
    if (pas_un_fichier_) {
        illisible_ = chemin_;
        return r;
    }
    try {
        if (!chemin_.empty()) effacer_temporaires_abandonnes();
        // One byte more than the record tells a longer file from a right one.
        std::vector<std::uint8_t> octets;
        const std::string* lu = &cible_;
        Lecture lecture = chemin_.empty() ? Lecture::absent : lire_fichier(cible_, taille_reglages + 1, octets);
        if (lecture == Lecture::absent && !depart_.empty() && a_lire(depart_)) {
            // A first start here, or no place to write: the file kept elsewhere is the one read.
            lu = &depart_;
            lecture = lire_fichier(depart_, taille_reglages + 1, octets);
            if (lecture == Lecture::illisible && depart_facultatif_) lecture = Lecture::absent;
        }
        if (lecture == Lecture::illisible) {
            // The player's file stays as it is; this run keeps its settings in memory.
            illisible_ = *lu;
            return r;
        }
        // A file of the wrong length gives the defaults, which then replace it in one rename: a
        // start cut short leaves that file or the new one, never no file at all.
        if (lecture == Lecture::lue) {
            if (decoder_reglages(octets, r)) {
                if (r.lancements < std::numeric_limits<std::int32_t>::max()) ++r.lancements;
            } else {
                r = reglages_par_defaut();
            }
        }
        ecrire_reglages(r);
    } catch (...) {
        // Out of memory or the like: the start goes on with what was read.
    }
    return r;
}

bool FichierReglages::ecrire_reglages(const Reglages& r) {
    if (chemin_.empty() || !illisible_.empty()) return false;
    try {
        const std::vector<std::uint8_t> octets = coder_reglages(r);
        const std::string temporaire = (fs::path(repertoire_) / nom_temporaire(::getpid())).string();
        if (!remplacer_fichier(cible_, std::string(octets.begin(), octets.end()), temporaire, avant_renommage))
            return false;
        return true;
    } catch (...) {
        return false;
    }
}
