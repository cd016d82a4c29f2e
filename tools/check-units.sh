#!/usr/bin/env bash
# Checks the evening reminder's systemd user units with
# `systemd-analyze verify`:
#   tools/check-units.sh UNIT_DIR PROGRAM [--planted]
# UNIT_DIR holds vanto-reminder.service and vanto-reminder.timer as shipped;
# verify looks for the service's program on this machine, so a copy names
# PROGRAM (the build's vanto) instead of /usr/bin/vanto. verify exits 0
# after a line it ignores, so any complaint at all fails the check.
# --planted breaks the timer's calendar first: the check must then fail.
set -euo pipefail
units=$1
program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

exec_line=$(sed -n 's/^ExecStart=//p' "$units/vanto-reminder.service")
if [ "$exec_line" != "/usr/bin/vanto --remind" ]; then
    echo "check-units: the service runs '$exec_line', not the installed program" >&2
    exit 1
fi
sed "s|^ExecStart=/usr/bin/vanto |ExecStart=$program |" "$units/vanto-reminder.service" \
    >"$work/vanto-reminder.service"
cp "$units/vanto-reminder.timer" "$work/"
if [ "${3:-}" = "--planted" ]; then
    sed -i 's/^OnCalendar=.*/OnCalendar=every evening/' "$work/vanto-reminder.timer"
fi

# The user manager verify imitates needs a runtime folder of its own.
mkdir -m 700 "$work/run"
status=0
said=$(XDG_RUNTIME_DIR="$work/run" systemd-analyze --user verify --man=no \
    "$work/vanto-reminder.timer" "$work/vanto-reminder.service" 2>&1) || status=$?
if [ $status -ne 0 ] || [ -n "$said" ]; then
    echo "check-units: systemd-analyze verify (exit $status):" >&2
    echo "$said" >&2
    exit 1
fi
echo "check-units: the reminder's timer and service verify"
