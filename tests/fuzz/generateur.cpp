#include "generateur.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const char* const noms_jeux[9] = {"", "pyramide", "golf", "solitaire", "champ",
                                  "quatre_coins", "calcul", "trois_tirages", "impossible"};

std::string nombre(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

}  // namespace

std::uint64_t Hasard::suivant()
{
    std::uint64_t z = (etat_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Hasard::entier(int n) { return n <= 1 ? 0 : static_cast<int>(suivant() % static_cast<std::uint64_t>(n)); }
bool Hasard::chance(double p) { return reel() < p; }
double Hasard::reel() { return static_cast<double>(suivant() >> 11) * (1.0 / 9007199254740992.0); }

std::string Generateur::jeu_au_hasard()
{
    // Mostly the game under test; now and then another, to pass from one to the next.
    const int k = (jeu_ >= 1 && jeu_ <= 8 && !h_.chance(0.1)) ? jeu_ : 1 + h_.entier(8);
    return std::string("menu ") + noms_jeux[k];
}

std::vector<std::string> Generateur::depart()
{
    std::vector<std::string> l;
    for (const char* s : {"sons", "erreurs", "detection"})
        l.push_back(std::string("switch ") + s + (h_.chance(0.7) ? " on" : " off"));
    return l;
}

std::string Generateur::appui_table(const Table& t, double x, double y, const char* bouton)
{
    x = std::clamp(x, 0.0, t.largeur_tapis - 0.01);
    y = std::clamp(y, 0.0, t.hauteur_tapis - 0.01);
    return std::string("press ") + bouton + " table " + nombre(x) + " " + nombre(y);
}

// A point of the image, most often in its top strip (what a pile leaves of its covered cards).
std::string Generateur::appui_sur_image(const Table& t, const Image& im, const char* bouton)
{
    const double x = im.left + 2 + h_.reel() * (im.largeur - 4);
    const double y = im.top + 2 + (h_.chance(0.6) ? h_.reel() * 12 : h_.reel() * (im.hauteur - 4));
    return appui_table(t, x, y, bouton);
}

void Generateur::file_d_attente(const MoteurRejeu& m, Pas& pas)
{
    const FakePlateforme& p = m.plateforme();
    if (m.reponses_en_attente() < 2) {
        std::string l = "answer";
        for (int i = 0; i < 4; ++i) l += h_.chance(0.6) ? " oui" : " non";
        pas.lignes.push_back(l);
    }
    if (p.tirages.size() < 52) {
        std::vector<int> jeu(52);
        for (int i = 0; i < 52; ++i) jeu[i] = i;
        for (int i = 51; i > 0; --i) std::swap(jeu[i], jeu[h_.entier(i + 1)]);
        std::string l = "deck";
        for (int c : jeu) l += " " + std::to_string(c);
        pas.lignes.push_back(l);
    }
}

Pas Generateur::suivant(const MoteurRejeu& m)
{
    const Table& t = m.table();
    const FakePlateforme& p = m.plateforme();
    const bool dialogue_libre = m.dialogues_en_attente() == 0;
    Pas pas;
    file_d_attente(m, pas);

    if (annuler_ensuite_) {
        annuler_ensuite_ = false;
        pas.lignes.push_back("menu annuler");
        return pas;
    }
    // A hint just shown: now and then its move is played.
    if (!p.pauses.empty()) {
        const PauseVue& v = p.pauses.back();
        conseil_.clear();
        if (h_.chance(0.8)) {
            for (const auto& d : v.inverses) conseil_.push_back(appui_table(t, d.x + d.w / 2, d.y + std::min(d.h / 2, 10.0), "left"));
            for (int i : v.libres_remplis)
                conseil_.push_back(appui_table(t, t.libre[i].left + t.libre[i].largeur / 2,
                                               t.libre[i].top + t.libre[i].hauteur / 2, "left"));
            // A selected card is part of the move when the hint shows only its target.
            std::reverse(conseil_.begin(), conseil_.end());
        }
    }
    if (!conseil_.empty()) {
        pas.lignes.push_back(conseil_.back());
        conseil_.pop_back();
        return pas;
    }

    std::vector<const Image*> cartes, dos;
    for (const auto& c : t.carte)
        if (c.visible) cartes.push_back(&c);
    for (const auto& d : t.dos)
        if (d.visible) dos.push_back(&d);

    if (t.jeu_en_cours == 0 && h_.chance(0.7)) {
        pas.lignes.push_back(jeu_au_hasard());
        return pas;
    }

    const double r = h_.reel();
    if (r < 0.46 && !cartes.empty()) {
        const Image& c = *cartes[h_.entier(static_cast<int>(cartes.size()))];
        pas.lignes.push_back(appui_sur_image(t, c, h_.chance(0.93) ? "left" : (h_.chance(0.5) ? "right" : "middle")));
        pas.annulation_prevue = h_.chance(0.15);
    } else if (r < 0.53 && !cartes.empty()) {
        // A real double click: the press, then the double click at the same point.
        const Image& c = *cartes[h_.entier(static_cast<int>(cartes.size()))];
        const std::string appui = appui_sur_image(t, c, "left");
        pas.lignes.push_back(appui);
        pas.lignes.push_back("dblclick" + appui.substr(std::string("press left").size()));
        pas.annulation_prevue = h_.chance(0.15);
    } else if (r < 0.63 && !dos.empty()) {
        const Image& d = *dos[h_.entier(static_cast<int>(dos.size()))];
        pas.lignes.push_back(appui_sur_image(t, d, h_.chance(0.85) ? "left" : (h_.chance(0.5) ? "right" : "middle")));
        pas.annulation_prevue = h_.chance(0.15);
    } else if (r < 0.72) {
        // The bare table: on a slot marker, most often, or anywhere.
        const int i = h_.entier(nombre_libres);
        const Marqueur& m = t.libre[i];
        if (h_.chance(0.7) && m.visible)
            pas.lignes.push_back(appui_table(t, m.left + h_.reel() * m.largeur, m.top + h_.reel() * m.hauteur,
                                             h_.chance(0.9) ? "left" : "right"));
        else
            pas.lignes.push_back(appui_table(t, h_.reel() * t.largeur_tapis, h_.reel() * t.hauteur_tapis,
                                             h_.chance(0.7) ? "left" : "right"));
        pas.annulation_prevue = h_.chance(0.15);
    } else if (r < 0.76 && (t.choisirb.visible || t.melangerb.visible)) {
        const bool choisir = t.choisirb.visible && (!t.melangerb.visible || h_.chance(0.5));
        if (choisir && t.choisirb.actif && dialogue_libre) {
            const int i = h_.entier(15) - 1;   // -1: nothing picked
            pas.lignes.push_back(i < 0 ? "pick none" : "pick " + std::to_string(std::min(i, 12)));
        }
        pas.lignes.push_back(choisir ? "press left choisirb" : "press left melangerb");
        pas.annulation_prevue = h_.chance(0.15);
    } else if (r < 0.79 && t.cadre_points.visible) {
        static const char* const cibles[3] = {"cadre", "val_points", "label1"};
        pas.lignes.push_back(std::string("press ") + (h_.chance(0.8) ? "right " : "left ") + cibles[h_.entier(3)]);
    } else if (r < 0.84) {
        pas.lignes.push_back("menu annuler");
    } else if (r < 0.88) {
        pas.lignes.push_back(h_.chance(0.7) ? "menu conseil" : appui_table(t, 1, t.hauteur_tapis - 2, "right"));
    } else if (r < 0.91) {
        pas.lignes.push_back(jeu_au_hasard());
    } else if (r < 0.93) {
        pas.lignes.push_back("repaint");
    } else if (r < 0.945) {
        static const char* const tournoi[3] = {"menu commencer", "menu suivante", "menu terminer"};
        pas.lignes.push_back(tournoi[h_.entier(3)]);
    } else if (r < 0.96) {
        pas.lignes.push_back(h_.chance(0.5) ? "menu points" : "menu meilleurs");
    } else if (r < 0.975) {
        static const char* const options[3] = {"erreurs", "sons", "detection"};
        pas.lignes.push_back(std::string("menu ") + options[h_.entier(3)]);
    } else if (r < 0.985) {
        // The chooser opens only with its answer queued, never over a pick left waiting.
        if (dialogue_libre) {
            pas.lignes.push_back("chooser " + std::to_string(h_.entier(6)) + (h_.chance(0.7) ? " ok" : " annuler"));
            pas.lignes.push_back("menu dos");
        } else {
            pas.lignes.push_back("repaint");
        }
    } else {
        static const char* const autres[5] = {"menu index", "menu regles", "menu rechercher", "menu reduire",
                                              "menu retablir"};
        pas.lignes.push_back(autres[h_.entier(5)]);
    }
    // A press on the table that lands on "&Piocher..." opens the picker: its answer goes first.
    for (std::size_t i = 0; i < pas.lignes.size(); ++i) {
        double x = 0, y = 0;
        if (std::sscanf(pas.lignes[i].c_str(), "press left table %lf %lf", &x, &y) != 2) continue;
        if (t.cible_en(x, y).genre == Genre::choisirb && t.choisirb.actif && dialogue_libre) {
            pas.lignes.insert(pas.lignes.begin() + static_cast<long>(i), "pick " + std::to_string(h_.entier(13)));
            break;
        }
    }
    annuler_ensuite_ = pas.annulation_prevue;
    return pas;
}
