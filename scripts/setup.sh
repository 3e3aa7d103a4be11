#!/usr/bin/env bash
# Installs the Debian packages that the benches need and this machine lacks; nothing else.
#   scripts/setup.sh          what building and running the programs needs
#   scripts/setup.sh --tests  also what the tests, the sanitizer and the fuzz runs need
set -euo pipefail

# qt6-wayland: on a Wayland desktop the programs run as its own clients; where a session asks
# Qt for Wayland and the plugin is missing, Qt refuses to start them.
need=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-wayland
      fonts-urw-base35 fonts-liberation2 fonts-dejavu-core)
if [ "${1:-}" = "--tests" ]; then
    need+=(xvfb xauth xdotool x11-utils imagemagick python3 clang libclang-rt-14-dev
           desktop-file-utils shellcheck qt6ct adwaita-qt6 weston)
fi

missing=()
for package in "${need[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=
[ "$(id -u)" -ne 0 ] && sudo=sudo
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
