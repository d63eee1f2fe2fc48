#!/usr/bin/env python3
"""Fails when docs/ARCHITECTURE.md's library table misses a folder library,
lists one twice or names one that does not exist, or when a folder library
has no section of its own ("## Title (folder)") or more than one."""
import re
import sys

from jolvo_libraries import ROOT, folder_libraries


def main():
    doc = (ROOT / "docs" / "ARCHITECTURE.md").read_text()
    libraries = folder_libraries()
    rows = re.findall(r"^\| `([^`]+)` \| `([^`]+)` \|", doc, re.M)
    sections = re.findall(r"^## .*\(([^()]+)\)\s*$", doc, re.M)
    errors = []
    for folder, lib in sorted(libraries.items()):
        listed = [name for f, name in rows if f == folder]
        if not listed:
            errors.append(f"{folder} ({lib.name}) is missing from the library table")
        elif len(listed) > 1:
            errors.append(f"{folder} is listed {len(listed)} times in the library table")
        elif listed[0] != lib.name:
            errors.append(f"{folder} is listed as {listed[0]}, but its library is {lib.name}")
        count = sections.count(folder)
        if count != 1:
            errors.append(f"{folder} has {count} sections ('## Title ({folder})'), not one")
    for folder, name in rows:
        if folder not in libraries:
            errors.append(f"the library table lists {folder} ({name}), which is no folder library")
    for folder in sections:
        if folder not in libraries:
            errors.append(f"the section of {folder} names no folder library")
    for e in errors:
        print("docs/ARCHITECTURE.md: " + e, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
