#!/usr/bin/env bash
# The package as a distribution checks it and as a player gets it: builds it
# (scripts/package.sh), runs lintian on it, installs it with apt-get, checks
# the installed desktop entry and metainfo, plays the first level from / as a
# new user would (a fresh HOME, no settings), takes a picture of the window
# that the desktop entry's command opens, and removes the package again.
# It installs into the system, so scripts/test.sh runs it only in CI
# (CI=true) or when CONTRAIL_PACKAGE_CHECK=1.
# lintian fails it on any error and prints warnings and notes; it reports
# no warning today. Notes kept: hardening-no-bindnow and
# hardening-no-fortify-functions (the build uses CMake's flags, not
# dpkg-buildflags), binary-has-unneeded-section .comment (CPack strips
# symbols only) and the experimental executable-in-usr-lib
# (contrail-window is a helper that contrail starts, kept off the command
# path in /usr/lib/games/contrail as Debian's games do).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/package.sh
deb=$(ls build/contrail_*.deb)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

echo "lintian $deb"
lintian --fail-on error --info "$deb"

DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "./$deb" >/dev/null
trap 'DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq contrail >/dev/null' EXIT
desktop-file-validate /usr/share/applications/contrail.desktop
appstreamcli validate --no-net /usr/share/metainfo/net.contrailgame.contrail.metainfo.xml

# A new player: nothing of the build tree, no data folder, no settings.
home=$(mktemp -d)
player=(env -u CONTRAIL_ASSET_DIR -u CONTRAIL_DATA_DIR -u XDG_DATA_HOME "HOME=$home"
  "PATH=/usr/games:$PATH")
(cd / && "${player[@]}" contrail --version)
(cd / && "${player[@]}" /usr/games/contrail autoplay --levels 0 2>"$home/stderr")
(cd / && "${player[@]}" /usr/games/contrail autoplay 2>>"$home/stderr" | tail -1)
if [ -s "$home/stderr" ]; then
  echo "the installed game wrote to standard error:"
  cat "$home/stderr"
  exit 1
fi

# The desktop entry's command, in a window: the menu after the splash screen.
# SDL's silent sound driver, since a CI machine has no sound card (the game
# would say so in one error line).
command=$(sed -n 's/^Exec=//p' /usr/share/applications/contrail.desktop)
(cd / && xvfb-run -a -s "-screen 0 1280x720x24" "${player[@]}" SDL_AUDIODRIVER=dummy $command \
  --screenshot "$home/menu.png" --after 12 >/dev/null)
mkdir -p build/package-check
cp "$home/menu.png" build/package-check/menu.png
echo "the desktop entry's window: build/package-check/menu.png"
# Its log, in the new HOME's data folder: a quiet start.
log="$home/.local/share/contrail/contrail.log"
grep -qx "log: CPK: no content server set; promotion off" "$log"
if grep "^error: " "$log"; then echo "error lines in $log"; exit 1; fi
rm -rf "$home"
