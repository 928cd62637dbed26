"""The list of everything there is to draw.

A drawing is a generator that yields (path, image) pairs, the image in art pixels and the path as
the game asks for it:

    @drawing(sheet="soldiers", atlas="field", each=range(1, 10))
    def job_base(job):
        yield f"jobBase/job_base_0{job}.png", tent(job)

Drawings run side by side and are cached one by one, so a slow family is best split with `each`.
"""
import ast
import hashlib
import importlib
from dataclasses import dataclass
from functools import lru_cache
from pathlib import Path
from typing import Callable, Optional

_ART = Path(__file__).resolve().parent.parent
_drawings = []


@dataclass(frozen=True)
class Drawing:
    function: Callable
    arguments: tuple
    sheet: str
    atlas: Optional[str]

    @property
    def name(self):
        return ".".join([self.function.__module__, self.function.__name__, *map(str, self.arguments)])

    @property
    def fingerprint(self):
        """Changes whenever the drawing's module, or one that it imports, does."""
        digest = hashlib.sha1(self.name.encode())
        for source in sorted(_sources(_module_file(self.function.__module__))):
            digest.update(source.read_bytes())
        return digest.hexdigest()


def drawing(sheet, atlas=None, each=None):
    """Registers a drawing, once or for each value of `each`.

    `sheet` names the contact sheet that shows it, `atlas` the texture it is packed into.
    """
    def register(function):
        for arguments in [()] if each is None else [(value,) for value in each]:
            _drawings.append(Drawing(function, arguments, sheet, atlas))
        return function
    return register


def all_drawings():
    for source in sorted((_ART / "pictures").glob("*/**/*.py")):
        importlib.import_module(".".join(source.relative_to(_ART).with_suffix("").parts))
    return sorted(_drawings, key=lambda entry: entry.name)


def _module_file(module):
    return _ART / (module.replace(".", "/") + ".py")


@lru_cache(None)
def _imports(source):
    modules = set()
    for node in ast.walk(ast.parse(source.read_text())):
        if isinstance(node, ast.Import):
            modules.update(alias.name for alias in node.names)
        elif isinstance(node, ast.ImportFrom):
            if node.level:
                raise ImportError(f"{source}: import by full name (pictures.…), which the cache follows")
            modules.update([node.module, *(f"{node.module}.{alias.name}" for alias in node.names)])
    return {path for path in map(_module_file, modules) if path.is_file()}


def _sources(source):
    found, waiting = set(), [source]
    while waiting:
        current = waiting.pop()
        if current not in found:
            found.add(current)
            waiting.extend(_imports(current))
    return found
