"""Flat artwork as grids that hold the distance to its outline, positive inside, to raise reliefs from."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy.ndimage import distance_transform_edt, gaussian_filter

from shapes import SAMPLES_PER_UNIT

TYPEFACE = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-SemiBold.otf"
MARGIN = 4

# Drawn finer than the grid, or polished bevels would show the pixel steps.
OVERDRAW = 4
PIXELS_PER_UNIT = OVERDRAW * SAMPLES_PER_UNIT


def sheet(width, height):
    return Image.new("L", [OVERDRAW * round(SAMPLES_PER_UNIT * (side + 2 * MARGIN)) for side in (width, height)])


def distances(drawing):
    inside = np.asarray(drawing) > 127
    pixels = np.where(inside, distance_transform_edt(inside) - 0.5, 0.5 - distance_transform_edt(~inside))
    middle = OVERDRAW // 2
    return gaussian_filter(pixels, OVERDRAW / 2)[middle::OVERDRAW, middle::OVERDRAW] / PIXELS_PER_UNIT


def text(line, cap_height, tracking):
    """A line of text with its capitals centred on the grid."""
    font = ImageFont.truetype(TYPEFACE, 1000)
    rise = cap_height * PIXELS_PER_UNIT
    font = font.font_variant(size=round(font.size * rise / font.getmask("H").size[1]))

    # Measuring up to the end of each character keeps its kerning with the one before.
    starts = [font.getlength(line[:index + 1]) - font.getlength(character) + index * tracking * PIXELS_PER_UNIT
              for index, character in enumerate(line)]
    width = starts[-1] + font.getlength(line[-1])

    drawing = sheet(width / PIXELS_PER_UNIT, cap_height)
    left, baseline = (drawing.width - width) / 2, (drawing.height + rise) / 2
    for character, start in zip(line, starts):
        ImageDraw.Draw(drawing).text((left + start, baseline), character, fill=255, font=font, anchor="ls")
    return distances(drawing)


def polygon(corners):
    drawing = sheet(*2 * np.abs(corners).max(axis=0))
    pixels = np.array(corners) * PIXELS_PER_UNIT + np.array(drawing.size) / 2
    ImageDraw.Draw(drawing).polygon(pixels.ravel().tolist(), fill=255)
    return distances(drawing)
