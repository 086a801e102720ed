#!/usr/bin/env python3
"""Runs scripts/check-includes.py on a small tree of four libraries, once with the links each one
needs and once with each kind of wrong link, and checks it names exactly the faults of each.

  python3 scripts/check-includes-test.py
"""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-includes.py")

TABLE = """| Level | Folder | Library | Used only by |
|------:|--------|---------|--------------|
| 1 | `low` | `low` | |
| 2 | `side` | `side` | |
| 3 | `mid` | `mid` | |
| 4 | `top` | `top` | |
"""

FILES = {
    "low/Low.h": "",
    "low/Low.cpp": '#include "Low.h"\n',
    "side/Side.cpp": "",
    "mid/Mid.h": '#include "low/Low.h"\n',
    "mid/Mid.cpp": '#include "mid/Mid.h"\n#include "low/Low.h"\n',
    "top/Top.cpp": '#include "mid/Mid.h"\n#include "low/Low.h"\n',
    "top/main.cpp": '#include "side/Side.h"\n',  # the executable's, not the library's
    "side/Side.h": "",
}

# The links of each library: public, private, sources.
GOOD = {"low": ("", "", "low/Low.cpp"), "side": ("", "", "side/Side.cpp"),
        "mid": ("low", "", "mid/Mid.cpp"), "top": ("", "mid;low", "top/Top.cpp")}

CASES = [
    ("links each library needs", {}, []),
    ("a header's link made PRIVATE", {"mid": ("", "low", "mid/Mid.cpp")},
     ['src/mid/Mid.h:1: "low/Low.h": a header of mid includes low, which it links PRIVATE '
      '(src/mid/CMakeLists.txt)']),
    ("an include of a library not linked", {"top": ("", "mid", "top/Top.cpp")},
     ['src/top/Top.cpp:2: "low/Low.h": top does not link low (src/top/CMakeLists.txt)']),
    ("a link only sources use made PUBLIC", {"top": ("mid", "low", "top/Top.cpp")},
     ["src/top/CMakeLists.txt:1: top links mid PUBLIC, but only its sources include it: "
      "link it PRIVATE"]),
    ("a link nothing includes", {"top": ("", "mid;low;side", "top/Top.cpp")},
     ["src/top/CMakeLists.txt:1: top links side, but none of its files includes it"]),
]


def run(links):
    with tempfile.TemporaryDirectory() as repo:
        for rel, text in FILES.items():
            os.makedirs(os.path.join(repo, "src", os.path.dirname(rel)), exist_ok=True)
            with open(os.path.join(repo, "src", rel), "w", encoding="utf-8") as f:
                f.write(text)
        with open(os.path.join(repo, "src", "README.md"), "w", encoding="utf-8") as f:
            f.write(TABLE)
        path = os.path.join(repo, "library-links.txt")
        with open(path, "w", encoding="utf-8") as f:
            for library, fields in links.items():
                f.write("|".join((library,) + fields) + "\n")
        done = subprocess.run([sys.executable, CHECK, repo, path], capture_output=True, text=True)
        return done.returncode, [x for x in done.stdout.splitlines() if x.startswith("src/")]


def main():
    failed = 0
    for name, change, expected in CASES:
        code, faults = run({**GOOD, **change})
        if faults != expected or code != (1 if expected else 0):
            failed += 1
            print(f"{name}: exit {code}, named {faults}, expected {expected}")
    code, _ = run({})
    if code != 1:
        failed += 1
        print(f"a links file naming no library of the table: exit {code}, expected 1")
    print(f"{len(CASES) + 1 - failed} of {len(CASES) + 1} cases as expected")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
