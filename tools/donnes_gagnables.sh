#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the deal numbers the solver proves won, for "Donnes gagnables seulement":
#   tools/donnes_gagnables.sh SOLVEUR SORTIE [JEU:A-B ...]
# SOLVEUR is solvane-solveur; each JEU:A-B solves seeds A to B of that game (the whole game the
# program deals as that number) and keeps the won ones; SORTIE gets one line "<game> <number>"
# each, after a header. The default ranges give a few hundred numbers per game; Impossible's wins
# are rare (about 3 deals in 20 000), so its range is long and best run apart, in the background,
# with the solver's default budget of positions:
#   ETATS=4000000 nice tools/donnes_gagnables.sh build/bin/solvane-solveur /tmp/impossible.txt impossible:1-60000
# ETATS (300000) and SECONDES (2) bound each deal's search; a deal the budget does not decide is
# left out.
set -eu
solveur=$1
sortie=$2
shift 2
[ $# -gt 0 ] || set -- pyramide:1-2000 golf:1-1300 solitaire:1-400 champ:1-400 quatre_coins:1-400 \
    calcul:1-400 trois_tirages:1-330 impossible:1-60000
temporaire=$(mktemp -d)
trap 'rm -rf "$temporaire"' EXIT
{
    echo "# Solvane: deal numbers solvane-solveur proves won, one \"<game> <number>\" a line"
    echo "# (tools/donnes_gagnables.sh; budget ${ETATS:-300000} positions, ${SECONDES:-2} s a deal)"
} > "$temporaire/liste"
for tranche in "$@"; do
    jeu=${tranche%%:*}
    "$solveur" --lot "$jeu" --graines "${tranche#*:}" --etats "${ETATS:-300000}" --secondes "${SECONDES:-2}" \
        --gagnees "$temporaire/$jeu" > /dev/null
    cut -d' ' -f1,2 "$temporaire/$jeu" >> "$temporaire/liste"
done
mv "$temporaire/liste" "$sortie"
