#!/usr/bin/env bash
# Whole-command timings of the store over a long history, each beside a
# reference in the same run:
#
#   bench/compare.sh [DIR]     (default /tmp/qvl-history; needs hyperfine,
#                               ledger and strace: apt-get install ...)
#
# DIR gets a demo folder of 20 employees x 520 weekly cards (10,400 cards)
# the first time. Run from the repository after scripts/setup.sh build.
# bench/timesheet.sh times qvl timesheet on the same folder.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-/tmp/qvl-history}"
qvl=./build/src/qvl
if [ ! -e "$dir/QVLEmployeeV6.dat" ]; then
  mkdir -p "$dir"
  "$qvl" --folder "$dir" demo --employees 20 --weeks 520 >/dev/null
fi
./build/bench/timeclock_export "$dir" > "$dir.timeclock"

echo "== qvl check against reading every card file"
hyperfine -N -w 2 -r 20 "$qvl --folder $dir check" "sh -c 'cat $dir/QVLCards/*/*.Crd > /dev/null'"

echo "== totals of every card against ledger on the same punches"
hyperfine -N -w 2 -r 10 "$qvl --folder $dir card totals --all" "ledger -f $dir.timeclock balance"

echo "== a demo folder of the same size against copying it"
hyperfine -N -w 1 -r 3 --prepare "rm -rf $dir.demo $dir.copy" \
  "$qvl --folder $dir.demo demo --employees 20 --weeks 520" "cp -r $dir $dir.copy"
rm -rf "$dir.demo" "$dir.copy"

echo "== creating 26 weekly cards for each of the 20 employees: over 520 weeks of cards, against none"
# From next Monday on, into a fresh copy of the folder each run (the
# second without any cards, each copy flushed before the timing): what the
# history costs is the difference.
monday=$(date -d 'next monday' +%F)
create="$qvl --folder $dir.create card create --start $monday --sets 26 --kind 1week"
hyperfine -N -w 1 -r 10 --export-csv "$dir.create.csv" \
  --prepare "sh -c 'rm -rf $dir.create && cp -r $dir $dir.create && sync'" \
  --prepare "sh -c 'rm -rf $dir.create && cp -r $dir $dir.create && rm -rf $dir.create/QVLCards && sync'" \
  -n "over 520 weeks of cards" "$create" -n "into empty card folders" "$create"
awk -F, 'NR > 1 { printf "%s: %.2f ms per card (%.3f s for 520 cards)\n", $1, $2 * 1000 / 520, $2 }' "$dir.create.csv"
rm -rf "$dir.create" "$dir.create.csv"

echo "== opening the newest, a middle and the oldest card of 500"
./build/bench/qvl_card_open_bench

if [ -x ./build/bench/clock_startup ]; then
  echo "== stat calls of a station's start-up: 4 weeks of cards, then 520"
  small="$dir.small"
  [ -e "$small/QVLEmployeeV6.dat" ] || { mkdir -p "$small"; "$qvl" --folder "$small" demo --employees 20 >/dev/null; }
  for f in "$small" "$dir"; do
    QT_QPA_PLATFORM=offscreen strace -f -c -e trace=stat,newfstatat,statx,lstat ./build/bench/clock_startup "$f" 2>&1 \
      | awk -v f="$f" '/ total$/ { print f ": " $4 " stat calls" }'
  done
fi

echo "== the manager panel's card search: every employee, one week, against listing the card folders"
hyperfine -N -w 2 -r 20 "$qvl --folder $dir card list --from 2025-01-06 --to 2025-01-12" "ls -R $dir/QVLCards"
