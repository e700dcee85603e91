"""The workshop: plates cut from outlines, turned and moulded parts, and reliefs."""

from math import cos, radians, sin

import bpy
import numpy as np

from layout import polar

ORIGIN = (0, 0)
LATHE_STEPS = 720
SHARP_EDGE = radians(25)
SAMPLES_PER_UNIT = 4
PAINT_THICKNESS = 0.1


def circle(centre, radius):
    return [polar(centre, radius, angle) for angle in range(0, 360, 4)]


def rounded_rectangle(centre, width, height, radius):
    x, y = centre
    dx, dy = width / 2 - radius, height / 2 - radius
    corners = [(x + dx, y - dy), (x + dx, y + dy), (x - dx, y + dy), (x - dx, y - dy)]
    return [polar(corner, radius, 90 * quarter + angle)
            for quarter, corner in enumerate(corners) for angle in range(3, 90, 6)]


def arc(centre, radii, start, end):
    """A stretch of an ellipse as (radius, z) points of a profile; 0 degrees is outwards and 90 is up."""
    return [(centre[0] + radii[0] * cos(radians(angle)), centre[1] + radii[1] * sin(radians(angle)))
            for angle in np.linspace(start, end, 24)]


def grid(width, height, samples_per_unit=SAMPLES_PER_UNIT):
    """The x and y of every cell of a rectangle centred on the origin."""
    counts = round(width * samples_per_unit), round(height * samples_per_unit)
    return np.meshgrid(*((np.arange(count) - (count - 1) / 2) / samples_per_unit for count in counts))


def place(data, material, position, z=0):
    part = bpy.data.objects.new(data.name, data)
    part.location = position[0], -position[1], z
    data.materials.append(material)
    bpy.context.collection.objects.link(part)
    return part


def turn(parts, angle):
    for part in parts:
        part.rotation_euler.z = -radians(angle)
    return parts


def plate(position, outlines, material, top, chamfer=0.0, thickness=1):
    """A flat part around position. An outline inside another is a hole; outlines bound the top face."""
    curve = bpy.data.curves.new("plate", "CURVE")
    curve.dimensions, curve.fill_mode = "2D", "BOTH"

    for outline in outlines:
        spline = curve.splines.new("POLY")
        spline.use_cyclic_u, spline.use_smooth = True, False
        spline.points.add(len(outline) - 1)
        spline.points.foreach_set("co", [value for x, y in outline for value in (x, -y, 0, 1)])

    curve.extrude, curve.bevel_depth, curve.bevel_resolution = thickness / 2, chamfer, 0
    return place(curve, material, position, top - thickness / 2 - chamfer)


def skin(position, rows, material, crease=SHARP_EDGE):
    """A surface through equally long rows of (x, y, z) points."""
    points = np.array(rows) * (1, -1, 1)
    index = np.arange(points.size // 3).reshape(points.shape[:2])
    faces = np.dstack([index[:-1, :-1], index[1:, :-1], index[1:, 1:], index[:-1, 1:]]).reshape(-1, 4)

    mesh = bpy.data.meshes.new("skin")
    mesh.from_pydata(points.reshape(-1, 3).tolist(), [], faces.tolist())
    mesh.polygons.foreach_set("use_smooth", [True] * len(faces))
    mesh.use_auto_smooth, mesh.auto_smooth_angle = True, crease
    return place(mesh, material, position)


def revolve(profile):
    """The x, y and z that a profile of (radius, z) points, listed from the outside in, sweeps out."""
    radius, z = np.array(profile).T[..., None]
    angle = np.linspace(0, 2 * np.pi, LATHE_STEPS + 1)
    return np.broadcast_arrays(radius * np.sin(angle), -radius * np.cos(angle), z)


def lathe(position, profile, material):
    return skin(position, np.dstack(revolve(profile)), material)


def disc(position, radius, material, top):
    return lathe(position, [(radius, top), (0, top)], material)


def moulding(position, width, height, radius, profile, material):
    """A rounded rectangle with a profile of (outset, z) points run along its edge."""
    def ring(outset, z):
        outline = rounded_rectangle(ORIGIN, width + 2 * outset, height + 2 * outset, radius + outset)
        return [(x, y, z) for x, y in outline + outline[:1]]

    return skin(position, [ring(*point) for point in profile], material)


def relief(position, heights, material):
    """A surface from a grid of heights. Where it dips under another part, the two meet in a clean edge."""
    rows, columns = heights.shape
    x, y = grid(columns / SAMPLES_PER_UNIT, rows / SAMPLES_PER_UNIT)
    return skin(position, np.dstack([x, y, heights]), material, crease=np.pi)


def painted(distances):
    """Heights that stand just proud of a surface inside an outline and sink beneath it outside."""
    return PAINT_THICKNESS * np.clip(2 * distances, -1, 1)
