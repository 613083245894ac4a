#!/usr/bin/env bash
# Builds the picture generator and redraws res/*.bmp and res/trovik.ico.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/pictures
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target trovik-picgen
QT_QPA_PLATFORM=offscreen "$build/tools/picgen/trovik-picgen" res data
ls -l res/*.bmp res/trovik.ico
