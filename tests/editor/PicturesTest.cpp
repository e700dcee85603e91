/*
 * Checks the embedded pictures themselves: their size, their PNG format and a clear margin around
 * each frame. The format is read from the raw bytes, since decoding hides it.
 */
#include "Pixels.h"

#include <gtest/gtest.h>

TEST (Pictures, HaveTheirSizesAndFadeOutInsideTheirFrames)
{
    // Colour types as PNG numbers them.
    constexpr int truecolour = 2, withAlpha = 6;
    // Counted from the start of the file: 8 bytes of signature, 8 of chunk header, then 4 each for
    // width and height put the bit depth at 24.
    constexpr size_t bitDepthOffset = 24, colourTypeOffset = 25, interlaceOffset = 28;

    const struct
    {
        const char* name;
        int width, height, colourType;
    } cases[] {
        { "BRENNIC_BG_FULL_png", 2784, 491, truecolour }, { "GainKnob_Strip_png", 285, 2280, withAlpha },
        { "Trim_Knob_png", 162, 162, withAlpha },         { "LED_Strip_png", 150, 600, withAlpha },
        { "Phase_Off_png", 285, 285, withAlpha },         { "Phase_On_png", 285, 285, withAlpha },
        { "Power_Off_png", 285, 285, withAlpha },         { "Power_On_png", 285, 285, withAlpha },
    };

    for (const auto& [name, width, height, colourType] : cases)
    {
        SCOPED_TRACE (name);
        const auto bytes = resourceBytes (name);
        const auto picture = resource (name);

        ASSERT_EQ (picture.getBounds(), juce::Rectangle (width, height));
        EXPECT_EQ (bytes[bitDepthOffset], 8);
        EXPECT_EQ (bytes[colourTypeOffset], colourType);
        EXPECT_EQ (bytes[interlaceOffset], 0);

        // The background is opaque and has no margin to check.
        if (colourType == truecolour)
            continue;

        // A square picture counts as a single frame. A blank one fails too, as its empty bounds
        // lie at 0, 0, outside the reduced frame.
        for (const auto& frame : framesOf (picture))
            EXPECT_TRUE (frame.getBounds().reduced (1).contains (inkBounds (frame)));
    }
}
