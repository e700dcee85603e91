"""Where the editor puts things, in pixels of its initial window, with y running down.

The scene is modelled in the same unit, with z rising from the faceplate towards the viewer.
Angles are degrees clockwise from straight up.
"""

from math import cos, radians, sin
from typing import NamedTuple


class Box(NamedTuple):
    x: float
    y: float
    width: float
    height: float

    @property
    def centre(self):
        return self.x + self.width / 2, self.y + self.height / 2


WINDOW = Box(0, 0, 1392, 245)
GAIN = Box(195, 52, 142, 142)
PHASE = Box(372, 52, 142, 142)
TRIM = Box(550, 85, 81, 81)
METER = Box(619, 48, 75, 75)
POWER = Box(1130, 52, 142, 142)
OVERSAMPLING = Box(1275, 105, 100, 30)

GAIN_ANGLES = [180 + 30 * step for step in range(8)]
TRIM_ANGLES = [-144 + 28.8 * step for step in range(11)]


def polar(centre, radius, angle):
    return centre[0] + radius * sin(radians(angle)), centre[1] - radius * cos(radians(angle))
