#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build, the same tests under
# AddressSanitizer + UndefinedBehaviorSanitizer, and each fuzz target for a
# bounded time. Nothing passes by being left out: ctest fails when it finds no
# tests, every tests/<folder>/tst_*.cpp must be a registered test, and every
# src/<folder>/fuzz/fuzz_*.cpp must have been built and run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
fuzz_seconds=${VELNAR_FUZZ_SECONDS:-20}
export VELNAR_WERROR=ON

# expect_registered BUILD_DIR [SKIPPED_FOLDER...]: each test source has its test.
expect_registered() {
  local dir=$1; shift
  local registered missing=() src folder
  registered=$(cd "$dir" && ctest -N | sed -n 's/^ *Test *#[0-9]*: //p')
  for src in tests/*/tst_*.cpp; do
    folder=$(basename "$(dirname "$src")")
    [[ " $* " == *" $folder "* ]] && continue
    grep -qx "${folder}_$(basename "$src" .cpp)" <<<"$registered" || missing+=("$src")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "not registered with ctest in $dir: ${missing[*]}" >&2
    exit 1
  fi
}

echo "== release build and tests"
scripts/build.sh release
expect_registered build
(cd build && ctest --no-tests=error --output-on-failure -j 2)

echo "== sanitizer build and tests"
scripts/build.sh asan
expect_registered build-asan gui
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --no-tests=error --output-on-failure -j 2)

echo "== fuzz targets, ${fuzz_seconds} s each"
scripts/build.sh fuzz
fuzzers=()
for src in src/*/fuzz/fuzz_*.cpp; do
  [ -e "$src" ] || continue
  fuzzers+=("$(basename "$src" .cpp)")
done
if [ ${#fuzzers[@]} -eq 0 ]; then
  echo "no fuzz target sources found" >&2
  exit 1
fi
for name in "${fuzzers[@]}"; do
  f=build-fuzz/fuzz/$name
  if [ ! -x "$f" ]; then
    echo "fuzz target $name was not built" >&2
    exit 1
  fi
done
for name in "${fuzzers[@]}"; do
  f=build-fuzz/fuzz/$name
  corpus=$(mktemp -d)
  seeds=()
  [ -d "fuzz-seeds/$name" ] && seeds=("fuzz-seeds/$name")
  echo "-- $name"
  # pipefail: a crash or a leak fails the run even though tail succeeds.
  "$f" -max_total_time="$fuzz_seconds" -print_final_stats=0 "$corpus" "${seeds[@]}" 2>&1 | tail -n 3
  rm -rf "$corpus"
done

echo "== all tests passed"
