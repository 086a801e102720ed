#!/usr/bin/env bash
# Rewrites quoted include lines after files moved: every `#include "old"` named in the map
# (one `old/path.h new/path.h` pair a line, paths rooted at src/) becomes `#include "new"`.
# Arguments are files, or folders whose .h and .cpp files are all rewritten.
# The map is include-map.txt next to this script unless INCLUDE_MAP names another.
#   bash scripts/apply-include-map.sh src/home tests/home
set -euo pipefail
map="${INCLUDE_MAP:-$(dirname "$0")/include-map.txt}"
if [ "$#" -eq 0 ]; then
  echo "usage: $0 FILE-OR-DIR..." >&2
  exit 2
fi
exec python3 - "$map" "$@" <<'PY'
import os, re, sys

map_path, targets = sys.argv[1], sys.argv[2:]
mapping = {}
with open(map_path, encoding="utf-8") as f:
    for n, line in enumerate(f, 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        parts = line.split()
        if len(parts) != 2:
            sys.exit(f"{map_path}:{n}: expected 'old new', got: {line}")
        mapping[parts[0]] = parts[1]

files = []
for t in targets:
    if os.path.isdir(t):
        for d, _, names in os.walk(t):
            files += [os.path.join(d, x) for x in sorted(names) if x.endswith((".h", ".cpp"))]
    elif os.path.isfile(t):
        files.append(t)
    else:
        sys.exit(f"no such file or folder: {t}")

include = re.compile(r'^(\s*#\s*include\s*")([^"]+)(".*)$')
changed = 0
for path in files:
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    out, hits = [], 0
    for line in lines:
        m = include.match(line)
        if m and m.group(2) in mapping:
            line = m.group(1) + mapping[m.group(2)] + m.group(3)
            hits += 1
        out.append(line)
    if hits:
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(out))
        changed += 1
        print(f"{path}: {hits} include line(s)")
print(f"{changed} file(s) rewritten", file=sys.stderr)
PY
