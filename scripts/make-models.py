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


def box(model, x0, x1, y0, y1, z0, z1):
    points = [(x, y, z) for z in (z0, z1) for y in (y0, y1) for x in (x0, x1)]
    faces = [[0, 2, 3, 1], [4, 5, 7, 6], [0, 1, 5, 4], [2, 6, 7, 3], [0, 4, 6, 2], [1, 3, 7, 5]]
    model.add(points, faces)


def mirrored_slab(model, root_z, root_chord, tip_z, tip_chord, x0, x1, y0, y1, thick):
    slab(model, root_z, root_chord, tip_z, tip_chord, x0, x1, y0, y1, thick)
    slab(model, root_z, root_chord, tip_z, tip_chord, -x0, -x1, y0, y1, thick)


def trainer():
    """A propeller trainer: a round nose with a spinner and two blades,
    straight wings of long chord, a tall tandem canopy and fixed wheels."""
    m = Model()
    loft(m, [ring(-4.2, 0.12, 0.18, 0.35), ring(-2.5, 0.4, 0.5, 0.2), ring(0.0, 0.75, 0.8),
             ring(2.2, 0.8, 0.8), ring(3.2, 0.7, 0.7), ring(3.5, 0.35, 0.35)])
    loft(m, [ring(3.5, 0.3, 0.3, 0.0, 6), ring(3.9, 0.2, 0.2, 0.0, 6), ring(4.2, 0.03, 0.03, 0.0, 6)])
    box(m, -0.12, 0.12, -1.6, 1.6, 3.6, 3.7)  # the propeller, blades up and down
    loft(m, [ring(-1.2, 0.05, 0.05, 0.75, 6), ring(-0.6, 0.45, 0.55, 0.75, 6),
             ring(1.4, 0.45, 0.55, 0.75, 6), ring(2.1, 0.05, 0.05, 0.7, 6)])
    mirrored_slab(m, -0.2, 2.2, 0.0, 1.5, 0.6, 5.2, -0.45, -0.15, 0.12)
    mirrored_slab(m, -4.2, 1.1, -4.1, 0.7, 0.15, 1.9, 0.3, 0.35, 0.05)
    fin(m, -4.3, 1.5, -4.4, 0.9, 1.9, 0.08)
    for side in (-1, 1):  # fixed wheels on struts
        box(m, side * 1.25 - 0.06, side * 1.25 + 0.06, -1.6, -0.6, 1.3, 1.45)
        box(m, side * 1.25 - 0.12, side * 1.25 + 0.12, -2.0, -1.4, 1.1, 1.7)
    m.write("Trainer", "A propeller trainer, 8.6 m long, 10.4 m span, fixed wheels")


def interceptor():
    """A slender jet fighter: a long pointed nose, a clipped delta wing far
    back, one tall swept fin and a low canopy."""
    m = Model()
    loft(m, [ring(-5.0, 0.45, 0.45, 0.05), ring(-3.5, 0.6, 0.6, 0.1), ring(0.0, 0.65, 0.65),
             ring(2.5, 0.5, 0.5), ring(4.2, 0.3, 0.3), ring(5.8, 0.04, 0.04)])
    loft(m, [ring(0.8, 0.04, 0.04, 0.55, 6), ring(1.5, 0.3, 0.32, 0.55, 6),
             ring(2.7, 0.25, 0.25, 0.45, 6), ring(3.4, 0.04, 0.04, 0.35, 6)])
    # The delta: a long root and a short tip well aft, thin.
    mirrored_slab(m, -4.4, 5.4, -4.3, 1.0, 0.55, 4.2, -0.1, -0.2, 0.08)
    # Intakes beside the cockpit.
    for side in (-1, 1):
        box(m, side * 0.55 - 0.22, side * 0.55 + 0.22, -0.45, 0.15, -1.0, 1.2)
    fin(m, -5.0, 2.6, -5.6, 0.9, 2.6, 0.07)
    m.write("Interceptor", "A delta-wing interceptor, 11.4 m long, 8.4 m span")


