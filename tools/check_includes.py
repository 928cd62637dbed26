"""Fails when a layer includes a layer that it does not stand on, or a library that only the engine may see."""

import argparse
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'\s*#\s*include\s*[<"]([^>"]+)[>"]')
SYSTEM_LIBRARY = re.compile(r"SDL|sqlite3|curl/|vorbis/")
MAY_SEE_SYSTEM_LIBRARIES = ("engine", "desktop")


def objection(root, layer, below, source, name):
    """What is wrong with `source` including `name`, or None."""
    if SYSTEM_LIBRARY.match(name) and layer not in MAY_SEE_SYSTEM_LIBRARIES:
        return f"{name} belongs behind the engine's interfaces"
    for directory in (source.parent, root):
        header = (directory / name).resolve()
        if header.is_file() and header.is_relative_to(root):
            owner = header.relative_to(root).parts[0]
            return None if owner in (layer, *below) else f"{layer} does not stand on {owner}, so cannot include {name}"
    return None


def faults(root, layer, below):
    for source in sorted((root / layer).rglob("*")):
        if source.suffix not in (".h", ".cpp"):
            continue
        for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
            if (include := INCLUDE.match(line)) and (fault := objection(root, layer, below, source, include[1])):
                yield f"{source}:{number}: error: {fault}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("root", type=Path, help="the directory that holds the layers")
    parser.add_argument("layer")
    parser.add_argument("below", nargs="*", help="every layer that it stands on, directly or not")
    arguments = parser.parse_args()
    sys.exit("\n".join(faults(arguments.root.resolve(), arguments.layer, arguments.below)) or None)


if __name__ == "__main__":
    main()
