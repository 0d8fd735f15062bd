#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang (in build-fuzz) and runs them side by side for
# SECONDS seconds each, starting from their seed corpora; fails when one of them crashes.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     e.g. scripts/fuzz.sh 600 Snapshot Script
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift $(( $# > 0 ? 1 : 0 ))
build=build-fuzz
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# Line tables are enough for a crash report, and keep the build small.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DCMAKE_CXX_COMPILER=clang++ -DFUZZ=ON \
  "${launcher[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_targets

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in tests/fuzz/*Fuzz.cpp; do
    name=$(basename "$source" Fuzz.cpp)
    targets+=("$name")
  done
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
declare -A runs
for target in "${targets[@]}"; do
  found="$build/corpus/$target"
  mkdir -p "$found"
  # New inputs go to the first folder; the seeds in the repository are only read.
  "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 -max_len=16384 \
    -artifact_prefix="$build/crash-$target-" "$found" "tests/fuzz/corpus/$target" \
    >"$build/fuzz-$target.log" 2>&1 &
  runs[$target]=$!
done

failed=0
for target in "${targets[@]}"; do
  if wait "${runs[$target]}"; then
    echo "fuzz: $target ran ${seconds} s without a crash: $(grep -o 'Done [0-9]* runs' "$build/fuzz-$target.log" || true)"
  else
    echo "fuzz: $target failed; the end of its log ($build/fuzz-$target.log):"
    tail -n 60 "$build/fuzz-$target.log"
    failed=1
  fi
done
exit $failed
