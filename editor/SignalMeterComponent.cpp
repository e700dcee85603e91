/*
 * Turns a level into a frame number and draws that frame from a vertical strip.
 */
#include "editor/SignalMeterComponent.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <array>

namespace
{
// Each threshold that the level passes moves the LED on by one frame.
constexpr std::array thresholdsDb { -40.0f, -12.0f, -3.0f };
// Three thresholds divide the levels into four frames, so the strip must hold four of equal
// height.
constexpr auto frameCount = static_cast<int> (thresholdsDb.size()) + 1;
} // namespace

void SignalMeterComponent::paint (juce::Graphics& g)
{
    if (! ledStrip.isValid())
        return;

    const auto frameHeight = ledStrip.getHeight() / frameCount;
    g.drawImage (ledStrip, 0, 0, getWidth(), getHeight(), 0, ledIndex * frameHeight, ledStrip.getWidth(), frameHeight);
}

int frameForLevel (float level)
{
    // A level of 0.1 is -20 dB, which passes only -40 and gives frame 1. Silence converts to -100
    // dB, and so to frame 0.
    const auto levelDb = juce::Decibels::gainToDecibels (level);
    const auto isPassed = [levelDb] (float thresholdDb) { return levelDb > thresholdDb; };
    return static_cast<int> (std::count_if (thresholdsDb.begin(), thresholdsDb.end(), isPassed));
}
