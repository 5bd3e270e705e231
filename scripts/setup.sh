#!/usr/bin/env bash
# Installs the Debian packages the project needs, skipping those present.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
  libxlsxwriter-dev libminizip-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  python3-openpyxl python3-xlrd
  xvfb xauth
  clang libclang-rt-14-dev
  poppler-utils
  libreoffice-calc-nogui fonts-crosextra-carlito
  fonts-dejavu-core
  qt6-svg-dev
  libqrencode-dev zbar-tools
  chromium
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
