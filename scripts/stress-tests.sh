#!/usr/bin/env bash
# Runs the whole test suite again and again while every core of the machine
# is kept busy, to show that no test depends on how fast the machine is.
#
#   scripts/stress-tests.sh [RUNS]            RUNS loaded runs (5), after a build
#   scripts/stress-tests.sh --quiet [RUNS]    the same without the load
#   scripts/stress-tests.sh --sanitize [RUNS] the tests of build-sanitize instead
#                                             (built by scripts/setup.sh test)
#
# The load is stress-ng's CPU workers, one per core, at normal priority,
# for as long as the runs last. Prints each run's result and time, and how
# many runs passed; exits 1 unless all did. Not part of CI.
set -euo pipefail
cd "$(dirname "$0")/.."

load=1
preset=default
folder=build
while [ $# -gt 0 ]; do
  case "$1" in
    --quiet) load=0; shift ;;
    --sanitize) preset=sanitize; folder=build-sanitize; shift ;;
    *) break ;;
  esac
done
runs="${1:-5}"
case "$runs" in
  '' | *[!0-9]*) echo "usage: scripts/stress-tests.sh [--quiet] [--sanitize] [RUNS]" >&2; exit 2 ;;
esac

if [ "$load" = 1 ] && ! command -v stress-ng >/dev/null; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq stress-ng
fi

if [ "$preset" = default ]; then
  scripts/setup.sh build
elif [ ! -d build-sanitize ]; then
  echo "build-sanitize is missing: run scripts/setup.sh test first" >&2
  exit 2
fi

stress_pid=""
stop_load() { if [ -n "$stress_pid" ]; then kill "$stress_pid" 2>/dev/null || true; wait "$stress_pid" 2>/dev/null || true; fi; }
trap stop_load EXIT
if [ "$load" = 1 ]; then
  stress-ng --cpu "$(nproc)" --quiet &
  stress_pid=$!
  echo "Load: stress-ng --cpu $(nproc) (pid $stress_pid)"
fi

export QT_QPA_PLATFORM=offscreen
passed=0
logs="$folder/stress-runs"
mkdir -p "$logs"
for ((i = 1; i <= runs; i++)); do
  start=$(date +%s)
  if ctest --preset "$preset" -LE fuzz > "$logs/run-$i.log" 2>&1; then
    result=passed
    passed=$((passed + 1))
  else
    result="FAILED (see $logs/run-$i.log)"
    grep -E "\*\*\*Failed|\(Failed\)|\(Timeout\)|\(SEGFAULT\)|\(Subprocess aborted\)" "$logs/run-$i.log" || true
  fi
  echo "Run $i of $runs: $result in $(($(date +%s) - start)) s"
done
what="loaded"
[ "$load" = 1 ] || what="quiet"
echo "$passed of $runs $what runs of the $preset tests passed."
[ "$passed" = "$runs" ]
