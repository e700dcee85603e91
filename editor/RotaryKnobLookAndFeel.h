#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Draws a knob by turning one picture of it, which shows the pointer straight up. */
class RotaryKnobLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    explicit RotaryKnobLookAndFeel (juce::Image knob);

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

private:
    juce::Image knobImage;
};
