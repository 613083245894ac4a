#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each one briefly, seeded with the shipped files.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}

cmake --preset fuzz
cmake --build --preset fuzz

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
mkdir -p "$corpus"/{answers,script,network,planner}
printf '0 Y7 3 2 Stadium Hospital City_Hall \n' >"$corpus/answers/direct"
printf '1 Y7 TOV 3 4 7 0 1 City_Hall Beach City_Hall City_Hall Casino' >"$corpus/answers/transfer"
printf '0 100 50 200 80 1 200 80 300 90 ' >"$corpus/answers/xy"
{ cat res/trovik.rc; printf '\0'; cat res/resource.h; } >"$corpus/script/trovik"
# A network in one input: its files joined by \x01, in the checker's and the planner's order.
join_files() { local first=1; for f in "$@"; do
    [ $first -eq 1 ] || printf '\001'; first=0; if [ -f "data/$f" ]; then cat "data/$f"; fi; done; }
join_files BusStop.txt BusCompany.txt PURPLE.txt PURPLEname.txt PURPLEname2.txt GREEN.txt \
    GREENname.txt GREENname2.txt RED.txt REDname.txt REDname2.txt BROWN.txt BROWNname.txt \
    BROWNname2.txt 01 02 03 10 12 13 20 21 23 30 31 32 >"$corpus/network/shipped"
{ join_files PURPLE.txt GREEN.txt RED.txt BROWN.txt PURPLEname.txt GREENname.txt REDname.txt \
    BROWNname.txt PURPLEname2.txt GREENname2.txt REDname2.txt BROWNname2.txt
  printf '\001Beach Casino Y7&TOV\n\0012\n\001'
  join_files 00 01 02 03 10 11 12 13 20 21 22 23 30 31 32 33; } >"$corpus/planner/shipped"

export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
status=0
top=$PWD
run() {
    local target=$1 dir=$2 log="$corpus/$1.log"
    echo "=== fuzz: $target for ${seconds}s"
    if (cd "$corpus" && "$top/build/fuzz/tests/fuzz/$target" -max_total_time="$seconds" \
            -max_len=8192 "$corpus/$dir" >"$log" 2>&1); then
        grep -E '^#[0-9]+ +DONE' "$log" | tail -n 1 || tail -n 1 "$log"
    else
        echo "$target found a fault:"; tail -n 60 "$log"; status=1
    fi
}
run fuzz_answer_files answers
run fuzz_resource_script script
run fuzz_network_check network
run fuzz_planner planner
exit $status
