#!/usr/bin/env bash
# Process start to the main window shown, offscreen, median of N runs
# (default 11), timed from outside; then the resident memory of the program
# with the full sample configuration opened at start.
# Usage: benchmarks/gui/startup.sh [BUILD_DIR] [N]
set -euo pipefail
build=${1:-build}
runs=${2:-11}
bin=$build/bin/velnar-configurator
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export QT_QPA_PLATFORM=offscreen VELNAR_HOME=$home
"$bin" --quit-after-show >/dev/null # creates the data folder
times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$bin" --quit-after-show >/dev/null
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "start to window shown: median ${sorted[$((runs / 2))]} ms (min ${sorted[0]}, max ${sorted[$((runs - 1))]}) over $runs runs"
"$build/bin/velnar-screenshots" --write-sample "$home/full.cnf"
line=$("$bin" --quit-after-show "$home/full.cnf")
kb=${line##*resident_kb=}
echo "resident after opening the full sample: $(( kb / 1024 )) MB ($line)"
