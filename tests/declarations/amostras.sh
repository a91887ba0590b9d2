#!/usr/bin/env bash
# Every sample of declaration-sample writes its file from a fresh demo
# database; an unknown name is refused.
set -euo pipefail
tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for nome in dma pgvat dime dief gia-sp gia-ms gia-mt sintegra sintegra-sp; do
  QT_QPA_PLATFORM=offscreen "$tool" --demo --db "$dir/$nome.db" --name "$nome" --out "$dir/$nome.txt" >/dev/null
  if [ ! -s "$dir/$nome.txt" ]; then
    echo "$nome: sem arquivo" >&2
    exit 1
  fi
done
if QT_QPA_PLATFORM=offscreen "$tool" --demo --db "$dir/x.db" --name desconhecida --out "$dir/x.txt" 2>/dev/null; then
  echo "nome desconhecido aceito" >&2
  exit 1
fi
