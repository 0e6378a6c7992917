// SPDX-License-Identifier: GPL-3.0-or-later
#include "donnes/donnes.h"

#include <fstream>
#include <sstream>

#include "core/table.h"
#include "programme/programme.h"

namespace {

const char* const mots_jeux[9] = {"", "pyramide", "golf", "solitaire", "champ", "quatre_coins", "calcul",
                                  "trois_tirages", "impossible"};

constexpr Commande commandes_jeux[9] = {Commande::nombre,   Commande::pyramide,     Commande::golf,
                                        Commande::solitaire, Commande::champ,       Commande::quatre_coins,
                                        Commande::calcul,    Commande::trois_tirages, Commande::impossible};

int jeu_de_commande(Commande c)
{
    for (int k = 1; k <= 8; ++k)
        if (commandes_jeux[k] == c) return k;
    return 0;
}

std::string cle_rang(int k) { return std::string("donnes.rang.") + mots_jeux[k]; }

}  // namespace

const char* mot_du_jeu(int k) { return k >= 1 && k <= 8 ? mots_jeux[k] : ""; }

const char* nom_du_jeu(int k)
{
    static const char* const noms[9] = {"", "Pyramide", "Golf", "Solitaire", "Champ", "Quatre coins", "Calcul",
                                        "Trois tirages et une pioche", "Impossible"};
    return k >= 1 && k <= 8 ? noms[k] : "";
}

bool ListeGagnables::lire(const std::string& fichier)
{
    std::ifstream f(fichier);
    if (!f) return false;
    std::ostringstream texte;
    texte << f.rdbuf();
    lire_texte(texte.str());
    return true;
}

void ListeGagnables::lire_texte(const std::string& texte)
{
    for (auto& v : numeros_) v.clear();
    std::istringstream in(texte);
    for (std::string ligne; std::getline(in, ligne);) {
        std::istringstream l(ligne);
        std::string mot, nombre, reste;
        if (!(l >> mot >> nombre) || mot[0] == '#') continue;
        std::uint32_t n = 0;
        if (!lire_numero(nombre, n)) continue;
        for (int k = 1; k <= 8; ++k)
            if (mot == mots_jeux[k]) numeros_[k].push_back(n);
    }
}

bool lire_numero(const std::string& texte, std::uint32_t& n)
{
    std::size_t i = 0, fin = texte.size();
    while (i < fin && texte[i] == ' ') ++i;
    while (fin > i && texte[fin - 1] == ' ') --fin;
    if (i == fin || fin - i > 10) return false;
    std::uint64_t v = 0;
    for (; i < fin; ++i) {
        if (texte[i] < '0' || texte[i] > '9') return false;
        v = v * 10 + static_cast<std::uint64_t>(texte[i] - '0');
    }
    if (v > UINT32_MAX) return false;
    n = static_cast<std::uint32_t>(v);
    return true;
}

void lire_donnes(Donnes& d, const FichierOptions& o)
{
    d.seulement_gagnables = o.oui("donnes.gagnables", false);
    // The last deal: "<game> <number> <1 when it came from the proven numbers, else 0>".
    std::istringstream derniere(o.valeur("donnes.derniere"));
    int jeu = 0, gagnable = 0;
    std::string numero;
    std::uint32_t n = 0;
    if (derniere >> jeu >> numero >> gagnable && jeu >= 1 && jeu <= 8 && lire_numero(numero, n)) {
        d.jeu = jeu;
        d.numerotee = true;
        d.numero = n;
        d.gagnable = gagnable == 1;
    }
}

void avant_commande_donnes(Donnes& d, const Table& t, const FichierOptions& o, Commande c)
{
    const int k = jeu_de_commande(c);
    if (!k || !d.numerotation || t.tournoi_actif || !d.seulement_gagnables) return;
    const auto& liste = d.gagnables.du_jeu(k);
    if (liste.empty()) return;
    const auto taille = static_cast<std::int64_t>(liste.size());
    // Each game walks its list from where it stopped, so that the deals come round again only
    // once all have been dealt; the walk starts at a place of its own the first time.
    std::int64_t rang = o.entier(cle_rang(k), -1, 0, taille - 1);
    rang = rang < 0 ? static_cast<std::int64_t>(d.numerotation->numero() % liste.size()) : (rang + 1) % taille;
    d.impose = true;
    d.numero_impose = liste[static_cast<std::size_t>(rang)];
    d.impose_gagnable = true;
    d.rang_impose = rang;
    d.numerotation->imposer(d.numero_impose);
    d.commande_en_cours = true;
}

void apres_commande_donnes(Donnes& d, const Table& t, FichierOptions& o)
{
    d.commande_en_cours = false;
    suivre_donnes(d, t, o);
}

void suivre_donnes(Donnes& d, const Table& t, FichierOptions& o)
{
    // Presses during the victory animation end events of their own: the reshuffle before it is
    // left for the end of the game's own event.
    if (!d.numerotation || t.timer1_actif) return;
    if (d.numerotation->melanges() != d.melanges_vus) {
        d.melanges_vus = d.numerotation->melanges();
        // A shuffle with no game in play after it was the reshuffle before a victory.
        if (t.jeu_en_cours != 0) {
            d.jeu = t.jeu_en_cours;
            d.numerotee = d.numerotation->numerote();
            d.numero = d.numerotation->numero();
            d.gagnable = d.impose && d.impose_gagnable && d.numerotee && d.numero == d.numero_impose;
            ++d.donnes_prises;
            if (d.numerotee) {
                o.changer("donnes.derniere",
                          std::to_string(d.jeu) + " " + std::to_string(d.numero) + (d.gagnable ? " 1" : " 0"));
                if (d.gagnable && d.rang_impose >= 0) o.changer(cle_rang(d.jeu), d.rang_impose);
            }
        }
    }
    // The window's own events (its activation when a dialog closes) come in the middle of the
    // command that asked for the number: it holds until that command is over.
    if (d.commande_en_cours) return;
    if (d.impose) d.numerotation->lever();
    d.impose = d.impose_gagnable = false;
    d.rang_impose = -1;
}

void jouer_numero(Donnes& d, Table& t, FichierOptions& o, int k, std::uint32_t n, bool gagnable)
{
    if (!d.numerotation || k < 1 || k > 8) return;
    d.impose = true;
    d.numero_impose = n;
    d.impose_gagnable = gagnable;
    d.rang_impose = -1;
    d.numerotation->imposer(n);
    d.commande_en_cours = true;
    executer(t, commandes_jeux[k]);
    apres_commande_donnes(d, t, o);
}

int jeu_pour_numero(const Donnes& d, const Table& t) { return t.jeu_en_cours ? t.jeu_en_cours : d.jeu; }

bool peut_rejouer(const Donnes& d, const Table& t)
{
    return d.numerotation && d.numerotee && d.jeu && !t.tournoi_actif;
}

bool peut_choisir_numero(const Donnes& d, const Table& t)
{
    return d.numerotation && jeu_pour_numero(d, t) && !t.tournoi_actif;
}
