#!/usr/bin/env bash
# Installs the Debian 12 packages Vanto needs to build, run and test.
# Quiet and quick when everything is already there.
set -euo pipefail

PACKAGES=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-private-dev libgl-dev
    libsqlite3-dev sqlite3
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core ccache
    libcurl4-openssl-dev libpugixml-dev libzip-dev python3 python3-pyftpdlib python3-openssl
    p7zip-full openssl clang libgdal-dev fonts-liberation
    libpqxx-dev postgresql nettle-dev zlib1g-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
