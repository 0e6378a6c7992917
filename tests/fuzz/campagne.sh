#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The long fuzzing campaign: every game in its own process, side by side, under the sanitizers.
#   campagne.sh BIN_DIR OUT_DIR EVENTS SEED
# Each game prints a progress line every ten seconds, and at its end how far its runs got; a failure
# prints its seed and the shrunk replay script written into OUT_DIR. Exits 1 when any game failed.
set -u
bin=$1 sortie=$2 evenements=$3 graine=$4
mkdir -p "$sortie"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
pids=()
for jeu in pyramide golf solitaire champ quatre_coins calcul trois_tirages impossible; do
    "$bin/solvane-fuzz" --jeu "$jeu" --evenements "$evenements" --graine "$graine" --sortie "$sortie" \
        > >(tee "$sortie/$jeu.log") 2> >(tee -a "$sortie/$jeu.progression" >&2) &
    pids+=($!)
done
echec=0
for p in "${pids[@]}"; do wait "$p" || echec=1; done
echo
# Each game's last progress line (events, runs, seeds, failures, speed), then how far its runs got.
for jeu in pyramide golf solitaire champ quatre_coins calcul trois_tirages impossible; do
    grep 'événements/s' "$sortie/$jeu.progression" | tail -n 1
done
for jeu in pyramide golf solitaire champ quatre_coins calcul trois_tirages impossible; do
    grep ': bilan: ' "$sortie/$jeu.progression" | tail -n 1
done
if [ "$echec" = 1 ]; then
    echo "Failures: the shrunk scripts are in $sortie (echec-*.rejeu)."
    exit 1
fi
echo "No failure."
