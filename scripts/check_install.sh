#!/usr/bin/env bash
# Installs a build into a temporary prefix and starts the installed program
# there on Qt's offscreen platform, with a private home and XDG folders (so
# that neither the single-instance guard nor the settings touch the user's).
# The program does not quit by itself: still running after the wait, with its
# translations loaded from the installed share folder, is success; a missing
# library, a crash or an early exit is failure.
#   check_install.sh BUILD_DIR LIBDIR DATADIR [SECONDS]
# LIBDIR and DATADIR are the install folders relative to the prefix.
set -euo pipefail
build="$1"
libdir="$2"
datadir="$3"
seconds="${4:-4}"

tmp="$(mktemp -d)"
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || {
  cat "$tmp/install.log"
  fail "cmake --install"
}

exe="$prefix/bin/Pivora"
translations="$prefix/$datadir/pivora/translations"
[ -x "$exe" ] || fail "no bin/Pivora"
for qm in lang_zh_CN.qm lang_en_US.qm; do
  [ -f "$translations/$qm" ] || fail "no $datadir/pivora/translations/$qm"
  [ ! -e "$prefix/bin/$qm" ] || fail "$qm installed beside the program"
done
# The library under its full version, reached through its soname.
soname=$(readelf -d "$exe" | sed -n 's/.*(NEEDED).*\[\(libVantor[^]]*\)\]/\1/p')
[ -n "$soname" ] || fail "Pivora does not link libVantor"
[ -L "$prefix/$libdir/$soname" ] || fail "no $libdir/$soname link"
[ -f "$(readlink -f "$prefix/$libdir/$soname")" ] || fail "$libdir/$soname leads nowhere"
if missing=$(ldd "$exe" | grep 'not found'); then fail "libraries not found: $missing"; fi
loaded=$(ldd "$exe" | awk -v so="$soname" '$1 == so {print $3}')
[ -n "$loaded" ] && [ "$(readlink -f "$loaded")" = "$(readlink -f "$prefix/$libdir/$soname")" ] ||
  fail "Pivora loads $soname from ${loaded:-nowhere}, not from $libdir"

home="$tmp/home"
mkdir -p "$tmp/work" "$home"
for name in XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME XDG_RUNTIME_DIR; do
  mkdir -p -m 0700 "$home/$name"
  export "$name=$home/$name"
done
export HOME="$home" QT_QPA_PLATFORM=offscreen

# timeout ends the program even if this script is killed first.
cd "$tmp/work"
timeout --kill-after=5 $((seconds + 60)) "$exe" >"$tmp/out.log" 2>&1 &
guard=$!
for _ in $(seq 50); do
  pid=$(awk '{print $1}' "/proc/$guard/task/$guard/children" 2>/dev/null || true)
  [ -z "$pid" ] || break
  sleep 0.1
done
sleep "$seconds"
if [ -z "$pid" ] || ! kill -0 "$pid" 2>/dev/null; then
  wait "$guard" && status=0 || status=$?
  pid=""
  cat "$tmp/out.log"
  fail "the installed Pivora ended within $seconds s (status $status)"
fi
# The translator keeps its file mapped: proof that the installed one was found.
grep -q "$translations/lang_zh_CN.qm" "/proc/$pid/maps" ||
  fail "the installed Pivora did not load $datadir/pivora/translations/lang_zh_CN.qm"
kill "$pid"
wait "$guard" || true
pid=""
echo "installed into a temporary prefix; Pivora ran for $seconds s with its installed translations"
