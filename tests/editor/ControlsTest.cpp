/*
 * Draws single controls into images, without a processor or an editor, and checks where the ink
 * lands. The knobs share one helper that draws a slider with a given look, while the meter's
 * choice of frame is tested as a plain function. Expected positions come from geometry, with small
 * tolerances for smoothing and fonts.
 */
#include "Pixels.h"
#include "editor/FilmStripLookAndFeel.h"
#include "editor/OsTextButton.h"
#include "editor/RotaryKnobLookAndFeel.h"
#include "editor/SignalMeterComponent.h"

#include <gtest/gtest.h>

namespace
{
class Controls : public testing::Test
{
    // Components need JUCE's message manager, so it lives as long as each test.
    juce::ScopedJuceInitialiser_GUI juceRuntime;
};

// The slider is gone on return, before the look that it points to. Setting a proportion keeps the
// tests independent of the slider's range.
juce::Image drawKnob (juce::LookAndFeel& look, double proportion)
{
    juce::Slider knob (juce::Slider::Rotary, juce::Slider::NoTextBox);
    knob.setLookAndFeel (&look);
    knob.setSize (100, 100);
    knob.setValue (knob.proportionOfLengthToValue (proportion), juce::dontSendNotification);
    return snapshot (knob);
}
} // namespace

TEST (Meter, PicksTheFrameForALevel)
{
    // The pairs close in on the limits near 0.708, 0.251 and 0.01. A level of exactly 0.01 still
    // gets frame 0, as do negative levels and NaN.
    const std::pair<float, int> cases[] {
        { INFINITY, 3 }, { 0.7081f, 3 }, { 0.7071f, 2 }, { 0.2513f, 2 }, { 0.2511f, 1 },
        { 0.0101f, 1 },  { 0.01f, 0 },   { 0.0f, 0 },    { -1.0f, 0 },   { NAN, 0 },
    };

    for (const auto& [level, frame] : cases)
        EXPECT_EQ (frameForLevel (level), frame) << "level " << level;
}

TEST_F (Controls, TheRotaryKnobTurnsItsPictureAboutTheCentre)
{
    // A dot 80 pixels above the centre, which at half size is 40 from it, at -144, 0 and 144 degrees.
    juce::Image picture (juce::Image::ARGB, 200, 200, true);
    picture.clear ({ 96, 16, 8, 8 }, juce::Colours::white);
    RotaryKnobLookAndFeel look (picture);

    // At 144 degrees the dot is 40 * sin 144 = 23.5 to the side and 40 * cos 144 = -32.4 up, so
    // 32.4 below the centre: 50 + 23.5 = 73.5 and 50 + 32.4 = 82.4.
    const std::pair<double, juce::Point<float>> cases[] {
        { 0.0, { 26.5f, 82.4f } },
        { 0.5, { 50.0f, 10.0f } },
        { 1.0, { 73.5f, 82.4f } },
    };

    for (const auto& [proportion, dot] : cases)
        EXPECT_LT (inkBounds (drawKnob (look, proportion)).toFloat().getCentre().getDistanceFrom (dot), 1.0f)
            << proportion;
}

TEST_F (Controls, DrawNothingWithoutTheirPictures)
{
    FilmStripLookAndFeel filmStrip ({});
    RotaryKnobLookAndFeel rotary ({});
    SignalMeterComponent meter;
    meter.setSize (75, 75);

    for (const auto& drawn : { drawKnob (filmStrip, 0.5), drawKnob (rotary, 0.5), snapshot (meter) })
        EXPECT_TRUE (inkBounds (drawn).isEmpty());
}

TEST_F (Controls, TheTextButtonDrawsOnlyItsTextAndSinksWhenPressed)
{
    OsTextButton button;
    button.setSize (100, 30);
    EXPECT_TRUE (inkBounds (snapshot (button)).isEmpty());

    button.setButtonText ("OS: 2x");
    const auto atRest = snapshot (button);
    const auto text = inkBounds (atRest);
    EXPECT_LE (text.getCentre().getDistanceFrom ({ 50, 15 }), 2);
    EXPECT_NEAR (text.getHeight(), 11, 2);

    button.setState (juce::Button::buttonOver);
    EXPECT_EQ (difference (snapshot (button), atRest), 0.0);

    // Pressing moves the ink down by exactly one pixel, while hovering above changed nothing.
    button.setState (juce::Button::buttonDown);
    EXPECT_EQ (inkBounds (snapshot (button)), text.translated (0, 1));
}