def brawler():
    """A heavy twin-engined fighter: a wide flat body, two engine pods,
    broad swept wings with weapons under them, twin canted fins, canards."""
    m = Model()
    loft(m, [ring(-4.5, 1.0, 0.35, 0.1), ring(-2.5, 1.3, 0.55, 0.1), ring(0.5, 1.0, 0.7, 0.1),
             ring(3.0, 0.7, 0.6), ring(4.8, 0.4, 0.4), ring(6.0, 0.06, 0.06)])
    for side in (-1, 1):
        loft(m, [ring(-5.2, 0.45, 0.45, -0.05, 8), ring(-4.4, 0.55, 0.55, -0.05, 8),
                 ring(1.5, 0.55, 0.55, -0.05, 8), ring(2.2, 0.4, 0.4, -0.05, 8)])
        m.vertices[-32:] = [(x + side * 1.35, y, z) for x, y, z in m.vertices[-32:]]
    loft(m, [ring(1.6, 0.05, 0.05, 0.7, 6), ring(2.3, 0.42, 0.45, 0.7, 6),
             ring(3.6, 0.35, 0.35, 0.6, 6), ring(4.3, 0.05, 0.05, 0.5, 6)])
    mirrored_slab(m, -3.6, 4.6, -4.6, 1.4, 1.6, 6.6, 0.1, 0.0, 0.12)
    mirrored_slab(m, 2.6, 1.2, 2.3, 0.5, 0.8, 2.4, 0.3, 0.35, 0.05)  # canards
    mirrored_slab(m, -5.4, 1.6, -5.8, 0.9, 1.6, 3.6, 0.0, -0.1, 0.05)  # tailplanes
    for side in (-1, 1):
        fin_at = len(m.vertices)
        fin(m, -5.2, 2.0, -5.8, 1.0, 2.3, 0.07)
        # Set on the engines, leaning out.
        m.vertices[fin_at:] = [(x + side * (1.35 + 0.35 * (y - 0.3)), y + 0.2, z)
                               for x, y, z in m.vertices[fin_at:]]
        for x in (3.4, 5.0):  # missiles under the wings
            box(m, side * x - 0.12, side * x + 0.12, -0.45, -0.2, -2.0, 0.6)
    m.write("Brawler", "A heavy twin-engined fighter, 11.8 m long, 13.2 m span")


def cone(model, y0, y1, radius, sides=7, cy=0.0):
    """A closed cone from a ring at y0 up to a point at y1."""
    ring_points = [(radius * math.cos(2 * math.pi * i / sides), y0,
                    radius * math.sin(2 * math.pi * i / sides)) for i in range(sides)]
    points = ring_points + [(0.0, y1, 0.0)]
    faces = [[i, sides, (i + 1) % sides] for i in range(sides)] + [list(range(sides))]
    model.add(points, faces)


def blob(model, centre, radii, bumps):
    """A lumpy octahedron-like ball: rock or tree crown. `bumps` scale each corner."""
    cx, cy, cz = centre
    rx, ry, rz = radii
    dirs = [(1, 0, 0), (-1, 0, 0), (0, 1, 0), (0, -1, 0), (0, 0, 1), (0, 0, -1)]
    diag = [(x, y, z) for x in (-1, 1) for y in (-1, 1) for z in (-1, 1)]
    points = [(cx + rx * d[0] * b, cy + ry * d[1] * b, cz + rz * d[2] * b)
              for d, b in zip(dirs, bumps[:6])]
    points += [(cx + rx * 0.62 * d[0] * b, cy + ry * 0.62 * d[1] * b, cz + rz * 0.62 * d[2] * b)
               for d, b in zip(diag, bumps[6:14])]
    # Each diagonal corner joins the three axis points around it.
    faces = []
    for k, (x, y, z) in enumerate(diag):
        a = 0 if x > 0 else 1
        b = 2 if y > 0 else 3
        c = 4 if z > 0 else 5
        d = 6 + k
        faces += [[a, b, d], [b, c, d], [c, a, d]]
    model.add(points, faces)


