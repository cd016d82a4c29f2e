#!/usr/bin/env bash
# Installs what is needed, builds, makes a demo data folder (once) and starts
# Vanto in it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/packages.sh
bash tools/build.sh
if [ ! -f demo/vanto.mdb ]; then
    ./build/bin/vanto-admin demo demo
else
    ./build/bin/vanto-admin list demo/vanto.mdb
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Vanto is a desktop program and there is no display here (DISPLAY is not set)."
    echo "Start it from a desktop session: cd demo && ../build/bin/vanto"
    exit 1
fi
cd demo
exec ../build/bin/vanto
