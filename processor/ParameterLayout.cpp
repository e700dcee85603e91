/*
 * Declares the parameters with the ranges and defaults that the host and the editor's attachments
 * work from.
 */
#include "processor/BrennicAudioProcessor.h"
#include "processor/ParameterIds.h"

juce::AudioProcessorValueTreeState::ParameterLayout BrennicAudioProcessor::createParameterLayout()
{
    // Steps of 10 match the gain table from 20 up, and the lowest, 10, mutes the output.
    const juce::NormalisableRange<float> gainRange { 10.0f, 80.0f, 10.0f };

    juce::NormalisableRange<float> trimRange { -48.0f, 12.0f, 0.1f };
    // Puts 0 dB at the middle of the knob's travel, where an even scale would have -18 dB.
    trimRange.setSkewForCentre (0.0f);

    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    layout.add (std::make_unique<juce::AudioParameterFloat> (ParameterIds::gain, "Input Gain", gainRange, 20.0f));
    layout.add (std::make_unique<juce::AudioParameterFloat> (ParameterIds::trim, "Output Trim", trimRange, 0.0f));
    layout.add (std::make_unique<juce::AudioParameterBool> (ParameterIds::phase, "Phase Invert", false));
    layout.add (std::make_unique<juce::AudioParameterBool> (ParameterIds::power, "Power", true));
    // chosenOversampler() switches on the index, so the order is fixed: 1 is 2x and 2 is 4x.
    layout.add (std::make_unique<juce::AudioParameterChoice> (ParameterIds::oversampling, "Oversampling",
                                                              juce::StringArray { "Off", "2x", "4x" }, 0));
    return layout;
}
