#!/usr/bin/env bash
# The translation check passes on sources that hold every marked text,
# finished, and fails, naming the message, on each kind of drift: a text
# marked in the code but in no source, a message left unfinished, an entry
# whose text the code no longer marks.
#   check_translations_fails.sh LUPDATE ROOT
set -euo pipefail
lupdate="$1"
root="$2"
check="$(dirname "$0")/check_translations.sh"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# A copy of the tree with both sources regenerated and every message
# marked finished: the state the check must let through.
base="$tmp/base"
mkdir -p "$base/resources"
for f in platform app screentest tools wizard chips pages shell; do
  if [ -d "$root/$f" ]; then cp -r "$root/$f" "$base/$f"; fi
done
cp -r "$root/resources/translations" "$base/resources/translations"
folders=()
for f in platform app screentest tools wizard chips pages shell; do
  if [ -d "$base/$f" ]; then folders+=("$f"); fi
done
(cd "$base" && "$lupdate" -I . -locations none -no-obsolete -no-ui-lines "${folders[@]}" \
  -ts resources/translations/lang_zh_CN.ts resources/translations/lang_en_US.ts) >/dev/null 2>&1
sed -i 's/<translation type="unfinished">/<translation>/' "$base"/resources/translations/*.ts
if ! out=$("$check" "$lupdate" "$base" 2>&1); then
  echo "$out"
  echo "the check failed on complete sources"
  exit 1
fi

fresh() {
  rm -rf "$tmp/case"
  cp -r "$base" "$tmp/case"
}
expect_failure() {  # expected line of the report
  local out
  if out=$("$check" "$lupdate" "$tmp/case" 2>&1); then
    echo "the check passed where it should fail on: $1"
    exit 1
  fi
  if ! grep -qxF -- "$1" <<<"$out"; then
    echo "$out"
    echo "expected the report to hold the line: $1"
    exit 1
  fi
}

fresh
cat >"$tmp/case/app/DriftProbe.cpp" <<'CPP'
#include <QCoreApplication>
QString driftProbe() { return QCoreApplication::translate("DriftProbe", "A text no source holds"); }
CPP
expect_failure $'  DriftProbe\tA text no source holds'

fresh
sed -i '0,/<translation>/s//<translation type="unfinished">/' \
  "$tmp/case/resources/translations/lang_en_US.ts"
first=$(awk '/<name>/ { sub(/.*<name>/, ""); sub(/<\/name>.*/, ""); c = $0 }
             /<source>/ { sub(/.*<source>/, ""); sub(/<\/source>.*/, ""); print c "\t" $0; exit }' \
  "$tmp/case/resources/translations/lang_en_US.ts")
expect_failure "  $first"

fresh
cat >"$tmp/case/app/DriftProbe.cpp" <<'CPP'
#include <QCoreApplication>
QString driftProbe() { return QCoreApplication::translate("DriftProbe", "A text no code marks"); }
CPP
(cd "$tmp/case" && "$lupdate" -I . -locations none -no-obsolete -no-ui-lines "${folders[@]}" \
  -ts resources/translations/lang_zh_CN.ts resources/translations/lang_en_US.ts) >/dev/null 2>&1
sed -i 's/<translation type="unfinished">/<translation>/' "$tmp/case"/resources/translations/*.ts
rm "$tmp/case/app/DriftProbe.cpp"
expect_failure $'  DriftProbe\tA text no code marks'
echo "The translation check catches each kind of drift."
