#!/usr/bin/python3
"""Draws the game's pictures, or contact sheets of them.

    art/draw.py --out build/release/assets/artworks     what the build runs
    art/draw.py --sheets build/sheets [FAMILY ...]      contact sheets, of all families or some
"""
import argparse
import io
import json
import os
import pickle
import plistlib
import sys
from collections import defaultdict
from multiprocessing import Pool
from pathlib import Path

sys.dont_write_bytecode = True
os.environ["OPENBLAS_NUM_THREADS"] = "1"  # the drawings already fill every core

from PIL import Image

from pictures.catalogue import all_drawings
from pictures.packing import atlas_pages, contact_sheets
from pictures.pixelkit import POINTS_PER_PIXEL, to_points

CACHE = Path(__file__).resolve().parent.parent / "build" / "art-cache"
# Pictures that the game finds as the frames of a property list, and that have no files of their own.
SPRITE_SHEETS = {"Game/plist/ui_dialog": ["popup_frame.png", "popup_frame_reset.png", "btn_dialog_close.png"]}
# In art pixels. A large picture gets an atlas page to itself, a quarter of its own file to decode when it is first
# drawn. For one that fills the screen even that would hold up the frame, so it is loaded at the start.
LARGE, FILLS_THE_SCREEN = 5_000, 200_000


def png(image):
    buffer = io.BytesIO()
    image.save(buffer, "PNG", compress_level=3)
    return buffer.getvalue()


def write(path, data):
    """Replaces a file whole, and only if it differs."""
    if path.is_file() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f"{path.name}.{os.getpid()}")
    draft.write_bytes(data)
    draft.replace(path)


def render(drawing):
    """Returns {path: (PNG in art pixels, PNG in points)}, from the cache where it can."""
    cached = CACHE / drawing.fingerprint
    if not cached.is_file():
        images = {path: image.convert("RGBA") for path, image in drawing.function(*drawing.arguments)}
        write(cached, pickle.dumps({path: (png(image), png(to_points(image))) for path, image in images.items()}))
    return pickle.loads(cached.read_bytes())


def grouped(drawings, results, attribute):
    """{sheet or atlas name: {path: image in art pixels}}"""
    groups = defaultdict(dict)
    for drawing, pictures in zip(drawings, results):
        if name := getattr(drawing, attribute):
            groups[name].update({path: Image.open(io.BytesIO(small)) for path, (small, _) in pictures.items()})
    return groups


def unpacked(drawings, results):
    """{path: PNG in art pixels} of the pictures that no atlas or sprite sheet holds."""
    frames = {frame for frames in SPRITE_SHEETS.values() for frame in frames}
    return {path: small for drawing, pictures in zip(drawings, results) if not drawing.atlas
            for path, (small, _) in pictures.items() if path not in frames}


def atlas_files(atlases, others):
    files, at_start, when_drawn = {}, {}, {}
    for name, pictures in atlases.items():
        pages, places = atlas_pages(pictures)
        for number, page in enumerate(pages):
            file = f"atlas/{name}_{number}.png"
            files[file] = png(page)
            at_start[file] = {path: box for path, (on, *box) in places.items() if on == number}
    for path, data in others.items():
        width, height = Image.open(io.BytesIO(data)).size
        if width * height >= LARGE:
            files[f"atlas/{path}"] = data
            index = at_start if width * height >= FILLS_THE_SCREEN else when_drawn
            index[f"atlas/{path}"] = {path: [0, 0, width, height]}
    files["atlas/index.json"] = json.dumps(
        {"pointsPerPixel": POINTS_PER_PIXEL, "pages": at_start, "pagesOnDemand": when_drawn}).encode()
    return files


def sprite_sheet_files(name, pictures):
    """The page and the property list that hold {frame name: PNG in points}."""
    (page,), places = atlas_pages({frame: Image.open(io.BytesIO(data)) for frame, data in pictures.items()})
    frames = {frame: {"frame": "{{%d,%d},{%d,%d}}" % tuple(box)} for frame, (_, *box) in places.items()}
    return {f"{name}.png": png(page), f"{name}.plist": plistlib.dumps({"frames": frames})}


def write_artworks(drawings, results, folder):
    files = atlas_files(grouped(drawings, results, "atlas"), unpacked(drawings, results))
    for drawing, pictures in zip(drawings, results):
        for path, (_, large) in pictures.items():
            if path in files:
                sys.exit(f"{drawing.name}: {path} is drawn twice")
            files[path] = large
    for name, frames in SPRITE_SHEETS.items():
        files.update(sprite_sheet_files(name, {frame: files.pop(frame) for frame in frames}))
    for stale in folder.rglob("*.png"):
        if stale.relative_to(folder).as_posix() not in files:
            stale.unlink()
    for path, data in files.items():
        write(folder / path, data)


def write_sheets(drawings, results, folder):
    for name, pictures in grouped(drawings, results, "sheet").items():
        for number, page in enumerate(contact_sheets(pictures), 1):
            write(folder / f"{name}_{number}.png", png(page))
            print(folder / f"{name}_{number}.png")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    target = parser.add_mutually_exclusive_group(required=True)
    target.add_argument("--out", type=Path, help="the artworks folder to bring up to date")
    target.add_argument("--sheets", type=Path, help="the folder for contact sheets")
    parser.add_argument("families", nargs="*", help="the sheets to write (default: all)")
    options = parser.parse_args()

    drawings = [d for d in all_drawings() if options.out or not options.families or d.sheet in options.families]
    with Pool() as pool:
        results = pool.map(render, drawings, chunksize=1)
    if options.out:
        write_artworks(drawings, results, options.out)
    else:
        write_sheets(drawings, results, options.sheets)


if __name__ == "__main__":
    main()
