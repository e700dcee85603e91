#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Draws a knob as one frame of a vertical strip of square frames, so that its light stays put as it turns. */
class FilmStripLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    explicit FilmStripLookAndFeel (juce::Image strip);

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

private:
    juce::Image filmStrip;
};
