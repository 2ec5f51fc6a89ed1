#!/usr/bin/env bash
# Extracts the program's texts from app/, core/ and qml/ into the thirteen catalogues
# resources/translations/velko_*.ts: the class name is the context of a C++ text, the file name
# that of a page's. Texts no longer in the program are dropped. The English catalogue carries only
# the plural forms of the texts with "%n" (its other texts are the sources themselves).
#
#   tools/update-translations.sh [MEMORY_DIR]
#
# With MEMORY_DIR (a translation memory, see tools/apply-translation-memory.py), the unfinished
# entries are then filled from it. At the end every catalogue's count of finished and unfinished
# entries is shown; translate what is left in Qt Linguist (linguist resources/translations/*.ts).
set -euo pipefail
cd "$(dirname "$0")/.."

tool() {
    command -v "$1" 2>/dev/null || { [ -x "/usr/lib/qt5/bin/$1" ] && echo "/usr/lib/qt5/bin/$1"; } || {
        echo "$1 not found: install qttools5-dev-tools" >&2
        exit 1
    }
}
lupdate=$(tool lupdate)
lrelease=$(tool lrelease)

dir=resources/translations
others=()
for ts in "$dir"/velko_*.ts; do
    [ "$ts" = "$dir/velko_en.ts" ] || others+=("$ts")
done

extract() {
    # Locations would change with every edit of a page; the context and text find the message.
    "$lupdate" -silent -no-obsolete -locations none -extensions cpp,h,qml,js app core qml "$@"
}
extract -ts "${others[@]}"
extract -pluralonly -ts "$dir/velko_en.ts"

if [ $# -ge 1 ]; then
    python3 tools/apply-translation-memory.py apply "$1" "$dir"/velko_*.ts
    # Back into lupdate's own layout.
    extract -ts "${others[@]}"
    extract -pluralonly -ts "$dir/velko_en.ts"
fi

for ts in "$dir"/velko_*.ts; do
    printf '%-16s ' "$(basename "$ts")"
    "$lrelease" "$ts" -qm /dev/null | grep -o '[0-9]* finished and [0-9]* unfinished' || echo "no texts"
done
