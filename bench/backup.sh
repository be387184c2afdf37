#!/usr/bin/env bash
# qvl backup create and restore over a long history, beside cp -r of the
# same files:
#
#   bench/backup.sh [DIR]   (default /tmp/qvl-history; needs hyperfine)
#
# DIR gets a demo folder of 20 employees x 520 weekly cards the first time.
# The backups go to DIR.drive, removed afterwards. A backup flushes and
# reads back every file it writes, and a restore takes each card's lock
# and replaces it atomically; cp -r does neither.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-/tmp/qvl-history}"
drive="$dir.drive"
qvl=./build/src/qvl
if [ ! -e "$dir/QVLEmployeeV6.dat" ]; then
  mkdir -p "$dir"
  "$qvl" --folder "$dir" demo --employees 20 --weeks 520 >/dev/null
fi
rm -rf "$drive"
mkdir -p "$drive"
echo "$(find "$dir/QVLCards" -iname '*.crd' | wc -l) cards, $(du -sh "$dir/QVLCards" | cut -f1)"

echo "== a backup of all data against cp -r of the same files"
hyperfine -N -w 1 -r 10 \
  -p "rm -rf '$drive/QVL Backup' '$drive/copy'" \
  "$qvl --folder $dir backup create --drive $drive" \
  "sh -c 'mkdir -p $drive/copy && cp -r $dir/QVLCards $dir/QVLEmployeeV6.dat $dir/IAEmployee.dat $drive/copy/'"

echo "== a restore of all data against cp -r back"
backup=$("$qvl" --folder "$dir" backup create --drive "$drive")
rm -rf "$drive/copy" && mkdir -p "$drive/copy" && cp -r "$dir/QVLCards" "$drive/copy/"
hyperfine -N -w 1 -r 10 \
  "$qvl --folder $dir backup restore '$backup'" \
  "sh -c 'cp -r $drive/copy/QVLCards $dir/'"
rm -rf "$drive"
