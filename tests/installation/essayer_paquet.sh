#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as root installs it on a machine: installed with apt-get, the program started
# by root from /usr/games on an X display of its own, the player's name given, the program ended by
# SIGTERM; then the package purged. Root's run writes nothing under /usr (its settings go into its
# configuration directory), and the purge leaves nothing of the package there.
#
#   essayer_paquet.sh <solvane_<version>_<arch>.deb>     (as root)
set -euo pipefail

echec() { echo "FAILED: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || echec "the install and purge check runs as root"
DEB=$(realpath "$1")
if dpkg-query -W -f='${Status}\n' solvane 2>/dev/null | grep -q ' installed$'; then
    echo "solvane is installed on this machine: the install and purge check is left out"
    exit 0
fi

T=$(mktemp -d /tmp/solvane-paquet.XXXXXX)
XVFB_PID=
PROG_PID=
INSTALLE=
nettoyer() {
    [ -n "$PROG_PID" ] && kill -KILL "$PROG_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    [ -n "$INSTALLE" ] && apt-get purge -y -qq solvane >/dev/null 2>&1 || true
    rm -rf "$T"
}
trap nettoyer EXIT
apt() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -qq "$@" >"$T/apt" 2>&1 || echec "apt-get $*: $(cat "$T/apt")"; }

find /usr -name '*olvane*' | sort >"$T/avant"
INSTALLE=1
apt install --no-install-recommends "$DEB"
[ -x /usr/games/solvane ] || echec "no /usr/games/solvane"

mkdir -p "$T/home" "$T/tmp" "$T/runtime"
chmod 700 "$T/runtime"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$T/ecran" >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$T/ecran" ] && break; sleep 0.05; done
[ -s "$T/ecran" ] || echec "Xvfb did not start"
export DISPLAY=:$(head -1 "$T/ecran") HOME=$T/home TMPDIR=$T/tmp XDG_RUNTIME_DIR=$T/runtime QT_QPA_PLATFORM=xcb
unset XDG_CONFIG_HOME

attendre() {
    local limite=$(( $1 * 10 )) i
    shift
    for ((i = 0; i < limite; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}
visible() { [ -n "$(xdotool search --onlyvisible --name "^$1\$" | head -1)" ]; }

(cd "$T" && PATH=/usr/games:$PATH exec solvane) >"$T/sortie" 2>&1 &
PROG_PID=$!
attendre 30 visible ' ' || echec "the welcome dialog did not show ($(cat "$T/sortie"))"
xdotool type --delay 5 Root
xdotool key Return
attendre 10 bash -c "! xdotool search --onlyvisible --name '^ \$'" || echec "the welcome dialog did not close"
kill -TERM "$PROG_PID"
code=0
wait "$PROG_PID" || code=$?
PROG_PID=
[ "$code" -eq 0 ] || echec "SIGTERM: exit status $code ($(cat "$T/sortie"))"

[ "$(head -c 4 "$HOME/.config/Solvane/Solvane.ini")" = Root ] || echec "root's settings are not in its configuration directory"
[ -e /usr/share/solvane/Solvane.ini ] && echec "root's run wrote /usr/share/solvane/Solvane.ini"
[ -z "$(ls -A "$T/tmp")" ] || echec "the program left in TMPDIR: $(ls -A "$T/tmp")"

apt purge solvane
INSTALLE=
find /usr -name '*olvane*' | sort >"$T/apres"
reste=$(comm -13 "$T/avant" "$T/apres")
[ -z "$reste" ] || echec "left under /usr after the purge: $reste"
echo "installed, run by root and purged: nothing left under /usr"
