#!/usr/bin/env bash
# Stages an install and runs it as the desktop menu does: from an empty home directory, with
# XDG_DATA_HOME in a temporary directory, under a private X server. The first run must make
# and fill the per-user network directory and answer a search made on the map; the second
# must keep the file the user changed in between. Nothing may appear in the home directory.
#   installed-run.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$1
build=$2
. "$source/tests/install/common.sh"
# A failure leaves a picture of the screen behind when TROVIK_TEST_SHOT names a file.
fail() {
    echo "FAIL: $*" >&2
    [ -z "${TROVIK_TEST_SHOT:-}" ] || import -silent -window root "$TROVIK_TEST_SHOT" || true
    exit 1
}

tmp=$(mktemp -d)
xpid=""
apid=""
cleanup() {
    [ -z "$apid" ] || kill "$apid" 2>/dev/null || true
    [ -z "$xpid" ] || kill "$xpid" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
# A test timeout ends the script with TERM: the X server and the program go with it.
trap "exit 1" INT TERM

DESTDIR=$tmp/stage cmake --install "$build" --prefix /usr >/dev/null
trovik=$tmp/stage/usr/bin/trovik
home=$tmp/home
user_dir=$tmp/xdg-data/trovik
mkdir -p "$home"

# Xvfb picks a free display itself and writes its number on the descriptor.
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>"$tmp/display" \
    >"$tmp/xvfb.log" 2>&1 &
xpid=$!
for _ in $(seq 1 200); do
    [ -s "$tmp/display" ] && break
    sleep 0.05
done
[ -s "$tmp/display" ] || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
export DISPLAY=:$(head -n 1 "$tmp/display")
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# The dialogs' face colour, as import reports it (16 bits a channel).
face=EFEFEFEFEFEF

# Waits (at most 20 s) until a visible window has exactly this title and has painted, and
# prints its id.
window() {
    local win=""
    for _ in $(seq 1 400); do
        win=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1) || true
        [ -n "$win" ] && break
        sleep 0.05
    done
    [ -n "$win" ] || fail "no window '$1' appeared"
    # A mapped window shows what lay beneath it until it paints: wait for its face colour.
    local corner=""
    for _ in $(seq 1 200); do
        corner=$(import -silent -window "$win" -crop 1x1+3+3 +repage -format '%[hex:u.p{0,0}]' \
            info: 2>/dev/null) || true
        [ "$corner" = "$face" ] && break
        sleep 0.05
    done
    [ "$corner" = "$face" ] || fail "window '$1' did not paint (corner $corner)"
    echo "$win"
}

window_gone() {
    for _ in $(seq 1 400); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    fail "window '$1' is still open"
}

key() {  # key WINDOW KEY
    xdotool windowfocus --sync "$1"
    xdotool key "$2"
}

click() {  # click WINDOW X Y
    xdotool mousemove --sync --window "$1" "$2" "$3" click 1
}

# The centre, in pixels, of a control of a dialog of the resource script, given the dialog's
# base units (x px = x du * bx / 4, y px = y du * by / 8).
control_centre() {  # control_centre DIALOG ID BX BY
    awk -v dialog="$1" -v id="$2" -v bx="$3" -v by="$4" '
        $1 == dialog { inside = 1 }
        inside && /^END/ { exit }
        inside && $0 ~ ("[ ,]" id ",") {
            control = $1 == "CONTROL"   # CONTROL text, id, class, style, x, y, w, h
            sub(".*" id ",", ""); split($0, n, ",")
            k = control ? 2 : 0
            printf "%d %d\n", (n[k + 1] + n[k + 3] / 2) * bx / 4, (n[k + 2] + n[k + 4] / 2) * by / 8
            exit
        }' "$source/res/trovik.rc"
}

start() {
    (cd "$home" && exec env HOME="$home" XDG_DATA_HOME="$tmp/xdg-data" "$trovik") \
        >"$tmp/trovik.log" 2>&1 &
    apid=$!
}

# Waits (at most 20 s) for the program to end and checks that it ended with status 0.
ended_well() {
    for _ in $(seq 1 400); do
        kill -0 "$apid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$apid" 2>/dev/null && fail "trovik did not end after Esc"
    status=0
    wait "$apid" || status=$?
    apid=""
    [ $status -eq 0 ] || fail "trovik ended with status $status: $(cat "$tmp/trovik.log")"
}

home_untouched() {
    written=$(cd "$home" && find . -mindepth 1)
    [ -z "$written" ] || fail "trovik wrote into the home directory: $written"
}

# --- first run: the per-user directory is made and filled; a search from the map answers.
start
title=$(window "Bus Route")
[ -d "$user_dir" ] || fail "$user_dir was not created"
for f in "$source"/data/*; do
    cmp -s "$f" "$user_dir/$(basename "$f")" ||
        fail "$user_dir/$(basename "$f") is not the default network's file"
done

key "$title" Return
main=$(window "Trovik")
for stop in "IDC_STOP25 IDC_STARTING_POINT" "IDC_STOP9 IDC_DESTINATION"; do
    set -- $stop
    # The main dialog's font has base units 9 x 16, the confirm dialog's 8 x 16.
    click "$main" $(control_centre IDD_TROVIK_DIALOG "$1" 9 16)
    confirm=$(window "Comfirm")
    click "$confirm" $(control_centre IDD_CONFIRM "$2" 8 16)
    click "$confirm" $(control_centre IDD_CONFIRM IDOK 8 16)
    window_gone "Comfirm"
done
click "$main" $(control_centre IDD_TROVIK_DIALOG IDC_SEARCH 9 16)
result=$(window "Result")
for f in INPUT.txt RESULT.txt XY.txt; do
    [ -s "$user_dir/$f" ] || fail "the search wrote no $f in $user_dir"
done
grep -q "^Beach City_Hall Y7&TOV" "$user_dir/INPUT.txt" ||
    fail "INPUT.txt is not the search made on the map: $(cat "$user_dir/INPUT.txt")"
key "$result" Escape
window_gone "Result"
# The search's main dialog gives way to a fresh one once the answer is closed.
main=$(window "Trovik")
key "$main" Escape
ended_well
home_untouched

# --- second run: a file the user changed stays; one the user deleted comes back.
tr '\n' ' ' <"$user_dir/BusStop.txt" >"$tmp/edited"
cp "$tmp/edited" "$user_dir/BusStop.txt"
rm "$user_dir/32"
start
title=$(window "Bus Route")
cmp -s "$tmp/edited" "$user_dir/BusStop.txt" || fail "the second start replaced the edited BusStop.txt"
cmp -s "$source/data/32" "$user_dir/32" || fail "the second start did not bring back the deleted 32"
key "$title" Escape
ended_well
home_untouched
echo "installed run: ok"
