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

echo "== formatting"
git -C "$root" ls-files -z '*.c' '*.cc' '*.cpp' '*.h' '*.hpp' |
  (cd "$root" && xargs -0 clang-format --dry-run --Werror)

export QT_QPA_PLATFORM=offscreen

echo "== build and tests"
cmake -S "$root" -B "$root/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_WERROR=ON \
  -DVANTOR_SANITIZE=OFF -DPIVORA_BUILD_APP=ON -DPIVORA_BUILD_BENCH=ON >/dev/null
cmake --build "$root/build-test" -j"$jobs"
ctest --test-dir "$root/build-test" --output-on-failure -j"$jobs"

# Leaks stay reported: the only ones let through are listed, narrowly, in
# tests/support/sanitizer/lsan.supp, which the test programs carry built in.
echo "== sanitizer build and tests"
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DVANTOR_WERROR=ON \
  -DVANTOR_SANITIZE=ON -DPIVORA_BUILD_APP=ON >/dev/null
cmake --build "$root/build-asan" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs"
