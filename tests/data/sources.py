"""Finds the names that the game's code asks its data files for."""
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def source_texts():
    return (path.read_text("utf-8") for path in (ROOT / "src").rglob("*") if path.suffix in (".cpp", ".h"))


def unknown_names(prefixes, known):
    """The string literals under src/ that start with one of `prefixes` and match nothing in `known`.

    A literal that ends in "_" or holds a placeholder is completed at run time: any match will do.
    """
    literal = re.compile(rf'"((?:{prefixes})[\w/.%{{}}:]+)"')
    asked = {name for text in source_texts() for name in literal.findall(text)}

    def is_known(name):
        pattern = re.sub(r"%\d*[ds]|\{[^}]*\}|(?<=_)$", ".+", name)
        return any(re.fullmatch(pattern, candidate) for candidate in known)

    return sorted(name for name in asked if not is_known(name))
