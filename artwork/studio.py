"""The light and the camera. Every picture is taken of the same unit under the same light."""

from contextlib import contextmanager
from pathlib import Path
from tempfile import TemporaryDirectory

import bpy
import numpy as np

import materials

SUPERSAMPLING = 2
CAMERA_HEIGHT = 300
AMBIENT = 0.06

# Azimuth (clockwise from up), tilt from the camera's axis, half-width and half-height, all in degrees; colour.
SOFTBOXES = [
    (-35, 46, 17, 11, (18, 17.6, 17)),  # key: the one that casts shadows
    (-35, 12, 34, 24, (0.50, 0.50, 0.50)),  # scrim, for flat metal to mirror
    (-20, 78, 50, 12, (1.0, 1.0, 1.0)),  # overhead, for the upper bevels
    (140, 62, 40, 10, (0.75, 0.82, 0.92)),  # bounce card, for the lower ones
]


def surroundings():
    """The light that arrives from each direction, as a panorama with the camera at its top."""
    longitude, tilt = np.meshgrid(np.linspace(np.pi, -np.pi, 1024), np.linspace(0, np.pi, 512))
    direction = np.dstack([np.sin(tilt) * np.cos(longitude), np.sin(tilt) * np.sin(longitude), np.cos(tilt)])
    light = np.full(direction.shape, AMBIENT)

    for *angles, colour in SOFTBOXES:
        azimuth, tilt, half_width, half_height = np.radians(angles)
        axis = np.array([np.sin(tilt) * np.sin(azimuth), np.sin(tilt) * np.cos(azimuth), np.cos(tilt)])
        across = np.array([np.cos(azimuth), -np.sin(azimuth), 0])
        u = np.arctan2(direction @ across, direction @ axis) / half_width
        v = np.arctan2(direction @ np.cross(axis, across), direction @ axis) / half_height
        light += np.exp(-u ** 6 - v ** 6 - 0.4 * (u ** 2 + v ** 2))[..., None] * colour

    return light


def set_light(panorama):
    world = bpy.context.scene.world = bpy.data.worlds.new("studio")
    world.use_nodes = True
    world.cycles.sampling_method, world.cycles.sample_map_resolution = "MANUAL", 256
    texture = world.node_tree.nodes.new("ShaderNodeTexEnvironment")
    texture.image = materials.image(panorama)
    world.node_tree.links.new(texture.outputs[0], world.node_tree.nodes["Background"].inputs[0])


@contextmanager
def ring_light():
    """The same light spread evenly round the camera's axis, for a picture that is rotated when drawn."""
    usual = bpy.context.scene.world
    panorama = surroundings()
    set_light(np.broadcast_to(panorama.mean(axis=1, keepdims=True), panorama.shape))
    yield
    bpy.context.scene.world = usual


def prepare():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.render.film_transparent = True
    scene.render.image_settings.file_format = "OPEN_EXR"
    scene.render.use_persistent_data = True
    scene.cycles.seed = materials.SEED
    scene.cycles.max_bounces = 5
    scene.cycles.sample_clamp_indirect = 4

    # Debian's Blender has no denoiser; the samples are raised instead.
    scene.cycles.use_denoising = scene.cycles.use_adaptive_sampling = False

    # Without perspective, a pointer on top of a tall knob still lines up with its dot.
    bpy.ops.object.camera_add()
    scene.camera = bpy.context.object
    scene.camera.data.type = "ORTHO"
    set_light(surroundings())


def shoot(box, size, samples, subject):
    """The subject within box, as linear premultiplied RGBA. Other parts still cast shadows and reflect."""
    scene = bpy.context.scene
    for part in scene.objects:
        part.visible_camera = part in subject

    scene.camera.location = box.centre[0], -box.centre[1], CAMERA_HEIGHT
    scene.camera.data.ortho_scale = box.width
    width, height = (SUPERSAMPLING * side for side in size)
    scene.render.resolution_x, scene.render.resolution_y = width, height
    scene.render.pixel_aspect_x = (box.width / width) / (box.height / height)
    scene.cycles.samples = samples

    with TemporaryDirectory() as directory:
        scene.render.filepath = str(Path(directory) / "exposure.exr")
        bpy.ops.render.render(write_still=True)
        exposure = bpy.data.images.load(scene.render.filepath)
        pixels = np.empty(height * width * 4, np.float32)
        exposure.pixels.foreach_get(pixels)
        bpy.data.images.remove(exposure)

    return pixels.reshape(height, width, 4)[::-1]
