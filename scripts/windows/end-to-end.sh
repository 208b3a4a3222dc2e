#!/usr/bin/env bash
# The Windows programs under Wine against the Linux build, end to end:
#   scripts/windows/end-to-end.sh [LINUX_BUILD] [WINDOWS_BUILD]   (build, build-windows)
# - velnar.exe module read-config / write-config / read-log against
#   velnar-module-sim on a pseudo-terminal that Wine sees as COM5
#   ($WINEPREFIX/dosdevices/com5), once named with --port and once found by
#   the search of COM1..COM255; the bytes must be those the Linux build reads
#   and writes;
# - velnar.exe show, check, resave, log on the sample files, also under
#   Cyrillic paths: the same output as the Linux build;
# - the window on Xvfb opens a .cnf from its command line, creates its data
#   folder "C:\Конфигуратор Велнар-А", and its screenshot goes to
#   WINDOWS_BUILD/screenshots/.
# VELNAR_E2E_PACED=1 also times the operations against the paced simulator.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
linux=$(cd "${1:-build}" && pwd)
windows=$(cd "${2:-build-windows}" && pwd)
run="$windows/wine-run.sh"
bin="$windows/install/bin"
work="$windows/end-to-end"
for f in "$linux/bin/velnar" "$linux/bin/velnar-module-sim" "$run" "$bin/velnar.exe"; do
  [ -e "$f" ] || { echo "end-to-end: $f is missing (build it first)" >&2; exit 2; }
done
prefix=$(sed -n "s/^VELNAR_WINE_PREFIX='\([^']*\)'.*/\1/p" "$run")
server=$(dirname "$(command -v wine64 || echo /usr/lib/wine/wine64)")/wineserver
rm -rf "$work" && mkdir -p "$work" "$windows/screenshots"
cd "$work"
failures=0
pass() { echo "ok    $*"; }
fail() { echo "FAIL  $*"; failures=$((failures + 1)); }
same() { # same FILE_A FILE_B WHAT
  if cmp -s "$1" "$2"; then pass "$3"; else fail "$3 ($1 and $2 differ)"; diff <(od -c "$1" | head -20) <(od -c "$2" | head -20) | head -10 || true; fi
}
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -f "$prefix/dosdevices/com5"
}
trap cleanup EXIT
velnar_exe() { "$run" "$bin/velnar.exe" "$@"; }

# The module's memory: a full configuration at 0x0000, an event log at 0x4000.
cp "$root/fuzz-seeds/fuzz_decoder/full.cnf" full.cnf
cp "$root/fuzz-seeds/fuzz_decoder/plausible.cnf" plausible.cnf
# A configuration without programming errors, so the module may be written.
cp "$root/tests/data/sound.cnf" sound.cnf
python3 - <<'PY'
full = open("full.cnf", "rb").read()
log = bytearray()
for i in range(2048):  # records a day apart, varied event bytes
    log += bytes([0x01 + i % 28, 0x01 + i % 12, 0x05 + i % 20, 10 + i % 12, i % 60, i % 55, i % 80 + 1, i % 32 + 1])
memory = full + b"\xff" * (0x4000 - len(full)) + bytes(log)
memory += b"\xff" * (0x10000 - len(memory))
open("memory.bin", "wb").write(memory)
PY

# Starts the simulator with its pty linked at $1; extra options follow.
start_sim() {
  local link=$1; shift
  rm -f "$link"
  "$linux/bin/velnar-module-sim" --memory memory.bin --link "$link" "$@" > /dev/null &
  pids+=($!)
  for _ in $(seq 50); do [ -e "$link" ] && return 0; sleep 0.1; done
  echo "end-to-end: the simulator did not start" >&2; exit 1
}
stop_sims() { cleanup; pids=(); }

# Make the prefix, then run the module operations on both builds.
velnar_exe --help > /dev/null
start_sim "$work/linux-port" --dump linux-dump.bin
"$linux/bin/velnar" module read-config linux.cnf --port "$work/linux-port" > /dev/null 2>&1 || fail "Linux read-config"
"$linux/bin/velnar" module read-log linux.mag --port "$work/linux-port" > /dev/null 2>&1 || fail "Linux read-log"
"$linux/bin/velnar" module write-config sound.cnf --port "$work/linux-port" --yes > /dev/null 2>&1 || fail "Linux write-config"
start_sim "$prefix/dosdevices/com5" --dump windows-dump.bin
velnar_exe module read-config windows.cnf --port COM5 > /dev/null 2> windows-read.err || true
velnar_exe module read-log windows.mag --port COM5 > /dev/null 2>&1 || true
velnar_exe module write-config sound.cnf --yes > /dev/null 2> windows-search.err || true
stop_sims
same linux.cnf windows.cnf "module read-config through COM5"
same linux.mag windows.mag "module read-log through COM5"
same linux-dump.bin windows-dump.bin "module write-config, COM5 found by the port search"
cmp -s full.cnf windows.cnf && pass "the configuration read is the module's" || fail "read-config differs from the module's memory"

# A port that is not there is named as such.
if velnar_exe module read-config none.cnf --port COM77 2> missing.err; then
  fail "a missing COM77 reported success"
elif grep -q "COM77: порт не найден" missing.err; then pass "a missing port is named"
else fail "a missing port: $(cat missing.err)"; fi

