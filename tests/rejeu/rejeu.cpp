#include "rejeu.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/table.h"
#include "fake_plateforme.h"
#include "settings/dosf.h"
#include "settings/reglages.h"

namespace {

// A fault of the script, reported with its line number.
struct Erreur : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Mot {
    // lines that set up the start
    tapis, nom, interrupteur, welcome,
    // lines allowed anywhere that play nothing themselves
    deck, draws, seed, answer, pick, chooser,
    // events
    menu, press, dblclick, repaint, dump
};

struct ReponseDosf {
    bool pioche = false;   // the card picker (else the card-back chooser)
    int image = -1;        // -1: nothing picked
    bool ok = true;        // chooser: "&Ok" (else "&Annuler")
};

struct Ligne {
    int numero = 0;
    std::string texte;   // the line, comment and outer blanks taken off, words one blank apart
    Mot mot = Mot::dump;
    bool avant_depart = false;   // `switch` before the window's start
    std::vector<int> codes;      // deck
    std::vector<double> reels;   // draws; press table X Y
    std::vector<bool> reponses;  // answer
    std::optional<std::string> nom;   // nom, welcome (nullopt: "&Quitter")
    Commande commande{};
    bool allume = false;         // switch on/off
    Cible cible;
    int bouton = 0;
    ReponseDosf dosf;
    unsigned long long graine = 0;
};

// ---------------------------------------------------------------- text helpers

std::string nombre(double v)
{
    if (v == 0) v = 0;   // no "-0.00"
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", v);
    std::string s = b;
    if (s == "-0.00") s = "0.00";
    return s;
}

std::size_t points_de_code(const std::string& s)
{
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string sans_blancs_droite(std::string s)
{
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string trim(const std::string& s)
{
    const auto debut = s.find_first_not_of(" \t\r");
    if (debut == std::string::npos) return "";
    const auto fin = s.find_last_not_of(" \t\r");
    return s.substr(debut, fin - debut + 1);
}

// A word of the script as an error quotes it: its first 60 characters (then "..."), with every
// control character and every byte that is not UTF-8 text written \xNN, so that a wrong script
// can neither flood the terminal nor drive it.
std::string citer(const std::string& mot)
{
    constexpr std::size_t longueur_citation = 60;
    std::string r;
    const auto echapper = [&r](unsigned char c) {
        char b[8];
        std::snprintf(b, sizeof b, "\\x%02x", c);
        r += b;
    };
    std::size_t i = 0;
    for (std::size_t n = 0; i < mot.size() && n < longueur_citation; ++n) {
        const auto c = static_cast<unsigned char>(mot[i]);
        const std::size_t l = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        char32_t v = l == 1 ? c : l == 2 ? c & 0x1F : l == 3 ? c & 0x0F : c & 0x07;
        bool texte = l != 0 && i + l <= mot.size();
        for (std::size_t k = 1; texte && k < l; ++k) {
            const auto suite = static_cast<unsigned char>(mot[i + k]);
            texte = (suite & 0xC0) == 0x80;
            v = (v << 6) | (suite & 0x3F);
        }
        const char32_t minimum = l == 2 ? 0x80 : l == 3 ? 0x800 : l == 4 ? 0x10000 : 0;
        if (texte && (v < minimum || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))) texte = false;
        if (!texte) {
            echapper(c);
            ++i;
            continue;
        }
        if (v < 0x20 || (v >= 0x7F && v <= 0x9F))
            for (std::size_t k = 0; k < l; ++k) echapper(static_cast<unsigned char>(mot[i + k]));
        else
            r.append(mot, i, l);
        i += l;
    }
    if (i < mot.size()) r += "...";
    return r;
}

const char* nom_commande(Commande c) { return description(c).nom; }

// ---------------------------------------------------------------- the platform of a replay

// Prints every dialog, pause and beep as it happens, answers from the script's queues, and stops
// the replay on a question the script did not answer.
struct Sortie {
    std::ostream& o;
    int bips = 0;
    void vider_bips()
    {
        if (bips) o << "bips " << bips << '\n';
        bips = 0;
    }
    void ligne(const std::string& l)
    {
        vider_bips();
        o << l << '\n';
    }
};

class PlateformeRejeu : public FakePlateforme {
public:
    explicit PlateformeRejeu(Sortie& s) : sortie(s)
    {
        // The answer taken from the queue: a click on the image, then the button. "pick none"
        // is "&Ok" with nothing picked.
        script_dosf = [this](Dosf& d) {
            if (reponse_dosf.image >= 0) d.clic(reponse_dosf.image);
            if (reponse_dosf.ok)
                d.ok();
            else
                d.annuler();
        };
    }

    Sortie& sortie;
    std::deque<ReponseDosf> reponses_dosf;
    std::deque<std::optional<std::string>> reponses_bienvenue;
    bool bienvenue_quittee = false;
    std::uint64_t graine = 1;

    bool message(const std::vector<std::string>& libelles, bool question) override
    {
        const int retrait = table ? table->retrait_message : 0;
        std::string l = "message " + std::to_string(retrait);
        for (const auto& s : libelles) {
            std::size_t n = 0;
            while (n < s.size() && n < static_cast<std::size_t>(retrait) && s[n] == ' ') ++n;
            l += " | " + s.substr(n);
        }
        if (question && reponses.empty()) {
            sortie.ligne(l + " | oui/non -> ?");
            throw Erreur("a Oui/Non question with no answer queued");
        }
        const bool r = FakePlateforme::message(libelles, question);
        sortie.ligne(l + (question ? (r ? " | oui/non -> oui" : " | oui/non -> non") : " | ok"));
        return r;
    }

    void boite(Icone icone, const std::string& titre, const std::string& texte) override
    {
        FakePlateforme::boite(icone, titre, texte);
        sortie.ligne(std::string("box ") + (icone == Icone::stop ? "stop" : "warning") + " | " + texte);
    }

    void feuille(const std::vector<LigneFeuille>& lignes) override
    {
        FakePlateforme::feuille(lignes);
        std::string l = "feuille";
        for (const auto& morceaux : lignes) {
            std::string s;
            for (const auto& m : morceaux) {
                const std::size_t colonne = m.colonne > 1 ? static_cast<std::size_t>(m.colonne - 1) : 0;
                const std::size_t n = points_de_code(s);
                if (n < colonne) s.append(colonne - n, ' ');
                s += m.texte;
            }
            l += " | " + sans_blancs_droite(s);
        }
        sortie.ligne(l);
    }

    bool bienvenue(const std::string& nom_initial, const std::function<bool(const std::string&)>& accepter,
                   std::string& nom) override
    {
        std::string dans_la_boite = nom_initial;
        for (;;) {
            if (reponses_bienvenue.empty())
                throw Erreur("the welcome dialog is still open: no welcome answer left");
            const auto r = reponses_bienvenue.front();
            reponses_bienvenue.pop_front();
            sortie.ligne("bienvenue \"" + dans_la_boite + "\" -> " + (r ? "\"" + *r + "\"" : "quitter"));
            nom_bienvenue = r;
            if (FakePlateforme::bienvenue(nom_initial, accepter, nom)) return true;
            if (!r) {
                bienvenue_quittee = true;
                return false;
            }
            dans_la_boite = *r;   // refused: the dialog stays open with the text typed
        }
    }

    void dosf(Dosf& d) override
    {
        const bool pioche = table && table->tas_choisi != aucune_carte;
        if (reponses_dosf.empty())
            throw Erreur(pioche ? "the card picker opened with no pick answer queued"
                                : "the card-back chooser opened with no chooser answer queued");
        const ReponseDosf r = reponses_dosf.front();
        if (r.pioche != pioche)
            throw Erreur(pioche ? "the card picker opened but the next dialog answer is a chooser line"
                                : "the card-back chooser opened but the next dialog answer is a pick line");
        reponses_dosf.pop_front();
        if (pioche)
            sortie.ligne("pick -> " + (r.image < 0 ? std::string("none") : std::to_string(r.image)));
        else
            sortie.ligne("chooser -> " + std::to_string(r.image) + (r.ok ? " ok" : " annuler"));
        reponse_dosf = r;
        FakePlateforme::dosf(d);
    }

    void pause_conseil() override
    {
        FakePlateforme::pause_conseil();
        std::string l = "pause";
        for (const auto& d : pauses.back().inverses)
            l += " | inverse carte " + std::to_string(d.code) + " " + nombre(d.x) + " " + nombre(d.y) + " " +
                 nombre(d.w) + " " + nombre(d.h);
        for (int i : pauses.back().libres_remplis) l += " | rempli libre " + std::to_string(i);
        sortie.ligne(l);
    }

    void bip() override
    {
        FakePlateforme::bip();
        ++sortie.bips;
    }

    void ouvrir_aide(const std::string& fichier, OuvertureAide ou) override
    {
        FakePlateforme::ouvrir_aide(fichier, ou);
        sortie.ligne(ou == OuvertureAide::sommaire ? "aide index"
                     : ou == OuvertureAide::regles ? "aide regles"
                                                    : "aide recherche");
    }
    void reduire() override
    {
        FakePlateforme::reduire();
        sortie.ligne("reduire");
    }
    void retablir() override
    {
        FakePlateforme::retablir();
        sortie.ligne("retablir");
    }
    void quitter() override
    {
        FakePlateforme::quitter();
        sortie.ligne("quitter");
    }

    // The queued draws first (decks, `draws`), then the generator seeded by `seed` (splitmix64,
    // the top 53 bits as a real in [0, 1)).
    double hasard() override
    {
        if (!tirages.empty()) return FakePlateforme::hasard();
        std::uint64_t z = (graine += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
    }

    ReponseDosf reponse_dosf;   // the answer of the dialog now open
};

// ---------------------------------------------------------------- reading the script

struct Lecture {
    bool demarre = false;   // an event line has been read: the window starts before it
    double largeur_tapis = 575, hauteur_tapis = 440;
};

bool lire_entier(const std::string& s, long long& v)
{
    if (s.empty() || s.size() > 18) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    v = std::stoll(s);
    return true;
}

int entier(const std::string& s, int min, int max, const std::string& quoi)
{
    long long v = 0;
    if (!lire_entier(s, v) || v < min || v > max)
        throw Erreur(quoi + " '" + citer(s) + "' is not a whole number from " + std::to_string(min) + " to " +
                     std::to_string(max));
    return static_cast<int>(v);
}

double reel(const std::string& s, const std::string& quoi)
{
    const char* debut = s.c_str();
    char* fin = nullptr;
    const double v = std::strtod(debut, &fin);
    if (s.empty() || *fin != '\0' || !std::isfinite(v)) throw Erreur(quoi + " '" + citer(s) + "' is not a number");
    return v;
}

void compter(const std::vector<std::string>& mots, std::size_t n, const char* forme)
{
    if (mots.size() != n) throw Erreur(std::string("expected: ") + forme);
}

Ligne lire_ligne(const std::string& brute, Lecture& lecture)
{
    std::string s = brute;
    const auto diese = s.find('#');
    if (diese != std::string::npos) s.erase(diese);
    std::vector<std::string> mots;
    {
        std::istringstream is(s);
        std::string m;
        while (is >> m) mots.push_back(m);
    }
    Ligne l;
    if (mots.empty()) return l;
    for (const auto& m : mots) l.texte += (l.texte.empty() ? "" : " ") + m;
    // The rest of the line after the first word, for names.
    const auto reste = [&]() {
        const std::string t = trim(s);
        return trim(t.substr(mots[0].size()));
    };
    const std::string& mot = mots[0];
    const auto avant_evenements = [&](const char* quoi) {
        if (lecture.demarre)
            throw Erreur(std::string(quoi) + " sets up the start: it must come before the first event");
    };

    if (mot == "tapis") {
        avant_evenements("tapis");
        compter(mots, 3, "tapis L T");
        l.mot = Mot::tapis;
        l.reels = {static_cast<double>(entier(mots[1], 1, 10000, "L")),
                   static_cast<double>(entier(mots[2], 1, 10000, "T"))};
        lecture.largeur_tapis = l.reels[0];
        lecture.hauteur_tapis = l.reels[1];
    } else if (mot == "nom") {
        avant_evenements("nom");
        l.mot = Mot::nom;
        l.nom = reste();
        l.texte = l.nom->empty() ? "nom" : "nom " + *l.nom;
    } else if (mot == "welcome") {
        avant_evenements("welcome");
        l.mot = Mot::welcome;
        const std::string n = reste();
        if (n == "quitter") {
            l.nom.reset();
        } else {
            if (points_de_code(n) > 20) throw Erreur("welcome: the name box takes at most 20 characters");
            l.nom = n;
        }
        l.texte = n.empty() ? "welcome" : "welcome " + n;
    } else if (mot == "switch") {
        compter(mots, 3, "switch sons|erreurs|detection on|off");
        l.mot = Mot::interrupteur;
        if (mots[1] == "sons")
            l.commande = Commande::sons;
        else if (mots[1] == "erreurs")
            l.commande = Commande::erreurs;
        else if (mots[1] == "detection")
            l.commande = Commande::detection;
        else
            throw Erreur("switch: '" + citer(mots[1]) + "' is not sons, erreurs or detection");
        if (mots[2] != "on" && mots[2] != "off") throw Erreur("switch: '" + citer(mots[2]) + "' is not on or off");
        l.allume = mots[2] == "on";
        l.avant_depart = !lecture.demarre;
    } else if (mot == "deck") {
        l.mot = Mot::deck;
        if (mots.size() != 53)
            throw Erreur("deck: " + std::to_string(mots.size() - 1) + " codes, a deck has 52");
        std::vector<bool> vu(52, false);
        for (std::size_t i = 1; i < mots.size(); ++i) {
            const int c = entier(mots[i], 0, 51, "deck: card code");
            if (vu[c]) throw Erreur("deck: code " + std::to_string(c) + " twice, a deck holds each of 0 to 51 once");
            vu[c] = true;
            l.codes.push_back(c);
        }
    } else if (mot == "draws") {
        l.mot = Mot::draws;
        if (mots.size() < 2) throw Erreur("expected: draws r0 r1 ...");
        for (std::size_t i = 1; i < mots.size(); ++i) {
            const double r = reel(mots[i], "draws:");
            if (!(r >= 0 && r < 1)) throw Erreur("draws: " + citer(mots[i]) + " is not in [0, 1)");
            l.reels.push_back(r);
        }
    } else if (mot == "seed") {
        compter(mots, 2, "seed N");
        l.mot = Mot::seed;
        long long v = 0;
        if (!lire_entier(mots[1], v)) throw Erreur("seed: '" + citer(mots[1]) + "' is not a whole number");
        l.graine = static_cast<unsigned long long>(v);
    } else if (mot == "answer") {
        l.mot = Mot::answer;
        if (mots.size() < 2) throw Erreur("expected: answer oui|non ...");
        for (std::size_t i = 1; i < mots.size(); ++i) {
            if (mots[i] != "oui" && mots[i] != "non") throw Erreur("answer: '" + citer(mots[i]) + "' is not oui or non");
            l.reponses.push_back(mots[i] == "oui");
        }
    } else if (mot == "pick") {
        compter(mots, 2, "pick I|none");
        l.mot = Mot::pick;
        l.dosf.pioche = true;
        l.dosf.image = mots[1] == "none" ? -1 : entier(mots[1], 0, 12, "pick: image");
    } else if (mot == "chooser") {
        compter(mots, 3, "chooser I ok|annuler");
        l.mot = Mot::chooser;
        l.dosf.image = entier(mots[1], 0, 5, "chooser: design");
        if (mots[2] != "ok" && mots[2] != "annuler") throw Erreur("chooser: '" + citer(mots[2]) + "' is not ok or annuler");
        l.dosf.ok = mots[2] == "ok";
    } else if (mot == "menu") {
        compter(mots, 2, "menu ITEM");
        l.mot = Mot::menu;
        if (!commande_par_nom(mots[1].c_str(), l.commande)) throw Erreur("menu: unknown item '" + citer(mots[1]) + "'");
    } else if (mot == "press") {
        l.mot = Mot::press;
        if (mots.size() < 3) throw Erreur("expected: press left|right|middle TARGET");
        if (mots[1] == "left")
            l.bouton = bouton_gauche;
        else if (mots[1] == "right")
            l.bouton = bouton_droit;
        else if (mots[1] == "middle")
            l.bouton = bouton_milieu;
        else
            throw Erreur("press: '" + citer(mots[1]) + "' is not left, right or middle");
        const std::string& quoi = mots[2];
        if (quoi == "carte") {
            compter(mots, 4, "press BUTTON carte N");
            l.cible = {Genre::carte, entier(mots[3], 0, 51, "carte")};
        } else if (quoi == "dos") {
            compter(mots, 4, "press BUTTON dos N");
            l.cible = {Genre::dos, entier(mots[3], 0, nombre_dos - 1, "dos")};
        } else if (quoi == "table") {
            compter(mots, 5, "press BUTTON table X Y");
            const double x = reel(mots[3], "table: X"), y = reel(mots[4], "table: Y");
            if (!(x >= 0 && x < lecture.largeur_tapis && y >= 0 && y < lecture.hauteur_tapis))
                throw Erreur("table: (" + citer(mots[3]) + ", " + citer(mots[4]) + ") is off the playing surface");
            l.cible = {Genre::table, 0};
            l.reels = {x, y};
        } else if (quoi == "cadre" || quoi == "val_points" || quoi == "label1" || quoi == "choisirb" ||
                   quoi == "melangerb") {
            compter(mots, 3, "press BUTTON cadre|val_points|label1|choisirb|melangerb");
            l.cible.genre = quoi == "cadre"        ? Genre::cadre
                            : quoi == "val_points" ? Genre::val_points
                            : quoi == "label1"     ? Genre::label1
                            : quoi == "choisirb"   ? Genre::choisirb
                                                   : Genre::melangerb;
        } else {
            throw Erreur("press: unknown target '" + citer(quoi) + "'");
        }
    } else if (mot == "dblclick") {
        if (mots.size() >= 2 && mots[1] == "table") {
            compter(mots, 4, "dblclick table X Y");
            const double x = reel(mots[2], "table: X"), y = reel(mots[3], "table: Y");
            if (!(x >= 0 && x < lecture.largeur_tapis && y >= 0 && y < lecture.hauteur_tapis))
                throw Erreur("table: (" + mots[2] + ", " + mots[3] + ") is off the playing surface");
            l.mot = Mot::dblclick;
            l.cible = {Genre::table, 0};
            l.reels = {x, y};
        } else {
            compter(mots, 3, "dblclick carte N | dblclick table X Y");
            if (mots[1] != "carte") throw Erreur("dblclick: only 'carte N' or 'table X Y' can be double-clicked");
            l.mot = Mot::dblclick;
            l.cible = {Genre::carte, entier(mots[2], 0, 51, "carte")};
        }
    } else if (mot == "repaint") {
        compter(mots, 1, "repaint");
        l.mot = Mot::repaint;
    } else if (mot == "dump") {
        compter(mots, 1, "dump");
        l.mot = Mot::dump;
    } else {
        throw Erreur("unknown word '" + citer(mot) + "'");
    }
    if (l.mot >= Mot::menu) lecture.demarre = true;
    return l;
}

// ---------------------------------------------------------------- playing

class Rejeu {
public:
    explicit Rejeu(std::ostream& o) : sortie{o}, plateforme(sortie), table(plateforme)
    {
        plateforme.table = &table;
        plateforme.exiger_reponses = true;
    }
    ~Rejeu()
    {
        if (!repertoire.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(repertoire, ec);
        }
    }

    bool demarre = false;
    void echo(const std::string& texte) { sortie.ligne("> " + texte); }
    bool fini() const { return plateforme.quitte || plateforme.bienvenue_quittee; }
    const Table& table_() const { return table; }
    const PlateformeRejeu& plateforme_() const { return plateforme; }
    void oublier_historique()
    {
        plateforme.messages.clear();
        plateforme.boites.clear();
        plateforme.feuilles.clear();
        plateforme.bienvenues.clear();
        plateforme.pauses.clear();
        plateforme.aides.clear();
    }

    // The window is created (settings read, check marks set) and activated for the first time
    // (the welcome), in a fresh settings directory of its own.
    void demarrer()
    {
        demarre = true;
        std::string modele = (std::filesystem::temp_directory_path() / "solvane-rejeu-XXXXXX").string();
        std::vector<char> nom(modele.begin(), modele.end());
        nom.push_back('\0');
        if (!::mkdtemp(nom.data())) throw Erreur("cannot make a temporary directory for the settings");
        repertoire = nom.data();
        const std::string configuration = repertoire + "/config";
        if (reglages_donnes) FichierReglages(repertoire, configuration).ecrire_reglages(reglages);
        plateforme.fichiers.insert(repertoire + "/Solvane.hlp");
        if (plateforme.reponses_bienvenue.empty()) {
            const std::string stocke = sans_blancs(reglages.joueur);
            plateforme.reponses_bienvenue.push_back(stocke.empty() ? "Anne" : stocke);
        }
        table.largeur_tapis = largeur_tapis;
        table.hauteur_tapis = hauteur_tapis;
        sortie.ligne("start");
        creer_tapis(table, repertoire, configuration);
        activer_tapis(table);
        sortie.vider_bips();
    }

    void jouer(const Ligne& l)
    {
        switch (l.mot) {
        case Mot::tapis:
            largeur_tapis = l.reels[0];
            hauteur_tapis = l.reels[1];
            break;
        case Mot::nom:
            reglages.joueur = champ_enregistrable(*l.nom);
            reglages_donnes = true;
            break;
        case Mot::welcome: plateforme.reponses_bienvenue.push_back(l.nom); break;
        case Mot::interrupteur:
            if (l.avant_depart) {
                std::int16_t& champ = l.commande == Commande::sons      ? reglages.sons
                                      : l.commande == Commande::erreurs ? reglages.erreurs
                                                                         : reglages.detection;
                champ = l.allume ? -1 : 0;
                reglages_donnes = true;
            } else if (table.coche(l.commande) != l.allume) {
                executer(table, l.commande);
            }
            break;
        case Mot::deck: {
            std::array<int, 52> jeu{};
            std::copy(l.codes.begin(), l.codes.end(), jeu.begin());
            plateforme.donner_jeu(jeu);
            break;
        }
        case Mot::draws:
            for (double r : l.reels) plateforme.tirages.push_back(r);
            break;
        case Mot::seed: plateforme.graine = l.graine; break;
        case Mot::answer:
            for (bool r : l.reponses) plateforme.reponses.push_back(r);
            break;
        case Mot::pick:
        case Mot::chooser: plateforme.reponses_dosf.push_back(l.dosf); break;
        case Mot::menu: executer(table, l.commande); break;
        case Mot::press: appuyer(l); break;
        case Mot::dblclick: {
            const auto p = l.cible.genre == Genre::table ? std::make_pair(l.reels[0], l.reels[1]) : point_sur(l.cible);
            double_cliquer(table, p.first, p.second);
            break;
        }
        case Mot::repaint: table.repeinte_exterieure(); break;
        case Mot::dump: vider(); break;
        }
        sortie.vider_bips();
    }

private:
    Sortie sortie;
    PlateformeRejeu plateforme;
    Table table;
    std::string repertoire;
    Reglages reglages = reglages_par_defaut();
    bool reglages_donnes = false;
    double largeur_tapis = 575, hauteur_tapis = 440;

    const Image& image(Cible c) const { return c.genre == Genre::carte ? table.carte[c.index] : table.dos[c.index]; }

    static std::string nom_cible(Cible c)
    {
        return std::string(c.genre == Genre::carte ? "carte " : "dos ") + std::to_string(c.index);
    }

    // A point where the image is the top-most element, as the mouse would find it.
    std::pair<double, double> point_sur(Cible c) const
    {
        const Image& im = image(c);
        if (!im.visible) throw Erreur(nom_cible(c) + " is not shown");
        const int lignes = static_cast<int>(std::ceil(im.hauteur)), colonnes = static_cast<int>(std::ceil(im.largeur));
        for (int j = 0; j < lignes; ++j)
            for (int i = 0; i < colonnes; ++i) {
                const double x = im.left + i + 0.5, y = im.top + j + 0.5;
                if (!im.contient(x, y)) continue;
                const Cible k = table.cible_en(x, y);
                if (k.genre == c.genre && k.index == c.index) return {x, y};
            }
        throw Erreur(nom_cible(c) + " is covered everywhere: no press can reach it");
    }

    void appuyer(const Ligne& l)
    {
        switch (l.cible.genre) {
        case Genre::carte:
        case Genre::dos: {
            const auto p = point_sur(l.cible);
            appuyer_sur(table, l.cible, l.bouton, p.first, p.second);
            break;
        }
        case Genre::table: ::appuyer(table, l.reels[0], l.reels[1], l.bouton); break;
        case Genre::cadre:
        case Genre::val_points:
        case Genre::label1:
            if (!table.cadre_points.visible) throw Erreur("the points frame is not shown");
            appuyer_sur(table, l.cible, l.bouton, table.cadre_points.left, table.cadre_points.top);
            break;
        case Genre::choisirb:
        case Genre::melangerb: {
            const BoutonTable& b = l.cible.genre == Genre::choisirb ? table.choisirb : table.melangerb;
            if (!b.visible)
                throw Erreur(std::string(l.cible.genre == Genre::choisirb ? "choisirb" : "melangerb") + " is not shown");
            appuyer_sur(table, l.cible, l.bouton, b.left, b.top);
            break;
        }
        case Genre::libre: break;
        }
    }

    void vider()
    {
        auto& o = sortie.o;
        o << "jeu_en_cours " << table.jeu_en_cours << '\n';
        o << "jeu";
        for (int c : table.jeu) o << ' ' << c;
        o << '\n';
        o << "tournoi " << (table.tournoi_actif ? 1 : 0) << " score_tournoi " << table.score_tournoi
          << " scores_tournoi";
        for (int s : table.scores_tournoi) o << ' ' << s;
        o << '\n';
        o << "compte_points " << table.compte_points << '\n';
        o << "choisie " << table.choisie << '\n';
        o << "val_points " << table.cadre_points.val_points << '\n';
        o << "etat " << table.etat << '\n';
        o << "design_dos " << table.design_dos << '\n';
        static const char* const menus[nombre_menus] = {"reussites", "options", "fenetre", "aide"};
        for (int m = 0; m < nombre_menus; ++m)
            if (!table.menu_actif[m]) o << "menus " << menus[m] << " disabled\n";
        const Reglages defaut = reglages_par_defaut();
        for (const auto& d : descriptions_commandes()) {
            bool coche_depart = false;
            if (d.commande == Commande::sons) coche_depart = interrupteur_actif(defaut.sons);
            if (d.commande == Commande::erreurs) coche_depart = interrupteur_actif(defaut.erreurs);
            if (d.commande == Commande::detection) coche_depart = interrupteur_actif(defaut.detection);
            std::string l;
            if (table.actif(d.commande) != d.actif_au_depart) l += table.actif(d.commande) ? " enabled" : " disabled";
            if (table.coche(d.commande) != coche_depart) l += table.coche(d.commande) ? " checked" : " unchecked";
            if (!l.empty()) o << "menu " << nom_commande(d.commande) << l << '\n';
        }
        for (const Cible& c : table.elements_visibles()) {
            switch (c.genre) {
            case Genre::carte:
            case Genre::dos: {
                const Image& im = image(c);
                o << nom_cible(c) << ' ' << nombre(im.left) << ' ' << nombre(im.top) << " etat " << im.etat_carte
                  << '\n';
                break;
            }
            case Genre::libre: {
                const Marqueur& m = table.libre[c.index];
                o << "libre " << c.index << ' ' << nombre(m.left) << ' ' << nombre(m.top) << (m.rempli ? " rempli" : "")
                  << '\n';
                break;
            }
            case Genre::cadre:
                o << "cadre " << nombre(table.cadre_points.left) << ' ' << nombre(table.cadre_points.top) << ' '
                  << table.cadre_points.titre << '\n';
                break;
            case Genre::choisirb:
            case Genre::melangerb: {
                const BoutonTable& b = c.genre == Genre::choisirb ? table.choisirb : table.melangerb;
                o << "bouton " << (c.genre == Genre::choisirb ? "choisirb " : "melangerb ") << nombre(b.left) << ' '
                  << nombre(b.top) << ' ' << b.libelle << (b.actif ? " enabled" : " disabled") << '\n';
                break;
            }
            default: break;
            }
        }
        for (const auto& d : table.inverses)
            o << "inverse carte " << d.code << ' ' << nombre(d.x) << ' ' << nombre(d.y) << ' ' << nombre(d.w) << ' '
              << nombre(d.h) << '\n';
    }
};

}  // namespace

int rejouer(std::istream& entree, std::ostream& sortie, std::ostream& erreurs)
{
    std::vector<Ligne> lignes;
    {
        Lecture lecture;
        std::string brute;
        int numero = 0;
        while (std::getline(entree, brute)) {
            ++numero;
            try {
                Ligne l = lire_ligne(brute, lecture);
                if (l.texte.empty()) continue;
                l.numero = numero;
                lignes.push_back(std::move(l));
            } catch (const Erreur& e) {
                erreurs << "solvane-rejeu: line " << numero << ": " << e.what() << '\n';
                return 2;
            }
        }
    }

    Rejeu rejeu(sortie);
    int numero = lignes.empty() ? 0 : lignes.back().numero;
    try {
        for (const Ligne& l : lignes) {
            numero = l.numero;
            if (!rejeu.demarre && l.mot >= Mot::menu) {
                rejeu.demarrer();
                if (rejeu.fini()) break;
            }
            rejeu.echo(l.texte);
            rejeu.jouer(l);
            if (rejeu.fini()) break;
        }
        if (!rejeu.demarre) rejeu.demarrer();
    } catch (const Erreur& e) {
        sortie.flush();
        erreurs << "solvane-rejeu: line " << numero << ": " << e.what() << '\n';
        return 1;
    }
    sortie.flush();
    return 0;
}

// ---------------------------------------------------------------- line by line

struct MoteurRejeu::Etat {
    explicit Etat(std::ostream& o) : rejeu(o) {}
    Lecture lecture;
    Rejeu rejeu;
    int numero = 0;
};

MoteurRejeu::MoteurRejeu(std::ostream& trace) : etat_(std::make_unique<Etat>(trace)) {}
MoteurRejeu::~MoteurRejeu() = default;

void MoteurRejeu::jouer(const std::string& brute)
{
    Etat& e = *etat_;
    ++e.numero;
    if (e.rejeu.fini()) return;
    try {
        const Ligne l = lire_ligne(brute, e.lecture);
        if (l.texte.empty()) return;
        if (!e.rejeu.demarre && l.mot >= Mot::menu) {
            e.rejeu.demarrer();
            if (e.rejeu.fini()) return;
        }
        e.rejeu.echo(l.texte);
        e.rejeu.jouer(l);
    } catch (const Erreur& err) {
        throw std::runtime_error("solvane-rejeu: line " + std::to_string(e.numero) + ": " + err.what());
    }
}

void MoteurRejeu::finir()
{
    if (!etat_->rejeu.demarre) etat_->rejeu.demarrer();
}

bool MoteurRejeu::demarre() const { return etat_->rejeu.demarre; }
bool MoteurRejeu::fini() const { return etat_->rejeu.fini(); }
const Table& MoteurRejeu::table() const { return etat_->rejeu.table_(); }
const FakePlateforme& MoteurRejeu::plateforme() const { return etat_->rejeu.plateforme_(); }
std::size_t MoteurRejeu::reponses_en_attente() const { return etat_->rejeu.plateforme_().reponses.size(); }
std::size_t MoteurRejeu::dialogues_en_attente() const { return etat_->rejeu.plateforme_().reponses_dosf.size(); }
void MoteurRejeu::oublier_historique() { etat_->rejeu.oublier_historique(); }
