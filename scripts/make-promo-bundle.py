#!/usr/bin/env python3
"""Writes the cross-promotion bundle the promotion scenario serves.

Two banner pictures, each named after the store identifier of the app it
promotes, zipped as the content server would offer them for the app id
"contrail". The zip is committed; run this again after changing a picture.
Only the standard library is used (and make-pictures.py's PNG writer).

    python3 scripts/make-promo-bundle.py [OUT_ZIP]
"""
import importlib.util
import os
import sys
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("pictures", os.path.join(HERE, "make-pictures.py"))
pictures = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(pictures)

WIDTH, HEIGHT = 96, 48
# App identifier, banner colour and stripe colour.
BANNERS = [
    ("com.example.skyrally", (40, 110, 200), (250, 220, 80)),
    ("com.example.tidewatch", (20, 140, 120), (240, 240, 240)),
]


def banner(colour, stripe):
    def pixel(x, y):
        return (stripe if (x + y) % 24 < 4 else colour) + (255,)
    return pixel


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "scenarios", "promo-server",
                                                             "contrail.zip")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as bundle:
        for name, colour, stripe in BANNERS:
            # A fixed date keeps the file the same from run to run.
            entry = zipfile.ZipInfo(name + ".png", date_time=(2024, 1, 1, 0, 0, 0))
            bundle.writestr(entry, pictures.png(WIDTH, HEIGHT, banner(colour, stripe)),
                            zipfile.ZIP_DEFLATED)


if __name__ == "__main__":
    main()
