#!/usr/bin/env python3
"""How often each psychomatrix count occurs over a span of birth dates.

Feeds every date of the span to `orlith-cli matrix --batch -`, so the counts are the
program's own, and prints a Markdown table: for each digit and each line, the share of
dates whose count is 0, 1, ..., 5 and 6 or more (the seven readings of a section).

    python3 tools/matrix-distribution.py [--cli build/bin/orlith-cli]
                                         [--from 1930-01-01] [--to 2015-12-31]
"""

import argparse
import datetime
import json
import subprocess
import sys

# (label, index into matrixCounts, readings section), in the order of the report.
CHARACTERISTICS = [
    ("Character (1)", 1, 204), ("Energy (2)", 2, 205), ("Interest (3)", 3, 206),
    ("Health (4)", 4, 207), ("Intuition (5)", 5, 208), ("Labour (6)", 6, 209),
    ("Luck (7)", 7, 210), ("Duty (8)", 8, 211), ("Memory (9)", 9, 212),
    ("Purposeful (1-4-7)", 13, 201), ("Family formation (2-5-8)", 14, 202),
    ("Stability (3-6-9)", 15, 203), ("Self appraisal (1-2-3)", 10, 213),
    ("Finance (4-5-6)", 11, 214), ("Talent (7-8-9)", 12, 215),
    ("Spirituality (1-5-9)", 16, 216), ("Sexual life (3-5-7)", 17, 217),
]
COLUMNS = 7  # counts 0..5, then 6 or more


def parse_date(text):
    try:
        return datetime.date.fromisoformat(text)
    except ValueError:
        raise argparse.ArgumentTypeError(f"not a date (YYYY-MM-DD): {text}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", default="build/bin/orlith-cli")
    parser.add_argument("--from", dest="first", type=parse_date, default=datetime.date(1930, 1, 1))
    parser.add_argument("--to", dest="last", type=parse_date, default=datetime.date(2015, 12, 31))
    args = parser.parse_args()
    if args.last < args.first:
        parser.error("--to is before --from")

    dates = []
    day = args.first
    while day <= args.last:
        dates.append(day)
        day += datetime.timedelta(days=1)
    batch = "".join(json.dumps({"birth": d.isoformat()}) + "\n" for d in dates)

    try:
        run = subprocess.run([args.cli, "matrix", "--batch", "-"], input=batch.encode(),
                             stdout=subprocess.PIPE, check=False)
    except OSError as error:
        sys.exit(f"matrix-distribution: cannot run {args.cli}: {error}")
    lines = run.stdout.decode().splitlines()
    if run.returncode != 0 or len(lines) != len(dates):
        sys.exit(f"matrix-distribution: {args.cli} exited with {run.returncode} "
                 f"and printed {len(lines)} lines for {len(dates)} dates")

    tally = {index: [0] * COLUMNS for _, index, _ in CHARACTERISTICS}
    for number, line in enumerate(lines, start=1):
        counts = json.loads(line).get("matrixCounts")
        if not isinstance(counts, list) or len(counts) != 18:
            sys.exit(f"matrix-distribution: line {number} has no matrixCounts: {line}")
        for _, index, _ in CHARACTERISTICS:
            tally[index][min(counts[index], COLUMNS - 1)] += 1

    total = len(dates)
    print(f"Share of the {total} birth dates from {args.first} to {args.last}, in per cent:")
    print()
    print("| characteristic | section | 0 | 1 | 2 | 3 | 4 | 5 | 6+ |")
    print("|---|---|--:|--:|--:|--:|--:|--:|--:|")
    for label, index, section in CHARACTERISTICS:
        shares = " | ".join(f"{100.0 * n / total:.1f}" for n in tally[index])
        print(f"| {label} | {section} | {shares} |")


if __name__ == "__main__":
    main()
