#!/usr/bin/env python3
"""How often each psychomatrix count occurs, for one or more spans of birth dates.

Feeds every date of the spans to `orlith-cli matrix --batch -`, so the counts are the
program's own, and prints one Markdown table per span: for each digit and each line, the
share of dates whose count is 0, 1, ..., 5 and 6 or more (the seven readings of a section).
Without --span it prints the two birth groups the readings are written against: births
of 1930 to 1999 and births of 2000 to 2030.

    python3 tools/matrix-distribution.py [--cli build/bin/orlith-cli]
                                         [--span 1930-01-01 1999-12-31] [--span ...]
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
BIRTH_GROUPS = [(datetime.date(1930, 1, 1), datetime.date(1999, 12, 31)),
                (datetime.date(2000, 1, 1), datetime.date(2030, 12, 31))]


def parse_date(text):
    try:
        return datetime.date.fromisoformat(text)
    except ValueError:
        raise argparse.ArgumentTypeError(f"not a date (YYYY-MM-DD): {text}")


def matrix_counts(cli, dates):
    """The 18 matrixCounts of every date, in order, as the program computes them."""
    batch = "".join(json.dumps({"birth": d.isoformat()}) + "\n" for d in dates)
    try:
        run = subprocess.run([cli, "matrix", "--batch", "-"], input=batch.encode(),
                             stdout=subprocess.PIPE, check=False)
    except OSError as error:
        sys.exit(f"matrix-distribution: cannot run {cli}: {error}")
    lines = run.stdout.decode().splitlines()
    if run.returncode != 0 or len(lines) != len(dates):
        sys.exit(f"matrix-distribution: {cli} exited with {run.returncode} "
                 f"and printed {len(lines)} lines for {len(dates)} dates")
    result = []
    for number, line in enumerate(lines, start=1):
        counts = json.loads(line).get("matrixCounts")
        if not isinstance(counts, list) or len(counts) != 18:
            sys.exit(f"matrix-distribution: line {number} has no matrixCounts: {line}")
        result.append(counts)
    return result


def print_table(first, last, rows):
    tally = {index: [0] * COLUMNS for _, index, _ in CHARACTERISTICS}
    for counts in rows:
        for _, index, _ in CHARACTERISTICS:
            tally[index][min(counts[index], COLUMNS - 1)] += 1
    total = len(rows)
    print(f"Share of the {total} birth dates from {first} to {last}, in per cent:")
    print()
    print("| characteristic | section | 0 | 1 | 2 | 3 | 4 | 5 | 6+ |")
    print("|---|---|--:|--:|--:|--:|--:|--:|--:|")
    for label, index, section in CHARACTERISTICS:
        shares = " | ".join(f"{100.0 * n / total:.1f}" for n in tally[index])
        print(f"| {label} | {section} | {shares} |")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", default="build/bin/orlith-cli")
    parser.add_argument("--span", nargs=2, action="append", type=parse_date, metavar=("FROM", "TO"),
                        help="first and last birth date of one table (repeatable)")
    args = parser.parse_args()
    spans = [tuple(span) for span in args.span] if args.span else BIRTH_GROUPS
    for first, last in spans:
        if last < first:
            parser.error(f"span {first} {last}: the last date is before the first")

    for number, (first, last) in enumerate(spans):
        dates = [first + datetime.timedelta(days=n) for n in range((last - first).days + 1)]
        if number:
            print()
        print_table(first, last, matrix_counts(args.cli, dates))


if __name__ == "__main__":
    main()
