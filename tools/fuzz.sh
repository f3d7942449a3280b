#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/ and runs each of them for SECONDS (default
# 30), two at a time. The committed seeds in fuzz/corpus/TARGET are read, never
# written: new inputs go to build-fuzz/corpus/TARGET, failing inputs to
# build-fuzz/artifacts/ and each run's output to build-fuzz/logs/TARGET.log.
# Exit status 1 when a target failed.
#
#   bash tools/fuzz.sh [SECONDS] [TARGET...]     e.g. bash tools/fuzz.sh 1200 calculation
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true
if ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
  echo "usage: bash tools/fuzz.sh [SECONDS] [TARGET...]" >&2
  exit 2
fi
targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=(personfile config readings batchline jsonline calculation chart)
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DORLITH_FUZZ=ON -DORLITH_GUI=OFF -DORLITH_TESTS=OFF -DORLITH_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzzers -j"$(nproc)"

mkdir -p build-fuzz/logs build-fuzz/artifacts
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0"

run_one() {
  local target="$1" seconds="$2"
  mkdir -p "build-fuzz/corpus/$target"
  if build-fuzz/bin/fuzz_"$target" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2560 \
      -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$target-" \
      "build-fuzz/corpus/$target" "fuzz/corpus/$target" >"build-fuzz/logs/$target.log" 2>&1; then
    echo "fuzz_$target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "build-fuzz/logs/$target.log" | tail -1), no failure"
  else
    echo "fuzz_$target: FAILED (build-fuzz/logs/$target.log):"
    grep -v -E '^(#[0-9]|INFO:|MS:)' "build-fuzz/logs/$target.log" | tail -40
    return 1
  fi
}
export -f run_one

if ! printf "%s\n" "${targets[@]}" | xargs -P 2 -I{} bash -c 'run_one "$1" "$2"' _ {} "$seconds"; then
  exit 1
fi
