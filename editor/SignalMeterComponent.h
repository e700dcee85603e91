#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The LED: shows the frame of its strip that it is told to, and knows nothing of the processor. */
class SignalMeterComponent final : public juce::Component
{
public:
    void paint (juce::Graphics&) override;

    juce::Image ledStrip;
    int ledIndex = 0;
};

/** The frame for a linear RMS level: 0 unlit, 1 green, 2 amber, 3 red. */
int frameForLevel (float level);
