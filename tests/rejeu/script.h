// SPDX-License-Identifier: GPL-3.0-or-later
// The replay tool's script: one line read and checked into what it asks for. The engine
// (rejeu.cpp) plays what this reads.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ajouts/commandes_ajoutees.h"
#include "core/commandes.h"
#include "core/table.h"

namespace script {

// A fault of the script, reported with its line number.
struct Erreur : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Mot {
    // lines that set up the start
    tapis, taille, nom, interrupteur, welcome,
    // lines allowed anywhere that play nothing themselves
    deck, draws, seed, answer, pick, chooser, number,
    // events
    menu, ajout, numero, press, dblclick, repaint, dump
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
    Ajout ajout{};               // menu, an added command
    bool allume = false;         // switch on/off
    int taille = 100;            // taille: the card size in percent
    Cible cible;
    int bouton = 0;
    ReponseDosf dosf;
    unsigned long long graine = 0;
    std::optional<unsigned long> nombre_donne;   // numero N; number N (nullopt: "&Annuler")
};

struct Lecture {
    bool demarre = false;   // an event line has been read: the window starts before it
    double largeur_tapis = 575, hauteur_tapis = 440;
};

// Reads one line of the script: a line with nothing but a comment or blanks gives an empty text.
// Throws Erreur for a wrong line.
Ligne lire_ligne(const std::string& brute, Lecture& lecture);

// ---- text, as the trace writes it
std::string nombre(double v);                      // two decimals, never "-0.00"
std::size_t points_de_code(const std::string& s);  // characters of a UTF-8 text
std::string sans_blancs_droite(std::string s);
std::string trim(const std::string& s);
// A word of the script quoted in an error: its first 60 characters, control bytes and bytes
// that are not UTF-8 shown as \xNN.
std::string citer(const std::string& mot);
// The same with no limit (std::string::npos) or another: the trace echoes each line so.
std::string citer(const std::string& mot, std::size_t longueur_citation);

}  // namespace script
