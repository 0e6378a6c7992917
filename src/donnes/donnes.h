// SPDX-License-Identifier: GPL-3.0-or-later
// Numbered deals: replaying the deal in play, playing a deal by its number, and "winnable deals
// only", which deals each new game of the "&Réussites" menu from the numbers the solver proved won
// (shipped with the program in gagnables.txt). Tournaments deal at random as ever.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ajouts/options.h"
#include "core/commandes.h"
#include "donnes/numeros.h"

class Table;

// The proven won deal numbers of each game: a text file, "# ..." comments, then one line
// "<game's word> <number>" each (pyramide, golf, solitaire, champ, quatre_coins, calcul,
// trois_tirages, impossible).
class ListeGagnables {
public:
    // False when the file cannot be read (the lists stay empty); lines that are not a game and a
    // number are skipped.
    bool lire(const std::string& fichier);
    void lire_texte(const std::string& texte);
    const std::vector<std::uint32_t>& du_jeu(int k) const { return numeros_[k >= 1 && k <= 8 ? k : 0]; }

private:
    std::array<std::vector<std::uint32_t>, 9> numeros_;
};

// The game's word (1-8) as the list and the replay tool write it, and its name as the player reads it.
const char* mot_du_jeu(int k);
const char* nom_du_jeu(int k);

struct Donnes {
    Numerotation* numerotation = nullptr;   // the platform's shuffles; none: no deal has a number
    ListeGagnables gagnables;
    bool seulement_gagnables = false;       // "&Donnes gagnables seulement"

    // The last deal dealt, in play or ended since (kept from one run to the next): its game, its
    // number, and whether it came from the proven numbers.
    int jeu = 0;
    bool numerotee = false;
    std::uint32_t numero = 0;
    bool gagnable = false;
    std::uint64_t donnes_prises = 0;   // deals taken in so far

    // A number handed to the coming shuffle, and where in its game's list it was taken.
    bool impose = false;
    std::uint32_t numero_impose = 0;
    bool impose_gagnable = false;
    std::int64_t rang_impose = -1;
    bool commande_en_cours = false;   // the command it was handed for is still being carried out
    std::uint64_t melanges_vus = 0;
};

// The check mark and the last deal as the options file keeps them.
void lire_donnes(Donnes& d, const FichierOptions& o);

// Before a command of the designed menus: a new game of the "&Réussites" menu, outside a
// tournament and with the check mark on, is dealt from its game's next proven number.
void avant_commande_donnes(Donnes& d, const Table& t, const FichierOptions& o, Commande c);
// Once that command is carried out: what it dealt is taken in.
void apres_commande_donnes(Donnes& d, const Table& t, FichierOptions& o);
// At the end of every event (never while one runs: the victory reshuffles the deck before its
// animation, with the game still in play): a deal made meanwhile is recorded (and kept in the options file); a number
// handed to a shuffle that did not come (the player kept the game in play) is dropped.
void suivre_donnes(Donnes& d, const Table& t, FichierOptions& o);

// Deal number n of game k, as a new game of the menu would (asking first whether to abandon the
// game in play). `gagnable`: the number is one of the proven ones.
void jouer_numero(Donnes& d, Table& t, FichierOptions& o, int k, std::uint32_t n, bool gagnable = false);
// The game "Donne numéro..." deals in: the one in play, else the last one dealt (0: none yet).
int jeu_pour_numero(const Donnes& d, const Table& t);

bool peut_rejouer(const Donnes& d, const Table& t);
bool peut_choisir_numero(const Donnes& d, const Table& t);

// The number typed in the dialog: decimal digits (blanks around allowed), 0 to 4294967295.
bool lire_numero(const std::string& texte, std::uint32_t& n);
