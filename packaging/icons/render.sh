#!/usr/bin/env bash
# Renders the icon's PNGs (and the Windows .ico made of them) from velnar-configurator.svg (needs rsvg-convert,
# Debian package librsvg2-bin). The PNGs are committed, so a build never
# needs an SVG renderer; run this again after changing the drawing.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" velnar-configurator.svg -o "velnar-configurator-$size.png"
done
# The Windows programs' icon, from the same PNGs.
./make-ico.py
