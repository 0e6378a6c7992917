// SPDX-License-Identifier: GPL-3.0-or-later
// The replay tool's platforms: the table's desktop and the added commands' one, scripted from the
// script's queues, printing every dialog, pause and beep as it happens.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ajouts/ajouts.h"
#include "core/table.h"
#include "fake_plateforme.h"
#include "settings/dosf.h"

#include "script.h"

namespace rejeu_interne {

using namespace script;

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
    // A line of the trace. What the script typed (a name) can hold control bytes or bytes that are
    // not text: they are written \xNN, as in the errors, so that a trace cannot drive a terminal.
    void ligne(const std::string& l)
    {
        vider_bips();
        o << citer(l, std::string::npos) << '\n';
    }
};

// What the added commands ask of the desktop, scripted: the shuffles' deal numbers, the number
// dialog's answers (`number`), the proven numbers beside the tool. The window's card size is
// traced when it changes (the window starts at 100 %).
class PlateformeAjoutsRejeu : public PlateformeAjouts {
public:
    PlateformeAjoutsRejeu(Sortie& s, Numerotation& n) : sortie(s), numeros(n) {}
    Sortie& sortie;
    Numerotation& numeros;
    std::deque<std::optional<std::uint32_t>> reponses_numero;

    Numerotation* numerotation() override { return &numeros; }
    bool demander_numero(std::uint32_t actuel, std::uint32_t& numero) override
    {
        if (reponses_numero.empty()) throw Erreur("the number dialog opened with no number answer queued");
        const auto r = reponses_numero.front();
        reponses_numero.pop_front();
        sortie.ligne("numero \"" + std::to_string(actuel) + "\" -> " + (r ? std::to_string(*r) : std::string("annuler")));
        if (r) numero = *r;
        return r.has_value();
    }
    std::string repertoire_programme() override
    {
        std::error_code ec;
        const auto soi = std::filesystem::read_symlink("/proc/self/exe", ec);
        return ec ? std::string() : soi.parent_path().string();
    }

    void changer_taille(int pourcent) override
    {
        if (pourcent == taille_) return;
        taille_ = pourcent;
        sortie.ligne("taille " + texte_taille(pourcent));
    }

    // The dialog as text: the headings, then a line for each row with games counted (the rows
    // left out are all nought), the points of the row's last games last; closed by "&Ok".
    void statistiques(SuiviStatistiques& s) override
    {
        const Statistiques& st = s.statistiques();
        const auto tableau = tableau_statistiques(st);
        for (std::size_t r = 0; r < tableau.size(); ++r) {
            if (r > 0 && st.bilans[r - 1].jouees == 0 && (r > 8 || st.gagnables[r - 1].jouees == 0)) continue;
            std::string l = "statistiques";
            for (const auto& cellule : tableau[r]) l += " | " + cellule;
            if (r == 0) {
                l += " | Derniers";
            } else {
                l += " |";
                for (int p : st.bilans[r - 1].derniers) l += " " + std::to_string(p);
            }
            sortie.ligne(l);
        }
        if (!s.fichier().en_memoire().empty()) sortie.ligne("statistiques | " + s.fichier().en_memoire());
    }

private:
    int taille_ = 100;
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
    Numerotation numeros;   // the generator `seed` seeds, which numbers the deals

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
    // the top 53 bits as a real in [0, 1)), which a deal asked for by its number seeds again.
    void semer() override
    {
        if (tirages.empty())
            numeros.semer_suite();
        else
            numeros.semer_sans_numero();
    }
    double hasard() override
    {
        if (!tirages.empty()) return FakePlateforme::hasard();
        return numeros.reel();
    }

    ReponseDosf reponse_dosf;   // the answer of the dialog now open
};

}  // namespace rejeu_interne
