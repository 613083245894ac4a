#!/usr/bin/env bash
# Builds the picture generator and redraws res/*.bmp and res/trovik.ico, and the bitmaps at
# twice their size (res/*@2x.png) for screens of twice the density.
# The map's main streets follow the routes in data/, its stop names data/BusStop.txt and its
# marks the stop buttons of res/trovik.rc: run this again when they change.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/pictures-gen
cmake -S tools/picgen -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target trovik-picgen
QT_QPA_PLATFORM=offscreen "$build/trovik-picgen" res data
ls -l res/*.bmp res/*@2x.png res/trovik.ico
