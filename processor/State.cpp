#include "processor/BrennicAudioProcessor.h"
#include "processor/StateParser.h"

#include <cmath>

namespace
{
/** A range cannot limit NaN. Without its value, a parameter goes to its default instead. */
void removeNanValues (const juce::ValueTree& state, const juce::AudioProcessorValueTreeState& parameters)
{
    for (auto child : state)
        if (parameters.getParameter (child["id"].toString()) != nullptr)
            while (std::isnan (static_cast<double> (child["value"]))) // the parser lets an attribute repeat
                child.removeProperty ("value", nullptr);
}
} // namespace

void BrennicAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    copyXmlToBinary (*parameters.copyState().createXml(), destData);
}

void BrennicAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto xml = parseStateBlock (data, sizeInBytes);

    if (xml == nullptr || ! xml->hasTagName (parameters.state.getType()))
        return;

    const auto state = juce::ValueTree::fromXml (*xml);
    removeNanValues (state, parameters);
    parameters.replaceState (state);
}
