#!/usr/bin/env bash
# Throughput of `orlith-cli numbers --batch`: N random persons (default 20000).
set -euo pipefail
cli="${1:-build/bin/orlith-cli}"
n="${2:-20000}"
input="$(mktemp)"
trap 'rm -f "$input"' EXIT
python3 - "$n" > "$input" <<'PY'
import json, random, sys
random.seed(7)
first = ["Anna", "Maria", "John", "Kevin", "Yvonne", "Lowry", "Wendy", "Zoe", "Renee", "Victor"]
last = ["Lee", "Smith", "Garcia", "Kowalski", "Nguyen", "Vance", "Young"]
for i in range(int(sys.argv[1])):
    name = " ".join(random.choice(first) for _ in range(random.randint(1, 3))) + " " + random.choice(last)
    print(json.dumps({"full": name, "birth": "%04d-%02d-%02d" % (random.randint(1900, 2020), random.randint(1, 12), random.randint(1, 28)),
                      "forecast": "2026-12-15", "options": random.choice(["11011", "10011", "11111", "00000"])}))
PY
start=$(date +%s.%N)
"$cli" numbers --batch "$input" > /dev/null
end=$(date +%s.%N)
python3 -c "import sys; n=int(sys.argv[1]); t=float(sys.argv[3])-float(sys.argv[2]); print(f'orlith-cli numbers --batch: {n} persons in {t:.2f} s = {n/t:,.0f} persons/s')" "$n" "$start" "$end"
