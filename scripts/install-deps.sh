#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, if missing.
set -euo pipefail
SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
updated=0

install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  if [ "$updated" = 0 ]; then
    $SUDO apt-get update -qq
    updated=1
  fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_missing cmake ninja-build g++ clang qt6-base-dev qt6-base-dev-tools \
                qt6-serialport-dev libgl-dev libbenchmark-dev xvfb xauth python3
# Qt's own texts in Russian (file dialogs, standard buttons, context menus).
install_missing qt6-translations-l10n
# The .deb: its dependencies (dpkg-shlibdeps) and the desktop file's check.
install_missing dpkg-dev desktop-file-utils shared-mime-info

# The fuzzer and sanitizer runtimes come with the clang that is installed,
# whichever version the system's clang is.
clang_major=$(clang -dumpversion | cut -d. -f1)
install_missing "libclang-rt-${clang_major}-dev"
