"""The faceplate and everything fixed to it."""

import numpy as np

import layout
import materials
import stencils
from layout import WINDOW, polar
from materials import BLACK, CHAMPAGNE, GRAPHITE, POLISHED, SATIN, STEEL, enamel, ink, metal, plastic, spun, void
from shapes import (ORIGIN, PAINT_THICKNESS, arc, circle, disc, lathe, moulding, painted, plate, relief, revolve,
                    rounded_rectangle, skin, turn)

LEGEND_HEIGHT, NUMERAL_HEIGHT = 15, 14
MARKED_DOT_RADIUS, DOT_RADIUS = 3.2, 2.4

EDGE_WIDTH = 5
NAME_X = 914

# Width, height and corner radius of the holes.
RACK_HOLE = (42, 18, 9)
DISPLAY = (108, 42, 5)
VENT = (10, 42, 5)

VENT_Y, VENT_COUNT = 186, 19
# Exactly eight pixels in the smallest window, where any other pitch makes the vents look uneven.
VENT_PITCH = 8 * WINDOW.width / 600

# Centre and slot angle. They sit far enough in for the last to clear the window's resize grip.
SCREWS = [((38, 28), 62), ((1354, 28), -24), ((38, 217), -51), ((1354, 217), 78)]


def faceplate():
    def hole(centre, shape):
        return rounded_rectangle(np.subtract(centre, WINDOW.centre), *shape)

    face = WINDOW.width - 2 * EDGE_WIDTH, WINDOW.height - 2 * EDGE_WIDTH, 2
    edge = arc((1, -4.5), (EDGE_WIDTH - 1, 3.4), 0, 80)
    holes = [hole(layout.OVERSAMPLING.centre, DISPLAY)]
    holes += [hole(centre, RACK_HOLE) for centre, _ in SCREWS]
    holes += [hole((NAME_X + VENT_PITCH * (index - VENT_COUNT // 2), VENT_Y), VENT) for index in range(VENT_COUNT)]

    plate(WINDOW.centre, [rounded_rectangle(ORIGIN, *face), *holes], materials.faceplate(), top=0, chamfer=1.2)
    moulding(WINDOW.centre, *face, edge, metal(materials.PINE_EDGE, roughness=0.4))


def interior():
    gauze = VENT_PITCH * VENT_COUNT, VENT[1]
    plate((NAME_X, VENT_Y), [rounded_rectangle(ORIGIN, *gauze, 1)], materials.gauze(*gauze), top=-6)
    disc(WINDOW.centre, WINDOW.width, void(), top=-12)


def screw(centre, angle):
    radius, half_slot, slot_floor = 10.5, 1.4, 2.4
    washer = [(13.5, 0), *arc((12, 0.6), (1.5, 1.2), 0, 90), (0, 1.8)]
    lathe(centre, washer, plastic(BLACK, SATIN, specular=0.3))
    disc(centre, radius, enamel(), slot_floor)

    x, y, z = revolve([(radius, 0), *arc((0, 4), (radius, 3.2), 0, 82)])
    half_head = np.dstack([np.maximum(x, half_slot), y, z])
    for side in (0, 180):
        turn([skin(centre, half_head, metal(STEEL, SATIN))], angle + side)


def legend(centre, text, height=LEGEND_HEIGHT, tracking=2.2):
    relief(centre, painted(stencils.text(text, height, tracking)), ink())


def raised(centre, distances, wall, bevel, material):
    """A metal casting on upright walls, its edges bevelled at a slope that catches the key light."""
    slope, draft = 0.5, 0.5
    relief(centre, np.interp(distances, [-2 * draft, -draft, 0, bevel], [-1, 0, wall, wall + slope * bevel]), material)


def scale(centre, radius, angles, marks):
    """A dot at each angle. marks gives some of them a text and its distance from the dot."""
    for index, angle in enumerate(angles):
        dot = circle(ORIGIN, MARKED_DOT_RADIUS if index in marks else DOT_RADIUS)
        plate(polar(centre, radius, angle), [dot], ink(), PAINT_THICKNESS)

    for index, (text, distance) in marks.items():
        legend(polar(centre, radius + distance, angles[index]), text, NUMERAL_HEIGHT, tracking=1.1)


def legends():
    gain_marks = {0: ("OFF", 18), 1: ("20", 20), 3: ("40", 22), 5: ("60", 20), 7: ("80", 20)}
    scale(layout.GAIN.centre, 68, layout.GAIN_ANGLES, gain_marks)
    legend((352, 189), "GAIN")

    trim_marks = {0: ("\N{MINUS SIGN}10", 22), 5: ("0", 16), 10: ("10", 22)}
    scale(layout.TRIM.centre, 46, layout.TRIM_ANGLES, trim_marks)
    legend((layout.TRIM.centre[0], 36), "TRIM")

    legend((layout.POWER.centre[0], 48), "POWER")


def led_socket():
    rim = [(14, 0), *arc((12.3, 1.5), (1.7, 1.2), 0, 130)]
    well = [(11.3, 2.4), (8.5, 0.4), (0, 0.4)]
    lathe(layout.METER.centre, rim, metal(CHAMPAGNE, SATIN))
    lathe(layout.METER.centre, well, enamel())


def display():
    """Near-black, because the editor writes on it in a dim grey."""
    centre = layout.OVERSAMPLING.centre
    gasket = arc((-2, -3), (1.6, 1.2), 0, 150)
    moulding(centre, *DISPLAY, gasket, plastic(BLACK, POLISHED, specular=0.3))
    plate(centre, [rounded_rectangle(ORIGIN, *DISPLAY)], materials.smoked_glass(*DISPLAY[:2]), top=-2.6)


def product_badge():
    name = stencils.text("Brennic V2", cap_height=46, tracking=1.7)
    raised((NAME_X - 1, 82), name, wall=6, bevel=1.2, material=materials.lettering(width=360, height=60))
    legend((NAME_X, 134), "CHANNEL PREAMPLIFIER", height=13, tracking=6.4)


def maker_badge():
    centre, radius = (92, 108), 25
    rim = [(radius + 4, 0), *arc((radius + 1.8, 2), (2.2, 1.6), 0, 170)]
    monogram = stencils.polygon([(-16, -11), (-6.5, -11), (0, 2.5), (6.5, -11), (16, -11), (0, 19.5)])

    lathe(centre, rim, metal(CHAMPAGNE, SATIN))
    disc(centre, radius, spun(GRAPHITE, radius), top=1)
    raised(centre, monogram, wall=2.5, bevel=6, material=metal(CHAMPAGNE, roughness=0.42))
    legend((centre[0], 157), "Vantrel", height=16, tracking=1)


def build():
    faceplate()
    interior()
    for centre, angle in SCREWS:
        screw(centre, angle)
    legends()
    led_socket()
    display()
    product_badge()
    maker_badge()
