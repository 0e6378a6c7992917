// SPDX-License-Identifier: GPL-3.0-or-later
// The beep: the desktop's warning sound.
#pragma once

// Plays the sound theme's warning (through libcanberra when the program has it), or rings the
// display's bell. Returns at once; without a sound server it is silent, never an error.
void bip_systeme();
