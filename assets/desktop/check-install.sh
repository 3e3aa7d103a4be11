#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and checks that both programs, their desktop entries
# and their icons land where menus look for them, and that the entries validate without a word.
#   check-install.sh CMAKE BUILD_DIR BINDIR DATADIR    (BINDIR and DATADIR absolute, as installed)
set -euo pipefail
cmake=$1 build=$2 bindir=$3 datadir=$4
command -v desktop-file-validate >/dev/null || { echo "missing tool: desktop-file-validate" >&2; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root "$cmake" --install "$build" >/dev/null

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
for program in wirebench dielbench; do
    exe=$root$bindir/$program
    entry=$root$datadir/applications/$program.desktop
    icon=$root$datadir/icons/hicolor/scalable/apps/$program.svg
    [ -f "$exe" ] && [ -x "$exe" ] || fail "$program not installed as $exe"
    if [ ! -f "$icon" ]; then
        fail "icon not installed as $icon"
    elif ! grep -q '<svg' "$icon"; then
        fail "$icon is not an SVG"
    fi
    [ -f "$entry" ] || { fail "entry not installed as $entry"; continue; }
    # The entry starts the installed program by name and shows the installed icon.
    grep -qx "Exec=$program" "$entry" || fail "$entry: Exec is not $program"
    grep -qx "Icon=$program" "$entry" || fail "$entry: Icon is not $program"
    grep -qx "Terminal=false" "$entry" || fail "$entry: Terminal is not false"
    output=$(desktop-file-validate "$entry" 2>&1) || fail "$entry: desktop-file-validate failed"
    [ -z "$output" ] || fail "$entry: desktop-file-validate says: $output"
done

# Those six files and nothing else: no libraries, tests or benchmarks.
count=$(find "$root" -type f | wc -l)
[ "$count" -eq 6 ] || fail "$count files installed, not 6"

echo "installed tree:"
(cd "$root" && find . -type f | sort)
exit "$failed"
