#!/usr/bin/env bash
# Plants an upward include (the household context, low in the schedule
# library, including the weekly calendar window) in a copy of src/ and
# expects the layer check to name exactly that line and fail.
set -uo pipefail
src=$1
here=$(dirname "$0")
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$src" "$copy/src"
victim=schedule/HouseholdContext.h
echo '#include "weekly/frmMain.h"' >>"$copy/src/$victim"
line=$(wc -l <"$copy/src/$victim")
out=$(python3 "$here/check-layers.py" "$copy/src")
rc=$?
echo "$out"
expected="$victim:$line: schedule may not include weekly/frmMain.h"
[ "$rc" -eq 1 ] && [ "$out" = "$expected" ] || { echo "expected exit 1 and: $expected"; exit 1; }
