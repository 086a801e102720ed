#!/usr/bin/env python3
"""Checks every quoted include of src/ and tests/ against the level table of src/README.md, and
the includes of each library of src/ against the libraries it links.

A file may include its own folder and any folder of a lower level. A folder marked "used only by"
may be included only from the folders it names, whatever their level ("tests": any file under
tests/). A test file under tests/<folder> takes the level of src/<folder>.

With the links file CMake writes at configure time (<build>/library-links.txt), a file of a library
of src/ (its headers and its own sources) may include another library's header only if the library
links that one directly; a link its headers need is PUBLIC, any other PRIVATE, and a link to a
library of the table that none of its files includes goes. The test targets link what they need.

Prints file:line (or the library's CMakeLists.txt) for each fault and exits 1 if there is one.

  python3 scripts/check-includes.py [REPO] [LINKS]   (LINKS: default REPO/build/library-links.txt)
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


class Library:
    """A library of the links file: its direct links and the sources it is built from."""

    def __init__(self, public, private, sources):
        self.public, self.private, self.sources = public, private, sources
        self.uses = {}  # library included -> [(file, line, header name, from a header)]


def read_links(path):
    """library -> Library, from the lines "<library>|<public>|<private>|<sources>" CMake writes."""
    libraries = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("|")
            if len(fields) != 4:
                continue
            public, private, sources = ([x for x in field.split(";") if x] for field in fields[1:])
            libraries[fields[0]] = Library(public, private, set(sources))
    return libraries


def library_of(rel, row, libraries):
    """The library a file of src/ (rel to src/) belongs to: a header directly in a row's folder, or
    one of the library's sources; None for the executables' files in folders of their own."""
    if row is None or row.library not in libraries or os.path.dirname(rel) != row.folder:
        return None
    lib = libraries[row.library]
    return lib if rel.endswith(".h") or rel in lib.sources else None


def link_faults(src, levels, libraries):
    faults = []
    table = {x.library for x in levels}
    for row in levels:
        lib = libraries.get(row.library)
        if lib is None or not os.path.isdir(os.path.join(src, row.folder)):
            continue  # the test support links what the tests need
        lists = f"src/{row.folder}/CMakeLists.txt"
        for other, uses in sorted(lib.uses.items()):
            for rel, n, name, from_header in uses:
                if other not in lib.public + lib.private:
                    faults.append(f'{rel}:{n}: "{name}": {row.library} does not link {other} ({lists})')
                elif from_header and other in lib.private:
                    faults.append(f'{rel}:{n}: "{name}": a header of {row.library} includes {other}, '
                                  f'which it links PRIVATE ({lists})')
        for other in lib.public + lib.private:
            if other not in table:
                continue  # an outside library, whose headers are not quoted
            uses = lib.uses.get(other, [])
            if not uses:
                faults.append(f"{lists}:1: {row.library} links {other}, but none of its files includes it")
            elif lib.sources and other in lib.public and not any(u[3] for u in uses):
                faults.append(f"{lists}:1: {row.library} links {other} PUBLIC, but only its sources "
                              f"include it: link it PRIVATE")
    return faults


def main():
    args = sys.argv[1:]
    repo = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    links = args[1] if len(args) > 1 else os.path.join(repo, "build", "library-links.txt")
    src, tests = os.path.join(repo, "src"), os.path.join(repo, "tests")
    levels = read_table(os.path.join(src, "README.md"))
    libraries = read_links(links) if os.path.exists(links) else None
    roots = [src, tests]  # the include roots: src/ for the libraries, tests/ for the test support
    faults = []

    if libraries is not None and not any(row.library in libraries for row in levels):
        faults.append(f"{links}:1: names no library of the level table of src/README.md")
    for row in levels:
        if not any(os.path.isdir(os.path.join(r, row.folder)) for r in roots):
            faults.append(f"src/README.md:1: the row of {row.folder} names no folder under src/ or tests/")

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
            lib = None
            if libraries is not None and not is_test:
                lib = library_of(os.path.relpath(path, src).replace(os.sep, "/"), own, libraries)
            with open(path, encoding="utf-8", errors="replace") as f:
                for n, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    name = m.group(1)
                    if os.path.exists(os.path.join(os.path.dirname(path), name)) and "/" not in name:
                        continue  # a header next to the file, in its own folder
                    target = level_of(os.path.dirname(name), levels)
                    if target is None and os.path.exists(os.path.join(tests, name)):
                        target = test_level_of(os.path.dirname(name), levels)  # a test folder's header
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
                    if lib is not None and target is not own and os.path.dirname(name) == target.folder:
                        lib.uses.setdefault(target.library, []).append((rel, n, name, path.endswith(".h")))

    if libraries is not None:
        faults += link_faults(src, levels, libraries)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s) against the level table of src/README.md or the libraries' links",
              file=sys.stderr)
        return 1
    if libraries is None:
        print(f"every include follows the level table; the links are not checked: no {links} "
              f"(configure a build first)")
        return 0
    print("every include follows the level table and the links of its library")
    return 0


if __name__ == "__main__":
    sys.exit(main())
