#!/usr/bin/env bash
# Writes examples/output/: what the README's commands print for these examples, the
# long ones shortened. Run it again after a change to what the tool prints:
#
#   bash examples/make-samples.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")"
cli="$(cd "../${1:-build}" && pwd)/bin/orlith-cli"
out=output
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
person=(--full "Anna Maria Lee" --birth 1990-11-29)

"$cli" numbers "${person[@]}" --forecast 2026-12-15 >"$out/numbers.json"
"$cli" numbers --batch persons.jsonl --fields lifePath,expression,heartDesire,karmicLessons >"$out/numbers-batch.jsonl"
"$cli" numbers --batch persons.jsonl --format tsv --fields fullNameUpper,lifePath,expression,karmicLessons \
  >"$out/numbers-batch.tsv"
"$cli" analyze --text "Orlith" --date 2026-12-15 >"$out/analyze.json"
"$cli" compat --person-file anna.num --forecast 2026-12-15 >"$out/compat.json"
"$cli" celebrities "${person[@]}" >"$out/celebrities.json"
"$cli" pet --name Rex --birth 2018-05-02 --forecast 2026-12-15 >"$out/pet.json"
"$cli" matrix --birth 1990-11-29 >"$out/matrix.json"
"$cli" names "${person[@]}" --target expression=8,heartDesire=6 --avoid-debts --source own,given,variants \
  --limit 5 >"$out/names.jsonl"
"$cli" chart "${person[@]}" --layout 11 --out "$work/chart.png" | sed "s|$work/||" >"$out/chart.json"
"$cli" report --kind numerology "${person[@]}" --out "$work/r.html" | sed "s|$work/||" >"$out/report.json"
# The report's first lines, up to its first picture (the pictures are inlined), as the
# report prints them on standard output.
"$cli" report --kind numerology "${person[@]}" --out - | sed -n '1,/data:image/p' | cut -c1-200 \
  >"$out/report-head.html"
# The readings file is one line of about a megabyte: two celebrities and two readings
# of two sections show its shape.
"$cli" readings | python3 -c 'import json, sys
whole = json.load(sys.stdin)
sections = dict(list(whole["sections"].items())[:2])
short = {"celebrities": whole["celebrities"][:2],
         "sections": {k: dict(list(v.items())[:2]) for k, v in sections.items()}}
print(json.dumps(short, ensure_ascii=False, separators=(",", ":")))' >"$out/readings.json"
ls -l "$out"
