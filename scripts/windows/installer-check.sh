#!/usr/bin/env bash
# The installer under Wine, as an installer (the person) would use it, but silent:
#   scripts/windows/installer-check.sh INSTALLER.exe [SAMPLE.cnf]
# In a Wine prefix of its own (made afresh, about half a minute) it installs
# with /S, checks the programs and what they need under "Program Files", the
# Start menu entry, the .cnf and .mag file kinds and the uninstall entry, runs
# the installed velnar.exe on a sample, then uninstalls with /S and checks
# that all of it is gone. Exit status: the number of failed checks.
set -euo pipefail
installer=$(realpath "${1:?the installer (.exe) to check}")
sample=$(realpath "${2:-$(dirname "$0")/../../tests/data/sound.cnf}")
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
server=$(dirname "$wine")/wineserver
[ -x "$wine" ] || { echo "installer-check: wine64 not found (Debian package wine64)" >&2; exit 127; }
prefix=$(mktemp -d /tmp/velnar-installer-check.XXXXXX)
trap 'WINEPREFIX=$prefix "$server" -k > /dev/null 2>&1 || true; rm -rf "$prefix"' EXIT
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64 LC_ALL=C.UTF-8
unset DISPLAY # silent: no window is needed

failures=0
pass() { echo "ok    installer: $*"; }
fail() { echo "FAIL  installer: $*"; failures=$((failures + 1)); }
check() { # check WHAT COMMAND...
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}
reg_value() { # the default value of a registry key, empty when it is missing
  "$wine" reg query "$1" /ve 2> /dev/null | tr -d '\r' | sed -n 's/^ *(Default) *REG_SZ *//p'
}

"$wine" wineboot --init > /dev/null 2>&1 || true
"$server" -w
"$wine" "$installer" /S > /dev/null 2>&1 || fail "the installer ended with an error"
"$server" -w

dir="$prefix/drive_c/Program Files/Velnar-A Configurator"
menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
for f in bin/velnar-configurator.exe bin/velnar.exe bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll \
  bin/Qt6Network.dll bin/Qt6PrintSupport.dll bin/platforms/qwindows.dll bin/styles/qwindowsvistastyle.dll \
  bin/translations/qtbase_ru.qm bin/libstdc++-6.dll bin/libgcc_s_seh-1.dll bin/libwinpthread-1.dll \
  Uninstall.exe; do
  check "installs $f" test -f "$dir/$f"
done
check "Start menu entry \"Конфигуратор Велнар-А\"" \
  bash -c 'ls "$1"/*/"Конфигуратор Велнар-А.lnk" > /dev/null 2>&1' _ "$menu"
check ".cnf opens in the window" test "$(reg_value 'HKLM\Software\Classes\.cnf')" = VelnarA.Configuration
check ".mag opens in the window" test "$(reg_value 'HKLM\Software\Classes\.mag')" = VelnarA.EventLog
command=$(reg_value 'HKLM\Software\Classes\VelnarA.Configuration\shell\open\command')
check "the open command names the installed window" \
  test "$command" = '"C:\Program Files\Velnar-A Configurator\bin\velnar-configurator.exe" "%1"'
check "an uninstall entry" bash -c '"$1" reg query "$2" > /dev/null 2>&1' _ "$wine" \
  'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velnar-A Configurator'
cp "$sample" "$prefix/drive_c/sample.cnf"
result=$("$wine" 'C:\Program Files\Velnar-A Configurator\bin\velnar.exe' check 'C:\sample.cnf' 2>&1 | tr -d '\r' || true)
check "the installed velnar.exe checks a configuration" test "$result" = "Нет ошибок."

# _?= keeps the uninstaller in place of copying itself away, so that it is
# waited for.
"$wine" "$dir/Uninstall.exe" /S '_?=C:\Program Files\Velnar-A Configurator' > /dev/null 2>&1 \
  || fail "the uninstaller ended with an error"
"$server" -w
check "uninstall removes the programs" test ! -e "$dir/bin"
check "uninstall removes the Start menu entry" \
  bash -c '! ls "$1"/*/"Конфигуратор Велнар-А.lnk" > /dev/null 2>&1' _ "$menu"
check "uninstall removes the .cnf file kind" test -z "$(reg_value 'HKLM\Software\Classes\.cnf')"
check "uninstall removes the .mag file kind" test -z "$(reg_value 'HKLM\Software\Classes\.mag')"
check "uninstall removes its entry" bash -c '! "$1" reg query "$2" > /dev/null 2>&1' _ "$wine" \
  'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velnar-A Configurator'
exit "$failures"
