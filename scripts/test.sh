#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test;
# then does it again under AddressSanitizer and UndefinedBehaviorSanitizer.
# Set CONTRAIL_QUICK=1 to skip the sanitizer pass.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-layers.sh
jobs=$(nproc)

run_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCONTRAIL_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure
}

run_suite build
if [ "${CONTRAIL_QUICK:-0}" != 1 ]; then
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_suite build-sanitize -DCONTRAIL_SANITIZE=ON -DCONTRAIL_BENCH=OFF
fi
