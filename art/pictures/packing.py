"""Lays pictures out side by side: atlases for the game and contact sheets for people."""
from PIL import Image, ImageDraw

from pictures.pixelkit import colour, font, to_points

ATLAS_LIMIT = 2048
SHEET_WIDTH, SHEET_HEIGHT = 1900, 1400


def shelves(sizes, width, height):
    """Places (width, height) boxes in rows, in the order given. Yields (page, x, y)."""
    page = x = y = row = 0
    for w, h in sizes:
        if x and x + w > width:
            x, y, row = 0, y + row, 0
        if y and y + h > height:
            page, x, y, row = page + 1, 0, 0, 0
        yield page, x, y
        x, row = x + w, max(row, h)


def _blank_pages(places, sizes, fill):
    extents = {}
    for (page, x, y), (w, h) in zip(places, sizes):
        right, bottom = extents.get(page, (0, 0))
        extents[page] = max(right, x + w), max(bottom, y + h)
    return [Image.new("RGBA", extent, fill) for extent in extents.values()]


def atlas_pages(pictures):
    """Packs {path: image}. Returns the pages and {path: [page, x, y, width, height]}."""
    order = sorted(pictures, key=lambda path: (-pictures[path].height, path))
    sizes = [(pictures[path].width + 2, pictures[path].height + 2) for path in order]
    area = sum(w * h for w, h in sizes)
    places = list(shelves(sizes, ATLAS_LIMIT if area > 900_000 else ATLAS_LIMIT // 2, ATLAS_LIMIT))
    pages, index = _blank_pages(places, sizes, (0, 0, 0, 0)), {}
    for path, (page, x, y) in zip(order, places):
        image = pictures[path]
        # Each edge is repeated once, so a sample that strays outside never shows a neighbour.
        for dx, dy in ((0, 1), (2, 1), (1, 0), (1, 2), (1, 1)):
            pages[page].paste(image, (x + dx, y + dy))
        index[path] = [page, x + 1, y + 1, image.width, image.height]
    return pages, index


def contact_sheets(pictures):
    """Pages that show {path: image} at the size the game draws it, each with its name."""
    label_font = font("plain", 12)
    shown = {path: to_points(image) for path, image in pictures.items()}
    labels = [path.removesuffix(".png")[-22:] for path in shown]
    sizes = [(max(image.width, round(label_font.getlength(label))) + 8, image.height + 22)
             for image, label in zip(shown.values(), labels)]
    places = list(shelves(sizes, SHEET_WIDTH, SHEET_HEIGHT))
    pages = _blank_pages(places, sizes, colour("slate", 3))
    for image, label, (page, x, y) in zip(shown.values(), labels, places):
        pages[page].alpha_composite(image, (x + 4, y + 18))
        ImageDraw.Draw(pages[page]).text((x + 4, y + 2), label, colour("bone", 4), label_font)
    return pages