# The same output as on Linux, as UTF-8 with "\n" line ends.
compare_output() { # compare_output WHAT ARGS...
  local what=$1; shift
  "$linux/bin/velnar" "$@" > linux.out 2> linux.err && code_l=0 || code_l=$?
  velnar_exe "$@" > windows.out 2> windows.err && code_w=0 || code_w=$?
  if [ "$code_l" != "$code_w" ]; then fail "$what: exit $code_w, Linux $code_l"; return; fi
  same linux.out windows.out "$what (exit $code_w)"
}
compare_output "show" show full.cnf
compare_output "show --json" show plausible.cnf --json
compare_output "check" check full.cnf
compare_output "check of a faulty configuration" check plausible.cnf
compare_output "diff" diff full.cnf plausible.cnf
compare_output "log" log linux.mag
compare_output "log --partition 3 --from" log linux.mag --partition 3 --from 2010-01-01
"$linux/bin/velnar" new linux-new.cnf --name "ОБЪЕКТ №12" > /dev/null
velnar_exe new windows-new.cnf --name "ОБЪЕКТ №12" > /dev/null
same linux-new.cnf windows-new.cnf "new --name with Cyrillic"

# Cyrillic folders and file names in every direction.
mkdir -p "Объект Иванов" "Журнал событий"
cp full.cnf "Объект Иванов/конфигурация.cnf"
cp linux.mag "Журнал событий/журнал.mag"
compare_output "show of a Cyrillic path" show "Объект Иванов/конфигурация.cnf"
compare_output "log of a Cyrillic path" log "Журнал событий/журнал.mag"
velnar_exe resave "Объект Иванов/конфигурация.cnf" "Объект Иванов/копия.cnf" > /dev/null
same full.cnf "Объект Иванов/копия.cnf" "resave between Cyrillic paths"
velnar_exe log "Журнал событий/журнал.mag" -o "Журнал событий/выгрузка.txt" > /dev/null
"$linux/bin/velnar" log linux.mag -o linux-export.txt > /dev/null
same linux-export.txt "Журнал событий/выгрузка.txt" "log -o to a Cyrillic path"

# The window: starts, opens the file given, makes its data folder.
if [ ! -e "$bin/velnar-configurator.exe" ]; then
  echo "skip  the window (velnar-configurator.exe not built)"
elif command -v Xvfb > /dev/null && command -v xwd > /dev/null; then
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp > /dev/null 2>&1 &
  pids+=($!)
  sleep 1
  data="$prefix/drive_c/Конфигуратор Велнар-А"
  rm -rf "$data"
  # The Wine session the command-line checks left running began without a
  # display, with a 1024 x 768 desktop; a program joining it saw that screen
  # and the window took the size for it. The window starts its own session.
  WINEPREFIX=$prefix "$server" -k > /dev/null 2>&1 || true
  WINEPREFIX=$prefix "$server" -w > /dev/null 2>&1 || true
  DISPLAY=$display "$run" "$bin/velnar-configurator.exe" full.cnf > window.log 2>&1 &
  pids+=($!)
  # The caption names the object of the file opened, as velnar show does.
  object=$("$linux/bin/velnar" show full.cnf | sed -n '1s/^Объект: //p')
  caption="(Объект: $object)"
  shown=no
  for _ in $(seq 60); do
    sleep 1
    if DISPLAY=$display xwininfo -root -tree 2> /dev/null | grep -qF "$caption"; then shown=yes; break; fi
  done
  # Wine shows the window at a first place and size, then moves it and
  # paints it again: the picture is taken once the screen stays the same
  # for two seconds.
  DISPLAY=$display xwd -root -silent > window.xwd
  for _ in $(seq 30); do
    sleep 1
    DISPLAY=$display xwd -root -silent > window-now.xwd
    if cmp -s window.xwd window-now.xwd; then
      steady=$((${steady:-0} + 1))
      [ "$steady" -ge 2 ] && break
    else
      steady=0
      mv window-now.xwd window.xwd
    fi
  done
  "$root/scripts/windows/xwd-to-png.py" window.xwd "$windows/screenshots/window-wine.png"
  [ "$shown" = yes ] && pass "the window shows full.cnf's object in its caption" \
    || fail "no window with \"$caption\" in its caption"
  [ -f "$data/Конфигурация/default.cnf" ] && [ -f "$data/Configurator.ini" ] \
    && pass "data folder C:\\Конфигуратор Велнар-А made" || fail "no data folder under C:\\"
  echo "      screenshot: $windows/screenshots/window-wine.png"
  stop_sims
  WINEPREFIX=$prefix "$server" -k 2> /dev/null || true
else
  echo "skip  the window (needs Xvfb and xwd, packages xvfb and x11-apps)"
fi

# The link's time against the wire schedule, paced as a real line.
if [ "${VELNAR_E2E_PACED:-0}" = 1 ]; then
  start_sim "$prefix/dosdevices/com5" --paced
  t0=$(date +%s%N); velnar_exe --help > /dev/null; t1=$(date +%s%N)
  echo "      program start under Wine: $(( (t1 - t0) / 1000000 )) ms"
  for op in "read-config paced.cnf" "write-config sound.cnf --yes" "read-log paced.mag"; do
    t0=$(date +%s%N)
    # shellcheck disable=SC2086
    velnar_exe module $op --port COM5 > /dev/null 2>&1 || fail "paced $op"
    t1=$(date +%s%N)
    echo "      paced ${op%% *}: $(( (t1 - t0) / 1000000 )) ms"
  done
  stop_sims
fi

if [ "$failures" -gt 0 ]; then
  echo "end-to-end: $failures failed" >&2
  exit 1
fi
echo "end-to-end: all passed"
