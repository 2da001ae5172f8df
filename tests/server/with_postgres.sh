#!/usr/bin/env bash
# Runs a command against a throwaway PostgreSQL cluster: initdb in a temporary folder, a server on
# 127.0.0.1 on a free port (the connection string is in NR_BOARD_TEST_PG), stopped and removed
# afterwards (NR_BOARD_TEST_PG_RESTART restarts it). PostgreSQL refuses to run as root, so as root the cluster runs as "nobody".
# Exits 77 (a skip) only when PostgreSQL is not installed.
set -euo pipefail
bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
if [ -z "$bindir" ] || [ ! -x "$bindir/initdb" ] || [ ! -x "$bindir/pg_ctl" ]; then
  echo "SKIP: PostgreSQL is not installed (tools/install-deps.sh installs the postgresql package)"
  exit 77
fi
as=()
if [ "$(id -u)" -eq 0 ]; then
  # Under /tmp, whatever TMPDIR says: "nobody" must be able to reach the folder.
  dir=$(mktemp -d /tmp/nr-pg.XXXXXX)
  chown nobody "$dir"
  as=(runuser -u nobody --)
else
  dir=$(mktemp -d "${TMPDIR:-/tmp}/nr-pg.XXXXXX")
fi
stop() {
  "${as[@]}" "$bindir/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap stop EXIT
"${as[@]}" "$bindir/initdb" -D "$dir/data" -U board --auth=trust -E UTF8 --no-locale --no-sync >"$dir/initdb.log" 2>&1 ||
  { cat "$dir/initdb.log"; exit 1; }
# A free port: try a few random ones until the server starts on one.
started=0
for _ in 1 2 3 4 5 6 7 8; do
  port=$((20000 + RANDOM % 30000))
  if "${as[@]}" "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
      -o "-p $port -k $dir -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=200" \
      start >/dev/null 2>&1; then
    started=1
    break
  fi
done
if [ "$started" -ne 1 ]; then
  echo "PostgreSQL did not start:"
  cat "$dir/server.log" 2>/dev/null || true
  exit 1
fi
# Tests that check reconnection restart the server with this command.
export NR_BOARD_TEST_PG_RESTART="${as[*]} $bindir/pg_ctl -D $dir/data -l $dir/server.log -w -m fast restart"
NR_BOARD_TEST_PG="postgresql://board@127.0.0.1:$port/postgres" "$@"
