// SPDX-License-Identifier: GPL-3.0-or-later
// The program above the games: it creates the table (help file, settings), runs the welcome at the
// first activation, and routes every menu command, press and double click to the game in play,
// the tournament, the score sheet, the chooser or the help. The window and the replay tool feed
// the player's events in here; everything else they read straight from the table.
#pragma once

#include <string>

#include "core/table.h"
#include "settings/reglages.h"

// Creating the window, once its size is known: the games put on the table, the help file looked
// for, the settings read and written back (where `place` says), the check marks and the back
// design applied.
void creer_tapis(Table& t, const std::string& repertoire_programme, const std::string& repertoire_configuration,
                 PlaceReglages place = PlaceReglages::programme);
// The window activated: the first time the slot markers take the card size and the welcome asks
// for the player's name; afterwards the selection may be cancelled by repaints again.
void activer_tapis(Table& t);
// A menu item chosen; nothing when it or its menu is disabled.
void executer(Table& t, Commande c);
// A mouse press at table pixels (x, y), on the top-most element there.
void appuyer(Table& t, double x, double y, int bouton);
// A press on a given element (the buttons, which are widgets of the window), at (x, y).
void appuyer_sur(Table& t, Cible cible, int bouton, double x = 0, double y = 0);
// A left double click at (x, y), the second press of it: on a card of a game that has a
// double-click routine, that routine; anywhere else, a left press there.
void double_cliquer(Table& t, double x, double y);
