#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test;
# in CI builds, checks, installs and plays the Debian package (check-package.sh);
# checks that g++ and clang++ builds play the same game (compare-compilers.sh);
# runs each fuzz target briefly (they have ASan and UBSan built in); then runs
# the tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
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
# The Debian package, installed, played and removed again as a player would:
# it installs into the system, so only in CI or when asked.
if [ "${CI:-}" = true ] || [ "${CONTRAIL_PACKAGE_CHECK:-0}" = 1 ]; then
  scripts/check-package.sh
fi
CONTRAIL_JOBS=$jobs scripts/compare-compilers.sh
# Each fuzz target for a few seconds, from its seeds: a smoke test of the
# targets themselves (fuzz/run for longer runs).
mkdir -p build-fuzz
for target in $(fuzz/run list); do
  log=build-fuzz/smoke-$target.log
  fuzz/run "$target" "${CONTRAIL_FUZZ_SECONDS:-5}" >"$log" 2>&1 ||
    { tail -40 "$log"; echo "fuzz target $target failed (see $log)"; exit 1; }
done
if [ "${CONTRAIL_QUICK:-0}" != 1 ]; then
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_suite build-sanitize -DCONTRAIL_SANITIZE=ON -DCONTRAIL_BENCH=OFF
fi
