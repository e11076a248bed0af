#!/usr/bin/env python3
"""Writes the game's low-poly models as OBJ files into assets/Models.

Axes as in the game: +x right, +y up, +z forward (the nose). Faces wind
counter-clockwise seen from outside. Usage: scripts/make-models.py
"""
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "Models")


class Model:
    def __init__(self):
        self.vertices = []
        self.faces = []

    def add(self, points, faces):
        base = len(self.vertices)
        self.vertices += points
        self.faces += [[base + i for i in face] for face in faces]

    def write(self, name, comment):
        with open(os.path.join(OUT, name + ".obj"), "w") as out:
            out.write("# %s\n# Made by scripts/make-models.py\n" % comment)
            for x, y, z in self.vertices:
                out.write("v %.4f %.4f %.4f\n" % (x, y, z))
            for face in self.faces:
                out.write("f %s\n" % " ".join(str(i + 1) for i in face))


def loft(model, sections):
    """A closed tube through rings of equal point counts, first ring at the tail."""
    n = len(sections[0])
    points = [p for ring in sections for p in ring]
    faces = []
    for s in range(len(sections) - 1):
        for i in range(n):
            a, b = s * n + i, s * n + (i + 1) % n
            faces.append([a, b, b + n, a + n])
    tail_cap = list(range(n))[::-1]
    nose_cap = [(len(sections) - 1) * n + i for i in range(n)]
    faces += [tail_cap, nose_cap]
    model.add(points, faces)


def ring(z, rx, ry, cy=0.0, sides=8):
    return [(rx * math.cos(2 * math.pi * i / sides), cy + ry * math.sin(2 * math.pi * i / sides), z)
            for i in range(sides)]


def slab(model, root_z, root_chord, tip_z, tip_chord, x0, x1, y0, y1, thick):
    """A wing-like slab from x0 (root) to x1 (tip); chords run along z."""
    def edge(x, y, z_back, chord):
        return [(x, y - thick, z_back), (x, y - thick, z_back + chord),
                (x, y + thick, z_back + chord), (x, y + thick, z_back)]
    root = edge(x0, y0, root_z, root_chord)
    tip = edge(x1, y1, tip_z, tip_chord)
    points = root + tip
    if x1 > x0:
        faces = [[0, 1, 5, 4], [1, 2, 6, 5], [2, 3, 7, 6], [3, 0, 4, 7], [3, 2, 1, 0], [4, 5, 6, 7]]
    else:
        faces = [[4, 5, 1, 0], [5, 6, 2, 1], [6, 7, 3, 2], [7, 4, 0, 3], [0, 1, 2, 3], [7, 6, 5, 4]]
    model.add(points, faces)


def fin(model, z_back, root_chord, tip_back, tip_chord, height, thick):
    points = [(-thick, 0.3, z_back), (thick, 0.3, z_back), (thick, 0.3, z_back + root_chord),
              (-thick, 0.3, z_back + root_chord),
              (-thick * 0.5, height, tip_back), (thick * 0.5, height, tip_back),
              (thick * 0.5, height, tip_back + tip_chord), (-thick * 0.5, height, tip_back + tip_chord)]
    faces = [[0, 1, 5, 4], [1, 2, 6, 5], [2, 3, 7, 6], [3, 0, 4, 7], [3, 2, 1, 0], [4, 5, 6, 7]]
    model.add(points, faces)


def plane():
    m = Model()
    # Fuselage, tail (z = -4.5) to nose (z = 4.5).
    loft(m, [ring(-4.5, 0.15, 0.2, 0.3), ring(-3.0, 0.45, 0.5, 0.15), ring(0.0, 0.7, 0.75),
             ring(2.5, 0.65, 0.7), ring(3.8, 0.45, 0.45), ring(4.5, 0.12, 0.12)])
    # Canopy on top, ahead of the wing.
    loft(m, [ring(0.2, 0.05, 0.05, 0.7, 6), ring(0.9, 0.4, 0.45, 0.7, 6),
             ring(2.0, 0.35, 0.35, 0.65, 6), ring(2.6, 0.05, 0.05, 0.6, 6)])
    # Main wings, slightly swept and raised at the tips.
    slab(m, -0.8, 2.6, -1.6, 1.2, 0.6, 5.0, -0.1, 0.35, 0.1)
    slab(m, -0.8, 2.6, -1.6, 1.2, -0.6, -5.0, -0.1, 0.35, 0.1)
    # Tailplane and fin.
    slab(m, -4.4, 1.3, -4.6, 0.7, 0.2, 1.9, 0.2, 0.25, 0.05)
    slab(m, -4.4, 1.3, -4.6, 0.7, -0.2, -1.9, 0.2, 0.25, 0.05)
    fin(m, -4.5, 1.6, -4.9, 0.8, 2.0, 0.08)
    m.write("Plane", "A low-poly fighter, 9 m long, 10 m span")


def ring_gate():
    m = Model()
    sides, radius, tube = 24, 10.0, 0.8
    for i in range(sides):
        a0, a1 = 2 * math.pi * i / sides, 2 * math.pi * (i + 1) / sides
        sections = []
        for a in (a0, a1):
            cx, cy = radius * math.cos(a), radius * math.sin(a)
            sections.append([(cx + tube * math.cos(a) * math.cos(t), cy + tube * math.sin(a) * math.cos(t),
                              tube * math.sin(t)) for t in [2 * math.pi * k / 6 for k in range(6)]])
        points = sections[0] + sections[1]
        faces = [[k, (k + 1) % 6, 6 + (k + 1) % 6, 6 + k] for k in range(6)]
        m.add(points, faces)
    m.write("Ring", "A flight ring, 20 m across, facing +z")


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    plane()
    ring_gate()
