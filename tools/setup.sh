#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Safe to run again.
set -euo pipefail
packages=(g++ cmake ninja-build libgtest-dev libgmock-dev
  # outside readers that check our outputs: DXF (ezdxf) and RTF (LibreOffice to PDF, then text)
  python3-ezdxf gdal-bin libreoffice-writer-nogui poppler-utils fonts-ipafont
  # GSL: reference cubic roots and Akima interpolation in the girder-geometry tests
  libgsl-dev
  # GNU time: wall time and peak memory in tools/bench-sizing.sh
  time)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
