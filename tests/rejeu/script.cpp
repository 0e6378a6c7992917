// SPDX-License-Identifier: GPL-3.0-or-later
#include "script.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "ajouts/taille_cartes.h"

namespace script {

// Turns one raw script line into a checked Ligne, or throws Erreur with the reason. The text
// helpers come first, then the number readers that refuse anything not wholly a number in range,
// then lire_ligne, which splits the line into words, branches on the first one and fills the
// fields that word uses. Lecture carries what one line must know of the lines before it: whether
// an event has been read, and the size of the playing surface. Lines must therefore be read in
// script order with the same Lecture.
std::string nombre(double v)
{
    if (v == 0) v = 0;   // no "-0.00"
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", v);
    std::string s = b;
    // The test on zero above catches an exact negative zero; this one catches small negatives that
    // round to it, such as -0.004.
    if (s == "-0.00") s = "0.00";
    return s;
}

// Counts the bytes that do not have the form 10xxxxxx, since those continue a character begun
// earlier: "é" is the two bytes C3 A9 and counts as 1.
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
    // A text of blanks alone has no start, and substr would throw on npos.
    if (debut == std::string::npos) return "";
    const auto fin = s.find_last_not_of(" \t\r");
    return s.substr(debut, fin - debut + 1);
}

// A word of the script as an error quotes it: its first 60 characters (then "..."), with every
// control character and every byte that is not UTF-8 text written \xNN, so that a wrong script
// can neither flood the terminal nor drive it.
std::string citer(const std::string& mot) { return citer(mot, 60); }

// Walks the word one character at a time: i counts bytes, n counts characters, and the limit
// applies to n. A byte that starts no valid sequence is escaped alone and counts as one character,
// so decoding resumes at the very next byte. With npos as the limit the whole word is quoted.
std::string citer(const std::string& mot, std::size_t longueur_citation)
{
    std::string r;
    const auto echapper = [&r](unsigned char c) {
        char b[8];
        std::snprintf(b, sizeof b, "\\x%02x", c);
        r += b;
    };
    std::size_t i = 0;
    for (std::size_t n = 0; i < mot.size() && n < longueur_citation; ++n) {
        const auto c = static_cast<unsigned char>(mot[i]);
        // The lead byte gives the length of the sequence; 0 marks a byte that cannot lead one,
        // either a stray continuation byte or F8 and above.
        const std::size_t l = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        char32_t v = l == 1 ? c : l == 2 ? c & 0x1F : l == 3 ? c & 0x0F : c & 0x07;
        // The length is checked against the end of the word before any following byte is read, so
        // a sequence cut short is escaped.
        bool texte = l != 0 && i + l <= mot.size();
        for (std::size_t k = 1; texte && k < l; ++k) {
            const auto suite = static_cast<unsigned char>(mot[i + k]);
            texte = (suite & 0xC0) == 0x80;
            v = (v << 6) | (suite & 0x3F);
        }
        // The smallest value that needs this length. A longer spelling of a smaller value is not
        // valid UTF-8: C0 80 decodes to 0, below 0x80, and is escaped.
        const char32_t minimum = l == 2 ? 0x80 : l == 3 ? 0x800 : l == 4 ? 0x10000 : 0;
        // Surrogates and values past 10FFFF are not characters, even when their bytes are well
        // formed.
        if (texte && (v < minimum || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))) texte = false;
        if (!texte) {
            echapper(c);
            ++i;
            continue;
        }
        // Control characters from 80 to 9F are valid two-byte sequences, so the test is on the
        // decoded value and not on the bytes: U+009B is written \xc2\x9b.
        if (v < 0x20 || (v >= 0x7F && v <= 0x9F))
            for (std::size_t k = 0; k < l; ++k) echapper(static_cast<unsigned char>(mot[i + k]));
        else
            r.append(mot, i, l);
        i += l;
    }
    // Added when something is left over, so a word of exactly the limit is quoted without dots.
    if (i < mot.size()) r += "...";
    return r;
}


