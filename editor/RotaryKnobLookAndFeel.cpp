/*
 * Rotates a single picture to the slider's angle and draws it centred in the slider's area.
 */
#include "editor/RotaryKnobLookAndFeel.h"

RotaryKnobLookAndFeel::RotaryKnobLookAndFeel (juce::Image knob) : knobImage (std::move (knob))
{
}

void RotaryKnobLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                              float sliderPosProportional, float rotaryStartAngle, float rotaryEndAngle,
                                              juce::Slider&)
{
    if (! knobImage.isValid())
        return;

    const auto picture = knobImage.getBounds().toFloat();
    const auto area = juce::Rectangle<int> (x, y, width, height).toFloat();
    // Runs linearly from the start angle at position 0 to the end angle at 1, in radians.
    const auto angle = (rotaryEndAngle - rotaryStartAngle) * sliderPosProportional + rotaryStartAngle;

    // The centre goes to the origin first, because scaling and rotation both act about it. The
    // scale comes from the width alone, so the picture keeps its proportions.
    g.drawImageTransformed (knobImage, juce::AffineTransform::translation (-picture.getCentre())
                                           .scaled (area.getWidth() / picture.getWidth())
                                           .rotated (angle)
                                           .translated (area.getCentre()));
}
