#!/usr/bin/env python3
"""Fails when a library of the program includes a header from a library above it.

The table below is the map of src/ that the README shows: each folder names
the folders it builds on directly; what those build on is allowed too.
A folder not in the table is an error, so a new library gets its line.

    check-layers.py [SRC_DIR]      (default: the src/ beside tools/)

Prints each upward include as FILE:LINE: FOLDER may not include HEADER, and
exits 1 when there is one.
"""
import os
import re
import sys

# folder -> folders it builds on directly
LAYERS = {
    "eventblock/kit": [],
    "eventblock": ["eventblock/kit"],
    "dayview/layout": [],
    "dayview": ["dayview/layout", "eventblock"],
    "util": ["eventblock/kit"],
    "ondemand": [],
    "database": ["util"],
    "backup": ["database"],
    "schedule": ["database"],
    "schedule/views": ["schedule", "dayview"],
    "windowkit": ["util"],
    "shell": ["windowkit", "schedule"],
    "setup": ["windowkit", "database"],
    "questions": ["windowkit", "schedule"],
    "entry": ["windowkit", "schedule/views"],
    "entry/event": ["entry"],
    "entry/repeat": ["windowkit", "schedule/views"],
    "weekly": ["shell", "schedule/views"],
    "finalize": ["windowkit", "schedule/views"],
    "upload": ["windowkit", "schedule", "ondemand"],
    "gps": ["windowkit", "schedule", "ondemand"],
    "maps": ["questions"],
    "maps/gdal": ["maps"],
    "interview": ["entry", "shell"],
    "usualweek": ["entry/event"],
    "remind": ["schedule"],
    "app": ["*"],
}

# How a folder's own headers are named in an include: "kit/Twips.h" inside
# the control libraries, "layout/..." inside the day view.
ALIASES = {"kit": "eventblock/kit", "layout": "dayview/layout"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def closure(folder):
    seen = set()
    todo = [folder]
    while todo:
        f = todo.pop()
        if f in seen:
            continue
        seen.add(f)
        todo.extend(LAYERS.get(f, []))
    return seen


def owner(rel_dir):
    """The table's folder a source folder belongs to (its deepest entry)."""
    parts = rel_dir.split("/")
    for n in range(len(parts), 0, -1):
        cand = "/".join(parts[:n])
        if cand in LAYERS:
            return cand
    return None


def header_folder(header, src):
    """The table's folder a quoted include names, or None for one of the
    including folder's own headers (no folder, or a sibling file)."""
    if "/" not in header:
        return None
    first = header.split("/")[0]
    if first in ALIASES:
        return ALIASES[first]
    return owner(os.path.dirname(header)) if os.path.isdir(os.path.join(src, first)) else None


def check(src):
    faults = []
    for dirpath, _dirs, files in os.walk(src):
        rel = os.path.relpath(dirpath, src).replace(os.sep, "/")
        if rel == ".":
            continue
        sources = [f for f in files if f.endswith((".h", ".cpp"))]
        if not sources:
            continue
        folder = owner(rel)
        if folder is None:
            faults.append(f"{rel}: folder missing from the layer table in {__file__}")
            continue
        allowed = closure(folder)
        for name in sorted(sources):
            path = os.path.join(dirpath, name)
            with open(path, encoding="utf-8", errors="replace") as fh:
                for lineno, line in enumerate(fh, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = header_folder(m.group(1), src)
                    if target is None or target in allowed or "*" in allowed:
                        continue
                    faults.append(f"{os.path.relpath(path, src)}:{lineno}: {folder} may not "
                                  f"include {m.group(1)}")
    return faults


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")
    faults = check(os.path.normpath(src))
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
