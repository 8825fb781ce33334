#!/usr/bin/env bash
# Installs every Debian package the build and the tests need. Quiet and quick
# when everything is already there.
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache pkg-config python3
  libboost-dev libboost-thread-dev libboost-system-dev libboost-date-time-dev
  libprotobuf-dev protobuf-compiler zlib1g-dev libsqlite3-dev sqlite3
  libgtest-dev libgmock-dev
  gputils gpsim ucpp cpp
  python3-cryptography
  libx11-dev libpng-dev xvfb
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
