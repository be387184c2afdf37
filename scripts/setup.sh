#!/usr/bin/env bash
# Installs what is missing, builds, and then either starts the clock window
# on a ready program folder (run) or runs every test (test).
#
#   scripts/setup.sh run    install, build, start QVLBasic on ./demo
#   scripts/setup.sh test   install, build, run all tests
#   scripts/setup.sh build  install and build only
set -euo pipefail

cd "$(dirname "$0")/.."
# Let clones in other folders share the compiler cache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
action="${1:-run}"

packages=(
  build-essential cmake ninja-build ccache git pkg-config
  qt6-base-dev qt6-multimedia-dev libgl1-mesa-dev poppler-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  libfmt-dev nlohmann-json3-dev libsodium-dev libcurl4-openssl-dev
  xvfb xauth hyperfine ledger
  python3-aiosmtpd openssl
  clang libclang-rt-14-dev
  dpkg-dev desktop-file-utils man-db bsdextrautils
)

# Runs one build's tests with ctest (arguments after the preset go to
# ctest), then says which tests were skipped and why, and where the windows
# of failed window tests were drawn. Returns ctest's status.
run_tests() {
  local preset="$1" folder="$2"
  shift 2
  local status=0
  ctest --preset "$preset" "$@" || status=$?
  python3 scripts/test-report.py "$folder" || true  # a report of the run; the run's own status decides
  return "$status"
}

# What a failed fuzz run needs to be reproduced from the log alone: each
# input that failed, in base64, with the command that replays it, and the
# first lines of each report.
report_fuzz_failures() {
  local log="$1" found=0
  for input in build-sanitize/tests/fuzz-work/*/{crash,leak,timeout,oom,slow-unit}-*; do
    [ -f "$input" ] || continue
    found=1
    local target
    target="$(basename "$(dirname "$input")")"
    echo "== $target failed on $(basename "$input") ($(stat -c %s "$input") bytes). Replay with:"
    echo "base64 -d > /tmp/$(basename "$input") <<'INPUT'"
    base64 -w 76 "$input"
    echo "INPUT"
    echo "build-sanitize/tests/$target /tmp/$(basename "$input")"
  done
  [ "$found" = 1 ] || echo "No failing input was written (see the report below)."
  echo "== The reports (first lines):"
  grep -E -A 24 "ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|deadly signal|Test +#[0-9]+: fuzz_.*(Failed|Timeout)" "$log" | head -120
}

# Everything once more, built with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-sanitize): the core and window tests,
# where any report fails the run, then each fuzz target for a short time
# on its seed corpus.
sanitize_and_fuzz() {
  cmake --preset sanitize >/dev/null
  cmake --build --preset sanitize
  run_tests sanitize build-sanitize -LE fuzz
  local log=build-sanitize/fuzz-run.log
  if ! ctest --preset sanitize -L fuzz -j2 -V > "$log" 2>&1; then
    report_fuzz_failures "$log" >&2
    echo "A fuzz target failed; its whole output is in $log." >&2
    exit 1
  fi
  # Each target's result and executions (lines start with its test number).
  grep -E "Test +#[0-9]+: fuzz_|stat::number_of_executed_units" "$log" || true
}

# A newcomer or a packager configures with CMake's default generator (Unix
# Makefiles) instead of Ninja: the files the build generates must come out
# there too.
check_default_generator() {
  cmake -S . -B build-make -G "Unix Makefiles" -DQVL_BUILD_TESTS=OFF -DQVL_BUILD_BENCH=OFF >/dev/null
  cmake --build build-make --target qvl_package_files -j2
}

# The Debian package made the way README says, then checked without being
# installed: its files, its dependencies, and its programs, manual pages,
# completion and menu entry as they come out of it.
build_and_check_package() {
  rm -f build/quorvel-basic_*.deb
  (cd build && cpack -G DEB)
  tests/package/check_deb.sh build/quorvel-basic_*.deb
}

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

cmake --preset default >/dev/null
cmake --build --preset default

case "$action" in
  build)
    ;;
  test)
    # The core, the qvl command and the core tests build without Qt.
    cmake -S . -B build-core -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQVL_BUILD_UI=OFF -DQVL_BUILD_BENCH=OFF >/dev/null
    cmake --build build-core -j2
    check_default_generator
    export QT_QPA_PLATFORM=offscreen
    run_tests default build
    build_and_check_package
    sanitize_and_fuzz
    ;;
  run)
    mkdir -p demo
    if [ ! -e demo/QVLEmployeeV6.dat ] && ./build/src/qvl demo --help >/dev/null 2>&1; then
      ./build/src/qvl --folder demo demo
    fi
    cd demo
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "No display found: starting the clock window on a virtual screen (xvfb-run)."
      exec xvfb-run -a -s "-screen 0 1280x800x24" ../build/src/QVLBasic
    fi
    exec ../build/src/QVLBasic
    ;;
  *)
    echo "usage: scripts/setup.sh run|test|build" >&2
    exit 2
    ;;
esac
