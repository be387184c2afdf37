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

# The core once more, built with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-sanitize): its tests, where any report
# fails the run, then each fuzz target for a short time on its seed corpus.
sanitize_and_fuzz() {
  cmake --preset sanitize >/dev/null
  cmake --build --preset sanitize
  ctest --preset sanitize -LE fuzz
  local log=build-sanitize/fuzz-run.log
  if ! ctest --preset sanitize -L fuzz -j2 -V > "$log" 2>&1; then
    grep -E "Test #|ERROR|SUMMARY|crash-" "$log" >&2 || true
    echo "A fuzz target failed; its output is in $log, the input that failed in build-sanitize/tests/fuzz-work/." >&2
    exit 1
  fi
  # Each target's result and executions (lines start with its test number).
  grep -E "Test +#[0-9]+: fuzz_|stat::number_of_executed_units" "$log" || true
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
    export QT_QPA_PLATFORM=offscreen
    ctest --preset default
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
