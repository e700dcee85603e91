"""What the parts are made of. Colours are linear RGB."""

import bpy
import numpy as np
from scipy.ndimage import gaussian_filter

from layout import WINDOW
from shapes import SAMPLES_PER_UNIT, grid

PINE = (0.007, 0.046, 0.041)
PINE_EDGE = (0.05, 0.13, 0.115)
CHAMPAGNE = (0.88, 0.78, 0.61)
STEEL = (0.66, 0.64, 0.60)
GRAPHITE = (0.030, 0.031, 0.033)
IVORY = (0.76, 0.71, 0.60)
BLACK = (0.006, 0.006, 0.007)

POLISHED, SATIN = 0.16, 0.3
SEED = 1

# Strength and blur (down, across) of the long scratches, the short ones and the etch of brushed metal.
GRAIN = [(0.045, (0.45, 50)), (0.04, (0.4, 4)), (0.03, (0.5, 0.5))]


class Material:
    """A principled shader, with shorthand for the nodes that feed it."""

    def __init__(self, colour, **inputs):
        self.data = bpy.data.materials.new("material")
        self.data.use_nodes = True
        self.tree = self.data.node_tree
        self.set(Base_Color=(*colour, 1), **inputs)

    def set(self, **inputs):
        for name, value in inputs.items():
            self.feed(self.tree.nodes["Principled BSDF"].inputs[name.replace("_", " ")], value)
        return self.data

    def feed(self, socket, value):
        if isinstance(value, bpy.types.NodeSocket):
            self.tree.links.new(value, socket)
        else:
            socket.default_value = value

    def node(self, kind, *inputs, **properties):
        node = self.tree.nodes.new("ShaderNode" + kind)
        for name, value in properties.items():
            setattr(node, name, value)
        for socket, value in zip(node.inputs, inputs):
            self.feed(socket, value)
        return node.outputs

    def position(self):
        return self.node("TexCoord")["Object"]

    def picture(self, pixels, width, height):
        """RGB pixels laid flat over a rectangle centred on the part."""
        mapping = self.node("Mapping", self.position(), (0.5, 0.5, 0), (0, 0, 0), (1 / width, 1 / height, 0))
        return self.node("TexImage", mapping[0], image=image(pixels), extension="EXTEND")[0]


def image(pixels):
    height, width, _ = pixels.shape
    result = bpy.data.images.new("texture", width, height, float_buffer=True)
    result.pixels.foreach_set(np.dstack([pixels, np.ones((height, width))])[::-1].astype(np.float32).ravel())
    return result


def noise(shape, blur):
    values = gaussian_filter(np.random.default_rng(SEED).normal(size=shape), blur)
    return values / values.std()


def plastic(colour, roughness, specular=0.5):
    return Material(colour, Roughness=roughness, Specular=specular).data


def metal(colour, roughness):
    return Material(colour, Metallic=1, Roughness=roughness).data


def ink():
    """Faintly luminous, so that a dot or a pointer still reads in a knob's shadow."""
    material = Material(IVORY, Specular=0, Emission=(*IVORY, 1), Emission_Strength=0.16)
    material.data.cycles.sample_as_light = False
    return material.data


def enamel():
    return plastic(BLACK, roughness=0.5, specular=0.08)


def void():
    return plastic(BLACK, roughness=1, specular=0)


def spun(colour, radius):
    """Metal faced on a lathe, whose fine rings draw the light out into a bow tie."""
    material = Material(colour, Metallic=1, Roughness=SATIN, Anisotropic=0.92)
    distance = np.hypot(*grid(2 * radius, 2 * radius))
    radii = np.arange(0, radius, 1 / SAMPLES_PER_UNIT)
    rings = np.interp(distance, radii, noise(radii.shape, blur=0.6))
    outwards = material.node("VectorMath", material.position(), (1, 1, 0), operation="MULTIPLY")[0]
    return material.set(
        Base_Color=material.picture((0.9 + 0.07 * rings[..., None]) * colour, 2 * radius, 2 * radius),
        Tangent=material.node("VectorTransform", outwards, convert_from="OBJECT", convert_to="WORLD")[0])


