#!/usr/bin/env bash
# The configurator's start beside a bare Qt main window with a menu bar, in
# one run on the same machine: process start to the window shown and
# painted, offscreen, the configurator opening the full sample configuration
# named on its command line. The two programs take turns, so a change in the
# machine's load weighs on both alike; medians of N runs each (default 15).
# Builds what it runs first (the configurator, the bare window, the sample
# writer) in BUILD_DIR, a configured build folder.
# Usage: benchmarks/gui/startup_vs_empty.sh [BUILD_DIR] [N]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
cmake --build "$build" --target velnar-configurator bench_empty_window velnar-screenshots >/dev/null
window=$build/bin/velnar-configurator
empty=$build/benchmarks/bench_empty_window
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export QT_QPA_PLATFORM=offscreen VELNAR_HOME=$home
"$window" --quit-after-show >/dev/null 2>&1 # creates the data folder
"$build/bin/velnar-screenshots" --write-sample "$home/full.cnf"

# Milliseconds (three decimals) from just before the program starts to the
# moment it reports its first paint (its "shown_at_ns=").
time_one() {
  local start line shown
  start=$(date +%s%N)
  line=$("$@" 2>/dev/null)
  shown=${line##*shown_at_ns=}
  shown=${shown%% *}
  echo $(( (shown - start) / 1000 )) | awk '{ printf "%.3f\n", $1 / 1000 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
window_times=()
empty_times=()
for _ in $(seq "$runs"); do
  empty_times+=("$(time_one "$empty")")
  window_times+=("$(time_one "$window" --quit-after-show "$home/full.cnf")")
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

w=$(printf '%s\n' "${window_times[@]}" | median)
e=$(printf '%s\n' "${empty_times[@]}" | median)
echo "load average before: $load_before, after: $load_after ($(nproc) cores)"
echo "bare main window with a menu bar:         median $e ms over $runs runs (${empty_times[*]})"
echo "configurator with the full configuration: median $w ms over $runs runs (${window_times[*]})"
awk -v w="$w" -v e="$e" 'BEGIN { printf "ratio: %.2f (goal at most 1.50)\n", w / e }'
