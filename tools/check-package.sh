#!/usr/bin/env bash
# Checks what a Vanto package holds: the file list, the launcher and the
# AppStream metadata, the programs' run path and Debian's policy (lintian).
# Usage: tools/check-package.sh vanto_<version>_amd64.deb
set -euo pipefail
deb=$1
fail=0
problem() {
    echo "check-package: $*" >&2
    fail=1
}

files=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' | grep -v '/$')
triplet=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
private=/usr/lib/$triplet/vanto
expected=(
    /usr/bin/vanto /usr/bin/vanto-admin
    "$private/libQvaDView.so" "$private/libQvaEvent.so"
    /usr/share/vanto/map/study_area.gpkg /usr/share/vanto/schema.sql
    /usr/share/vanto/catalogue.sql
    /usr/share/applications/org.vanto.Vanto.desktop
    /usr/share/metainfo/org.vanto.Vanto.metainfo.xml
    /usr/share/icons/hicolor/scalable/apps/vanto.svg
    /usr/share/man/man1/vanto.1.gz /usr/share/man/man1/vanto-admin.1.gz
    /usr/share/doc/vanto/copyright /usr/share/doc/vanto/changelog.gz
    /usr/lib/systemd/user/vanto-reminder.service /usr/lib/systemd/user/vanto-reminder.timer
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/vanto.png")
done
for f in "${expected[@]}"; do
    grep -qxF "$f" <<<"$files" || problem "missing $f"
done
# Nothing outside /usr, nothing of the build tree, no test programs.
while IFS= read -r f; do
    case "$f" in
    /usr/bin/vanto | /usr/bin/vanto-admin | "$private"/* | /usr/share/*) ;;
    /usr/lib/systemd/user/vanto-reminder.service | /usr/lib/systemd/user/vanto-reminder.timer) ;;
    *) problem "unexpected $f" ;;
    esac
done <<<"$files"

depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
# libcurl4, libzip4 and the platform plugin are loaded by name, so no linker names them.
for p in libqt6widgets6 qt6-qpa-plugins libsqlite3-0 libc6 libcurl4 libzip4; do
    grep -q "\b$p\b" <<<"$depends" || problem "Depends lacks $p: $depends"
done
# The map's GDAL is a plugin's: the program runs without it.
grep -q 'libgdal' <<<"$depends" && problem "GDAL is a Depends: $depends"
grep -q 'libgdal' <<<"$recommends" || problem "Recommends lacks GDAL: $recommends"
grep -q 'fonts-liberation' <<<"$recommends" || problem "Recommends lacks fonts-liberation"

# The staff's manual page is made from --help: every command and option.
manual=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/man/man1/vanto-admin.1.gz | zcat |
    sed 's/\\-/-/g')
for word in create demo list check restore prepare pack collect audit export \
    --survey-key-file --archive-password-file --language --store --version "Exit status"; do
    grep -qi -- "$word" <<<"$manual" || problem "man vanto-admin lacks $word"
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/org.vanto.Vanto.desktop" ||
    problem "the launcher does not validate"
appstreamcli validate --no-net --strict "$root/usr/share/metainfo/org.vanto.Vanto.metainfo.xml" ||
    problem "the AppStream metadata do not validate"
for program in vanto vanto-admin; do
    runpath=$(readelf -d "$root/usr/bin/$program" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
    [ "$runpath" = "\$ORIGIN/../lib/$triplet/vanto" ] ||
        problem "$program has the run path '$runpath'"
    for lib in $(readelf -d "$root/usr/bin/$program" | sed -n 's/.*(NEEDED).*\[\(libQva.*\)\]/\1/p'); do
        [ -f "$root$private/$lib" ] || problem "$program needs $lib, which is not in $private"
    done
done

# The evening reminder: its units verify, and the package turns the timer
# on for every user and off again when it goes.
bash "$(dirname "$0")/check-units.sh" "$root/usr/lib/systemd/user" "$root/usr/bin/vanto" ||
    problem "the reminder's units do not verify"
scripts=$(mktemp -d)
dpkg-deb -e "$deb" "$scripts"
bash "$(dirname "$0")/check-reminder-scripts.sh" "$scripts" "$root/usr/lib/systemd/user" ||
    problem "the maintainer scripts do not turn the reminder's timer on and off"
rm -rf "$scripts"

lintian --fail-on error "$deb" || problem "lintian reports errors"
[ $fail -eq 0 ] && echo "check-package: $(basename "$deb") holds what it should"
exit $fail
