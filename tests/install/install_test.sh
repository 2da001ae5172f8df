#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the standard places, moves the tree and runs
# the installed game headless: it must find its content beside itself, not in the source tree.
# Usage: install_test.sh BUILD_DIR CMAKE
set -u
build=$1
cmake=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$cmake" --install "$build" --prefix "$tmp/prefix" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; exit 1; }
id=org.nightraven.NightRaven
for f in bin/nightraven share/nightraven/content/scenes.json share/applications/$id.desktop \
         share/metainfo/$id.metainfo.xml share/man/man6/nightraven.6 \
         share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
         share/icons/hicolor/256x256/apps/$id.png; do
  [ -f "$tmp/prefix/$f" ] || fail "not installed: $f"
done
# A build that baked the art installs it where the game looks for it (share/nightraven/art).
if [ -d "$build/src/app/art" ]; then
  compgen -G "$tmp/prefix/share/nightraven/art/*.px" >/dev/null || fail "the baked art is not installed"
fi
grep -q "^Exec=nightraven$" "$tmp/prefix/share/applications/$id.desktop" || fail "the desktop entry does not start nightraven"
grep -q "^Icon=$id$" "$tmp/prefix/share/applications/$id.desktop" || fail "the desktop entry names another icon"
# The checkers come with tools/install-deps.sh (desktop-file-utils, appstream).
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$tmp/prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$tmp/prefix/share/metainfo/$id.metainfo.xml" >"$tmp/appstream.log" 2>&1 ||
    fail "appstreamcli validate: $(cat "$tmp/appstream.log")"
fi

# The tree works wherever it is put.
mv "$tmp/prefix" "$tmp/moved"
game="$tmp/moved/bin/nightraven"
"$game" --headless --scene Truc1 --seconds 1 --prefs "$tmp/p.json" --dump "$tmp/dump.json" 2>"$tmp/err"
status=$?
[ "$status" -eq 0 ] || fail "the installed game exited $status: $(head -c 300 "$tmp/err")"
grep -q '"name": *"Truc1"' "$tmp/dump.json" 2>/dev/null || fail "the installed game did not load Truc1"

# It reads the installed content: a damaged installed build list is what it reports.
printf '{' >"$tmp/moved/share/nightraven/content/scenes.json"
"$game" --headless --scene Truc1 --seconds 1 --prefs "$tmp/p.json" 2>"$tmp/err"
status=$?
[ "$status" -eq 1 ] || fail "with a damaged installed build list the game exited $status, wanted 1"
grep -q "$tmp/moved/share/nightraven/content" "$tmp/err" || fail "the error does not name the installed content: $(cat "$tmp/err")"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "install tree: all checks passed"
