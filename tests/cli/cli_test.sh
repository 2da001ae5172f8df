#!/usr/bin/env bash
# Command-line contract of the game binary: exit codes, one-line errors, the dump, determinism,
# malformed content and a damaged preference file.
# Usage: cli_test.sh NIGHTRAVEN_BINARY CONTENT_DIR TEST_DATA_DIR
set -u
bin=$1
content=$2
data=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expect_status() {  # expected-status description command...
  local want=$1 what=$2
  shift 2
  "$@" >"$tmp/out" 2>"$tmp/err"
  local got=$?
  [ "$got" -eq "$want" ] || fail "$what: exit $got, wanted $want ($(head -c 300 "$tmp/err"))"
}
one_line_error() {
  local n
  n=$(wc -l <"$tmp/err")
  [ "$n" -eq 1 ] || fail "$1: expected one line on stderr, got $n: $(cat "$tmp/err")"
}

expect_status 0 "--help" "$bin" --help
grep -q -- "--headless" "$tmp/out" || fail "--help does not describe --headless"
expect_status 0 "--version" "$bin" --version

for args in "--bogus" "--seconds abc" "--seed -3" "--scene" "--dump - " "--level" "--level map.json" "--level a.tmx --scene Sandbox" "--write-tiled-project" "--bake-art" ; do
  # shellcheck disable=SC2086
  expect_status 2 "bad arguments '$args'" "$bin" $args
  one_line_error "bad arguments '$args'"
done
expect_status 2 "unknown scene" "$bin" --headless --scene NoSuchScene --prefs "$tmp/p.json" --content "$content"
one_line_error "unknown scene"

expect_status 0 "dump to stdout" "$bin" --headless --scene Sandbox --seconds 1 --prefs "$tmp/a.json" --seed 3 --dump - --content "$content"
grep -q '"scene"' "$tmp/out" || fail "the dump has no scene"
cp "$tmp/out" "$tmp/dump1"
"$bin" --headless --scene Sandbox --seconds 1 --prefs "$tmp/b.json" --seed 3 --dump "$tmp/dump2" --content "$content" 2>/dev/null
cmp -s "$tmp/dump1" "$tmp/dump2" || fail "two identical runs gave different dumps"

# --frame-times writes one line per frame after its summary line and leaves the dump as it was.
"$bin" --headless --scene Sandbox --seconds 1 --prefs "$tmp/f.json" --seed 3 --dump "$tmp/dump3" \
  --frame-times "$tmp/times" --content "$content" 2>/dev/null
cmp -s "$tmp/dump1" "$tmp/dump3" || fail "--frame-times changed the dump"
[ "$(grep -vc '^#' "$tmp/times")" -eq 60 ] || fail "--frame-times did not record 60 frames"
grep -q '^# frames 60 p50 ' "$tmp/times" || fail "--frame-times has no summary line"
expect_status 1 "unwritable --frame-times" "$bin" --headless --scene Sandbox --seconds 0.1 --prefs "$tmp/f.json" \
  --frame-times "$tmp/no/such/dir/times" --content "$content"
one_line_error "unwritable --frame-times"

# --level plays a map file outside the build list, with the base scene it names.
expect_status 0 "--level" "$bin" --headless --level "$data/tiled/forms/play.tmx" --seconds 1 --prefs "$tmp/l.json" --dump - --content "$content"
grep -q '"name": *"play"' "$tmp/out" || fail "--level: the dump does not show the scene \"play\""
grep -q '"tag": *"Player"' "$tmp/out" || fail "--level: the map's hero is missing"
head -c 500 "$data/tiled/forms/play.tmx" >"$tmp/broken.tmx"
expect_status 1 "--level broken map" "$bin" --headless --level "$tmp/broken.tmx" --prefs "$tmp/l.json" --content "$content"
one_line_error "--level broken map"
grep -q "broken.tmx" "$tmp/err" || fail "--level: the error does not name the map"
expect_status 2 "--level missing file" "$bin" --headless --level "$tmp/none.tmx" --prefs "$tmp/l.json" --content "$content"
one_line_error "--level missing file"

# --write-tiled-project writes Tiled's custom types from the reflection and stops.
expect_status 0 "--write-tiled-project" "$bin" --write-tiled-project "$tmp/project.tiled-project" --content "$content"
grep -q '"propertyTypes"' "$tmp/project.tiled-project" || fail "the Tiled project has no custom types"
grep -q '"MovingPlatform"' "$tmp/project.tiled-project" || fail "the Tiled project misses a prefab"
expect_status 1 "--write-tiled-project into a missing folder" "$bin" --write-tiled-project "$tmp/no/such/dir/p.tiled-project" --content "$content"
one_line_error "--write-tiled-project into a missing folder"

# --bake-art into a folder that cannot be made (under a plain file) fails cleanly, writing nothing.
: >"$tmp/plain-file"
expect_status 1 "--bake-art into an unwritable folder" "$bin" --bake-art "$tmp/plain-file/art" --content "$content"
one_line_error "--bake-art into an unwritable folder"

