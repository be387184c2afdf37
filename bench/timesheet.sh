#!/usr/bin/env bash
# qvl timesheet over a long history, beside reading the same card files:
#
#   bench/timesheet.sh [DIR]   (default /tmp/qvl-history; needs hyperfine)
#
# DIR gets a demo folder of 20 employees x 520 weekly cards the first time.
# Two sheets of all 20 employees: the last year, against cat of that year's
# cards, and all ten years, against cat of every card.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-/tmp/qvl-history}"
qvl=./build/src/qvl
if [ ! -e "$dir/QVLEmployeeV6.dat" ]; then
  mkdir -p "$dir"
  "$qvl" --folder "$dir" demo --employees 20 --weeks 520 >/dev/null
fi

# The range the demo's cards cover: the first and the last day of any card.
read -r first last < <("$qvl" --folder "$dir" card totals --all 2>/dev/null | python3 -c '
import json, sys, datetime
days = [datetime.datetime.strptime(d["date"], "%b %d %Y").date() for c in json.load(sys.stdin) for d in c["days"]]
print(min(days), max(days))')
year=$(date -d "$last - 364 days" +%F)

# The card files each sheet reads.
"$qvl" --folder "$dir" card list --from "$year" --to "$last" \
  | python3 -c 'import json, sys; print("\0".join(c["path"] for c in json.load(sys.stdin)), end="")' > "$dir.year.list"
"$qvl" --folder "$dir" card list --from "$first" --to "$last" \
  | python3 -c 'import json, sys; print("\0".join(c["path"] for c in json.load(sys.stdin)), end="")' > "$dir.all.list"
echo "one year: $year .. $last, $(tr -cd '\0' < "$dir.year.list" | wc -c) cards;" \
     "ten years: $first .. $last, $(tr -cd '\0' < "$dir.all.list" | wc -c) cards"

echo "== the time sheet of one year against reading its cards"
hyperfine -N -w 2 -r 20 \
  "$qvl --folder $dir timesheet --from $year --to $last --format json" \
  "sh -c 'cd $dir && xargs -0 cat < $dir.year.list > /dev/null'"

echo "== the time sheet of ten years against reading every card"
hyperfine -N -w 2 -r 10 \
  "$qvl --folder $dir timesheet --from $first --to $last --format json" \
  "sh -c 'cd $dir && xargs -0 cat < $dir.all.list > /dev/null'"

echo "== ten years: the full listing, the condensed export and weeks beginning on Tuesday"
thursday=$(date -d "$first + 3 days" +%F)
hyperfine -N -w 1 -r 5 \
  "$qvl --folder $dir timesheet --from $first --to $last --format listing --projects" \
  "$qvl --folder $dir timesheet --from $thursday --to $last --basis tue" \
  "$qvl --folder $dir timesheet --from $first --to $last --format condensed-export"
rm -f "$dir.year.list" "$dir.all.list"
