/*
 * Paints just the button's text, in the colour set for its off state.
 */
#include "editor/OsTextButton.h"

void OsTextButton::paintButton (juce::Graphics& g, bool, bool shouldDrawButtonAsDown)
{
    constexpr auto fontHeight = 14.0f;
    // While pressed, the text sits one pixel lower, as the only sign of the click.
    const auto area = getLocalBounds().toFloat().withY (shouldDrawButtonAsDown ? 1.0f : 0.0f);

    g.setColour (findColour (textColourOffId));
    g.setFont (juce::FontOptions ("Helvetica", fontHeight, juce::Font::bold)
                   .withMetricsKind (juce::TypefaceMetricsKind::legacy));
    g.drawText (getButtonText(), area, juce::Justification::centred, true);
}
