#!/usr/bin/env bash
# Builds the release configuration of the program and its tools (no tests, no benchmarks)
# and makes the Debian package trovik_<version>_amd64.deb with CPack.
#   scripts/package.sh [OUTDIR]     (default: the current directory)
# The build lives in build/package (or $TROVIK_PACKAGE_BUILD_DIR).
set -euo pipefail
out=$(realpath "${1:-.}")
cd "$(dirname "$0")/.."

scripts/install-deps.sh

build=${TROVIK_PACKAGE_BUILD_DIR:-build/package}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTROVIK_BUILD_TESTS=OFF >/dev/null
cmake --build "$build"
rm -f "$build"/package/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/package/*.deb)
cp "$deb" "$out/"
echo "$out/$(basename "$deb")"
