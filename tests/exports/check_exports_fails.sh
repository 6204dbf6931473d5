#!/usr/bin/env bash
# The export check catches drift either way: given a header that declares a
# name the library lacks, or one that leaves out a name the library exports,
# it fails and names the name.
#   check_exports_fails.sh LIBRARY HEADER
set -euo pipefail
lib="$1"
header="$2"
check="$(dirname "$0")/check_exports.sh"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

expect_failure() {
  local out
  if out=$("$check" "$lib" "$1" 2>&1); then
    echo "the check passed on $1"
    exit 1
  fi
  if [[ "$out" != *"$2"* ]]; then
    echo "$out"
    echo "expected the report to contain: $2"
    exit 1
  fi
}

# One declaration more, spread over lines, and one without the prefix.
{
  cat "$header"
  printf 'VANTOR_API int\nVantor_NotInTheLibrary(int a,\n                       int b);\n'
} >"$tmp/more.h"
expect_failure "$tmp/more.h" $'declared but not exported:\n  Vantor_NotInTheLibrary'
{
  cat "$header"
  printf 'VANTOR_API void NoPrefix(void);\n'
} >"$tmp/unprefixed.h"
expect_failure "$tmp/unprefixed.h" $'declared without the Vantor_ prefix:\n  NoPrefix'

# One declaration fewer.
grep -v 'Vantor_Init(' "$header" >"$tmp/less.h"
expect_failure "$tmp/less.h" $'exported but not declared:\n  Vantor_Init'
echo "the export check reports each kind of drift"
