#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test in the dev and the asan preset; then
# builds and tests the tree as a user or a packager would (Release, no preset, warnings shown
# but not errors), which must build with no warning.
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
echo "=== plain: a Release build without a preset, as a user or a packager builds"
cmake -S . -B build/plain -DCMAKE_BUILD_TYPE=Release
cmake --build build/plain 2>&1 | tee build/plain/build.log
if grep -q "warning:" build/plain/build.log; then
    echo "the plain Release build warns" >&2
    status=1
fi
echo "=== plain: tests"
ctest --test-dir build/plain --output-on-failure || status=1
exit $status
