#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How often each game can be won, and how long the solver takes to say so: solvane-solveur's batch
# table over a fixed range of seeds, with one second per deal, then each deal's answer compared
# with a reference run (bench/solveur-reference.txt, seeds 1 to 1000 at one second).
#   bench/solveur.sh [build directory]     (GRAINES=A-B for another range, SECONDES=S another budget,
#                                           P=N games or deals at a time, 3 by default)
# The table is printed and written to <build>/bench/solveur-<date>-<time>.txt, the answers to
# <build>/bench/reponses-<date>-<time>.txt. Targets: at most 0.5 % of the deals of each game left
# unknown within the second, none of Pyramide, Golf and Trois tirages et une pioche; Pyramide's
# and Golf's median time per deal at most 5 ms and their 99th percentile at most 50 ms; and no
# deal moving between won and lost against the reference.
set -euo pipefail

BUILD=${1:-build}
GRAINES=${GRAINES:-1-1000}
SECONDES=${SECONDES:-1}
P=${P:-3}
SOLVEUR="$BUILD/bin/solvane-solveur"
ICI=$(dirname "$0")
[ -x "$SOLVEUR" ] || { echo "missing $SOLVEUR: build first (cmake --build $BUILD)" >&2; exit 2; }

mkdir -p "$BUILD/bench"
QUAND=$(date +%Y%m%d-%H%M%S)
SORTIE="$BUILD/bench/solveur-$QUAND.txt"
REPONSES="$BUILD/bench/reponses-$QUAND.txt"
PARTS=$(mktemp -d)
trap 'rm -rf "$PARTS"' EXIT
echo "solvane-solveur --lot <game> --graines $GRAINES --secondes $SECONDES, $P games at a time ($(nproc) CPUs, load $(cut -d' ' -f1-3 /proc/loadavg))"
printf '%s\n' 1 2 3 4 5 6 7 8 | xargs -P "$P" -I{} "$SOLVEUR" --lot {} --graines "$GRAINES" --secondes "$SECONDES" --sortie "$PARTS/{}.txt" > /dev/null
{
    echo "# solvane-solveur --lot, graines $GRAINES, $SECONDES s, $P games at a time"
    sed -n 2p "$PARTS/1.txt"
    for k in 1 2 3 4 5 6 7 8; do sed -n 3p "$PARTS/$k.txt"; done
} > "$SORTIE"
tail -n +2 "$SORTIE"

rate=0
# cible TEXT CONDITION (an awk expression): the target's line, ok or MISSED.
cible() {
    if awk "BEGIN { exit !($2) }"; then echo "$1: ok"; else echo "$1: MISSED"; rate=1; fi
}
for jeu in pyramide golf solitaire champ quatre_coins calcul trois_tirages impossible; do
    inconnues=$(awk -v j="$jeu" '$1 == j { sub("%", "", $5); print $5 }' "$SORTIE")
    case $jeu in pyramide|golf|trois_tirages) seuil=0 ;; *) seuil=0.5 ;; esac
    cible "$jeu: $inconnues % undecided within ${SECONDES} s (at most $seuil %)" "$inconnues <= $seuil"
done
for jeu in pyramide golf; do
    read -r mediane centile < <(awk -v j="$jeu" '$1 == j { print $6, $8 }' "$SORTIE")
    cible "$jeu: median $mediane ms, 99 % $centile ms per deal (at most 5 and 50)" "$mediane <= 5 && $centile <= 50"
done
echo "Written to $SORTIE"

echo "Each deal against bench/solveur-reference.txt ($P deals at a time):"
GRAINES=$GRAINES SECONDES=$SECONDES P=$P "$ICI/reponses.sh" "$SOLVEUR" "$REPONSES"
"$ICI/comparer.sh" "$ICI/solveur-reference.txt" "$REPONSES" && entre=0 || entre=1
cible "no deal moving between won and lost" "$entre == 0"
echo "Written to $REPONSES"
exit $rate
