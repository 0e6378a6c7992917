#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Solvane into a temporary prefix as a player would (cmake --install), then starts the
# installed program from the PATH on an X display of its own (Xvfb, nothing on the real screen) and
# checks what the player gets: the files in their places, the window with its icon and the class
# its menu entry names, the card art drawn on the table, the help opened at the rules, the
# settings kept in the user's configuration directory only (root too), starting from the defaults a
# packager left in the data directory, and SIGTERM, SIGINT and SIGHUP ending the program as
# "Quitter" does, its temporary files gone with it.
#
#   verifier_installation.sh <build directory> <regarder> <application id>
set -euo pipefail

BUILD=$1
REGARDER=$2
ID=$3

echec() { echo "FAILED: $*" >&2; exit 1; }
for outil in Xvfb xdotool xwininfo xprop appstreamcli cmake; do
    command -v "$outil" >/dev/null || echec "missing $outil (packages xvfb, xdotool, x11-utils, appstream)"
done

T=$(mktemp -d /tmp/solvane-installation.XXXXXX)
XVFB_PID=
PROG_PID=
nettoyer() {
    [ -n "$PROG_PID" ] && kill "$PROG_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    chmod -R u+w "$T" 2>/dev/null || true
    rm -rf "$T"
}
trap nettoyer EXIT

