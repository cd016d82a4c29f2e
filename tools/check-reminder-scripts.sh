#!/usr/bin/env bash
# Runs the package's postinst and postrm in a scratch root (dpkg's DPKG_ROOT)
# and checks that they turn the evening reminder's timer on for every user,
# off on removal, on again on a new installation, and leave nothing behind
# on purge:
#   tools/check-reminder-scripts.sh SCRIPTS_DIR UNIT_DIR
set -euo pipefail
scripts=$(cd "$1" && pwd)
units=$(cd "$2" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/usr/lib/systemd/user" "$root/etc/systemd/user" "$root/var/lib/systemd"
cp "$units/vanto-reminder.timer" "$units/vanto-reminder.service" "$root/usr/lib/systemd/user/"
export DPKG_ROOT=$root DPKG_MAINTSCRIPT_PACKAGE=vanto
wants=$root/etc/systemd/user/timers.target.wants/vanto-reminder.timer
fail=0
expect() { # what, test...
    local what=$1
    shift
    if ! "$@"; then
        echo "check-reminder-scripts: $what" >&2
        fail=1
    fi
}
enabled() { [ "$(readlink "$wants")" = /usr/lib/systemd/user/vanto-reminder.timer ]; }
masked() { [ "$(readlink "$root/etc/systemd/user/vanto-reminder.timer")" = /dev/null ]; }

sh "$scripts/postinst" configure
expect "a new installation does not enable the timer" enabled
sh "$scripts/postrm" remove
expect "removing the package does not turn the timer off" masked
sh "$scripts/postinst" configure 1.0.0
expect "installing again does not enable the timer" enabled
expect "installing again leaves the timer masked" test ! -e "$root/etc/systemd/user/vanto-reminder.timer"
sh "$scripts/postrm" remove
sh "$scripts/postrm" purge
expect "purging leaves $(cd "$root" && find etc var -type l -o -type f | tr '\n' ' ')" \
    test -z "$(find "$root/etc" "$root/var" -type l -o -type f)"
[ $fail -eq 0 ] && echo "check-reminder-scripts: the timer is turned on and off with the package"
exit $fail
