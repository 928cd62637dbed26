"""Renders every file that assets/config/config_sound.json names.

    /usr/bin/python3 art/compose.py --out build/release/assets/sounds

music/NAME.ogg is the score sound/scores/NAME.py, and effects/NAME.ogg the function NAME of
sound/effects.py. Finished files are cached under a hash of the sources they depend on.
"""
import argparse
import filecmp
import hashlib
import importlib
import json
import os
import shutil
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True

ROOT = Path(__file__).resolve().parents[1]
SOUND = ROOT / "art/sound"
CACHE = ROOT / "build/sound-cache"


def wanted_files():
    table = json.loads((ROOT / "assets/config/config_sound.json").read_text("utf-8"))
    return list(dict.fromkeys(Path(entry["file"]).relative_to("sounds") for entry in table["BGM"] + table["SFX"]))


def is_music(file):
    return file.parent.name == "music"


def cache_path(file):
    effects = SOUND / "effects.py"
    own = SOUND / f"scores/{file.stem}.py" if is_music(file) else effects
    sources = [Path(__file__), *sorted(set(SOUND.glob("*.py")) - {effects}), own]
    digest = hashlib.sha256(b"".join(source.read_bytes() for source in sources)).hexdigest()
    return CACHE / f"{file.parent.name}-{file.stem}-{digest[:16]}.ogg"


def synthesise(file):
    if is_music(file):
        return importlib.import_module(f"sound.scores.{file.stem}").compose().render()
    return getattr(importlib.import_module("sound.effects"), file.stem)()


def render(file, target):
    # Imported here so that a build with nothing to do never loads NumPy.
    from sound.waves import RATE

    pcm = (synthesise(file).T * 32767).round().astype("<i2").tobytes()
    unfinished = target.with_suffix(f".{os.getpid()}.part")
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--quality=5", "--serial=1",
                    f"--output={unfinished}", "-"], input=pcm, check=True)
    unfinished.replace(target)


def update_cache(cached):
    CACHE.mkdir(parents=True, exist_ok=True)
    missing = [file for file, path in cached.items() if not path.exists()]
    if missing:
        with ProcessPoolExecutor() as pool:
            list(pool.map(render, missing, [cached[file] for file in missing]))
        print(f"Rendered {len(missing)} sounds")


def install(cached, out):
    for file, source in cached.items():
        target = out / file
        if not (target.exists() and filecmp.cmp(source, target)):
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source, target)


def main():
    parser = argparse.ArgumentParser(description="Render the music and the sound effects.")
    parser.add_argument("--out", type=Path, required=True, help="the sounds folder of the built assets")
    out = parser.parse_args().out
    cached = {file: cache_path(file) for file in wanted_files()}
    update_cache(cached)
    install(cached, out)


if __name__ == "__main__":
    main()
