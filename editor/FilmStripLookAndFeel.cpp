/*
 * Picks the strip's frame from the slider's position and draws it scaled into the slider's area.
 */
#include "editor/FilmStripLookAndFeel.h"

FilmStripLookAndFeel::FilmStripLookAndFeel (juce::Image strip) : filmStrip (std::move (strip))
{
}

void FilmStripLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                             float sliderPosProportional, float, float, juce::Slider&)
{
    if (! filmStrip.isValid())
        return;

    const auto frameSize = filmStrip.getWidth();
    const auto frameCount = filmStrip.getHeight() / frameSize;
    // Cuts down to a whole frame: of 31 frames, position 0.5 shows frame 15, and the last one
    // appears only at 1.
    const auto frame = static_cast<int> (static_cast<float> (frameCount - 1) * sliderPosProportional);

    g.drawImage (filmStrip, x, y, width, height, 0, frame * frameSize, frameSize, frameSize);
}
