#!/usr/bin/env python3
"""Fails when a source file includes a header of a folder that sits above its own.

The product folders form layers, from the arithmetic at the bottom to the programs at
the top. A file may include headers of its own folder and of any lower layer; folders of
one layer stay out of each other. tests/, bench/ and fuzz/ stand above everything and
are not checked.

    check-layers.py [SOURCE_ROOT]

Prints one line per include that runs against the order and exits with status 1 when
there is one, 0 otherwise.
"""

import pathlib
import re
import sys

# Lowest first. A folder's name is its path below the source root; a file belongs to the
# longest folder its path starts with (app/core/ before app/).
LAYERS = [
    ["engine"],
    ["reports"],
    ["special"],
    ["chart", "documents", "studio"],
    ["app/core"],
    ["panels"],
    ["app", "cli"],
    ["tools"],
]

# The one include that runs upward on purpose: the main calculation ends by building the
# numerology report.
ALLOWED = {
    ("engine/numerology.cpp", "reports/numerologyreport.h"),
}

SUFFIXES = {".h", ".cpp", ".in"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')

RANK = {folder: rank for rank, layer in enumerate(LAYERS) for folder in layer}


def folder_of(path):
    """The layer folder a path (relative, with /) lies in, or None."""
    best = None
    for folder in RANK:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def violations(root):
    found = []
    for folder in sorted(RANK):
        base = root / folder
        if not base.is_dir():
            continue
        for file in sorted(base.rglob("*")):
            if file.suffix not in SUFFIXES or not file.is_file():
                continue
            source = file.relative_to(root).as_posix()
            own = folder_of(source)
            if own != folder:
                continue  # a subfolder that is a layer of its own (app/core below app)
            lines = file.read_text(encoding="utf-8", errors="replace").splitlines()
            for number, line in enumerate(lines, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                header = match.group(1)
                if header.startswith("../"):
                    found.append(f"{source}:{number}: includes {header}: name headers from the source root")
                    continue
                target = folder_of(header)
                if target is None or target == own or (source, header) in ALLOWED:
                    continue
                if RANK[target] >= RANK[own]:
                    where = "beside" if RANK[target] == RANK[own] else "above"
                    found.append(f"{source}:{number}: includes {header}: {target}/ sits {where} {own}/")
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    if not (root / "engine").is_dir():
        print(f"check-layers: {root} holds no engine/ folder", file=sys.stderr)
        return 2
    found = violations(root)
    for line in found:
        print(line)
    if found:
        print(f"check-layers: {len(found)} includes run against the layer order")
        return 1
    print("check-layers: every include follows the layer order")
    return 0


if __name__ == "__main__":
    sys.exit(main())
