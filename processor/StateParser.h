#pragma once

#include <juce_core/juce_core.h>

#include <memory>

/** Reads a block that juce::AudioProcessor::copyXmlToBinary wrote. Returns nullptr if it is unreadable, far larger
    than any that we write, or holds markup that is unsafe to parse.

    It stands in for getXmlFromBinary, which trusts its input: JUCE's parser recurses without limit, can loop for
    ever and steps over the end of a broken text, so a damaged project would end the host.
*/
std::unique_ptr<juce::XmlElement> parseStateBlock (const void* data, int sizeInBytes);
