#!/usr/bin/env bash
# efd-sample refuses an output that names its own database, also for an
# open month (exported from a scratch copy after the database is closed):
# the database stays whole.
set -euo pipefail
tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
if "$tool" --demo --db "$dir/korva.db" --month 3 --out "$dir/korva.db" 2>"$dir/erro.txt" >/dev/null; then
  echo "o banco de dados foi aceito como saída" >&2
  exit 1
fi
grep -q "banco de dados aberto" "$dir/erro.txt" || { cat "$dir/erro.txt" >&2; exit 1; }
if [ "$(head -c 15 "$dir/korva.db")" != "SQLite format 3" ]; then
  echo "o banco de dados foi substituído" >&2
  exit 1
fi
# The same database still writes the month elsewhere.
"$tool" --db "$dir/korva.db" --month 3 --out "$dir/EFD-03.txt" >/dev/null 2>&1
head -c 9 "$dir/EFD-03.txt" | grep -q '^|0000|017'