namespace {

// Decimal digits only, any number of them, as long as the value fits in 64 bits.
bool lire_entier(const std::string& s, unsigned long long& v)
{
    if (s.empty()) return false;
    v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        const unsigned chiffre = static_cast<unsigned>(c - '0');
        // Tested before multiplying, because unsigned overflow would wrap silently. With v at
        // 1844674407370955161, a digit 5 gives the largest 64-bit value and passes; for a digit 6
        // the bound drops to 1844674407370955160 and the number is refused.
        if (v > (~0ull - chiffre) / 10) return false;
        v = v * 10 + chiffre;
    }
    return true;
}

// Reads a whole number between min and max, both included. The bounds are compared as unsigned, so
// min must not be negative. A sign in the text is refused by lire_entier.
int entier(const std::string& s, int min, int max, const std::string& quoi)
{
    unsigned long long v = 0;
    if (!lire_entier(s, v) || v < static_cast<unsigned long long>(min) || v > static_cast<unsigned long long>(max))
        throw Erreur(quoi + " '" + citer(s) + "' is not a whole number from " + std::to_string(min) + " to " +
                     std::to_string(max));
    return static_cast<int>(v);
}

double reel(const std::string& s, const std::string& quoi)
{
    const char* debut = s.c_str();
    char* fin = nullptr;
    const double v = std::strtod(debut, &fin);
    // The number must take up the whole word, so "12x" is refused. strtod also reads "inf" and
    // "nan" and turns 1e999 into infinity; isfinite refuses them all.
    if (s.empty() || *fin != '\0' || !std::isfinite(v)) throw Erreur(quoi + " '" + citer(s) + "' is not a number");
    return v;
}

// n counts the command word too: "tapis L T" is 3.
void compter(const std::vector<std::string>& mots, std::size_t n, const char* forme)
{
    if (mots.size() != n) throw Erreur(std::string("expected: ") + forme);
}

}  // namespace

