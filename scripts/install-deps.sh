#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those missing; safe to run again.
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev libgtest-dev libbenchmark-dev
    pkg-config libzip-dev libxlsxwriter-dev ccache)
# GIS layers, DEMs and geodesic measures; the command-line tools serve the tests as oracles.
packages+=(libgdal-dev gdal-bin libproj-dev proj-bin)
# GDAL for Python: scripts/make-worked-example-gpkg.py writes the example GeoPackage.
packages+=(python3-gdal)
# LibreOffice's headless writer and calc let the tests open the written office documents in a
# real suite (about 20 s and 420 MB on a fresh machine); without them those tests are skipped.
packages+=(libreoffice-writer libreoffice-calc)
# pdftotext, pdfinfo and pdftoppm read the program's own PDFs back in the tests.
packages+=(poppler-utils)
# The desktop's own tools check the installed file type, desktop entry, manual page and
# metainfo, and a double-click through gio; cpack and lintian build and check the package.
packages+=(desktop-file-utils appstream shared-mime-info man-db xdg-utils libxml2-utils
    libglib2.0-bin dpkg-dev lintian)
# clang's libFuzzer and sanitizer runtimes for fuzz/run.sh; llvm for symbolized reports.
packages+=(clang libclang-rt-14-dev llvm)
# scripts/check-format.sh and scripts/tidy.py.
packages+=(clang-format clang-tidy)
# A virtual display for the start-up benchmark, which times real windows.
packages+=(xvfb xauth)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
