"""From linear exposures to PNGs. Layers are premultiplied sRGB, which is how the editor blends them."""

import numpy as np
from PIL import Image
from scipy.ndimage import gaussian_filter

from studio import SUPERSAMPLING

# The linear level above which highlights are compressed.
SHOULDER = 0.55

# A glow falls on the panel behind a lamp; its flare veils the bezel in front.
GLOW_SPREAD = 0.14
FLARE_SPREAD, FLARE_STRENGTH = 0.055, 0.4

# Distances from a frame's centre, where its border is at 1.
FADE_START, FADE_END = 0.55, 0.99


def unpremultiplied(layer):
    return layer[..., :3] / np.maximum(layer[..., 3:], 1e-6)


def develop(exposure):
    """Rolls the highlights off as film does. Shrinking only afterwards keeps bright edges smooth."""
    light, alpha = np.maximum(unpremultiplied(exposure), 0), exposure[..., 3:]
    light = np.where(light < SHOULDER, light, SHOULDER + (1 - SHOULDER) * np.tanh((light - SHOULDER) / (1 - SHOULDER)))
    colour = np.where(light < 0.0031308, 12.92 * light, 1.055 * light ** (1 / 2.4) - 0.055)

    height, width = (side // SUPERSAMPLING for side in alpha.shape[:2])
    layer = np.dstack([colour * alpha, alpha])
    return layer.reshape(height, SUPERSAMPLING, width, SUPERSAMPLING, 4).mean(axis=(1, 3))


def over(top, bottom):
    return top + bottom * (1 - top[..., 3:])


def halo(shape, colour, spread, strength):
    """A blur of shape, spread as a fraction of the frame, that dies out before the border."""
    side = len(shape)
    axis = np.linspace(-1, 1, side)
    fade = np.clip((FADE_END - np.hypot(*np.meshgrid(axis, axis))) / (FADE_END - FADE_START), 0, 1)
    blurred = gaussian_filter(shape, spread * side, mode="constant")
    alpha = (1 - np.exp(-strength * blurred)) * fade * fade * (3 - 2 * fade)
    return alpha[..., None] * (*colour, 1)


def with_contact_shadow(layer):
    return over(layer, halo(layer[..., 3], (0, 0, 0), spread=0.012, strength=2))


def with_glow(layer, unlit, colour, strength):
    """Adds the light that spills from wherever the layer outshines its unlit twin."""
    source = np.clip(layer - unlit, 0, 1).max(axis=2)
    source /= source.max()
    spill = halo(source, colour, GLOW_SPREAD, strength)
    flare = halo(source, colour, FLARE_SPREAD, FLARE_STRENGTH) * (1 - source[..., None])
    return over(flare, over(layer, spill))


def save(path, frames, mode):
    layer = np.vstack(frames)
    pixels = np.rint(255 * np.dstack([unpremultiplied(layer), layer[..., 3]]).clip(0, 1)).astype(np.uint8)
    pixels[pixels[..., 3] == 0] = 0

    # A build that runs meanwhile must never embed half a file.
    unfinished = path.with_suffix(".tmp")
    Image.fromarray(pixels).convert(mode).save(unfinished, "PNG", optimize=True)
    unfinished.replace(path)
    print("Rendered", path.name, flush=True)