// Lecture is changed after the checks of the line have passed, so a line that throws leaves it as
// it was.
Ligne lire_ligne(const std::string& brute, Lecture& lecture)
{
    // A NUL byte is no text: a word would end there for some readers and not for others.
    const auto nul = brute.find('\0');
    if (nul != std::string::npos)
        throw Erreur("a NUL byte at column " + std::to_string(nul + 1) + ": a script is text");
    std::string s = brute;
    // A # starts a comment wherever it stands, even inside a word, so a name cannot hold one.
    const auto diese = s.find('#');
    if (diese != std::string::npos) s.erase(diese);
    std::vector<std::string> mots;
    {
        std::istringstream is(s);
        std::string m;
        while (is >> m) mots.push_back(m);
    }
    Ligne l;
    // An empty texte is the sign of a blank line. mot still has its default, dump, so the caller
    // must look at texte first.
    if (mots.empty()) return l;
    for (const auto& m : mots) l.texte += (l.texte.empty() ? "" : " ") + m;
    // The rest of the line after the first word, for names.
    const auto reste = [&]() {
        // Taken from the line and not from mots, so that several blanks inside a name are kept.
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
        // Kept for the bounds check of later "table X Y" targets. As tapis is refused after the
        // first event, the size is settled before any target is read.
        lecture.largeur_tapis = l.reels[0];
        lecture.hauteur_tapis = l.reels[1];
    } else if (mot == "taille") {
        avant_evenements("taille");
        compter(mots, 2, "taille N");
        l.mot = Mot::taille;
        l.taille = lire_taille(mots[1]);
        if (l.taille < 0) throw Erreur("taille: '" + citer(mots[1]) + "' is not 100, 125, 150, 175, 200 or ecran");
    } else if (mot == "nom") {
        avant_evenements("nom");
        l.mot = Mot::nom;
        l.nom = reste();
        // Rebuilt from the name, because the joined words would have reduced its inner blanks to
        // one.
        l.texte = l.nom->empty() ? "nom" : "nom " + *l.nom;
    } else if (mot == "welcome") {
        avant_evenements("welcome");
        l.mot = Mot::welcome;
        const std::string n = reste();
        if (n == "quitter") {
            // "quitter" is a reserved word here: it leaves the name absent, which differs from an
            // empty name.
            l.nom.reset();
        } else {
            // The limit is in characters, not bytes: twenty "é" take 40 bytes and pass.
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
        // A switch is allowed on both sides of the start and does not itself cause it; this
        // records which side it was read on.
        l.avant_depart = !lecture.demarre;
    } else if (mot == "deck") {
        l.mot = Mot::deck;
        // 53 is the word "deck" and its 52 codes.
        if (mots.size() != 53)
            throw Erreur("deck: " + std::to_string(mots.size() - 1) + " codes, a deck has 52");
        std::vector<bool> vu(52, false);
        for (std::size_t i = 1; i < mots.size(); ++i) {
            const int c = entier(mots[i], 0, 51, "deck: card code");
            // With exactly 52 codes, all from 0 to 51, refusing repeats is enough to prove that no
            // card is missing.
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
        if (!lire_entier(mots[1], l.graine))
            throw Erreur("seed: '" + citer(mots[1]) + "' is not a whole number from 0 to 18446744073709551615");
    } else if (mot == "numero" || mot == "number") {
        compter(mots, 2, mot == "numero" ? "numero N" : "number N|cancel");
        l.mot = mot == "numero" ? Mot::numero : Mot::number;
        unsigned long long v = 0;
        if (mot == "number" && mots[1] == "cancel") {
            l.nombre_donne.reset();
        } else {
            // The upper limit is the largest 32-bit value, so the cast to unsigned long loses
            // nothing even where that type has 32 bits.
            if (!lire_entier(mots[1], v) || v > 4294967295ull)
                throw Erreur(mot + ": '" + citer(mots[1]) + "' is not a whole number from 0 to 4294967295");
            l.nombre_donne = static_cast<unsigned long>(v);
        }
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
        // Picker and chooser answers share ReponseDosf; this flag tells them apart, and the
        // chooser branch leaves it false.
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
        if (!commande_par_nom(mots[1].c_str(), l.commande)) {
            // Names unknown to commande_par_nom are tried as added commands. Both kinds count as
            // events at the end of this method.
            l.mot = Mot::ajout;
            if (!ajout_par_nom(mots[1].c_str(), l.ajout)) throw Erreur("menu: unknown item '" + citer(mots[1]) + "'");
        }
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
        // At least three words are certain here, so mots[2] exists; the exact count depends on the
        // target and is checked in each branch that accepts one.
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
            // The left and top edges belong to the surface, the right and bottom ones do not: at
            // the default width of 575, X = 0 passes and X = 575 is refused.
            if (!(x >= 0 && x < lecture.largeur_tapis && y >= 0 && y < lecture.hauteur_tapis))
                throw Erreur("table: (" + citer(mots[3]) + ", " + citer(mots[4]) + ") is off the playing surface");
            l.cible = {Genre::table, 0};
            l.reels = {x, y};
        } else if (quoi == "cadre" || quoi == "val_points" || quoi == "label1" || quoi == "choisirb" ||
                   quoi == "melangerb") {
            compter(mots, 3, "press BUTTON cadre|val_points|label1|choisirb|melangerb");
            // The last case needs no test, as the condition above has admitted just these five
            // words.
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
            // The count is checked before mots[1] is read, since "dblclick" alone also reaches
            // this branch.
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
    // Relies on the order of Mot: menu and everything after it are events. A new event must be
    // declared after menu, and a setup or queue line before it.
    if (l.mot >= Mot::menu) lecture.demarre = true;
    return l;
}

}  // namespace script
