#!/bin/sh
# Runs a test program as an ordinary account. What a file's rights forbid is
# only forbidden to such an account: root may write anywhere but on a
# read-only disk. Without root, or when the account cannot reach the test
# program, it runs as it is (the test then says what it skips).
program=$1
for arg in "$@"; do
    case $arg in
    /*) [ -x "$arg" ] && [ "${arg##*/}" != cmake ] && [ "${arg##*/}" != env ] && program=$arg ;;
    esac
done
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null &&
    setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$program"; then
    exec setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/tmp "$@"
fi
exec "$@"
