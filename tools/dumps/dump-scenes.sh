#!/usr/bin/env bash
# Writes the state dump of every scene of the build list after the same scripted sweep
# (tools/dumps/sweep.txt), one file per scene, so that an engine change can be checked for a
# change in behaviour:
#   tools/dumps/dump-scenes.sh before/ && <change, rebuild> && tools/dumps/dump-scenes.sh after/
#   diff -r before after
# Usage: dump-scenes.sh OUT_DIR [NIGHTRAVEN_BINARY] [SECONDS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${1:?usage: dump-scenes.sh OUT_DIR [BINARY] [SECONDS]}"
bin="${2:-$root/build/release/src/app/nightraven}"
seconds="${3:-9}"
mkdir -p "$out"
prefs="$(mktemp -d)"
trap 'rm -rf "$prefs"' EXIT
status=0
for scene in $(python3 -c 'import json,sys; [print(s["name"]) for s in json.load(open(sys.argv[1]))["scenes"]]' \
                 "$root/content/scenes.json"); do
  # Each scene starts from a fresh install and again as a returning player who has seen the lessons.
  for who in fresh returning; do
    rm -f "$prefs/p.json"
    if [ "$who" = returning ]; then cp "$here/returning.json" "$prefs/p.json"; fi
    if ! "$bin" --headless --scene "$scene" --seconds "$seconds" --seed 7 --prefs "$prefs/p.json" \
         --content "$root/content" --input "$here/sweep.txt" --dump "$out/$scene.$who.json" \
         >/dev/null 2>"$out/$scene.$who.err"; then
      echo "$scene ($who): exit status $? (see $out/$scene.$who.err)" >&2
      status=1
    fi
  done
done
exit "$status"
