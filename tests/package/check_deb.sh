#!/usr/bin/env bash
# check_deb.sh CPACK BUILD_DIR VERSION: packs the .deb from the programs of
# BUILD_DIR into a scratch folder (as scripts/package.sh does), unpacks it
# with dpkg -x into a scratch root and checks what an installed system gets:
# the two programs and nothing else in bin, the desktop entry, the file kinds,
# the icon at every size, and the Qt 6 libraries and Qt's Russian
# translations among the dependencies.
set -euo pipefail
cpack=$1 build=$2 version=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

if ! "$cpack" --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  echo "FAIL: cpack" >&2
  exit 1
fi
deb=$scratch/out/velnar-configurator_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
  ls "$scratch/out" >&2
  echo "FAIL: no $(basename "$deb")" >&2
  exit 1
fi
root=$scratch/root
dpkg-deb -x "$deb" "$root"

# The programs, whole and runnable; no test, benchmark, simulator or fuzz target.
bin=$(cd "$root/usr/bin" && ls | sort | tr '\n' ' ')
[ "$bin" = "velnar velnar-configurator " ] || fail "usr/bin holds: $bin"
for p in velnar velnar-configurator; do
  [ -x "$root/usr/bin/$p" ] || fail "$p is not executable"
done
"$root/usr/bin/velnar" --help >/dev/null || fail "the packed velnar does not run"
others=$(cd "$root" && find . -type f ! -path './usr/bin/*' ! -path './usr/share/*' | sort)
[ -z "$others" ] || fail "files outside usr/bin and usr/share: $others"
owners=$(dpkg-deb -c "$deb" | awk '$2 != "root/root"')
[ -z "$owners" ] || fail "entries not owned by root: $owners"

# The desktop entry.
desktop=$root/usr/share/applications/velnar-configurator.desktop
if [ ! -f "$desktop" ]; then
  fail "no desktop entry"
else
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
  fi
  for line in 'Type=Application' 'Exec=velnar-configurator %f' 'Icon=velnar-configurator' \
              'MimeType=application/x-velnar-configuration;application/x-velnar-event-log;' \
              'Name=Конфигуратор Велнар-А'; do
    grep -qxF "$line" "$desktop" || fail "desktop entry lacks: $line"
  done
  grep -q '^Categories=.*;' "$desktop" || fail "desktop entry lacks its categories"
  grep -q '^Comment=.*ППКОП' "$desktop" || fail "desktop entry lacks its Russian comment"
fi

# The two file kinds, as the desktop's MIME database reads them.
mime=$root/usr/share/mime/packages/velnar-configurator.xml
if [ ! -f "$mime" ]; then
  fail "no MIME package"
elif command -v update-mime-database >/dev/null; then
  mkdir -p "$scratch/mime/packages"
  cp "$mime" "$scratch/mime/packages/"
  update-mime-database "$scratch/mime" 2>"$scratch/mime.log" || { cat "$scratch/mime.log" >&2; fail "update-mime-database"; }
  for glob in 'application/x-velnar-configuration:\*\.cnf' 'application/x-velnar-event-log:\*\.mag'; do
    grep -q ":$glob\$" "$scratch/mime/globs2" || fail "MIME database lacks $glob"
  done
else
  grep -q 'pattern="\*\.cnf"' "$mime" && grep -q 'pattern="\*\.mag"' "$mime" || fail "MIME globs"
fi
if [ -f "$mime" ]; then
  grep -q 'xml:lang="ru">Конфигурация ППКОП Велнар-А<' "$mime" || fail "MIME comment in Russian (.cnf)"
  grep -q 'xml:lang="ru">Журнал событий ППКОП Велнар-А<' "$mime" || fail "MIME comment in Russian (.mag)"
fi

# The icon: a PNG of each size where the theme looks, and the drawing itself.
icons=$root/usr/share/icons/hicolor
for size in 16 22 24 32 48 64 128 256; do
  png=$icons/${size}x${size}/apps/velnar-configurator.png
  if [ ! -f "$png" ]; then
    fail "no ${size}x${size} icon"
    continue
  fi
  # The PNG header: signature, then IHDR with width and height (big-endian).
  read -r -a head <<<"$(od -An -tu1 -N24 "$png" | tr "\n" " ")"
  [ "${head[1]} ${head[2]} ${head[3]}" = "80 78 71" ] || fail "${size}x${size} icon is no PNG"
  width=$(( (head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19] ))
  height=$(( (head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23] ))
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "${size}x${size} icon is ${width}x${height}"
done
grep -q '<svg' "$icons/scalable/apps/velnar-configurator.svg" 2>/dev/null || fail "no scalable icon"

# The control fields, and Qt 6 among the dependencies.
info=$(dpkg-deb -I "$deb")
for field in "Package: velnar-configurator" "Version: $version" "Architecture: $(dpkg --print-architecture)" \
             "Section: electronics" "Priority: optional"; do
  grep -qxF " $field" <<<"$info" || fail "control lacks: $field"
done
grep -q '^ Maintainer: .*<.*@.*>' <<<"$info" || fail "control lacks a maintainer with an address"
grep -q '^ Description: .*Велнар-А' <<<"$info" || fail "control lacks its description"
depends=$(sed -n 's/^ Depends: //p' <<<"$info")
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libqt6serialport6 libc6 qt6-translations-l10n; do
  grep -q "\\b$lib\\b" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed; the package's control fields:" >&2
  echo "$info" >&2
  exit 1
fi
echo "package checks passed: $(basename "$deb")"
