#!/usr/bin/env bash
# Throughput of `orlith-cli numbers --batch` on N random persons (default 100000), with
# the full output and with --fields, and of `celebrities --batch` on 1000 persons.
# Prints the median of RUNS runs (default 5) and the machine's load: the machine is
# shared, so figures taken under different loads do not compare. With --raw, one line
# "@figure KEY persons/s RATE ..." per batch of numbers instead, as bench/run reads it.
#
#   bench/cli-batch.sh [--raw] [path/to/orlith-cli] [N] [RUNS]
set -euo pipefail
raw=0
if [ "${1:-}" = --raw ]; then
    raw=1
    shift
fi
cli="${1:-build/bin/orlith-cli}"
n="${2:-100000}"
runs="${3:-5}"
input="$(mktemp)"
celebrities="$(mktemp)"
trap 'rm -f "$input" "$celebrities"' EXIT
python3 - "$n" "$input" "$celebrities" <<'PY'
import json, random, sys
random.seed(7)
first = ["Anna", "Maria", "John", "Kevin", "Yvonne", "Lowry", "Wendy", "Zoe", "Renee", "Victor"]
last = ["Lee", "Smith", "Garcia", "Kowalski", "Nguyen", "Vance", "Young"]
def person():
    name = " ".join(random.choice(first) for _ in range(random.randint(1, 3))) + " " + random.choice(last)
    return {"full": name, "birth": "%04d-%02d-%02d" % (random.randint(1900, 2020), random.randint(1, 12), random.randint(1, 28)),
            "forecast": "2026-12-15", "options": random.choice(["11011", "10011", "11111", "00000"])}
with open(sys.argv[2], "w") as f:
    for _ in range(int(sys.argv[1])):
        print(json.dumps(person()), file=f)
with open(sys.argv[3], "w") as f:
    for _ in range(1000):
        print(json.dumps(person()), file=f)
PY

# Median persons per second of one command line, over $runs runs.
measure() {
    local key="$1" label="$2" count="$3"
    shift 3
    local times=()
    for _ in $(seq "$runs"); do
        local start end
        start=$(date +%s.%N)
        "$@" > /dev/null || [ $? -eq 1 ]
        end=$(date +%s.%N)
        times+=("$(python3 -c "print(float('$end') - float('$start'))")")
    done
    python3 - "$raw" "$key" "$label" "$count" "${times[@]}" <<'PY'
import statistics, sys
raw, key, label, count = sys.argv[1] == "1", sys.argv[2], sys.argv[3], int(sys.argv[4])
times = [float(t) for t in sys.argv[5:]]
if raw:
    print(f"@figure {key} persons/s " + " ".join(f"{count / t:.0f}" for t in times))
    sys.exit()
median = statistics.median(times)
print(f"{label}: {count} persons, median {median:.3f} s = {count / median:,.0f} persons/s "
      f"(runs: {', '.join(f'{t:.3f}' for t in times)})")
PY
}

[ "$raw" = 1 ] || echo "load before: $(uptime)"
measure batch "numbers --batch" "$n" "$cli" numbers --batch "$input"
measure batch_fields "numbers --batch --fields (4 numbers)" "$n" "$cli" numbers --batch "$input" \
    --fields lifePath,expression,heartDesire,personality
[ "$raw" = 1 ] && exit 0
measure celebrities "celebrities --batch" 1000 "$cli" celebrities --batch "$celebrities"
echo "load after: $(uptime)"
