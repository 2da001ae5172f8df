#!/usr/bin/env bash
# Starts our own leaderboard service for local play, in one command:
#   bash tools/run-board.sh [PORT]      (PORT only matters on the first run; default 8787)
# The first run builds nightraven-board (release preset) and writes, under build/board/, the
# service's configuration (board.json: one board per level, each with fresh random codes) and the
# matching game settings (settings.json); later runs reuse both, so the boards keep their entries
# (build/board/board.sqlite). Start the game with the settings it prints.
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8787}"
dir=build/board
mkdir -p "$dir"
if [ ! -x build/release/server/nightraven-board ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target nightraven-board
fi
if [ ! -f "$dir/board.json" ]; then
  code() { od -An -N16 -tx1 /dev/urandom | tr -d ' \n'; }
  levels=()
  for chapter in Truc Rung Nui; do
    for i in $(seq 1 15); do levels+=("$chapter$i"); done
  done
  levels+=(Boss1)
  service_boards="" game_boards="" sep=""
  for level in "${levels[@]}"; do
    w=$(code) r=$(code)
    service_boards+="$sep\"$level\": {\"private\": \"$w\", \"public\": \"$r\"}"
    game_boards+="$sep\"$level\": {\"private\": \"$w\", \"public\": \"$r\"}"
    sep=", "
  done
  # Both files hold the write codes: readable by their owner only.
  umask 077
  printf '{\n  "listen": "127.0.0.1",\n  "port": %s,\n  "database": "board.sqlite",\n  "boards": {%s}\n}\n' \
    "$port" "$service_boards" >"$dir/board.json"
  printf '{\n  "leaderboard": {\n    "baseUrl": "http://127.0.0.1:%s/",\n    "boards": {%s}\n  }\n}\n' \
    "$port" "$game_boards" >"$dir/settings.json"
fi
echo "Game: build/release/src/app/nightraven --settings $dir/settings.json"
# The port is the one written on the first run (the game settings name it too).
exec build/release/server/nightraven-board --config "$dir/board.json"
