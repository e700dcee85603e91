"""The parts that the editor draws over the panel. Profiles are (radius, z), from the outside in."""

import numpy as np

import layout
from materials import CHAMPAGNE, GRAPHITE, POLISHED, SATIN, enamel, ink, lamp, metal, spun, void
from shapes import (ORIGIN, PAINT_THICKNESS, arc, disc, grid, lathe, moulding, painted, plate, relief, revolve,
                    rounded_rectangle, skin)

KEY = (0.20, 0.20, 0.195)
LIT_KEY = (0.05, 0.025, 0.01)
RUBY = (0.11, 0.001, 0.002)
SMOKE = (0.02, 0.026, 0.02)

# The colour that a lamp emits, by fraction of its radius.
PHASE_LIGHT = [(0, (2.4, 0.72, 0.08)), (0.4, (1.5, 0.36, 0.015)), (0.75, (0.7, 0.11, 0)), (1, (0.3, 0.03, 0))]
POWER_LIGHT = [(0, (6, 0.8, 0.35)), (0.25, (3, 0.10, 0.03)), (0.55, (1.1, 0.004, 0.003)), (1, (0.12, 0, 0))]
GREEN_LIGHT = [(0, (1.4, 5, 1.1)), (0.5, (0.08, 1.5, 0.07)), (1, (0, 0.3, 0.01))]
AMBER_LIGHT = [(0, (6, 2.6, 0.7)), (0.5, (2.2, 0.6, 0.01)), (1, (0.6, 0.15, 0))]
RED_LIGHT = [(0, (7, 1.0, 0.6)), (0.5, (2.2, 0.03, 0.02)), (1, (0.45, 0, 0))]


def knurl(centre, profile, teeth, depth, land):
    """Grips cut into a sloping shoulder; on an upright wall the camera would miss them.

    land is the share of the shoulder that is left standing between the cuts.
    """
    x, y, z = revolve([(profile[0][0], 0), *profile])
    from_crest = 2 * np.abs(np.arctan2(x, -y) / (2 * np.pi) * teeth % 1 - 0.5)
    cut = depth * np.interp(from_crest, [land, 1], [0, 1])
    shrink = 1 - 0.6 * cut / np.hypot(x, y)
    return skin(centre, np.dstack([x * shrink, y * shrink, z - 0.8 * cut]), metal(CHAMPAGNE, SATIN))


def pointer(centre, inner, outer, width, material, top):
    outline = rounded_rectangle((0, -(inner + outer) / 2), width, outer - inner, width / 2)
    return plate(centre, [outline], material, top + PAINT_THICKNESS)


def gain_knob():
    centre = layout.GAIN.centre
    skirt_radius, skirt_top = 56, 4.6
    face_radius, top = 36, 36

    rim = [(skirt_radius + 2, 0), *arc((skirt_radius, skirt_top - 1.6), (2, 1.6), 0, 90)]
    shoulder = [(47.5, top - 7), (face_radius + 2.5, top - 1.4)]
    chamfer = [(face_radius + 2.6, top - 5), *arc((face_radius, top - 1.4), (2.6, 1.4), 0, 90)]
    return [
        lathe(centre, rim, metal(CHAMPAGNE, SATIN)),
        disc(centre, skirt_radius, spun(GRAPHITE, skirt_radius), skirt_top),
        pointer(centre, inner=44, outer=skirt_radius + 1, width=4.4, material=ink(), top=skirt_top),
        knurl(centre, shoulder, teeth=40, depth=2, land=0.2),
        lathe(centre, chamfer, metal(CHAMPAGNE, POLISHED)),
        disc(centre, face_radius, spun(CHAMPAGNE, face_radius), top),
        pointer(centre, inner=11, outer=face_radius, width=4.8, material=enamel(), top=top),
    ]