# Polls a command for up to $1 seconds.
attendre() {
    local limite=$(( $1 * 10 )) i
    shift
    for ((i = 0; i < limite; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        [ -n "$PROG_PID" ] && ! kill -0 "$PROG_PID" 2>/dev/null && echec "the program ended ($(cat "$T/sortie"))"
        sleep 0.1
    done
    return 1
}

# ---- the installation ----
PREFIX=$T/racine/usr
cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null
# The metainfo as software centres read it, with the menu entry it names.
appstreamcli validate-tree --no-net "$T/racine" >"$T/appstream" 2>&1 || echec "$(cat "$T/appstream")"

[ "$(ls "$PREFIX/bin" | tr '\n' ' ')" = "solvane solvane-solveur " ] || echec "bin/ holds: $(ls "$PREFIX/bin" | tr '\n' ' ')"
# The solver beside the program answers from the PATH.
reponse=$(cd "$T" && PATH=$PREFIX/bin:$PATH solvane-solveur golf --graine 1 --etats 1000 2>&1 | head -n 1)
[[ "$reponse" =~ ^(gagnée|perdue|inconnue) ]] || echec "the installed solver answered: $reponse"
DONNEES=$PREFIX/share/solvane
[ "$(ls "$DONNEES/cartes"/*.svg | wc -l)" -eq 58 ] || echec "not the 58 card images in $DONNEES/cartes"
[ -s "$DONNEES/Solvane.hlp" ] || echec "no help file in $DONNEES"
grep -q "^impossible [0-9]" "$DONNEES/gagnables.txt" || echec "no proven deal numbers in $DONNEES/gagnables.txt"
for f in "share/applications/$ID.desktop" "share/metainfo/$ID.metainfo.xml" \
         "share/icons/hicolor/scalable/apps/$ID.svg" share/man/man6/solvane.6.gz \
         share/man/man6/solvane-solveur.6.gz; do
    [ -s "$PREFIX/$f" ] || echec "missing $f"
done
for n in 16 22 24 32 48 64 128 256; do
    png=$PREFIX/share/icons/hicolor/${n}x${n}/apps/$ID.png
    [ -s "$png" ] || echec "missing icon $png"
    largeur=$((16#$(od -An -j16 -N4 -tx1 "$png" | tr -d ' \n')))
    hauteur=$((16#$(od -An -j20 -N4 -tx1 "$png" | tr -d ' \n')))
    [ "$largeur" -eq "$n" ] && [ "$hauteur" -eq "$n" ] || echec "$png is ${largeur}x${hauteur}"
done

# Defaults a packager leaves in the data directory: read at a first start, never written.
{ printf 'Admin          \001\377\377\377\377\377\377\051\000\000\000'; head -c 170 /dev/zero; } >"$DONNEES/Solvane.ini"
cp "$DONNEES/Solvane.ini" "$T/defauts"

# Installed for everyone, the tree is read-only to the player (not to root, who must not write
# there either).
chmod -R a-w "$PREFIX"
find "$PREFIX" | sort > "$T/avant"

# ---- a display of its own ----
mkdir -p "$T/home" "$T/config" "$T/runtime" "$T/ailleurs"
chmod 700 "$T/runtime"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$T/ecran" >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$T/ecran" ] && break; sleep 0.05; done
[ -s "$T/ecran" ] || echec "Xvfb did not start"
export DISPLAY=:$(head -1 "$T/ecran")
export HOME=$T/home XDG_CONFIG_HOME=$T/config XDG_RUNTIME_DIR=$T/runtime QT_QPA_PLATFORM=xcb
attendre 10 xwininfo -root || echec "no display $DISPLAY"

# ---- the installed program, started from the PATH, elsewhere ----
# Its temporary files go into a directory of its own. Job control keeps SIGINT for the program,
# which a shell's background job would otherwise ignore.
mkdir -p "$T/tmp"
set -m
demarrer() {
    (cd "$T/ailleurs" && PATH=$PREFIX/bin:$PATH TMPDIR=$T/tmp exec solvane) >"$T/sortie" 2>&1 &
    PROG_PID=$!
}

fenetre() { xdotool search --onlyvisible --name "^$1\$" | head -1; }
visible() { [ -n "$(fenetre "$1")" ]; }

# Started until the welcome dialog shows; WID is the main window.
accueil() {
    demarrer
    attendre 30 visible 'Solvane 1\.0 pour Windows' || echec "the main window did not show"
    WID=$(fenetre 'Solvane 1\.0 pour Windows')
    # The welcome dialog (its caption is one blank) comes next; a message box would mean missing
    # art, a missing help file or settings that could not be read.
    attendre 20 visible ' ' || true
    visible 'Solvane 1\.0' && echec "a message box came up (card art, help file or settings)"
    visible ' ' || echec "the welcome dialog did not show"
}

entrer() {
    xdotool type --delay 5 Anne
    xdotool key Return
    attendre 10 bash -c "! xdotool search --onlyvisible --name '^ \$'" || echec "the welcome dialog did not close"
}

# The help at the rules: the menu "?" (right of "Fenêtre"), item "Règles des réussites".
aide() {
    xdotool windowfocus --sync "$WID"
    xdotool key alt+f
    sleep 0.3
    xdotool key Right
    sleep 0.3
    xdotool key r
    attendre 20 visible 'Aide de Solvane 1\.0' || echec "the help window did not show"
    AIDE=$(fenetre 'Aide de Solvane 1\.0')
}

# The signal ends the program as "Quitter" does: a clean exit, nothing left in its temporary
# directory (the help viewer keeps a collection there while it is open).
finir() {
    [ -n "$(ls -A "$T/tmp")" ] || [ "$2" = welcome ] || echec "the help left nothing in TMPDIR: is it the one used?"
    kill -s "$1" "$PROG_PID"
    local code=0 i
    for ((i = 0; i < 100; i++)); do kill -0 "$PROG_PID" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$PROG_PID" 2>/dev/null && echec "SIG$1 did not end the program ($2)"
    wait "$PROG_PID" || code=$?
    PROG_PID=
    [ "$code" -eq 0 ] || echec "SIG$1 ($2): exit status $code ($(cat "$T/sortie"))"
    [ -z "$(ls -A "$T/tmp")" ] || echec "SIG$1 ($2) left in TMPDIR: $(ls -A "$T/tmp")"
}

accueil
proprietes=$(xprop -id "$WID" WM_CLASS _NET_WM_ICON)
grep -q 'WM_CLASS(STRING) = "solvane", "Solvane"' <<<"$proprietes" \
    || echec "window class: $(grep WM_CLASS <<<"$proprietes")"
for n in 16 32 48 128; do
    grep -q "Icon ($n x $n)" <<<"$proprietes" || echec "the window has no ${n}x${n} icon"
done
entrer

# The empty table, then a game of Pyramide: the card faces on it.
read -r _ vert _ blanc _ _ < <("$REGARDER" "$WID")
awk -v v="$vert" 'BEGIN { exit !(v > 0.7) }' || echec "the empty table is not green (green $vert)"
xdotool windowfocus --sync "$WID"
xdotool key alt+r
sleep 0.3
xdotool key p
regarde_cartes() {
    read -r _ vert _ blanc _ sombre < <("$REGARDER" "$WID")
    awk -v b="$blanc" -v s="$sombre" 'BEGIN { exit !(b > 0.15 && s > 0.005) }'
}
attendre 10 regarde_cartes || echec "no card art on the table after choosing Pyramide ($("$REGARDER" "$WID"))"

aide
regarde_page() {
    read -r _ _ _ blanc _ sombre < <("$REGARDER" "$AIDE" 0.4 0.1 1 1)
    awk -v b="$blanc" -v s="$sombre" 'BEGIN { exit !(b > 0.3 && s > 0.01) }'
}
attendre 10 regarde_page || echec "the help window shows no page ($("$REGARDER" "$AIDE" 0.4 0.1 1 1))"
finir TERM "help open"

# ---- the settings: in the user's configuration directory, from the packager's defaults ----
REGLAGES=$XDG_CONFIG_HOME/Solvane/Solvane.ini
[ -f "$REGLAGES" ] || echec "no settings file at $REGLAGES"
[ "$(stat -c %s "$REGLAGES")" -eq 196 ] || echec "$REGLAGES is not 196 bytes"
[ "$(head -c 4 "$REGLAGES")" = Anne ] || echec "the player's name is not in $REGLAGES"
[ "$(od -An -j22 -N1 -tu1 "$REGLAGES" | tr -d ' ')" -eq 42 ] \
    || echec "the first start did not begin from the packager's defaults (start counter 41)"
cmp -s "$DONNEES/Solvane.ini" "$T/defauts" || echec "the program wrote over the packager's defaults"
find "$PREFIX" | sort > "$T/apres"
nouveaux=$(comm -13 "$T/avant" "$T/apres" || true)
[ -z "$nouveaux" ] || echec "the program wrote into its installation: $nouveaux"

# ---- the other two signals: with the help open, and in the middle of the welcome dialog ----
accueil
entrer
aide
finir INT "help open"
accueil
finir HUP welcome
[ "$(od -An -j22 -N1 -tu1 "$REGLAGES" | tr -d ' ')" -eq 44 ] || echec "the settings were not kept from run to run"

echo "installed in a temporary prefix; window, icon, card art, help, settings and signals as expected"
