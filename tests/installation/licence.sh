#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence travels with the sources: COPYING holds the GPL version 3, and every source file
# (code, scripts, build files, help pages and their style) names its licence on its first lines,
# after a #! or an XML or HTML declaration.
#
#   licence.sh <source directory>
set -uo pipefail
cd "$1" || exit 1
rate=0
head -3 COPYING | grep -q 'GNU GENERAL PUBLIC LICENSE' && grep -q '^ *Version 3, 29 June 2007' COPYING \
    || { echo "FAILED: COPYING is not the GNU GPL version 3" >&2; rate=1; }
while IFS= read -r -d '' f; do
    head -2 "$f" | grep -q 'SPDX-License-Identifier: \(GPL-3.0-or-later\|CC0-1.0\)' \
        || { echo "FAILED: $f names no licence on its first lines" >&2; rate=1; }
done < <(find . \( -path ./.git -o -path './build*' \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.py' -o -name '*.sh' -o -name '*.cmake' -o -name CMakeLists.txt \
       -o -name Makefile -o -name '*.html' -o -name '*.css' -o -name '*.in' -o -name '*.qhp' -o -name '*.svg' \) -print0)
exit $rate