def trim_knob():
    centre = layout.TRIM.centre
    skirt_radius, skirt_top = 35.6, 3.5
    face_radius, top = 23, 24
    dish, groove_depth, groove_pitch = 3.8, 0.07, 2.6

    rim = [(skirt_radius + 1.4, 0), *arc((skirt_radius, skirt_top - 1.4), (1.4, 1.4), 0, 90)]
    shoulder = arc((18, top - 13), (19, 13), 33, 66)
    chamfer = [(face_radius + 3, top - 5), *arc((face_radius + 0.6, top - 1.2), (2.4, 1.2), 0, 135)]

    # A flat face would look like card under the ring light; a dished and grooved one picks it up.
    face = [(radius, top - 0.5 - dish * (1 - (radius / face_radius) ** 2)
             + groove_depth * np.cos(2 * np.pi * radius / groove_pitch))
            for radius in np.linspace(face_radius, 0, 160)]
    return [
        lathe(centre, rim, metal(CHAMPAGNE, SATIN)),
        disc(centre, skirt_radius, metal(GRAPHITE, SATIN), skirt_top),
        knurl(centre, shoulder, teeth=30, depth=2, land=0.2),
        lathe(centre, chamfer, metal(CHAMPAGNE, POLISHED)),
        lathe(centre, face, metal(GRAPHITE, POLISHED)),
        pointer(centre, inner=4, outer=face_radius - 0.5, width=4.2, material=ink(), top=top),
    ]


def phase_symbol(x, y):
    """The distance to the outline of a slashed circle, positive inside."""
    radius, slash_reach, stroke = 13.5, 21, 4
    along, across = (x - y) / np.sqrt(2), (x + y) / np.sqrt(2)
    to_slash = np.hypot(np.maximum(np.abs(along) - slash_reach, 0), across)
    return stroke / 2 - np.minimum(np.abs(np.hypot(x, y) - radius), to_slash)


def phase_key(light=None):
    centre = layout.PHASE.centre
    side, corner, top = 66, 8, 17
    shoulder, dish = 5, 4

    x, y = grid(side + 1, side + 1)
    inset = corner - np.hypot(*(np.maximum(np.abs(axis) - side / 2 + corner, 0) for axis in (x, y)))
    rounding = shoulder * (np.sqrt(1 - (1 - np.clip(inset / shoulder, 0, 1)) ** 2) - 1)
    hollow = dish * ((2 * np.hypot(x, y) / side) ** 2 - 1)
    cap = np.where(inset > 0, top + rounding + hollow, -1)

    bezel = [(8, 0), *arc((5, 3), (3, 1.8), 0, 90), (3, 4.8), (1.6, 4), (1.6, 0)]
    gap = rounded_rectangle(ORIGIN, side + 4, side + 4, corner + 2)
    return [
        moulding(centre, side, side, corner, bezel, metal(CHAMPAGNE, SATIN)),
        plate(centre, [gap], void(), top=0.5),
        relief(centre, cap, lamp(LIT_KEY if light else KEY, roughness=0.36, radius=42, light=light)),
        relief(centre, cap + painted(phase_symbol(x, y)), enamel()),
    ]


def power_button(light=None):
    centre = layout.POWER.centre
    lens_radius, bore_radius = 29, 30.5
    bezel_inner, bezel_outer, bezel_top = 33.5, 40, 7.5

    rim = [(bezel_outer + 3, 0), *arc((bezel_outer, bezel_top - 2.5), (3, 2.5), 0, 90)]
    countersink = [(bezel_inner, bezel_top), (bore_radius, bezel_top - 1.7), (bore_radius, 0)]
    lens = [(lens_radius, 0), *arc((0, 5), (lens_radius, 15), 0, 90)]
    return [
        lathe(centre, rim, metal(CHAMPAGNE, POLISHED)),
        lathe(centre, [(bezel_outer, bezel_top), (bezel_inner, bezel_top)], spun(CHAMPAGNE, bezel_outer)),
        lathe(centre, countersink, metal(CHAMPAGNE, POLISHED)),
        disc(centre, bore_radius, void(), top=0.5),
        lathe(centre, lens, lamp(RUBY, roughness=0.05, radius=lens_radius, light=light, ribs=7)),
    ]


def led(light=None):
    radius = 8
    dome = arc((0, 1), (radius, 7), 0, 90)
    return [lathe(layout.METER.centre, dome, lamp(SMOKE, roughness=0.1, radius=radius, light=light))]
