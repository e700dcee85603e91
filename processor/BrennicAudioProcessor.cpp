/*
 * Sets up the processor and keeps its oversampling engines and reported latency in line with the
 * chosen factor. Both engines are built once and prepared together, and chosenOversampler() picks
 * between them by the parameter's current value. The audio path uses the same choice for each
 * block.
 */
#include "processor/BrennicAudioProcessor.h"

#include "processor/ParameterIds.h"

BrennicAudioProcessor::BrennicAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo())),
      parameters (*this, nullptr, "Parameters", createParameterLayout())
{
    constexpr auto filterType = Oversampler::filterHalfBandFIREquiripple;
    constexpr auto maximumQuality = true;
    constexpr size_t oneStage = 1, twoStages = 2;

    // Each stage doubles the rate, so one makes 2x and two make 4x.
    oversampler2x = std::make_unique<Oversampler> (maxChannels, oneStage, filterType, maximumQuality);
    oversampler4x = std::make_unique<Oversampler> (maxChannels, twoStages, filterType, maximumQuality);

    parameters.addParameterListener (ParameterIds::oversampling, this);
}

BrennicAudioProcessor::~BrennicAudioProcessor()
{
    // The parameters must not call back into a processor that is being destroyed.
    parameters.removeParameterListener (ParameterIds::oversampling, this);
}

void BrennicAudioProcessor::prepareToPlay (double, int maximumExpectedSamplesPerBlock)
{
    // At least 1, because runOversampled() steps through a block by this amount and takes 0 to
    // mean unprepared.
    oversamplerCapacity = static_cast<size_t> (juce::jmax (1, maximumExpectedSamplesPerBlock));

    // Both, whatever the choice: automation can switch engines on the audio thread, which must not allocate.
    for (auto* oversampler : { oversampler2x.get(), oversampler4x.get() })
    {
        oversampler->initProcessing (oversamplerCapacity);
        oversampler->reset();
    }

    clearFilterState();
    updateOversamplingLatency();
}

// Can run on whichever thread changes the parameter, including the audio thread under automation.
void BrennicAudioProcessor::parameterChanged (const juce::String& parameterID, float)
{
    if (parameterID == ParameterIds::oversampling)
        updateOversamplingLatency();
}

float BrennicAudioProcessor::rawValue (juce::StringRef parameterID) const
{
    return parameters.getRawParameterValue (parameterID)->load();
}

// Null means no oversampling. The engine stays owned by the processor.
BrennicAudioProcessor::Oversampler* BrennicAudioProcessor::chosenOversampler() const
{
    switch (static_cast<int> (rawValue (ParameterIds::oversampling)))
    {
        case 1:
            return oversampler2x.get();
        case 2:
            return oversampler4x.get();
        default:
            return nullptr;
    }
}

void BrennicAudioProcessor::updateOversamplingLatency()
{
    // 4x delays by 59.5 samples and reports 59. Rounding up would move the track in every saved mix.
    const auto* oversampler = chosenOversampler();
    setLatencySamples (oversampler != nullptr ? static_cast<int> (oversampler->getLatencyInSamples()) : 0);
}

// Besides a fresh start, amplify() uses this to recover when a block's sum of squares is not
// finite.
void BrennicAudioProcessor::clearFilterState()
{
    smoothState = {};
    dcPrevInput = {};
    dcPrevOutput = {};
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new BrennicAudioProcessor();
}
