#!/usr/bin/env bash
# Runs lupdate over the program's folders as the translators run it, on
# copies of the two translation sources, and fails when that would change
# them: a marked text neither source holds yet, an entry no code marks any
# more, or a message left unfinished. Each is listed with its context.
#   check_translations.sh LUPDATE ROOT
set -euo pipefail
lupdate="$1"
root="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

folders=()
for f in platform app screentest tools wizard chips pages shell; do
  if [ -d "$root/$f" ]; then folders+=("$f"); fi
done
names=(lang_zh_CN.ts lang_en_US.ts)
for n in "${names[@]}"; do cp "$root/resources/translations/$n" "$tmp/$n"; done
if ! (cd "$root" && "$lupdate" -I . -locations none -no-obsolete -no-ui-lines "${folders[@]}" \
  -ts "$tmp/${names[0]}" "$tmp/${names[1]}") >"$tmp/lupdate.log" 2>&1; then
  cat "$tmp/lupdate.log"
  echo "lupdate failed"
  exit 1
fi

# One line per message: context, source (line breaks as \n) and whether it
# is finished, tab-separated.
messages() {
  awk 'BEGIN { RS = "</message>" }
    {
      if (match($0, /<name>[^<]*<\/name>/)) context = substr($0, RSTART + 6, RLENGTH - 13)
      if (!match($0, /<source>/)) next
      rest = substr($0, RSTART + 8)
      source = substr(rest, 1, index(rest, "</source>") - 1)
      gsub(/\n/, "\\n", source)
      state = ($0 ~ /<translation type="unfinished"/) ? "unfinished" : "finished"
      print context "\t" source "\t" state
    }' "$1"
}

failed=0
report() {  # title, lines
  if [ -n "$2" ]; then
    printf '%s:\n' "$1"
    printf '%s\n' "$2" | sed 's/^/  /'
    failed=1
  fi
}
for n in "${names[@]}"; do
  messages "$root/resources/translations/$n" | cut -f1,2 | LC_ALL=C sort -u >"$tmp/before"
  messages "$tmp/$n" >"$tmp/after-all"
  cut -f1,2 "$tmp/after-all" | LC_ALL=C sort -u >"$tmp/after"
  report "$n: marked in the code but missing" "$(LC_ALL=C comm -13 "$tmp/before" "$tmp/after")"
  report "$n: no longer marked in the code" "$(LC_ALL=C comm -23 "$tmp/before" "$tmp/after")"
  report "$n: unfinished" "$(awk -F '\t' '$3 == "unfinished" { print $1 "\t" $2 }' "$tmp/after-all")"
done
if [ "$failed" -ne 0 ]; then
  echo "Regenerate from the repository root with:"
  echo "  lupdate -I . -locations none -no-obsolete -no-ui-lines ${folders[*]} -ts resources/translations/${names[0]} resources/translations/${names[1]}"
  echo "then translate what is listed."
  exit 1
fi
echo "Both translation sources hold every marked text, all finished."
