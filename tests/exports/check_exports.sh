#!/usr/bin/env bash
# The shared library must define no dynamic symbol of ours but Vantor_*.
set -euo pipefail
lib="$1"
others=$(nm -D --defined-only "$lib" | awk '{print $3}' | grep -v '^Vantor_' | grep -v '^$' || true)
if [ -n "$others" ]; then
  echo "unexpected exported symbols:"
  echo "$others"
  exit 1
fi
count=$(nm -D --defined-only "$lib" | grep -c ' Vantor_' || true)
echo "exports: $count Vantor_* symbols, nothing else"
[ "$count" -gt 0 ]
