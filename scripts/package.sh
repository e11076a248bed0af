#!/usr/bin/env bash
# Builds the Debian package build/contrail_VERSION_ARCH.deb: installs what is
# missing, builds the two programs in build/ (the folder scripts/test.sh
# uses, with its settings) and packs what `cmake --install` lays out under
# /usr with CPack. Install it with `apt-get install ./build/contrail_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCONTRAIL_WERROR=ON >/dev/null
cmake --build build -j "$(nproc)" --target contrail contrail-window contrail_compressed_docs
rm -f build/contrail_*.deb
(cd build && cpack -G DEB >/dev/null)
ls build/contrail_*.deb
