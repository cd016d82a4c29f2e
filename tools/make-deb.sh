#!/usr/bin/env bash
# Makes the Debian package of a configured and built tree:
#   tools/make-deb.sh BUILD_DIR OUT_DIR
# The package's Depends are what dpkg-shlibdeps finds for the programs and
# the libraries they link; a library in the private library folder that no
# program links is a plugin loaded when needed (the map), so what it alone
# needs becomes a Recommends. Prints the path of the .deb it made.
set -euo pipefail
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr --strip >"$work/install.log"

private=$(find "$stage" -type d -path '*/lib/*/vanto' | head -n1)
elves=()
while IFS= read -r -d '' f; do
    if [ "$(head -c4 "$f" | od -An -tx1 | tr -d ' \n')" = "7f454c46" ]; then
        elves+=("$f")
    fi
done < <(find "$stage" -type f -print0)

needed=$(for f in "${elves[@]}"; do
    readelf -d "$f" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'
done | sort -u)
linked=()
plugins=()
for f in "${elves[@]}"; do
    if [ -n "$private" ] && [ "$(dirname "$f")" = "$private" ] &&
        ! grep -qxF "$(basename "$f")" <<<"$needed"; then
        plugins+=("$f")
    else
        linked+=("$f")
    fi
done

# dpkg-shlibdeps wants to stand in a source package; the libraries of the
# package itself are found in the private folder and need no entry.
mkdir -p "$work/src/debian"
touch "$work/src/debian/control"
args=(-O --ignore-missing-info -dDepends "${linked[@]}")
[ ${#plugins[@]} -gt 0 ] && args+=(-dRecommends "${plugins[@]}")
[ -n "$private" ] && args+=("-l$private")
vars=$(cd "$work/src" && dpkg-shlibdeps "${args[@]}" 2>"$work/shlibdeps.log") || {
    cat "$work/shlibdeps.log" >&2
    exit 1
}
depends=$(sed -n 's/^shlibs:Depends=//p' <<<"$vars")
# libcurl and libzip are loaded by name at their first use, so no linker
# records them; the build lists their files and dpkg knows their packages.
if [ -f "$build/loaded-by-name.txt" ]; then
    while IFS= read -r lib; do
        [ -n "$lib" ] || continue
        pkg=$(dpkg-query -S "$(readlink -f "$lib")" 2>/dev/null | head -n1 | cut -d: -f1)
        if [ -z "$pkg" ]; then
            echo "No installed package holds $lib" >&2
            exit 1
        fi
        grep -qw -- "$pkg" <<<"$depends" || depends="${depends:+$depends, }$pkg"
    done <"$build/loaded-by-name.txt"
fi
# Qt loads its platform plugin (the window system's) by name: without it the
# program cannot open a window, so it is a Depends that no linker names.
grep -qw -- qt6-qpa-plugins <<<"$depends" || depends="$depends, qt6-qpa-plugins"
recommends=$(sed -n 's/^shlibs:Recommends=//p' <<<"$vars")
# Not a library, so no linker names it: the map's labels are drawn in
# Liberation Sans, which has the metrics of the survey's Arial.
recommends="${recommends:+$recommends, }fonts-liberation"

for p in "${plugins[@]}"; do
    echo "Plugin: ${p#"$stage"}" >&2
done
echo "Depends: $depends" >&2
echo "Recommends: $recommends" >&2
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/cpack" \
    -D CPACK_DEBIAN_PACKAGE_DEPENDS="$depends" \
    -D CPACK_DEBIAN_PACKAGE_RECOMMENDS="$recommends" >"$work/cpack.log") || {
    cat "$work/cpack.log" >&2
    exit 1
}
deb=$(find "$work/cpack" -maxdepth 1 -name '*.deb' | head -n1)
mv "$deb" "$out/"
echo "$out/$(basename "$deb")"
