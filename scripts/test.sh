#!/usr/bin/env bash
# The gates every change passes: the formatting of every tracked C and C++
# file, the normal build with warnings as errors and all its tests, then the
# library, the program and all their tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer. Each build has a folder of its own (build-test/
# and build-asan/), so this never reconfigures the build/ that run.sh keeps.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# PIVORA_JOBS caps the parallel jobs on a shared machine.
jobs="${PIVORA_JOBS:-$(nproc)}"
"$root/scripts/setup.sh"

phase() {
  echo "== $1 (at ${SECONDS} s)"
}

phase "formatting"
git -C "$root" ls-files -z '*.c' '*.cc' '*.cpp' '*.h' '*.hpp' '*.inc' |
  (cd "$root" && xargs -0 clang-format --dry-run --Werror)

export QT_QPA_PLATFORM=offscreen

# Both builds use Ninja and line tables only (-g1): a failing test still
# shows file and line, and the compiler writes a fraction of the debug
# information. The sanitizer build optimises lightly (-O1), which its tests
# need far more than the compiler's time.
configure() {
  local dir="$1"
  shift
  # A folder configured earlier by another generator is laid anew.
  if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$dir/CMakeCache.txt"; then
    rm -rf "$dir"
  fi
  cmake -S "$root" -B "$dir" -G Ninja -DVANTOR_WERROR=ON -DPIVORA_BUILD_APP=ON "$@" >/dev/null
}

phase "build and tests"
configure "$root/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DVANTOR_SANITIZE=OFF -DPIVORA_BUILD_BENCH=ON
cmake --build "$root/build-test" -j"$jobs"
ctest --test-dir "$root/build-test" --output-on-failure -j"$jobs"

# Every leak is reported: none is suppressed.
phase "sanitizer build and tests"
configure "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DVANTOR_SANITIZE=ON
cmake --build "$root/build-asan" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs"
phase "done"
