#!/usr/bin/env bash
# Runs the demo on a virtual screen with the accessibility bus and walks it
# as a screen reader does (walk.py): logs in as household 1001, chooses the
# member, pages through the instructions, moves through Monday's events and
# the Activity Information dialog by keys, printing what gets the focus.
#
#   bash tools/a11y/walk.sh [display number, default 17]
#
# Works on a copy of the demo data in a temporary folder; build first
# (tools/build.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
SCREEN=":${1:-17}"

need=()
for p in xvfb x11-utils xdotool at-spi2-core python3-pyatspi dbus-x11; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need[@]}"
fi

WORK=$(mktemp -d)
XVFB_PID=""
cleanup() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

"$ROOT/build/bin/vanto-admin" demo "$WORK/demo" >/dev/null
Xvfb "$SCREEN" -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do
    xdpyinfo -display "$SCREEN" >/dev/null 2>&1 && break
    sleep 0.1
done

export DISPLAY=$SCREEN ROOT WORK
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    LAUNCHER=$!
    sleep 1
    # Qt speaks AT-SPI only when told a screen reader listens.
    (cd "$WORK/demo" && exec env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb \
        "$ROOT/build/bin/vanto" >"$WORK/vanto.log" 2>&1) &
    VANTO=$!
    status=0
    [ -n "${WALK_DEBUG:-}" ] && sleep 5 && cat "$WORK/vanto.log"
    /usr/bin/python3 "$ROOT/tools/a11y/walk.py" || status=$?
    kill $VANTO $LAUNCHER 2>/dev/null || true
    wait $VANTO 2>/dev/null || true
    exit $status
'
