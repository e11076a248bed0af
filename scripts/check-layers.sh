#!/usr/bin/env bash
# Fails on an include that points up or sideways between the rooms of the
# engine layer or between the game folders. Each rule lists the folders a
# folder may include besides itself; the libraries in CMakeLists.txt link the
# same way. Usage: scripts/check-layers.sh [SOURCE_ROOT]   (default: src)
set -euo pipefail
root=${1:-"$(dirname "$0")/../src"}

platform_below_kits="platform/core platform/math platform/storage platform/assets platform/services platform/render platform/physics"
declare -A allowed=(
  [platform/math]=""
  [platform/core]="platform/math"
  [platform/storage]="platform/core/log.h platform/core/shared_library.h"
  [platform/assets]="platform/core platform/math platform/storage"
  [platform/services]="platform/core platform/math platform/storage platform/assets"
  [platform/ui]="platform/core platform/math platform/storage platform/assets platform/services"
  [platform/render]="platform/core platform/math platform/storage platform/assets"
  [platform/physics]="platform/core platform/math platform/storage platform/assets platform/render"
  [platform/kits]="$platform_below_kits"
  [platform]="platform"
  [data]="platform"
  [menu]="platform data"
  [combat]="platform data"
  [level]="platform data combat"
  [missions]="platform data combat level"
  [promo]="platform data"
  [content]="platform data menu combat level missions promo"
  [frontend]="platform"
  [autoplay]="platform data menu combat level missions promo content"
  [app]="platform data menu combat level missions promo content frontend autoplay"
)

# The folder a file belongs to: its room inside platform/, else its top folder.
folder_of() {
  local path=$1
  case $path in
    platform/*/*) echo "${path%%/*}/$(cut -d/ -f2 <<<"$path")" ;;
    *) echo "${path%%/*}" ;;
  esac
}

failures=0
while IFS= read -r -d '' file; do
  rel=${file#"$root"/}
  from=$(folder_of "$rel")
  [[ -v allowed[$from] ]] || { echo "layers: $rel is in a folder with no rule ($from)"; failures=$((failures + 1)); continue; }
  while IFS= read -r target; do
    to=$(folder_of "$target")
    [ "$to" = "$from" ] && continue
    ok=0
    for permitted in ${allowed[$from]}; do
      # A permitted entry is a folder (and what lies in it) or a single header.
      if [ "$target" = "$permitted" ] || [[ $target == "$permitted"/* ]]; then ok=1; break; fi
    done
    if [ $ok = 0 ]; then
      echo "layers: $rel includes $target ($from may not use $to)"
      failures=$((failures + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$root" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

# Bullet is a detail of the physics room.
while IFS= read -r hit; do
  echo "layers: $hit: Bullet is included outside platform/physics"
  failures=$((failures + 1))
done < <(grep -rlE '#[[:space:]]*include[[:space:]]*[<"](bt|Bullet|LinearMath/|BulletCollision/|BulletDynamics/)' "$root" |
  grep -v "/platform/physics/" || true)

if [ $failures -gt 0 ]; then
  echo "layers: $failures forbidden include(s)"
  exit 1
fi
echo "layers: ok"