def brushed(colour, width, height, metallic, roughness, sheen):
    """Metal grained along its length, with bevels cut afterwards that show bright.

    A flat face mirrors distant lights evenly, so sheen(x, y) paints in the fall-off of nearer ones.
    """
    x, y = grid(width, height, samples_per_unit=2)
    grain = 1 + sum(strength * noise(x.shape, blur) for strength, blur in GRAIN)

    material = Material(colour, Specular=0.08)
    face = material.picture((grain * sheen(x, y))[..., None] * colour, width, height)
    facing = material.node("SeparateXYZ", material.node("NewGeometry")["Normal"])["Z"]
    on_bevel = material.node("Math", facing, 0.98, operation="LESS_THAN")[0]

    def blend(on_face, on_edge):
        return material.node("MixRGB", on_bevel, on_face, on_edge)[0]

    return material.set(Base_Color=blend(face, (*CHAMPAGNE, 1)),
                        Metallic=blend((metallic,) * 4, (1,) * 4),
                        Roughness=blend((roughness,) * 4, (SATIN,) * 4))


def streak(x, y, centre, width):
    """A soft band of light that leans the way the key light does."""
    return np.exp(-((x + 0.6 * y - centre) / width) ** 2)


def faceplate():
    def sheen(x, y):
        return (0.55 + 1.15 * streak(x, y, -370, 250) + 0.7 * streak(x, y, 290, 250)) * (1 - 0.6 * y / WINDOW.height)

    return brushed(PINE, WINDOW.width, WINDOW.height, metallic=0.2, roughness=0.6, sheen=sheen)


def lettering(width, height):
    def sheen(x, y):
        return (0.7 + 0.35 * streak(x, y, -70, 70) + 0.3 * streak(x, y, 115, 45)) * (1 - 0.6 * y / height)

    return brushed(CHAMPAGNE, width, height, metallic=0.8, roughness=0.58, sheen=sheen)


def gauze(width, height):
    """The woven wire behind the vents, kept dim so that it cannot shimmer in a small window."""
    x, y = grid(width, height)
    pitch = 4.5
    wires = np.maximum(*(np.cos(np.pi * diagonal / pitch) ** 8 for diagonal in (x + y, x - y)))
    material = Material(BLACK, Specular=0)
    return material.set(Base_Color=material.picture(0.05 * wires[..., None] * CHAMPAGNE, width, height))


def smoked_glass(width, height):
    """Its one reflection is painted, to keep it out of the middle."""
    x, y = grid(width, height)
    glare = np.clip(-0.2 - y / height, 0, 1) * (0.5 + 2 * streak(x, y, -35, 25))
    material = Material((0, 0, 0), Specular=0)
    return material.set(Emission=material.picture(0.03 * glare[..., None] * (0.85, 1, 1), width, height))


def lamp(colour, roughness, radius, light=None, ribs=0):
    """Translucent plastic, optionally lit from behind.

    light lists (fraction of the radius, emitted colour) from the centre out.
    ribs counts the rings moulded into the back, as in a Fresnel lens.
    """
    reach = np.hypot(*grid(2 * radius, 2 * radius)) / radius
    pattern = 1 - 0.55 * np.sin(np.pi * ribs * reach)[..., None] ** 4

    material = Material(colour, Roughness=roughness)
    material.set(Base_Color=material.picture(pattern * colour, 2 * radius, 2 * radius))

    if light:
        stops, colours = zip(*light)
        emitted = np.dstack([np.interp(reach, stops, channel) for channel in zip(*colours)])
        emitted = gaussian_filter(emitted, (radius / 4, radius / 4, 0))
        material.set(Emission=material.picture(pattern * emitted, 2 * radius, 2 * radius))

    return material.data
