// SPDX-License-Identifier: GPL-3.0-or-later
// A scripted platform that also notes what the table looked like whenever a dialog opened, and lets
// a test act between two ticks of the victory animation. Used by the Pyramide and victory tests.
#pragma once

#include <array>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "fake_plateforme.h"
#include "settings/reglages.h"

struct Instant {
    std::vector<DessinInverse> inverses;
    int bips = 0;
    bool timer = false;
    std::array<bool, nombre_menus> menus{};
    int choisie = aucune_carte;
    std::size_t messages = 0;
};

class PlateformeEspion : public FakePlateforme {
public:
    std::vector<Instant> aux_messages;
    std::vector<Instant> aux_feuilles;
    std::vector<Instant> aux_ticks;                 // just before each tick
    std::function<void(Table&, int s)> entre_ticks; // called before the tick of step s

    Instant instant() const
    {
        Instant i;
        if (table) {
            i.inverses = table->inverses;
            i.timer = table->timer1_actif;
            i.menus = table->menu_actif;
            i.choisie = table->choisie;
        }
        i.bips = bips;
        i.messages = messages.size();
        return i;
    }

    bool message(const std::vector<std::string>& libelles, bool question) override
    {
        aux_messages.push_back(instant());
        return FakePlateforme::message(libelles, question);
    }
    void feuille(const std::vector<LigneFeuille>& lignes) override
    {
        aux_feuilles.push_back(instant());
        FakePlateforme::feuille(lignes);
    }
    void attendre_timer1(Table& t) override
    {
        while (t.timer1_actif) {
            aux_ticks.push_back(instant());
            if (entre_ticks) entre_ticks(t, t.reponse_message);
            t.tick_timer1();
            ++ticks;
            if (ticks > 1000) throw std::runtime_error("le timer ne s'arrête pas");
        }
    }
};

struct TableEspion : TableDeTestAvec<PlateformeEspion> {
    // Presses as the player would: on the middle of the visible top strip of an image, or on the
    // middle of a slot marker (which reaches the game through the empty-slot test).
    void clic_carte(int code, int bouton = bouton_gauche)
    {
        const Image& c = table.carte[code];
        appuyer(table, c.left + 4, c.top + 4, bouton);
    }
    void clic_pioche(int bouton = bouton_gauche)
    {
        appuyer(table, table.dos[0].left + 4, table.dos[0].top + 4, bouton);
    }
    void clic_libre(int i, int bouton = bouton_gauche)
    {
        const Image& m = table.libre[i];
        appuyer(table, m.left + m.largeur / 2, m.top + m.hauteur / 2, bouton);
    }
    // Pyramide: the card lying turned on the stock goes onto the waste, by a click on the empty
    // waste's marker or by pairing it with the waste's top card.
    void poser_tiree_sur_talon()
    {
        const int tiree = table.jeu[table.pioche];
        if (table.nb_retournees == 0) {
            clic_libre(1);
        } else {
            clic_carte(tiree);
            clic_carte(table.retournees[table.nb_retournees - 1]);
        }
    }
};

inline DessinInverse inverse_arrondi(const Table& t, int code, double w, double h)
{
    return {code, std::round(t.carte[code].left), std::round(t.carte[code].top), w, h};
}
