#!/usr/bin/env bash
# Installs the Debian 12 packages Vanto needs to build, run and test.
# Quiet and quick when everything is already there.
set -euo pipefail

PACKAGES=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-private-dev libgl-dev libfontconfig-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libsqlite3-dev sqlite3
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core ccache
    libcurl4-openssl-dev libexpat1-dev libpugixml-dev libzip-dev python3 python3-pyftpdlib python3-openssl
    p7zip-full openssl clang libgdal-dev fonts-liberation
    libpqxx-dev postgresql nettle-dev zlib1g-dev
    vsftpd dpkg-dev librsvg2-bin desktop-file-utils appstream lintian help2man
    dbus-daemon libfaketime systemd
    chromium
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

# The tests start vsftpd themselves, each with its own configuration on a
# free port; the system service the package brings must not take port 21.
# While installing, a policy-rc.d (unless the system has one) keeps it from
# starting; afterwards it is stopped and disabled for later boots too.
own_policy=""
if [[ " ${missing[*]} " == *" vsftpd "* ]] && [ ! -e /usr/sbin/policy-rc.d ]; then
    own_policy=/usr/sbin/policy-rc.d
    printf '#!/bin/sh\n[ "$1" = vsftpd ] && exit 101\nexit 0\n' | $SUDO tee "$own_policy" >/dev/null
    $SUDO chmod 755 "$own_policy"
fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
status=0
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" || status=$?
[ -n "$own_policy" ] && $SUDO rm -f "$own_policy"
if [[ " ${missing[*]} " == *" vsftpd "* ]]; then
    if [ -d /run/systemd/system ]; then
        $SUDO systemctl disable --now vsftpd >/dev/null 2>&1 || true
    else
        $SUDO service vsftpd stop >/dev/null 2>&1 || true
        $SUDO systemctl disable vsftpd >/dev/null 2>&1 || $SUDO update-rc.d vsftpd disable >/dev/null 2>&1 || true
    fi
fi
exit $status
