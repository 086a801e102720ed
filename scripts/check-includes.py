#!/usr/bin/env python3
"""Checks every quoted include of src/ and tests/ against the level table of src/README.md.

A file may include its own folder and any folder of a lower level. A folder marked "used only by"
may be included only from the folders it names, whatever their level ("tests": any file under
tests/). A test file under tests/<folder> takes the level of src/<folder>. Prints file:line for
each include the table does not allow and exits 1 if there is one.

  python3 scripts/check-includes.py [REPO]
"""
import os
import re
import sys

ROW = re.compile(r"^\|\s*(\d+)\s*\|\s*`?([\w/]+)`?\s*\|\s*`?([\w]+)`?\s*\|([^|]*)\|\s*$")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


class Level:
    def __init__(self, number, folder, library, only):
        self.number, self.folder, self.library, self.only = number, folder, library, only


def read_table(readme):
    levels = []
    with open(readme, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            m = ROW.match(line.strip())
            if not m:
                continue
            only = [x.strip().strip("`") for x in m.group(4).split(",") if x.strip()]
            levels.append(Level(int(m.group(1)), m.group(2), m.group(3), only))
    if not levels:
        sys.exit(f"{readme}: no level table found")
    numbers = [lv.number for lv in levels]
    if numbers != sorted(set(numbers)):
        sys.exit(f"{readme}: levels must rise by row, each once")
    return levels


def under(path, folder):
    return path == folder or path.startswith(folder + "/")


def level_of(folder, levels):
    """The row of the longest table folder holding `folder`, or None."""
    best = None
    for lv in levels:
        if under(folder, lv.folder) and (best is None or len(lv.folder) > len(best.folder)):
            best = lv
    return best


def test_level_of(folder, levels):
    """A test folder mirrors a source folder; a folder above several rows takes the highest."""
    lv = level_of(folder, levels)
    if lv:
        return lv
    inside = [x for x in levels if under(x.folder, folder)]
    return max(inside, key=lambda x: x.number) if inside else None


def source_files(root):
    for d, dirs, names in os.walk(root):
        dirs.sort()
        for name in sorted(names):
            if name.endswith((".h", ".cpp")):
                yield os.path.join(d, name)


def main():
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    src, tests = os.path.join(repo, "src"), os.path.join(repo, "tests")
    levels = read_table(os.path.join(src, "README.md"))
    roots = [src, tests]  # the include roots: src/ for the libraries, tests/ for the test support
    faults = []

    for top, is_test in ((src, False), (tests, True)):
        for path in source_files(top):
            rel = os.path.relpath(path, repo)
            folder = os.path.relpath(os.path.dirname(path), top).replace(os.sep, "/")
            if is_test and under(folder, "support"):
                own = level_of(folder, levels)
            elif is_test:
                own = test_level_of(folder, levels)
            else:
                own = level_of(folder, levels)
            if own is None:
                faults.append(f"{rel}:1: folder {folder} has no row in the level table of src/README.md")
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for n, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    name = m.group(1)
                    if os.path.exists(os.path.join(os.path.dirname(path), name)) and "/" not in name:
                        continue  # a header next to the file, in its own folder
                    target = level_of(os.path.dirname(name), levels)
                    if target is None:
                        where = "a folder the level table does not name"
                        if not any(os.path.exists(os.path.join(r, name)) for r in roots):
                            where = "no file under src/ or tests/"
                        faults.append(f'{rel}:{n}: "{name}" is in {where}')
                        continue
                    if target.only and target is not own:
                        # Named users may include it whatever their level; nobody else may.
                        if not ((is_test and "tests" in target.only)
                                or any(under(own.folder, x) for x in target.only)):
                            faults.append(f'{rel}:{n}: "{name}": {target.folder} is used only by '
                                          f'{", ".join(target.only)}, not by {own.folder}')
                    elif target.number > own.number:
                        faults.append(f'{rel}:{n}: "{name}": {target.folder} (level {target.number}) '
                                      f'is above {own.folder} (level {own.number})')

    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) against the level table of src/README.md", file=sys.stderr)
        return 1
    print("every include follows the level table")
    return 0


if __name__ == "__main__":
    sys.exit(main())
