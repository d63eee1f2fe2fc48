#!/usr/bin/env python3
"""The include rules: a folder library's files include only its own headers
and those of the libraries its CMake dependencies reach. Tests (*.test.cpp,
and headers that only tests include) also reach their TEST_DEPS and
jolvo_testing. Every folder library sees the whole tree as include root, so
the compiler does not refuse a forbidden include: this check does."""
import re
import sys

from jolvo_libraries import ROOT, folder_libraries, libraries, reach

BASE = ("src/core/saves", "src/core/settings", "src/core/util", "src/core/ui")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def owner_folder(header, folders):
    """The folder library holding an included header, or None."""
    for base in (ROOT, ROOT / "src"):
        path = base / header
        if path.is_file():
            folder = path.parent.relative_to(ROOT).as_posix()
            return folder if folder in folders else "?" + folder
    return None  # not ours (a system or third-party header)


def main():
    libs = libraries()
    folders = folder_libraries()
    files = {}
    for folder in folders:
        for path in sorted((ROOT / folder).iterdir()):
            if path.suffix in (".h", ".cpp"):
                files[path] = (folder, INCLUDE.findall(path.read_text()))
    # Headers reached from production sources are production code; the rest
    # (fixtures such as FlowTestScene.h) are test code.
    production = {p for p in files if p.suffix == ".cpp" and not p.name.endswith(".test.cpp")}
    todo = list(production)
    while todo:
        for header in files[todo.pop()][1]:
            for base in (ROOT, ROOT / "src"):
                path = base / header
                if path in files and path not in production:
                    production.add(path)
                    todo.append(path)
    errors = []
    for folder, lib in sorted(folders.items()):
        reached = {libs[n].folder for n in reach(libs, [lib.name]) if libs[n].folder} - {folder}
        if folder.startswith("engine/"):
            above = [f for f in reached if not f.startswith("engine/")]
            rule = "engine/ uses nothing of src/"
        elif folder.startswith("src/kit/"):
            above = [f for f in reached if f.startswith("src/") and not f.startswith("src/kit/")]
            rule = "src/kit/ uses nothing of the game"
        elif folder in BASE:
            above = [f for f in reached if f.startswith("src/") and f not in BASE]
            rule = "the base folders use nothing above them"
        else:
            above = []
        for f in sorted(above):
            errors.append(f"{folder}/CMakeLists.txt: {lib.name} reaches {folders[f].name} ({rule})")
    for path, (folder, includes) in sorted(files.items()):
        lib = folders[folder]
        allowed = reach(libs, [lib.name])
        if path not in production:
            allowed |= reach(libs, lib.test_deps + ["jolvo_testing"])
        allowed_folders = {libs[n].folder for n in allowed if libs[n].folder}
        for header in includes:
            owner = owner_folder(header, folders)
            if owner is None or owner == folder:
                continue
            rel = path.relative_to(ROOT).as_posix()
            if owner.startswith("?"):
                errors.append(f'{rel}: "{header}" is in {owner[1:]}, which is no library')
            elif owner not in allowed_folders:
                errors.append(
                    f'{rel}: "{header}" belongs to {folders[owner].name}, which {lib.name} does not depend on'
                )
    for e in errors:
        print(e, file=sys.stderr)
    if errors:
        print("A forbidden include, or a dependency missing from the folder's CMakeLists.txt.", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
