"""The folder libraries of the tree, read from the CMakeLists.txt files.

A folder library is a folder of engine/, src/ or app/ whose CMakeLists.txt
defines a library (jolvo_library() or add_library()) and that holds sources.
"""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
AREAS = ("engine", "src", "app")

_CALL = re.compile(r"\b(jolvo_library|add_library|target_link_libraries)\s*\(([^)]*)\)", re.S)


def _words(text):
    return re.sub(r"#[^\n]*", "", text).split()


class Library:
    def __init__(self, folder, name):
        self.folder = folder  # "src/core/saves"
        self.name = name  # "jolvo_core_saves"
        self.deps = []  # libraries it may use (DEPS, link libraries)
        self.test_deps = []  # what its tests may use besides


def folder_libraries(root=ROOT):
    """{folder: Library}, one per folder library."""
    result = {}
    for area in AREAS:
        for cmake in sorted((root / area).rglob("CMakeLists.txt")):
            folder = cmake.parent
            if not any(folder.glob("*.h")) and not any(folder.glob("*.cpp")):
                continue
            rel = folder.relative_to(root).as_posix()
            text = cmake.read_text()
            for kind, args in _CALL.findall(re.sub(r"#[^\n]*", "", text)):
                words = args.split()
                if not words or kind == "target_link_libraries":
                    continue
                if rel in result:
                    continue  # the first library of a folder is its library
                lib = Library(rel, words[0])
                section = None
                for w in words[1:]:
                    if w in ("DEPS", "TEST_DEPS"):
                        section = w
                    elif section == "DEPS":
                        lib.deps.append(w)
                    elif section == "TEST_DEPS":
                        lib.test_deps.append(w)
                result[rel] = lib
            if rel in result:
                lib = result[rel]
                for kind, args in _CALL.findall(re.sub(r"#[^\n]*", "", text)):
                    words = args.split()
                    if kind == "target_link_libraries" and words and words[0] == lib.name:
                        lib.deps += [w for w in words[1:] if w not in ("PUBLIC", "PRIVATE", "INTERFACE")]
    return result
