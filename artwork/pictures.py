"""Takes the eight pictures. Runs inside Blender; the last argument is the directory to write to."""

import sys
from contextlib import contextmanager
from pathlib import Path

import bpy

import controls
import layout
import panel
import studio
from darkroom import develop, save, with_contact_shadow, with_glow
from shapes import turn

BACKGROUND_SIZE = (2784, 491)
LARGE_FRAME, TRIM_FRAME, LED_FRAME = 285, 162, 150
PANEL_SAMPLES, CONTROL_SAMPLES = 36, 72

ORANGE, RED, GREEN, AMBER = (1, 0.42, 0.04), (1, 0.12, 0.07), (0.2, 1, 0.25), (1, 0.62, 0.05)


@contextmanager
def fitted(parts):
    yield
    for part in parts:
        bpy.data.objects.remove(part)


def frame(parts, box, side):
    with fitted(parts):
        return develop(studio.shoot(box, (side, side), CONTROL_SAMPLES, parts))


def background(directory):
    """The controls are fitted but unseen: their cast shadows are longer than their own frames could hold."""
    fixed = list(bpy.context.scene.objects)
    with fitted(controls.gain_knob() + controls.trim_knob() + controls.phase_key() + controls.power_button()):
        exposure = studio.shoot(layout.WINDOW, BACKGROUND_SIZE, PANEL_SAMPLES, fixed)
    save(directory / "BRENNIC_BG_FULL.png", [develop(exposure)], "RGB")


def gain_strip(directory):
    frames = [frame(turn(controls.gain_knob(), angle), layout.GAIN, LARGE_FRAME) for angle in layout.GAIN_ANGLES]
    save(directory / "GainKnob_Strip.png", [with_contact_shadow(each) for each in frames], "RGBA")


def trim_knob(directory):
    with studio.ring_light():
        knob = frame(controls.trim_knob(), layout.TRIM, TRIM_FRAME)
    save(directory / "Trim_Knob.png", [with_contact_shadow(knob)], "RGBA")


def switch(directory, name, build, box, light, glow, strength):
    off, on = (with_contact_shadow(frame(build(each), box, LARGE_FRAME)) for each in (None, light))
    save(directory / f"{name}_Off.png", [off], "RGBA")
    save(directory / f"{name}_On.png", [with_glow(on, off, glow, strength)], "RGBA")


def led_strip(directory):
    unlit = frame(controls.led(), layout.METER, LED_FRAME)
    frames = [unlit]
    for light, glow in [(controls.GREEN_LIGHT, GREEN), (controls.AMBER_LIGHT, AMBER), (controls.RED_LIGHT, RED)]:
        lit = frame(controls.led(light), layout.METER, LED_FRAME)
        frames.append(with_glow(lit, unlit, glow, strength=3.7))
    save(directory / "LED_Strip.png", frames, "RGBA")


def main(directory):
    studio.prepare()
    panel.build()
    background(directory)
    gain_strip(directory)
    trim_knob(directory)
    switch(directory, "Phase", controls.phase_key, layout.PHASE, controls.PHASE_LIGHT, ORANGE, strength=2.4)
    switch(directory, "Power", controls.power_button, layout.POWER, controls.POWER_LIGHT, RED, strength=4.2)
    led_strip(directory)


if __name__ == "__main__":
    main(Path(sys.argv[-1]))
