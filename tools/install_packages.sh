#!/usr/bin/env bash
# Installs whatever is missing from the given sections of packages.txt, e.g. "game test".
set -euo pipefail
list="$(dirname "$0")/../packages.txt"

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: assuming that the equivalents of packages.txt are installed." >&2
    exit 0
fi

missing=()
for section in "$@"; do
    packages=$(awk -v head="[$section]" '/^\[/ { inside = ($0 == head); next } inside && NF && !/^#/ { print $1 }' "$list")
    for package in $packages; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
