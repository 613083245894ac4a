#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test in the dev and the asan preset.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/check-format.sh

export QT_QPA_PLATFORM=offscreen
status=0
echo "=== fuzz: every reader of outside input, briefly"
scripts/fuzz.sh 15 || status=1
for preset in dev asan; do
    echo "=== $preset: configure and build"
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    echo "=== $preset: tests"
    ctest --preset "$preset" || status=1
done
exit $status
