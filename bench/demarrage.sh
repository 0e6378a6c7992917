#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of Solvane measured against a bare Qt main window (fenetre_nue), under Xvfb:
#   - time from launch to the first mapped main window (median of the rounds),
#   - resident memory after two idle seconds,
#   - processor time used during the two idle seconds after that.
# Solvane asks the player's name at every start: the benchmark answers the welcome dialog as soon as
# it is there, so that memory and processor are measured on the waiting table.
# The two programs run alternately, in alternating order. Targets: at most 1.25 times the bare
# window's start time, at most 1.4 times its memory, no processor time while idle.
#
#   bench/demarrage.sh [build directory]      (default: build; ROUNDS=n for more or fewer rounds)
#
# Solvane runs from a scratch copy of its directory (its settings file lives beside it), with a
# help file there so that no warning holds up the start, and the built tree's icon theme at its
# place beside that directory (share/icons), so that the window's icon is loaded as usual.
set -euo pipefail

BUILD=${1:-build}
ROUNDS=${ROUNDS:-10}
SOLVANE="$BUILD/bin/solvane"
NUE="$BUILD/bin/fenetre_nue"
for p in "$SOLVANE" "$NUE"; do
    [ -x "$p" ] || { echo "missing $p: build first (cmake --build $BUILD)" >&2; exit 2; }
done
for outil in Xvfb xwininfo xdotool; do
    command -v "$outil" >/dev/null || { echo "missing $outil (packages xvfb, x11-utils, xdotool)" >&2; exit 2; }
done

TRAVAIL=$(mktemp -d /tmp/solvane-bench.XXXXXX)
XVFB_PID=
PROG_PID=
nettoyer() {
    [ -n "$PROG_PID" ] && kill "$PROG_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$TRAVAIL"
}
trap nettoyer EXIT

# The program's directory: the program, its card art, a help file.
mkdir -p "$TRAVAIL/solvane" "$TRAVAIL/config" "$TRAVAIL/runtime"
chmod 700 "$TRAVAIL/runtime"
cp "$SOLVANE" "$TRAVAIL/solvane/solvane"
ln -s "$(cd "$BUILD/bin" && pwd)/cartes" "$TRAVAIL/solvane/cartes"
[ -d "$BUILD/share" ] && ln -s "$(cd "$BUILD" && pwd)/share" "$TRAVAIL/share"
if [ -f "$BUILD/bin/Solvane.hlp" ]; then
    cp "$BUILD/bin/Solvane.hlp" "$TRAVAIL/solvane/"
else
    : > "$TRAVAIL/solvane/Solvane.hlp"
fi

# A display of our own: Xvfb picks a free number itself and writes it once it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$TRAVAIL/ecran" >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 200); do [ -s "$TRAVAIL/ecran" ] && break; sleep 0.05; done
[ -s "$TRAVAIL/ecran" ] || { echo "Xvfb did not start" >&2; exit 2; }
ECRAN=":$(head -n 1 "$TRAVAIL/ecran")"
export DISPLAY=$ECRAN XDG_CONFIG_HOME="$TRAVAIL/config" XDG_RUNTIME_DIR="$TRAVAIL/runtime"
xwininfo -root >/dev/null 2>&1 || { echo "no X server answers on $ECRAN" >&2; exit 2; }

maintenant_us() { local t; t=$(date +%s%N); echo $((t / 1000)); }
# Processor time of all the threads, in nanoseconds.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d", s}'; }
rss_ko() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }

# Answers the welcome dialog (its caption is a blank) if it comes within five seconds.
accueillir() {
    local _
    for _ in $(seq 100); do
        if xdotool search --onlyvisible --name '^ $' >/dev/null 2>&1; then
            xdotool type --delay 5 Banc
            xdotool key Return
            return
        fi
        sleep 0.05
    done
}

