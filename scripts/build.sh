#!/usr/bin/env bash
# Configures and builds one flavour: build.sh [release|asan|fuzz|package] [TARGET...]
# With targets only those are built (run.sh builds the two programs alone in
# the release folder; test.sh later builds the rest there, reusing them).
# Every option is passed on each run, so a reused build folder cannot keep a
# stale value (tests or the window switched off) from an earlier configure.
# VELNAR_WERROR=OFF builds with warnings left as warnings (run.sh does so for users).
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-release}
[ $# -gt 0 ] && shift
targets=("$@")
jobs=${VELNAR_JOBS:-$(nproc)}
werror=${VELNAR_WERROR:-ON}
case "$flavour" in
  release) dir=build; opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELNAR_SANITIZE=OFF -DVELNAR_FUZZ=OFF
                            -DVELNAR_TESTS=ON -DVELNAR_BENCHMARKS=ON -DVELNAR_GUI=ON) ;;
  asan) dir=build-asan; opts=(-DCMAKE_BUILD_TYPE=Debug -DVELNAR_SANITIZE=ON -DVELNAR_FUZZ=OFF
                              -DVELNAR_TESTS=ON -DVELNAR_BENCHMARKS=OFF -DVELNAR_GUI=OFF) ;;
  # The programs alone, for scripts/package.sh: the same compiler flags as
  # release, so the compiler cache serves them; the package strips them.
  package) dir=build-package; opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELNAR_SANITIZE=OFF -DVELNAR_FUZZ=OFF
                                    -DVELNAR_TESTS=OFF -DVELNAR_BENCHMARKS=OFF -DVELNAR_GUI=ON) ;;
  fuzz) dir=build-fuzz; opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELNAR_SANITIZE=OFF -DVELNAR_FUZZ=ON
                              -DVELNAR_TESTS=OFF -DVELNAR_BENCHMARKS=OFF -DVELNAR_GUI=OFF
                              -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang) ;;
  *) echo "unknown flavour $flavour" >&2; exit 2 ;;
esac
opts+=(-DVELNAR_WERROR="$werror")
# ccache, when present, lets a second build folder or a clean clone reuse objects.
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
  opts+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
else
  opts+=(-UCMAKE_CXX_COMPILER_LAUNCHER)
fi
cmake -S . -B "$dir" -G Ninja "${opts[@]}" >/dev/null
if [ ${#targets[@]} -gt 0 ]; then
  cmake --build "$dir" -j "$jobs" --target "${targets[@]}"
elif [ "$flavour" = fuzz ]; then
  cmake --build "$dir" -j "$jobs" --target fuzzers
else
  cmake --build "$dir" -j "$jobs"
fi
