#!/usr/bin/env bash
# The same game from every compiler: builds the headless game in Release with
# g++ and with clang++, plays every scenario in the tree and the full autoplay
# (recording each level's replay) on both, fails when what they print
# differs (wall-clock times aside), and plays every replay either build
# recorded on both builds.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${CONTRAIL_JOBS:-$(nproc)}
out=build-compare
rm -rf "$out"
mkdir -p "$out"
builds=()
for compiler in g++ clang++-14; do
  dir=build-release-${compiler%%-*}
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$compiler" \
    -DCONTRAIL_WERROR=ON -DCONTRAIL_BENCH=OFF >/dev/null
  cmake --build "$dir" -j "$jobs" --target contrail
  builds+=("$dir")
done

# Standard output only: error lines come on standard error, whose place among
# the other lines is the stream buffers', not the game's.
status=0
mapfile -t scenarios < <(find scenarios tests fuzz -name '*.scenario' | sort)
for build in "${builds[@]}"; do
  name=$(basename "$build")
  for scenario in "${scenarios[@]}"; do
    echo "== $scenario"
    "$build/contrail" scenario "$scenario" 2>/dev/null || true
  done >"$out/$name-scenarios.txt"
  # The table's last column and the total's wall seconds are the machine's.
  "$build/contrail" autoplay --record "$out/$name-replays" 2>/dev/null |
    sed -E 's/ +[0-9.]+$//; s/, [0-9.]+ wall seconds//' >"$out/$name-autoplay.txt" ||
    { echo "compare: the autoplay of $name did not complete every level"; status=1; }
done
first=$(basename "${builds[0]}")
second=$(basename "${builds[1]}")
for part in scenarios autoplay; do
  if ! diff -u "$out/$first-$part.txt" "$out/$second-$part.txt" >"$out/$part.diff"; then
    echo "compare: the $part differ between g++ and clang++ (see $out/$part.diff):"
    head -20 "$out/$part.diff"
    status=1
  fi
done

# Nine levels recorded by each build, each played on both.
replays=0
for file in "$out"/*-replays/*.replay; do
  replays=$((replays + 1))
  for build in "${builds[@]}"; do
    played=$("$build/contrail" replay "$file" 2>/dev/null | tail -1) || true
    case $played in
      "replay: identical, "*) ;;
      *) echo "compare: $file on $(basename "$build"): $played"; status=1 ;;
    esac
  done
done
[ "$replays" = 18 ] || { echo "compare: $replays replays recorded, not 18"; status=1; }
[ "$status" = 0 ] && echo "compare: g++ and clang++ play the same game; $replays replays identical on both"
exit "$status"
