#!/usr/bin/env bash
# The export contract of the shared library: it defines every name that the
# public header declares with VANTOR_API, each of them named Vantor_*, and
# exports nothing else.
#   check_exports.sh LIBRARY HEADER
set -euo pipefail
lib="$1"
header="$2"

# The declarations, with line comments and preprocessor lines (the macro's own
# definition) dropped and the lines joined, so that a declaration spread over
# several lines still yields its name: the identifier before the first "(".
declared=$(sed -e 's://.*$::' -e '/^[[:space:]]*#/d' "$header" | tr '\n' ' ' |
  grep -oE 'VANTOR_API[^;{}()]*\(' | sed -E 's/[[:space:]]*\($//; s/.*[^A-Za-z0-9_]//' |
  sort -u || true)
exported=$(nm -D --defined-only "$lib" | awk 'NF >= 3 {print $3}' | sed 's/@.*//' | sort -u)

if [ -z "$declared" ]; then
  echo "no VANTOR_API declaration found in $header"
  exit 1
fi

status=0
report() {
  if [ -n "$2" ]; then
    echo "$1:"
    echo "$2" | sed 's/^/  /'
    status=1
  fi
}
report "declared but not exported" "$(comm -23 <(echo "$declared") <(echo "$exported"))"
report "exported but not declared" "$(comm -13 <(echo "$declared") <(echo "$exported"))"
report "declared without the Vantor_ prefix" "$(echo "$declared" | grep -v '^Vantor_' || true)"
[ "$status" -eq 0 ] || exit 1
echo "exports: the $(echo "$declared" | wc -l) names of $(basename "$header"), nothing else"
