#!/usr/bin/env bash
# A soak run for a maintainer (not part of every CI run): the full autoplay
# twenty times in one process, planes and paint schemes varied by seed, built
# with AddressSanitizer (whose leak check runs at the exit) and
# UndefinedBehaviorSanitizer. Fails on a level not completed, a sanitizer
# report, or an error line other than the cross-promotion download's: its
# server is a placeholder that cannot be reached (docs/settings.md), so each
# start logs that failure by design.
#   scripts/soak-autoplay.sh [RUNS]      (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCONTRAIL_SANITIZE=ON \
  -DCONTRAIL_BENCH=OFF >/dev/null
cmake --build build-asan -j "${CONTRAIL_JOBS:-8}" --target contrail
log=$(mktemp -t contrail-soak-XXXXXX.log)
status=0
ASAN_OPTIONS=detect_leaks=1 build-asan/contrail autoplay --repeat "$runs" --seed 1 >"$log" 2>&1 ||
  status=$?
expected='^error: (GET https://promo\.contrail\.invalid/contrail\.zip: .*|\*+ Cross Promotion Kit Not Initialized)$'
unexpected=$(grep -E '^error' "$log" | grep -Ev "$expected" || true)
sanitizer=$(grep -E 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$log" || true)
completed=$(grep -c '^9 of 9 levels completed' "$log" || true)
echo "soak: $completed of $runs runs completed every level (log: $log)"
[ -z "$sanitizer" ] || { echo "soak: sanitizer reports:"; echo "$sanitizer" | head -20; status=1; }
[ -z "$unexpected" ] || { echo "soak: error lines:"; echo "$unexpected" | sort | uniq -c | head -20; status=1; }
[ "$completed" = "$runs" ] || status=1
[ "$status" = 0 ] && echo "soak: ok" || echo "soak: FAILED"
exit "$status"
