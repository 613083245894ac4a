#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each one, seeded with the shipped files. Each
# target's corpus is kept between runs, so every run goes on from where the last one stopped.
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [options] [TARGET...]   (default 20 s, every target)
#     -n RUNS      stop each target after RUNS executions instead of after a time
#     -u           a build with the undefined-behaviour sanitizer only (build/fuzz-ubsan):
#                  about twice the executions per second of the address-sanitizer build
#     -c DIR       corpus root (default ${XDG_CACHE_HOME:-~/.cache}/trovik-fuzz), one folder
#                  per target; a relative DIR is taken from the directory fuzz.sh was run in
#     TARGET       answers, script, network or planner (or fuzz_answer_files, ...)
# Logs and any crashing input are written under the corpus root (logs/, artifacts/).
set -euo pipefail
here=$PWD
cd "$(dirname "$0")/.."
top=$PWD

seconds=20
runs=
ubsanOnly=
root=${TROVIK_FUZZ_CORPUS:-${XDG_CACHE_HOME:-$HOME/.cache}/trovik-fuzz}
targets=()
while [ $# -gt 0 ]; do
    case $1 in
        -n) runs=$2; shift 2 ;;
        -c) root=$2; shift 2 ;;
        -u) ubsanOnly=1; shift ;;
        -h|--help) sed -n '2,11p' "$0"; exit 0 ;;
        [0-9]*) seconds=$1; shift ;;
        *) targets+=("${1#fuzz_}"); shift ;;
    esac
done
# The planner target changes its working directory, so libFuzzer must get absolute paths.
case $root in /*) ;; *) root=$here/$root ;; esac
[ ${#targets[@]} -gt 0 ] || targets=(answers script network planner)

build=build/fuzz
if [ -n "$ubsanOnly" ]; then
    build=build/fuzz-ubsan
    cmake --preset fuzz -B "$build" -DTROVIK_FUZZ_SANITIZERS=undefined >/dev/null
    cmake --build "$build" --target fuzzers
else
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz
fi

mkdir -p "$root"/{answers,script,network,planner,logs,artifacts}
root=$(cd "$root" && pwd -P)
# Seeds are rewritten each run; what the fuzzer added beside them stays.
printf '0 Y7 3 2 Stadium Hospital City_Hall \n' >"$root/answers/seed-direct"
printf '1 Y7 TOV 3 4 7 0 1 City_Hall Beach City_Hall City_Hall Casino' >"$root/answers/seed-transfer"
printf '0 100 50 200 80 1 200 80 300 90 ' >"$root/answers/seed-xy"
{ cat res/trovik.rc; printf '\0'; cat res/resource.h; } >"$root/script/seed-trovik"
# A network in one input: its files joined by \x01, in the checker's and the planner's order.
join_files() { local first=1; for f in "$@"; do
    [ $first -eq 1 ] || printf '\001'; first=0; if [ -f "data/$f" ]; then cat "data/$f"; fi; done; }
join_files BusStop.txt BusCompany.txt PURPLE.txt PURPLEname.txt PURPLEname2.txt GREEN.txt \
    GREENname.txt GREENname2.txt RED.txt REDname.txt REDname2.txt BROWN.txt BROWNname.txt \
    BROWNname2.txt 01 02 03 10 12 13 20 21 23 30 31 32 >"$root/network/seed-shipped"
{ join_files PURPLE.txt GREEN.txt RED.txt BROWN.txt PURPLEname.txt GREENname.txt REDname.txt \
    BROWNname.txt PURPLEname2.txt GREENname2.txt REDname2.txt BROWNname2.txt
  printf '\001Beach Casino Y7&TOV\n\0012\n\001'
  join_files 00 01 02 03 10 11 12 13 20 21 22 23 30 31 32 33; } >"$root/planner/seed-shipped"

export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
status=0
for name in "${targets[@]}"; do
    case $name in
        answers) target=fuzz_answer_files ;;
        script) target=fuzz_resource_script ;;
        network) target=fuzz_network_check ;;
        planner) target=fuzz_planner ;;
        *) echo "fuzz.sh: no target $name" >&2; exit 2 ;;
    esac
    log=$root/logs/$target.log
    limit=(-max_total_time="$seconds")
    [ -z "$runs" ] || limit=(-runs="$runs")
    length=${seconds}s
    [ -z "$runs" ] || length="$runs runs"
    echo "=== fuzz: $target ($length), corpus $root/$name"
    start=$(date +%s)
    if (cd "$root" && "$top/$build/tests/fuzz/$target" "${limit[@]}" -max_len=8192 \
            -print_final_stats=1 -artifact_prefix="$root/artifacts/$target-" \
            "$root/$name" >"$log" 2>&1); then
        grep -E '^#[0-9]+ +DONE|^stat::(number_of_executed_units|average_exec_per_sec)' "$log" |
            sed 's/^/    /'
        echo "    $(($(date +%s) - start)) s, $(ls "$root/$name" | wc -l) inputs in the corpus"
    else
        echo "$target found a fault:"; tail -n 60 "$log"; status=1
    fi
done
exit $status
