#pragma once

class Table;

// The welcome sequence of the window's first activation: the player's name, the greeting, the
// settings written.
void accueillir_joueur(Table& t);
