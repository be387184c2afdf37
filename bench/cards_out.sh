#!/usr/bin/env bash
# Cards leaving the program folder: qvl card print (PDF), card export and
# export timeclock of one year of cards, and a transport out and in of the
# same cards between two folders, beside cat / cp -r of the same files:
#
#   bench/cards_out.sh [DIR]   (default /tmp/qvl-year; needs hyperfine)
#
# DIR gets a demo folder of 20 employees x 52 weekly cards the first time.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-/tmp/qvl-year}"
out="$dir.out"
qvl=./build/src/qvl
if [ ! -e "$dir/QVLEmployeeV6.dat" ]; then
  mkdir -p "$dir"
  "$qvl" --folder "$dir" demo --employees 20 --weeks 52 >/dev/null
fi
rm -rf "$out" && mkdir -p "$out"
echo "$(find "$dir/QVLCards" -iname '*.crd' | wc -l) cards"
q="$(pwd)/build/src/qvl"
cards="$dir/QVLCards/*/*.Crd"  # expanded by sh: the names hold blanks

echo "== card export (plain) and card print (PDF, two a page, no backs) of every card, against cat"
hyperfine -w 1 -r 3 --style basic \
  "$q --folder $dir card export $cards --output $out/all.txt --plain" \
  "$q --folder $dir card print $cards --output $out/all.pdf --per-page 2 --no-back" \
  "cat $cards"

echo "== export timeclock of every card (the punch pairs for ledger), against cat"
hyperfine -w 1 -r 5 --style basic \
  "$q --folder $dir export timeclock --from 2000-01-01 --to 2100-12-31 --output $out/all.timeclock" \
  "cat $cards"

echo "== transport out of every card and in to an empty folder, against cp -r"
hyperfine -w 1 -r 3 --style basic -p "rm -rf $out/t" \
  "mkdir -p $out/t/drive $out/t/other && $q --folder $dir transport out Year --drive $out/t/drive --from 2000-01-01 >/dev/null && $q --folder $out/t/other transport in '$out/t/drive/QVL Transport/Year TSP' >/dev/null" \
  "mkdir -p $out/t/copy && cp -r $dir/QVLCards $out/t/copy/"
rm -rf "$out"
