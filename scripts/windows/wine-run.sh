#!/usr/bin/env bash
# Runs a Windows program under Wine without a display or a desktop session:
#   VELNAR_WINE_PREFIX=DIR VELNAR_WINE_DLL_DIRS=DIR:DIR wine-run.sh PROGRAM.exe ARGS...
# The prefix is made at the first run (about half a minute), under a lock so
# that parallel test runs wait for it; Wine's own messages are off. The DLL
# folders (Qt's, MinGW's runtime) go on Wine's search path, so programs run
# from the build folder without copies of them.
set -euo pipefail
prefix=${VELNAR_WINE_PREFIX:?the Wine prefix folder}
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
[ -x "$wine" ] || { echo "wine-run: wine64 not found (Debian package wine64)" >&2; exit 127; }
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
# Unix text is UTF-8 for Wine too, so Cyrillic arguments and file names
# reach the program intact.
export LC_ALL=${VELNAR_WINE_LOCALE:-C.UTF-8}
# Wine keeps the Unix QT_ variables (meant for a Unix Qt) from Windows
# programs and hands on WINEQT_... as QT_...: so the suites' QT_QPA_PLATFORM
# (offscreen) reaches them as it does on Linux.
for name in $(compgen -e); do
  case $name in QT_*) export "WINE$name=${!name}" ;; esac
done
# Qt's offscreen platform on Windows reads its fonts from one folder (the
# window's own platform uses the system's): Debian's DejaVu, which the
# Linux suites get through fontconfig too.
fonts=/usr/share/fonts/truetype/dejavu
if [ -z "${QT_QPA_FONTDIR:-}" ] && [ -d "$fonts" ]; then
  export WINEQT_QPA_FONTDIR="Z:$fonts"
fi
path=
IFS=: read -r -a dirs <<< "${VELNAR_WINE_DLL_DIRS:-}"
for dir in "${dirs[@]}"; do
  path+="${path:+;}Z:${dir//\//\\}"
done
export WINEPATH=$path
mkdir -p "$(dirname "$prefix")"
# The server outlives this program for a moment; its own diagnostics (an
# object dump when the terminal hangs up) go nowhere.
server=$(dirname "$wine")/wineserver
[ -x "$server" ] || server=$(command -v wineserver || echo wineserver)
"$server" -p3 < /dev/null > /dev/null 2>&1 || true
if [ ! -f "$prefix/.velnar-ready" ]; then
  exec 9>"$prefix.lock"
  flock 9
  if [ ! -f "$prefix/.velnar-ready" ]; then
    "$wine" wineboot --init >/dev/null 2>&1 || true
    "$server" -w > /dev/null 2>&1 || true
    touch "$prefix/.velnar-ready"
  fi
  exec 9>&-
fi
# The first program of a Wine session starts Wine's own services
# (services.exe, explorer.exe, ...), and they inherit its standard output
# and error. While other programs keep the session going they hold those
# open, and ctest, reading a pipe, waits for them long after the program
# ended. So a program's output goes to files here, read out when it ends.
if [ -t 1 ] && [ -t 2 ]; then
  exec "$wine" "$@"
fi
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
status=0
"$wine" "$@" > "$out" 2> "$err" || status=$?
cat "$out"
cat "$err" >&2
exit "$status"