def trees():
    m = Model()
    box(m, -0.25, 0.25, 0.0, 3.0, -0.25, 0.25)
    blob(m, (0.0, 5.5, 0.0), (2.8, 3.0, 2.8),
         [1.0, 0.9, 1.1, 0.8, 0.95, 1.05, 1.0, 0.9, 1.1, 0.95, 1.05, 0.85, 1.0, 1.1])
    m.write("Tree", "A broadleaf tree, 8.5 m tall")
    m = Model()
    box(m, -0.2, 0.2, 0.0, 2.0, -0.2, 0.2)
    cone(m, 1.5, 8.0, 2.4)
    cone(m, 5.0, 11.0, 1.7)
    m.write("Pine", "A pine, 11 m tall")


def buildings():
    m = Model()
    box(m, -4.0, 4.0, 0.0, 4.5, -5.0, 5.0)
    m.write("HouseWalls", "A house's walls, 8 m by 10 m, 4.5 m to the eaves")
    m = Model()
    # A pitched roof over the walls, ridge along z.
    points = [(-4.4, 4.5, -5.4), (4.4, 4.5, -5.4), (0.0, 7.5, -5.4),
              (-4.4, 4.5, 5.4), (4.4, 4.5, 5.4), (0.0, 7.5, 5.4)]
    m.add(points, [[0, 2, 1], [3, 4, 5], [0, 3, 5, 2], [1, 2, 5, 4], [0, 1, 4, 3]])
    m.write("HouseRoof", "A house's pitched roof")


def rock():
    m = Model()
    blob(m, (0.0, 1.2, 0.0), (3.0, 2.2, 2.4),
         [1.1, 0.8, 0.9, 0.4, 1.2, 0.9, 1.0, 1.2, 0.8, 0.9, 1.1, 0.7, 1.0, 0.9])
    m.write("Rock", "A boulder, 6 m across")


def ship():
    m = Model()
    # The hull: a loft of boxy sections, pointed at the bow (+z).
    def section(z, half, deck, keel):
        return [(-half, keel, z), (half, keel, z), (half * 1.2, deck, z), (-half * 1.2, deck, z)]
    loft(m, [section(-30.0, 5.0, 5.0, 0.5), section(-20.0, 6.5, 5.0, -2.0),
             section(15.0, 6.5, 5.0, -2.0), section(28.0, 2.5, 5.5, -1.0),
             section(34.0, 0.2, 6.0, 3.0)])
    box(m, -4.5, 4.5, 5.0, 11.0, -22.0, -8.0)    # the superstructure
    box(m, -2.5, 2.5, 11.0, 14.0, -18.0, -12.0)  # the bridge
    box(m, -1.2, 1.2, 11.0, 19.0, -26.0, -23.0)  # the funnel
    m.write("Ship", "A coaster, 64 m long")


def person():
    m = Model()
    for side in (-1, 1):  # legs
        box(m, side * 0.2 - 0.11, side * 0.2 + 0.11, 0.0, 0.85, -0.12, 0.12)
    box(m, -0.3, 0.3, 0.85, 1.5, -0.16, 0.16)  # body
    for side in (-1, 1):  # arms
        box(m, side * 0.38 - 0.07, side * 0.38 + 0.07, 0.8, 1.45, -0.08, 0.08)
    blob(m, (0.0, 1.66, 0.0), (0.13, 0.15, 0.14), [1.0] * 14)  # head
    m.write("Person", "A standing person, 1.8 m tall, feet at the origin")


def runway_light():
    m = Model()
    box(m, -0.4, 0.4, 0.0, 0.6, -0.4, 0.4)
    m.write("RunwayLight", "A runway edge light, 0.6 m high")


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
    trainer()
    interceptor()
    brawler()
    ring_gate()
    trees()
    buildings()
    rock()
    ship()
    person()
    runway_light()