# One run: start, wait for the main window to be viewable, sit idle, measure, stop.
# Prints "start_ms rss_kB idle_cpu_us".
mesurer() {
    local programme=$1 titre=$2 debut fin c0 c1 rss
    # The X server may still hold the window of a previous run for a moment.
    while xwininfo -name "$titre" >/dev/null 2>&1; do sleep 0.05; done
    debut=$(maintenant_us)
    "$programme" >/dev/null 2>&1 &
    PROG_PID=$!
    until xwininfo -name "$titre" 2>/dev/null | grep -q 'IsViewable'; do
        kill -0 "$PROG_PID" 2>/dev/null || { echo "$programme ended before showing its window" >&2; exit 1; }
    done
    fin=$(maintenant_us)
    [ "$titre" = "Fenetre nue" ] || accueillir
    sleep 2
    rss=$(rss_ko "$PROG_PID")
    c0=$(cpu_ns "$PROG_PID")
    sleep 2
    c1=$(cpu_ns "$PROG_PID")
    kill "$PROG_PID"
    wait "$PROG_PID" 2>/dev/null || true
    PROG_PID=
    echo "$(( (fin - debut) / 1000 )) $rss $(( (c1 - c0) / 1000 ))"
}

mediane() { sort -n | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# One warm-up run each (shared libraries into the page cache), not counted.
mesurer "$NUE" "Fenetre nue" >/dev/null
mesurer "$TRAVAIL/solvane/solvane" "Solvane 1.0 pour Windows" >/dev/null

: > "$TRAVAIL/nue"
: > "$TRAVAIL/solvane.txt"
for i in $(seq "$ROUNDS"); do
    if [ $((i % 2)) -eq 1 ]; then
        mesurer "$NUE" "Fenetre nue" >> "$TRAVAIL/nue"
        mesurer "$TRAVAIL/solvane/solvane" "Solvane 1.0 pour Windows" >> "$TRAVAIL/solvane.txt"
    else
        mesurer "$TRAVAIL/solvane/solvane" "Solvane 1.0 pour Windows" >> "$TRAVAIL/solvane.txt"
        mesurer "$NUE" "Fenetre nue" >> "$TRAVAIL/nue"
    fi
done

colonne() { awk -v c="$2" '{print $c}' "$1" | mediane; }
t_nue=$(colonne "$TRAVAIL/nue" 1);         t_sol=$(colonne "$TRAVAIL/solvane.txt" 1)
m_nue=$(colonne "$TRAVAIL/nue" 2);         m_sol=$(colonne "$TRAVAIL/solvane.txt" 2)
c_nue=$(awk '{s += $3} END {print s}' "$TRAVAIL/nue")
c_sol=$(awk '{s += $3} END {print s}' "$TRAVAIL/solvane.txt")

awk -v tn="$t_nue" -v ts="$t_sol" -v mn="$m_nue" -v ms="$m_sol" -v cn="$c_nue" -v cs="$c_sol" -v n="$ROUNDS" '
BEGIN {
    rt = ts / tn; rm = ms / mn
    printf "Start-up under Xvfb, %d rounds each (medians)\n", n
    printf "%-34s %12s %12s %8s %10s\n", "", "bare window", "Solvane", "ratio", "target"
    printf "%-34s %12d %12d %8.2f %10s  %s\n", "launch to mapped window (ms)", tn, ts, rt, "<= 1.25", (rt <= 1.25 ? "ok" : "MISSED")
    printf "%-34s %12.1f %12.1f %8.2f %10s  %s\n", "memory after 2 s idle (MB RSS)", mn / 1024, ms / 1024, rm, "<= 1.40", (rm <= 1.4 ? "ok" : "MISSED")
    printf "%-34s %12.2f %12.2f %8s %10s  %s\n", "CPU over 2 idle s, all rounds (ms)", cn / 1000, cs / 1000, "", "0", (cs < 1000 ? "ok" : "MISSED")
    exit (rt <= 1.25 && rm <= 1.4 && cs < 1000) ? 0 : 1
}'
