#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Solvane into a temporary prefix as a player would (cmake --install), then starts the
# installed program from the PATH on an X display of its own (Xvfb, nothing on the real screen) and
# checks what the player gets: the files in their places, the window with its icon and the class
# its menu entry names, the card art drawn on the table, the help opened at the rules, and the
# settings kept where the installed program may write them, nothing else written.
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

# Installed for everyone, the tree is read-only to the player.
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
(cd "$T/ailleurs" && PATH=$PREFIX/bin:$PATH exec solvane) >"$T/sortie" 2>&1 &
PROG_PID=$!

fenetre() { xdotool search --onlyvisible --name "^$1\$" | head -1; }
visible() { [ -n "$(fenetre "$1")" ]; }

attendre 30 visible 'Solvane 1\.0 pour Windows' || echec "the main window did not show"
WID=$(fenetre 'Solvane 1\.0 pour Windows')
# The welcome dialog (its caption is one blank) comes next; a message box would mean missing art
# or a missing help file.
attendre 20 visible ' ' || true
visible 'Solvane 1\.0' && echec "a message box came up (card art or help file not found)"
visible ' ' || echec "the welcome dialog did not show"

proprietes=$(xprop -id "$WID" WM_CLASS _NET_WM_ICON)
grep -q 'WM_CLASS(STRING) = "solvane", "Solvane"' <<<"$proprietes" \
    || echec "window class: $(grep WM_CLASS <<<"$proprietes")"
for n in 16 32 48 128; do
    grep -q "Icon ($n x $n)" <<<"$proprietes" || echec "the window has no ${n}x${n} icon"
done

xdotool type --delay 5 Anne
xdotool key Return
attendre 10 bash -c "! xdotool search --onlyvisible --name '^ \$'" || echec "the welcome dialog did not close"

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

# The help at the rules: the menu "?" (right of "Fenêtre"), item "Règles des réussites".
xdotool key alt+f
sleep 0.3
xdotool key Right
sleep 0.3
xdotool key r
attendre 20 visible 'Aide de Solvane 1\.0' || echec "the help window did not show"
AIDE=$(fenetre 'Aide de Solvane 1\.0')
regarde_page() {
    read -r _ _ _ blanc _ sombre < <("$REGARDER" "$AIDE" 0.4 0.1 1 1)
    awk -v b="$blanc" -v s="$sombre" 'BEGIN { exit !(b > 0.3 && s > 0.01) }'
}
attendre 10 regarde_page || echec "the help window shows no page ($("$REGARDER" "$AIDE" 0.4 0.1 1 1))"

kill "$PROG_PID"
wait "$PROG_PID" 2>/dev/null || true
PROG_PID=

# ---- the settings: in the user's configuration directory, the name given at the welcome ----
if [ "$(id -u)" -eq 0 ]; then
    # root may write anywhere: the program's own directory is then the place, as for a copy in a
    # writable directory.
    REGLAGES=$DONNEES/Solvane.ini
else
    REGLAGES=$XDG_CONFIG_HOME/Solvane/Solvane.ini
fi
[ -f "$REGLAGES" ] || echec "no settings file at $REGLAGES"
[ "$(stat -c %s "$REGLAGES")" -eq 196 ] || echec "$REGLAGES is not 196 bytes"
[ "$(head -c 4 "$REGLAGES")" = Anne ] || echec "the player's name is not in $REGLAGES"
find "$PREFIX" | sort > "$T/apres"
nouveaux=$(comm -13 "$T/avant" "$T/apres" | grep -vxF "$REGLAGES" || true)
[ -z "$nouveaux" ] || echec "the program wrote into its installation: $nouveaux"

echo "installed in a temporary prefix; window, icon, card art, help and settings as expected"
