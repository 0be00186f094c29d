#!/usr/bin/env python3
"""Checks the include lines of src/ against the program's layers.

Every project include names its folder ("frame/ToolForm.h"), none climbs with
"../", and a folder includes only from its own layer or the layers below it:

  core:    common, datafiles, firm, standards, law, calculation, documents, and the rules of each subject
  frame:   frame (what every tool screen stands on)
  screens: the subjects' screens and docgen
  shell:   shell (start-up, home screen, navigation, registry) and main.cpp

The core's folders are told apart from the screens' by file: a subject folder
holds both its rules (core) and its screens, and the build keeps the rules in
quillmere_core, which links no widgets. Here the rule is on folders: nothing
outside shell/ includes shell/, frame/ includes no screen folder, documents/
includes neither screens nor frame, and there is no cycle between folders.
"""
import os
import re
import sys
from collections import defaultdict

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")
BELOW = {
    "common": set(),
    "datafiles": {"common"},
    "standards": {"common", "datafiles"},
    "law": {"common"},
    "firm": {"common", "datafiles"},
    "documents": {"common"},
    "calculation": {"common", "law", "documents", "firm"},
    "frame": {"common", "datafiles", "standards", "law", "documents", "firm", "calculation"},
    "shell": None,  # the top: may include any folder
}
SCREENS = {"common", "datafiles", "standards", "law", "documents", "firm", "calculation", "frame"}  # what a subject folder may include

problems = []
deps = defaultdict(set)
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
for folder, _, files in os.walk(SRC):
    for name in files:
        if not name.endswith((".h", ".cpp")):
            continue
        path = os.path.join(folder, name)
        rel = os.path.relpath(path, SRC)
        top = rel.split(os.sep)[0] if os.sep in rel else "."
        text = open(path, encoding="utf-8").read()
        for target in include.findall(text):
            if target.startswith("../") or "/../" in target:
                problems.append(f"{rel}: climbs with ../: {target}")
                continue
            if "/" not in target:
                if not target.endswith((".moc", "_autogen")) and os.path.exists(os.path.join(folder, target)):
                    problems.append(f"{rel}: include without its folder: {target}")
                continue
            dest = target.split("/")[0]
            if not os.path.isdir(os.path.join(SRC, dest)) or dest == top:
                continue
            deps[top].add(dest)
            if top == "." or top == "shell":
                continue
            if dest == "shell":
                problems.append(f"{rel}: includes the shell: {target}")
            allowed = BELOW.get(top, SCREENS)
            if allowed is not None and dest not in allowed:
                problems.append(f"{rel}: includes a layer above or beside it: {target}")

# No cycle between folders.
def cycle_from(start):
    stack, seen = [(start, [start])], set()
    while stack:
        node, path = stack.pop()
        for nxt in deps.get(node, ()):
            if nxt == start:
                return path + [start]
            if nxt not in seen:
                seen.add(nxt)
                stack.append((nxt, path + [nxt]))
    return None

for folder in sorted(deps):
    found = cycle_from(folder)
    if found:
        problems.append("include cycle between folders: " + " -> ".join(found))
        break

for problem in problems:
    print(problem)
print(f"{0 if problems else 1} passed, {1 if problems else 0} failed")
sys.exit(1 if problems else 0)
