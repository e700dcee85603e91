#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A button that draws nothing but its text, so that it reads as a display set into the panel. */
class OsTextButton final : public juce::TextButton
{
public:
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
};
