#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# solvane-rejeu on what a bug report may bring instead of a script: a device that never ends, a
# directory, a script past the size any script has, a temporary directory that is not there. Each
# is refused at once, with a message that says what is wrong, and exit status 2; nothing is played.
#
#   entrees.sh <solvane-rejeu>
set -uo pipefail
REJEU=$1
T=$(mktemp -d /tmp/solvane-entrees.XXXXXX)
trap 'rm -rf "$T"' EXIT
echo "menu golf" >"$T/golf.rejeu"
ligne_longue=$(printf '#%04000d' 0)

rate=0
# cas NAME EXPECTED-STDERR COMMAND...: status 2, nothing on the standard output, that error.
cas() {
    local nom=$1 attendu=$2 code
    shift 2
    timeout 20 "$@" >"$T/sortie" 2>"$T/erreurs"
    code=$?
    if [ "$code" -ne 2 ] || [ -s "$T/sortie" ] || [ "$(cat "$T/erreurs")" != "$attendu" ]; then
        echo "FAILED: $nom: exit $code, stdout $(head -c 200 "$T/sortie" | wc -l) lines, stderr: $(head -c 300 "$T/erreurs")" >&2
        echo "  expected: $attendu" >&2
        rate=1
    fi
}

cas "a device that never ends" "solvane-rejeu: line 1: longer than 4096 bytes" "$REJEU" /dev/zero
cas "a directory" "solvane-rejeu: $T is a directory, not a script" "$REJEU" "$T"
cas "a script past 16 MiB" "solvane-rejeu: line 4193: the script goes past 16 MiB" \
    bash -c 'yes "$1" | "$2"' _ "$ligne_longue" "$REJEU"
cas "TMPDIR not there" \
    "solvane-rejeu: cannot make a temporary directory for the settings in $T/absent (TMPDIR): No such file or directory" \
    env TMPDIR="$T/absent" "$REJEU" "$T/golf.rejeu"
exit $rate
