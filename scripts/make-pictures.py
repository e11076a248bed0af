#!/usr/bin/env python3
"""Draws the game's small pictures into assets/ as PNG files.

Skin textures (one per plane and skin), level pictures (one per level), the
lock picture, the coin and the target lock's sight. The files are committed; run this again after changing a
picture here. Only the standard library is used.

    python3 scripts/make-pictures.py [ASSET_DIR]
"""
import os
import struct
import sys
import zlib

SIZE = 64

# Each plane's paint, in plane order: its base colour and its accent.
PLANES = [((232, 200, 48), (40, 62, 150)), ((70, 110, 180), (30, 60, 200)),
          ((110, 120, 80), (62, 62, 72))]
# Skin 0 "Factory": the base with an accent nose and wingtips; 1 "Racing
# stripes": white with broad accent stripes; 2 "Splinter camo": angular
# patches of earth and olive among the base colour. Row 0 is the nose (the models' textures are
# laid over them from above, nose at the top).
SKINS = ["factory", "stripes", "camo"]
CAMO = [(96, 104, 70), (146, 132, 98), (58, 64, 52)]
# Level pictures by image name, in level order: sky, ground, sun or moon.
LEVELS = [
    ("flight_school", (150, 200, 240), (90, 160, 70), (250, 230, 120)),
    ("coastal_strike", (130, 190, 235), (40, 110, 190), (250, 230, 120)),
    ("canyon_run", (200, 170, 130), (150, 90, 50), (250, 200, 90)),
    ("convoy_hunt", (230, 200, 150), (210, 170, 100), (255, 240, 180)),
    ("mountain_intercept", (80, 90, 100), (60, 70, 60), (200, 200, 220)),
    ("carrier_strike", (120, 170, 220), (20, 60, 130), (250, 240, 200)),
    ("high_landing", (170, 200, 230), (120, 120, 130), (255, 250, 230)),
    ("night_shuttle", (20, 25, 60), (30, 40, 30), (230, 230, 240)),
    ("sky_fortress", (200, 90, 60), (70, 50, 60), (255, 200, 120)),
]


def png(width, height, pixel):
    """PNG bytes of an RGBA picture; pixel(x, y) gives (r, g, b, a), rows top first."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def shade(colour, factor):
    return tuple(max(0, min(255, int(c * factor))) for c in colour)


def skin_pixel(paint, skin):
    base, accent = paint

    def pixel(x, y):
        if skin == "factory":
            colour = accent if y < 10 or x < 5 or x >= SIZE - 5 else base
        elif skin == "stripes":
            colour = accent if (x + y) % 24 < 9 else (240, 240, 240)
        else:
            # Splinters: cells of a slanted grid, each one of the camo colours.
            u, v = (x + y // 2) // 11, (y - x // 3) // 9
            colours = CAMO + [base]
            colour = colours[(u * 7 + v * 13 + u * v) % len(colours)]
        return colour + (255,)
    return pixel


def coin_pixel(x, y):
    """A gold coin with a raised rim and a star-like mark."""
    cx = cy = 15.5
    r = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
    if r > 15:
        return (0, 0, 0, 0)
    if r > 12.5:
        return (196, 140, 24, 255)
    mark = abs(x - cx) + abs(y - cy) < 7 and (abs(x - cx) < 1.5 or abs(y - cy) < 1.5)
    return (255, 240, 150, 255) if mark else (246, 196, 48, 255)


def level_pixel(sky, ground, sun):
    horizon = SIZE * 2 // 3

    def pixel(x, y):
        if (x - 46) ** 2 + (y - 14) ** 2 < 49:
            return sun + (255,)
        if y >= horizon:
            return shade(ground, 1 - 0.3 * (y - horizon) / (SIZE - horizon)) + (255,)
        return shade(sky, 0.8 + 0.2 * y / horizon) + (255,)
    return pixel


def lock_pixel(x, y):
    body = 8 <= x < 24 and 14 <= y < 28
    ring = 10 <= x < 22 and 4 <= y < 16 and not (13 <= x < 19 and 7 <= y < 16)
    keyhole = 15 <= x < 17 and 18 <= y < 24
    if keyhole:
        return (40, 40, 40, 255)
    if body:
        return (230, 180, 40, 255)
    if ring:
        return (190, 190, 200, 255)
    return (0, 0, 0, 0)


def target_lock_pixel(x, y):
    """A sight: a ring with four ticks pointing in, white on a dark rim, so
    the marker's colour tints it; clear elsewhere."""
    cx = cy = 31.5
    r = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
    dx, dy = abs(x - cx), abs(y - cy)
    ring = 23 <= r <= 27
    tick = (dx <= 1.5 and 14 <= dy <= 30) or (dy <= 1.5 and 14 <= dx <= 30)
    rim = (21.5 <= r <= 28.5) or (dx <= 3 and 12.5 <= dy <= 31.5) or \
        (dy <= 3 and 12.5 <= dx <= 31.5)
    if ring or tick:
        return (255, 255, 255, 255)
    if rim:
        return (0, 0, 0, 150)
    return (0, 0, 0, 0)


def write(folder, relative, data):
    path = os.path.join(folder, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets")
    for plane, paint in enumerate(PLANES):
        for skin_index, skin in enumerate(SKINS):
            write(folder, f"Shop/CharacterTextures/{plane}/{skin_index}.png",
                  png(SIZE, SIZE, skin_pixel(paint, skin)))
    for name, sky, ground, sun in LEVELS:
        write(folder, f"UI/LevelImages/{name}.png", png(SIZE, SIZE, level_pixel(sky, ground, sun)))
    write(folder, "UI/Lock.png", png(32, 32, lock_pixel))
    write(folder, "UI/Coin.png", png(32, 32, coin_pixel))
    write(folder, "UI/TargetLock.png", png(64, 64, target_lock_pixel))


if __name__ == "__main__":
    main()
