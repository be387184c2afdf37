#!/bin/sh
# Takes the program guide's screenshots from the program itself: runs the
# window tests that draw screenshots (QVL_SHOTS) on a virtual X screen, then
# copies the pictures the guide uses into docs/guide/images/.
#
#   scripts/guide-screenshots.sh [BUILD_DIR]      (default: build)
#
# Build first (cmake --build --preset default); the next build renders the
# guide again with the new pictures.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: apt install xvfb" >&2; exit 2; }

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

# The window tests that draw the guide's pictures. A test that fails on
# the virtual screen is named; only a missing picture stops the script.
for t in qvl_security_window_tests qvl_employee_window_tests qvl_card_creation_windows_tests \
         qvl_clock_window_tests qvl_manager_panel_tests qvl_board_windows_tests qvl_timesheet_window_tests \
         qvl_print_cards_window_tests qvl_message_center_windows_tests qvl_alarms_panel_tests \
         qvl_backup_windows_tests; do
    [ -x "$build/tests/$t" ] || { echo "$build/tests/$t is missing: build first" >&2; exit 2; }
    QVL_SHOTS=$shots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
        "$build/tests/$t" >"$shots/$t.log" 2>&1 || echo "note: $t failed on the virtual screen (see its output with QVL_SHOTS set)" >&2
done

# Screenshot of a test -> picture of the guide.
out=docs/guide/images
mkdir -p "$out"
while read -r shot picture; do
    [ -n "$shot" ] || continue
    [ -f "$shots/$shot.png" ] || { echo "the tests drew no $shot.png" >&2; exit 1; }
    cp "$shots/$shot.png" "$out/$picture.png"
done <<'LIST'
security-window       security-window
empty-rack-hint       empty-rack-hint
employee-window       employee-window
form4-1280x1024       card-creation
card-back-balances    card-back
manager-panel         manager-panel
status-board          status-board
timesheet-full        timesheet
form17-print          print-cards
message-center        message-center
alarms-panel          alarms
form14-1280x1024      backup
share-window          share-window
workstation-panel     workstation-panel
LIST
echo "pictures in $out:"
ls -l "$out"
