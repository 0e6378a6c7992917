#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two runs of bench/reponses.sh side by side, deal by deal: per game, how many deals keep their
# answer, how many the new run decides that the old one left unknown (or the other way round),
# and every deal that moves between won and lost (an error of one of the two). Where both files
# carry the best scores, the deals whose best score went up or down are counted too.
#   bench/comparer.sh AVANT APRES
# Exit status 1 when a deal moves between won and lost.
set -euo pipefail

AVANT=${1:?usage: bench/comparer.sh AVANT APRES}
APRES=${2:?usage: bench/comparer.sh AVANT APRES}

awk '
function issue(s) { return s ~ /^gagn/ ? "gagnée" : s ~ /^perdue/ ? "perdue" : "inconnue" }
function score(l,   m) { return split(l, m, "meilleur score: ") > 1 ? m[2] + 0 : -1 }
NR == FNR { avant[$1 " " $2] = $0; next }
($1 " " $2) in avant {
    vieux = avant[$1 " " $2]
    split(vieux, v, " ")
    a = issue(v[3]); b = issue($3); j = $1
    jeux[j] = 1; total[j]++
    if (a == b) pareil[j]++
    else if (a == "inconnue") decide[j]++
    else if (b == "inconnue") indecis[j]++
    else { contraire[j]++; print "won/lost differ: " vieux " | " $0; faute = 1 }
    sa = score(vieux); sb = score($0)
    if (sa >= 0 && sb >= 0 && sa != sb) { if (sb > sa) plus[j]++; else moins[j]++ }
}
END {
    printf "%-5s %6s %6s %14s %14s %9s %12s %11s\n", "game", "deals", "same", "newly decided", "now unknown", "won/lost", "best higher", "best lower"
    for (j = 1; j <= 8; ++j) if (j in jeux)
        printf "%-5s %6d %6d %14d %14d %9d %12d %11d\n", j, total[j], pareil[j], decide[j], indecis[j], contraire[j], plus[j], moins[j]
    exit faute
}' "$AVANT" "$APRES"
