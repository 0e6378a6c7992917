#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The solver's answer for each deal, one line per game and seed, sorted:
#   GAME SEED answer (N positions) meilleur score: P
#   bench/reponses.sh SOLVEUR FICHIER     (JEUX="1 2 …" the games, GRAINES=A-B, SECONDES=S, P=jobs)
# Three deals at a time by default: the machine is shared.
set -euo pipefail

SOLVEUR=${1:?usage: bench/reponses.sh SOLVEUR FICHIER}
FICHIER=${2:?usage: bench/reponses.sh SOLVEUR FICHIER}
JEUX=${JEUX:-1 2 3 4 5 6 7 8}
GRAINES=${GRAINES:-1-1000}
SECONDES=${SECONDES:-1}
P=${P:-3}

for k in $JEUX; do
    for s in $(seq "${GRAINES%-*}" "${GRAINES#*-}"); do echo "$k $s"; done
done | xargs -P "$P" -n 2 sh -c \
    'r=$("$0" "$1" --graine "$2" --secondes "'"$SECONDES"'" | tr "\n" " "); echo "$1 $2 ${r% }"' "$SOLVEUR" |
    sort -n -k1 -k2 > "$FICHIER"
