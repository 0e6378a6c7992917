#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How often each game can be won, and how long the solver takes to say so: solvane-solveur's batch
# table over a fixed range of seeds, with one second per deal.
#   bench/solveur.sh [build directory]     (GRAINES=A-B for another range, SECONDES=S another budget)
# The table is printed and written to <build>/bench/solveur-<date>-<time>.txt. Target: every deal
# of Pyramide and Golf decided (won or lost) within the second.
set -euo pipefail

BUILD=${1:-build}
GRAINES=${GRAINES:-1-100}
SECONDES=${SECONDES:-1}
SOLVEUR="$BUILD/bin/solvane-solveur"
[ -x "$SOLVEUR" ] || { echo "missing $SOLVEUR: build first (cmake --build $BUILD)" >&2; exit 2; }

mkdir -p "$BUILD/bench"
SORTIE="$BUILD/bench/solveur-$(date +%Y%m%d-%H%M%S).txt"
echo "solvane-solveur --lot tous --graines $GRAINES --secondes $SECONDES ($(nproc) CPUs, load $(cut -d' ' -f1-3 /proc/loadavg))"
"$SOLVEUR" --lot tous --graines "$GRAINES" --secondes "$SECONDES" --sortie "$SORTIE"

rate=0
for jeu in pyramide golf; do
    inconnues=$(awk -v j="$jeu" '$1 == j { print $5 }' "$SORTIE")
    if [ "$inconnues" = "0.0%" ]; then
        echo "$jeu: every deal decided within ${SECONDES} s: ok"
    else
        echo "$jeu: $inconnues of the deals undecided within ${SECONDES} s: MISSED"
        rate=1
    fi
done
echo "Written to $SORTIE"
exit $rate
