#!/usr/bin/env bash
# A long random session over every screen of the program (tests/ui/MonkeyTest.cpp).
#   scripts/monkey.sh [ACTIONS] [SEED]   (default 20000 actions, a new seed each run)
# TROVIK_PRESET picks the build (dev by default; release runs faster). The seed is printed;
# give it again to repeat a session action for action.
set -euo pipefail
cd "$(dirname "$0")/.."
actions=${1:-20000}
seed=${2:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
preset=${TROVIK_PRESET:-dev}

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target trovik_ui_tests
export QT_QPA_PLATFORM=offscreen TROVIK_MONKEY_ACTIONS=$actions TROVIK_MONKEY_SEED=$seed
# The planner's trace of every search goes to standard output; only the monkey's lines stay.
"build/$preset/tests/ui/trovik_ui_tests" --gtest_filter='MonkeyTest.*' |
    grep -v -E '^(case [0-9.]+|i = [0-9]+)$'
exit "${PIPESTATUS[0]}"