# Without a display the window mode says so in one line and names --headless.
expect_status 1 "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin" --scene Sandbox --prefs "$tmp/w.json" --content "$content"
one_line_error "no display"
grep -q -- "--headless" "$tmp/err" || fail "the no-display message does not name --headless"

# A truncated level: one line naming the file, exit 1.
mkdir -p "$tmp/content/levels"
cp -r "$content"/. "$tmp/content/"
if [ -f "$content/levels/Test1.tmx" ]; then
  head -c 400 "$content/levels/Test1.tmx" >"$tmp/content/levels/Test1.tmx"
  expect_status 1 "truncated level" "$bin" --headless --scene Test1 --prefs "$tmp/c.json" --content "$tmp/content"
  one_line_error "truncated level"
  grep -q "Test1.tmx" "$tmp/err" || fail "the level error does not name the file"
fi

# A damaged preference file is kept beside the new one.
printf '{"Coin": {"int": 5}, garbage' >"$tmp/prefs.json"
expect_status 0 "damaged prefs" "$bin" --headless --scene Sandbox --seconds 0.1 --prefs "$tmp/prefs.json" --content "$content"
[ -f "$tmp/prefs.json.damaged-1" ] || fail "the damaged file was not kept"
cmp -s "$tmp/prefs.json.damaged-1" <(printf '{"Coin": {"int": 5}, garbage') || fail "the kept copy differs"
grep -q "damaged" "$tmp/err" || fail "the damage was not reported"

# A settings file named on the command line must exist (2) and be a JSON object (1).
expect_status 2 "missing --settings file" "$bin" --headless --scene Sandbox --seconds 0.1 --prefs "$tmp/s.json" --settings "$tmp/none.json" --content "$content"
one_line_error "missing --settings file"
printf '{"leaderboard": ' >"$tmp/settings.json"
expect_status 1 "damaged --settings file" "$bin" --headless --scene Sandbox --seconds 0.1 --prefs "$tmp/s.json" --settings "$tmp/settings.json" --content "$content"
one_line_error "damaged --settings file"
printf '{"advertising": {"enabled": true}}' >"$tmp/settings.json"
expect_status 0 "valid --settings file" "$bin" --headless --scene Sandbox --seconds 0.1 --prefs "$tmp/s.json" --settings "$tmp/settings.json" --content "$content"

# Failures are never reported as success: each gives one line and its exit status.
printf 'blocks a folder' >"$tmp/blocker"
expect_status 1 "prefs folder cannot be made" "$bin" --headless --scene Sandbox --seconds 0.2 --prefs "$tmp/blocker/prefs.json" --content "$content"
one_line_error "prefs folder cannot be made"
grep -q "cannot save preferences" "$tmp/err" || fail "the failed save is not named: $(cat "$tmp/err")"
# No usable per-user folder: the game says so once and exits 1 rather than losing progress quietly.
expect_status 1 "per-user folder cannot be made" env HOME="$tmp/blocker" XDG_DATA_HOME="$tmp/blocker/data" "$bin" --headless --scene Sandbox --seconds 0.2 --content "$content"
one_line_error "per-user folder cannot be made"
grep -q "blocker/data/NightRaven" "$tmp/err" || fail "the per-user failure does not name the folder: $(cat "$tmp/err")"
expect_status 1 "unwritable screenshot" "$bin" --headless --scene Sandbox --seconds 0.1 --prefs "$tmp/f.json" --screenshot "$tmp/no/such/dir/x.png" --content "$content"
one_line_error "unwritable screenshot"
expect_status 1 "dump into a directory" "$bin" --headless --scene Sandbox --seconds 0.1 --prefs "$tmp/f.json" --dump "$tmp" --content "$content"
one_line_error "dump into a directory"
if [ -w /dev/full ]; then
  "$bin" --headless --scene Sandbox --seconds 0.1 --prefs "$tmp/f.json" --dump - --content "$content" >/dev/full 2>"$tmp/err"
  got=$?
  [ "$got" -eq 1 ] || fail "dump to a full standard output: exit $got, wanted 1"
  one_line_error "dump to a full standard output"
fi
expect_status 2 "a directory as --input" "$bin" --headless --scene Sandbox --seconds 0.1 --prefs "$tmp/f.json" --input "$tmp" --content "$content"
one_line_error "a directory as --input"
printf '0.05 touch 1e300 began 10 10\n' >"$tmp/touch.txt"
expect_status 2 "touch id out of range" "$bin" --headless --scene Sandbox --seconds 0.1 --prefs "$tmp/f.json" --input "$tmp/touch.txt" --content "$content"
one_line_error "touch id out of range"
grep -q "touch.txt:1:" "$tmp/err" || fail "the bad touch line is not named"
printf '0.05 call NoSuchObject Pause\n' >"$tmp/call.txt"
expect_status 1 "an error during the run" "$bin" --headless --scene Sandbox --seconds 0.1 --prefs "$tmp/f.json" --input "$tmp/call.txt" --content "$content"
one_line_error "an error during the run"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all command-line checks passed"
