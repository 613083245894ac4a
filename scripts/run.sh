#!/usr/bin/env bash
# Builds Trovik and starts it on the default city network.
#   scripts/run.sh [release|dev]
# The program reads its network from its working directory and writes its exchange files
# there. That directory is ./run (or $TROVIK_RUN_DIR): files of data/ missing there are
# copied in; files already there are kept as they are, so your own changes stay.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

preset=${1:-release}
case "$preset" in
    release | dev) ;;
    *)
        echo "usage: scripts/run.sh [release|dev]" >&2
        exit 2
        ;;
esac

# Without a display the window cannot open; say so now rather than after a build.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    cat >&2 <<'MSG'
Trovik is a windowed program, and this session has no display ($DISPLAY and $WAYLAND_DISPLAY
are empty), so it cannot open its window. Nothing was built or started.
To run it anyway:
  xvfb-run -a scripts/run.sh                     # on a virtual X server (package xvfb)
  QT_QPA_PLATFORM=offscreen scripts/run.sh       # no window at all; stop it with Ctrl+C
MSG
    exit 1
fi

scripts/install-deps.sh

cmake --preset "$preset"
cmake --build --preset "$preset" --target trovik

rundir=${TROVIK_RUN_DIR:-$repo/run}
mkdir -p "$rundir"
for f in "$repo"/data/*; do
    [ -f "$f" ] || continue
    name=$(basename "$f")
    if [ ! -e "$rundir/$name" ]; then
        cp "$f" "$rundir/$name"
    fi
done

echo "Starting Trovik in $rundir"
cd "$rundir"
exec "$repo/build/$preset/ui/trovik"
