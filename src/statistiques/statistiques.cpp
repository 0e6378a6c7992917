// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistiques/statistiques.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

namespace {

// Turns the record into lines of text and back, counts games into its rows and lays it out as a
// table. The text is a header with the version, one keyed row per BilanRang and a closing "fin";
// decoding accepts it only when every key appears exactly once and each row's numbers agree with
// each other. Those checks rest on relations that inscrire maintains, so a change in the counting
// needs a matching change in decoder_bilan.
constexpr const char* entete = "# Solvane statistiques ";
constexpr int version = 1;
constexpr long long plus_grand_compte = 1000000000;

const char* const noms[nombre_rangs] = {"Pyramide", "Golf",   "Solitaire",     "Champ",      "Quatre coins",
                                        "Calcul",   "Trois tirages", "Impossible", "Tournois"};
// Same order as noms, since both are indexed by row. These words are written in the file: changing
// one makes existing files decode as abime.
const char* const cles[nombre_rangs] = {"pyramide", "golf",          "solitaire",  "champ",   "quatre_coins",
                                        "calcul",   "trois_tirages", "impossible", "tournois"};

std::string cle_gagnables(int jeu) { return std::string("gagnables_") + cles[jeu]; }

void coder_bilan(std::ostringstream& o, const std::string& cle, const BilanRang& b)
{
    o << cle << ' ' << b.jouees << ' ' << b.gagnees << ' ' << b.meilleur << ' ' << b.total << ' ' << b.serie << ' '
      << b.plus_longue_serie << " :";
    for (int p : b.derniers) o << ' ' << p;
    o << '\n';
}

// A whole number of digits only, within [0, maximum].
bool nombre(const std::string& mot, long long maximum, long long& n)
{
    // Twelve digits keep n far from overflowing a long long, and are just enough for the largest
    // total allowed, 416000000000.
    if (mot.empty() || mot.size() > 12) return false;
    n = 0;
    for (char c : mot) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    return n <= maximum;
}

// The numbers of a row, checked against each other as the counting makes them.
bool decoder_bilan(std::istringstream& ligne, int maximum, BilanRang& b)
{
    std::string mot;
    long long v[6];
    for (long long& x : v) {
        // The six numbers come in the order coder_bilan writes them: jouees, gagnees, meilleur,
        // total, serie, plus_longue_serie. This limit is wide enough for the total; the tighter
        // ones follow below.
        if (!(ligne >> mot) || !nombre(mot, plus_grand_compte * 416, x)) return false;
    }
    if (!(ligne >> mot) || mot != ":") return false;
    b = BilanRang{};
    while (ligne >> mot) {
        long long p;
        if (!nombre(mot, maximum, p)) return false;
        b.derniers.push_back(static_cast<int>(p));
    }
    // Tested before the cast, so the count fits an int and the product with maximum below cannot
    // overflow.
    if (v[0] > plus_grand_compte) return false;
    b.jouees = static_cast<int>(v[0]);
    b.total = v[3];
    // Three games at 52 points allow a total of 156 at most. The chain serie <= plus_longue_serie
    // <= gagnees <= jouees also makes the remaining casts to int fit.
    if (v[1] > v[0] || v[2] > maximum || v[3] > v[0] * maximum || v[5] > v[1] || v[4] > v[5]) return false;
    b.gagnees = static_cast<int>(v[1]);
    b.meilleur = static_cast<int>(v[2]);
    b.serie = static_cast<int>(v[4]);
    b.plus_longue_serie = static_cast<int>(v[5]);
    // A row of 7 games must list exactly 7 scores, one of 120 games exactly 50.
    const auto attendus = std::min<long long>(b.jouees, nombre_derniers);
    if (static_cast<long long>(b.derniers.size()) != attendus) return false;
    // The listed scores are some of the games played, so none may beat the best and their sum may
    // not exceed the total.
    if (!b.derniers.empty() && *std::max_element(b.derniers.begin(), b.derniers.end()) > b.meilleur) return false;
    if (std::accumulate(b.derniers.begin(), b.derniers.end(), 0LL) > b.total) return false;
    // A win is counted only at full points, so a row with a win must have the maximum as its best.
    if (b.gagnees > 0 && b.meilleur != maximum) return false;
    return true;
}

std::string decimal(double x)
{
    // Fixed notation with one digit, then a comma for the French reader: 37.5 becomes "37,5".
    std::ostringstream o;
    o.setf(std::ios::fixed);
    o.precision(1);
    o << x;
    std::string s = o.str();
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

}  // namespace

int maximum_rang(int rang) { return rang == rang_tournois ? 416 : 52; }

// A row outside 0 to 8 gives an empty name instead of reading past the array.
const char* nom_rang(int rang) { return rang >= 0 && rang < nombre_rangs ? noms[rang] : ""; }

void BilanRang::inscrire(int points, bool gagnee)
{
    ++jouees;
    total += points;
    meilleur = std::max(meilleur, points);
    if (gagnee) {
        ++gagnees;
        ++serie;
        plus_longue_serie = std::max(plus_longue_serie, serie);
    } else {
        // Only the current run is lost; plus_longue_serie keeps the longest one reached.
        serie = 0;
    }
    derniers.push_back(points);
    // The 51st score pushes out the oldest, keeping the list in playing order.
    if (static_cast<int>(derniers.size()) > nombre_derniers) derniers.erase(derniers.begin());
}

bool BilanRang::operator==(const BilanRang& b) const
{
    return jouees == b.jouees && gagnees == b.gagnees && meilleur == b.meilleur && total == b.total &&
           serie == b.serie && plus_longue_serie == b.plus_longue_serie && derniers == b.derniers;
}

std::string coder_statistiques(const Statistiques& s)
{
    std::ostringstream o;
    o << entete << version << '\n';
    for (int r = 0; r < nombre_rangs; ++r) coder_bilan(o, cles[r], s.bilans[r]);
    for (int j = 0; j < 8; ++j) coder_bilan(o, cle_gagnables(j), s.gagnables[j]);
    o << "fin\n";
    return o.str();
}

Decodage decoder_statistiques(const std::string& texte, Statistiques& s)
{
    std::istringstream entree(texte);
    std::string ligne;
    // compare stops at the end of a short line and finds it different, so the substr below always
    // starts within the line.
    if (!std::getline(entree, ligne) || ligne.compare(0, std::string(entete).size(), entete) != 0)
        return Decodage::abime;
    long long v;
    if (!nombre(ligne.substr(std::string(entete).size()), plus_grand_compte, v)) return Decodage::abime;
    // Decided before any row is read, since a newer version may lay its rows out differently.
    if (v > version) return Decodage::version_plus_recente;
    if (v != version) return Decodage::abime;

    Statistiques lues;
    // Slots 0 to 8 are the rows of bilans, 9 to 16 those of gagnables: "gagnables_golf" falls in
    // slot 9 + 1 = 10.
    std::array<bool, nombre_rangs + 8> vus{};
    bool fin = false;
    while (std::getline(entree, ligne)) {
        if (fin) return Decodage::abime;   // nothing stands after the last line
        if (ligne == "fin") {
            fin = true;
            continue;
        }
        std::istringstream mots(ligne);
        std::string cle;
        // A blank line leaves the key empty, which matches no row and is refused. Otherwise the
        // stream now stands at the numbers decoder_bilan reads.
        mots >> cle;
        int i = -1;
        for (int r = 0; r < nombre_rangs; ++r)
            if (cle == cles[r]) i = r;
        for (int j = 0; j < 8; ++j)
            if (cle == cle_gagnables(j)) i = nombre_rangs + j;
        // The sign is tested first, as vus cannot be indexed with -1. A repeated key is refused
        // rather than overwriting the earlier row.
        if (i < 0 || vus[i]) return Decodage::abime;
        vus[i] = true;
        BilanRang& b = i < nombre_rangs ? lues.bilans[i] : lues.gagnables[i - nombre_rangs];
        if (!decoder_bilan(mots, i < nombre_rangs ? maximum_rang(i) : 52, b)) return Decodage::abime;
    }
    // A file cut short misses its last rows or its end line.
    if (!fin || std::find(vus.begin(), vus.end(), false) != vus.end()) return Decodage::abime;
    s = std::move(lues);
    return Decodage::bon;
}

std::vector<std::vector<std::string>> tableau_statistiques(const Statistiques& s)
{
    std::vector<std::vector<std::string>> t;
    t.push_back({"Réussite", "Jouées", "Gagnées", "% gagnées", "Meilleur", "Moyenne", "Série", "Record",
                 "Gagnables"});
    for (int r = 0; r < nombre_rangs; ++r) {
        const BilanRang& b = s.bilans[r];
        std::vector<std::string> l{noms[r], std::to_string(b.jouees), std::to_string(b.gagnees)};
        // Guards both divisions by jouees; 1 win in 3 games shows as "33 %".
        if (b.jouees > 0) {
            l.push_back(std::to_string(static_cast<int>(std::lround(100.0 * b.gagnees / b.jouees))) + " %");
            l.push_back(std::to_string(b.meilleur));
            l.push_back(decimal(static_cast<double>(b.total) / b.jouees));
        } else {
            // Three dashes stand in for the share, best and average, so the later cells stay under
            // their headings.
            l.insert(l.end(), {"-", "-", "-"});
        }
        l.push_back(std::to_string(b.serie));
        l.push_back(std::to_string(b.plus_longue_serie));
        // The deals dealt as winnable ones: won out of played, kept out of the share above.
        if (r < 8 && s.gagnables[r].jouees > 0)
            l.push_back(std::to_string(s.gagnables[r].gagnees) + "/" + std::to_string(s.gagnables[r].jouees));
        else
            l.push_back(r < 8 ? "-" : "");
        t.push_back(std::move(l));
    }
    return t;
}
