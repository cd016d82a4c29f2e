#!/usr/bin/env bash
# Installs what is needed, builds, makes the demo data folders (once) and
# starts Vanto in one: demo/ (English) or, with --language es, demo/es/ (the
# Spanish edition, household 1004).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
FOLDER=demo
case "${1:-}" in
    "") ;;
    --language)
        case "${2:-}" in
            en) ;;
            es) FOLDER=demo/es ;;
            *) echo "Usage: $0 [--language en|es]"; exit 2 ;;
        esac ;;
    *) echo "Usage: $0 [--language en|es]"; exit 2 ;;
esac
bash tools/packages.sh
bash tools/build.sh
# The demo folder is a household's data folder: what the demo's servers
# write there (received archives, their logs) is the owner's alone too.
umask 077
if [ ! -f demo/vanto.mdb ]; then
    ./build/bin/vanto-admin demo demo
elif [ ! -f "$FOLDER/vanto.mdb" ]; then
    # A demo folder made before the Spanish edition existed.
    ./build/bin/vanto-admin demo --language es "$FOLDER"
else
    ./build/bin/vanto-admin list "$FOLDER/vanto.mdb"
    if [ "$FOLDER" = demo ]; then
        echo "Log in with the household's user id as the Group Id (1001, 1002 or 1003);"
        echo "the passwords are 1234, 2345 and 3456."
    else
        echo "Log in with Group Id 1004 and Password 4567 (the Spanish edition)."
    fi
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Vanto is a desktop program and there is no display here (DISPLAY is not set)."
    echo "Start it from a desktop session: cd $FOLDER && $ROOT/build/bin/vanto"
    exit 1
fi

# The demo's GPS data server on a free 127.0.0.1 port, with the recorded
# trips that vanto-admin wrote; its address goes into the folder's vanto.ini and it
# stops when Vanto ends.
GPS_SERVER_PID=""
start_gps_server() {
    # No request log: the log-in request carries the household's password.
    local args=(--write-ini "$FOLDER/vanto.ini")
    [ -f "$FOLDER/gps-server.json" ] && args+=(--data "$FOLDER/gps-server.json")
    /usr/bin/python3 tools/gps-server/gps_server.py "${args[@]}" >"$FOLDER/gps-server.out" 2>&1 &
    GPS_SERVER_PID=$!
    for _ in $(seq 50); do
        grep -q '^listening on' "$FOLDER/gps-server.out" 2>/dev/null && return 0
        sleep 0.1
    done
    echo "The GPS data server did not start; see $FOLDER/gps-server.out."
}
stop_gps_server() {
    if [ -n "$GPS_SERVER_PID" ]; then
        kill "$GPS_SERVER_PID" 2>/dev/null || true
        wait "$GPS_SERVER_PID" 2>/dev/null || true
        GPS_SERVER_PID=""
    fi
}
# The local FTP server that "Send data" uploads to (the [Upload] account and
# port of the folder's vanto.ini); received archives land in its received/.
DEMO_FTP_PID=""
start_demo_ftp() {
    mkdir -p "$FOLDER/received"
    /usr/bin/python3 tools/ftp-server/vanto-ftpd.py --ini "$FOLDER/vanto.ini" \
        --root "$FOLDER/received" >"$FOLDER/ftp-server.log" 2>&1 &
    DEMO_FTP_PID=$!
    for _ in $(seq 50); do
        grep -q '^PORT ' "$FOLDER/ftp-server.log" 2>/dev/null && break
        kill -0 "$DEMO_FTP_PID" 2>/dev/null || break
        sleep 0.1
    done
    if grep -q '^PORT ' "$FOLDER/ftp-server.log"; then
        echo "Send data goes to the local FTP server on 127.0.0.1:$(sed -n 's/^PORT //p' "$FOLDER/ftp-server.log"); archives land in $FOLDER/received/."
    else
        echo "The local FTP server did not start (see $FOLDER/ftp-server.log); Send data will report a connection error."
    fi
}
stop_demo_ftp() {
    if [ -n "$DEMO_FTP_PID" ]; then
        kill "$DEMO_FTP_PID" 2>/dev/null || true
        wait "$DEMO_FTP_PID" 2>/dev/null || true
        DEMO_FTP_PID=""
    fi
}
stop_servers() {
    stop_gps_server
    stop_demo_ftp
}
trap stop_servers EXIT

start_gps_server
start_demo_ftp
status=0
(cd "$FOLDER" && "$ROOT/build/bin/vanto") || status=$?
exit "$status"
