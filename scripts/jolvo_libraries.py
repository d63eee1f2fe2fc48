"""The libraries of the tree and what each may use, read from the
CMakeLists.txt files of engine/, src/ and app/.

A folder library is a folder whose CMakeLists.txt defines a library
(jolvo_library() or add_library()) and that holds sources of its own; an
aggregate (jolvo_engine) is a library of a folder without sources.
"""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
AREAS = ("engine", "src", "app")
KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "STATIC", "SHARED", "OBJECT"}

_CALL = re.compile(r"\b(jolvo_library|add_library|target_link_libraries)\s*\(([^)]*)\)", re.S)


class Library:
    def __init__(self, name, folder):
        self.name = name  # "jolvo_core_saves"
        self.folder = folder  # "src/core/saves", or None for an aggregate
        self.deps = []  # the libraries it may use
        self.test_deps = []  # what its tests may use besides


def libraries(root=ROOT):
    """{name: Library} for every library defined under engine/, src/ and app/."""
    result = {}
    for area in AREAS:
        for cmake in sorted((root / area).rglob("CMakeLists.txt")):
            folder = cmake.parent
            has_sources = any(folder.glob("*.h")) or any(folder.glob("*.cpp"))
            rel = folder.relative_to(root).as_posix() if has_sources else None
            calls = _CALL.findall(re.sub(r"#[^\n]*", "", cmake.read_text()))
            for kind, args in calls:
                words = args.split()
                if not words or kind == "target_link_libraries":
                    continue
                if rel and any(lib.folder == rel for lib in result.values()):
                    rel_of_this = None  # a second library of one folder (an executable's helper)
                else:
                    rel_of_this = rel
                lib = result.setdefault(words[0], Library(words[0], rel_of_this))
                section = "DEPS" if kind == "add_library" else None
                for w in words[1:]:
                    if w in ("DEPS", "TEST_DEPS"):
                        section = w
                    elif section == "DEPS" and kind == "jolvo_library":
                        lib.deps.append(w)
                    elif section == "TEST_DEPS":
                        lib.test_deps.append(w)
            for kind, args in calls:
                words = args.split()
                if kind == "target_link_libraries" and words and words[0] in result:
                    result[words[0]].deps += [w for w in words[1:] if w not in KEYWORDS]
    return result


def folder_libraries(root=ROOT):
    """{folder: Library}, one per folder library."""
    return {lib.folder: lib for lib in libraries(root).values() if lib.folder}


def reach(libs, names):
    """The names of the libraries reachable from names (themselves included)."""
    seen, todo = set(), list(names)
    while todo:
        n = todo.pop()
        if n in seen or n not in libs:
            continue
        seen.add(n)
        todo += libs[n].deps
    return seen
