#!/usr/bin/env bash
# Runs every command of the README's command-line section as written, from a folder
# where build/ is the build tree and examples/ the repository's examples (so the
# commands read the examples and leave what they write in a temporary folder), and
# checks each one's exit status; what a command prints on standard output must be JSON
# lines, and every file it names with --out or sends its output to must exist and be
# non-empty.
#
#   check-readme.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
source="$(cd "$2" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
ln -s "$build" "$work/build"
ln -s "$source/examples" "$work/examples"

# The first sh block after the heading, continuation lines joined.
section="$(awk '/^## Command line$/ { inside = 1; next }
               inside && /^## / { exit }
               inside && /^```sh$/ { block = 1; next }
               block && /^```$/ { exit }
               block { print }' "$source/README.md" | sed -e ':a' -e '/\\$/N; s/\\\n//; ta')"
[ -n "$section" ] || { echo "FAIL: no sh block in the README's command-line section" >&2; exit 1; }

failures=0
count=0
while IFS= read -r command; do
  [ -n "${command// /}" ] && [[ ! "$command" =~ ^[[:space:]]*# ]] || continue
  count=$((count + 1))
  echo "\$ $command"
  status=0
  (cd "$work" && bash -o pipefail -c "$command" </dev/null) >"$work/stdout" 2>"$work/stderr" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL: exit status $status" >&2
    cat "$work/stderr" >&2
    failures=$((failures + 1))
    continue
  fi
  if [ -s "$work/stdout" ] && [ "$(head -c 1 "$work/stdout")" = "{" ]; then
    python3 -c 'import json, sys
for n, line in enumerate(open(sys.argv[1], encoding="utf-8"), 1):
    json.loads(line)' "$work/stdout" || {
      echo "FAIL: standard output is not JSON lines" >&2
      failures=$((failures + 1))
    }
  fi
  # Files named with --out, and those standard output is sent to.
  for out in $(grep -oE -- '(--out|>) [^ ]+' <<<"$command" | awk '{print $2}'); do
    [ "$out" = - ] || [ -s "$work/$out" ] || {
      echo "FAIL: $out was not written" >&2
      failures=$((failures + 1))
    }
  done
done <<<"$section"
echo "$count commands, $failures failed"
[ "$count" -gt 0 ] && [ "$failures" -eq 0 ]
