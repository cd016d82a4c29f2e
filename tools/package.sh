#!/usr/bin/env bash
# Installs what is needed, builds Vanto for installing and makes the Debian
# package build/vanto_<version>_amd64.deb, then checks what it holds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/packages.sh
# A build tree of its own, without tests and benchmarks, installed under
# /usr and linked with Debian's hardening flags. It lies beside build/, so
# ccache gives it the objects build/ compiled.
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DVANTO_BUILD_TESTS=OFF -DVANTO_BUILD_BENCH=OFF \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS) -Wl,-z,now" \
    -DCMAKE_SHARED_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS) -Wl,-z,now" >/dev/null
cmake --build build-deb -j"$(nproc)"
mkdir -p build
rm -f build/vanto_*.deb
deb=$(bash tools/make-deb.sh build-deb build)
bash tools/check-package.sh "$deb"
echo "Made $deb"
