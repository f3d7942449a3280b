#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (among them the journey
# of a user in a real window, which ctest starts under xvfb-run); then builds everything
# but the window and its web views (the libraries, the tool, the info panels and their
# tests) with AddressSanitizer and UndefinedBehaviorSanitizer and runs those tests again.
# Both runs replay the committed fuzz seeds of fuzz/corpus through every fuzz target;
# random fuzzing runs by hand (tools/fuzz.sh).
#
#   bash tools/test.sh            everything, as CI runs it
#   bash tools/test.sh --quick    build, then only the tests labelled `unit` (no window,
#                                 no web engine, no programs started): a minute or two
set -euo pipefail
cd "$(dirname "$0")/.."
quick=0
case "${1:-}" in
  --quick) quick=1 ;;
  "") ;;
  *) echo "usage: bash tools/test.sh [--quick]" >&2; exit 2 ;;
esac
bash tools/setup.sh
jobs="$(nproc)"
export QTWEBENGINE_DISABLE_SANDBOX=1

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
if ((quick)); then
  ctest --test-dir build --output-on-failure -j"$jobs" -L unit
  exit 0
fi
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORLITH_GUI=OFF -DORLITH_PANELS=ON -DORLITH_BENCH=OFF \
  -DORLITH_SANITIZE=ON
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"
