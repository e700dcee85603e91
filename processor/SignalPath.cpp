// Old projects must play back bit for bit. The order of the operations in this file, and which of them are
// float and which double, is part of the sound.

#include "processor/BrennicAudioProcessor.h"
#include "processor/ParameterIds.h"

#include <cmath>
#include <span>

namespace
{
struct GainStage
{
    int step;
    float driveDb, makeUpDb, bias;
};

// clang-format off
constexpr GainStage gainStageTable[] {
    { 20,  0.0f,   0.0f, 0.0f },
    { 30,  4.0f,  -0.4f, 0.008f },
    { 40,  9.0f,  -1.2f, 0.02f },
    { 50, 16.0f,  -3.6f, 0.04f },
    { 60, 22.0f, -10.2f, 0.075f },
    { 70, 30.0f, -16.0f, 0.13f },
    { 80, 38.0f, -22.0f, 0.18f },
};
// clang-format on

// Below this step the output is silent, and above it the signal saturates.
constexpr int linearStep = 20;

// A shade under 2/pi and under pi/2. The gain of every saved mix depends on them.
constexpr double atanScale = 0.6366197;
constexpr double curveScale = 1.57;

// 7 Hz, in radians per second.
constexpr double dcCorner = 43.982297150257104;

constexpr double fallbackSampleRate = 48000.0;
constexpr double denormalGuard = 1.0e-18;

GainStage findGainStage (int step)
{
    for (const auto& stage : gainStageTable)
        if (stage.step == step)
            return stage;

    return { step, 0.0f, 0.0f, 0.0f };
}

/** The bias makes the curve lopsided, which adds even harmonics. */
void saturate (std::span<float> samples, float drive, float bias)
{
    for (auto& sample : samples)
        sample = std::atan (drive * sample + bias);
}

float sumOfSquaresIn (const juce::AudioBuffer<float>& buffer)
{
    auto sum = 0.0f;

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (const auto x : std::span (buffer.getReadPointer (channel), static_cast<size_t> (buffer.getNumSamples())))
            sum += x * x;

    return sum;
}

float rms (float sumOfSquares, const juce::AudioBuffer<float>& buffer, int oversamplingFactor = 1)
{
    const auto count = buffer.getNumChannels() * buffer.getNumSamples() * oversamplingFactor;
    return std::sqrt (sumOfSquares / static_cast<float> (juce::jmax (1, count)));
}
} // namespace

/** What the settings mean for each sample of one block. */
struct BrennicAudioProcessor::Coefficients
{
    Coefficients (const GainStage& stage, float trimDb, bool invertPhase, double workingRate)
        : saturates (stage.step > linearStep),
          drive (std::pow (10.0f, stage.driveDb * 0.05f)),
          bias (stage.bias),
          biasOffset (static_cast<float> (std::atan (static_cast<double> (stage.bias)) * atanScale)),
          makeUp (juce::Decibels::decibelsToGain (stage.makeUpDb)),
          dcFeedback (1.0 - dcCorner / workingRate),
          trim (juce::Decibels::decibelsToGain (trimDb)),
          polarity (invertPhase ? -1.0f : 1.0f)
    {
    }

    bool saturates;
    float drive, bias, biasOffset, makeUp;
    double dcFeedback;
    float trim, polarity;
};

void BrennicAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;

    for (auto channel = getTotalNumInputChannels(); channel < getTotalNumOutputChannels(); ++channel)
        buffer.clear (channel, 0, buffer.getNumSamples());

    const auto gainStep = static_cast<int> (rawValue (ParameterIds::gain));
    const auto trimDb = rawValue (ParameterIds::trim);
    const auto invertPhase = ! juce::exactlyEqual (rawValue (ParameterIds::phase), 0.0f);
    const auto powered = ! juce::exactlyEqual (rawValue (ParameterIds::power), 0.0f);

    // The gain comes first: its lowest step mutes even with the power off.
    if (gainStep < linearStep)
    {
        buffer.clear();
        outputLevel = 0.0f;
    }
    else if (! powered)
    {
        outputLevel = rms (sumOfSquaresIn (buffer), buffer);
    }
    else
    {
        outputLevel = amplify (buffer, gainStep, trimDb, invertPhase);
    }
}

/** Processes the buffer in place and returns its level, taken before any down-sampling. */
float BrennicAudioProcessor::amplify (juce::AudioBuffer<float>& buffer, int gainStep, float trimDb, bool invertPhase)
{
    auto* oversampler = chosenOversampler();
    const auto factor = oversampler != nullptr ? static_cast<int> (oversampler->getOversamplingFactor()) : 1;
    const auto hostRate = getSampleRate() > 0.0 ? getSampleRate() : fallbackSampleRate;
    const Coefficients coefficients (findGainStage (gainStep), trimDb, invertPhase, hostRate * factor);

    const Block block (buffer);
    const auto sumOfSquares = oversampler != nullptr ? runOversampled (*oversampler, block, coefficients)
                                                     : runStage (block, coefficients, 0.0f);

    if (std::isfinite (sumOfSquares))
        return rms (sumOfSquares, buffer, factor);

    // One bad sample would otherwise circle in the DC blocker until the host activates the plug-in again.
    buffer.clear();
    clearFilterState();

    if (oversampler != nullptr)
        oversampler->reset();

    return 0.0f;
}

/** Runs the stage at the engine's rate, in slices that the engine can hold, and returns the sum of squares. */
float BrennicAudioProcessor::runOversampled (Oversampler& oversampler, const Block& block,
                                             const Coefficients& coefficients)
{
    auto sumOfSquares = 0.0f;

    if (oversamplerCapacity == 0)
        return sumOfSquares;

    for (size_t start = 0; start < block.getNumSamples(); start += oversamplerCapacity)
    {
        auto slice = block.getSubBlock (start, juce::jmin (oversamplerCapacity, block.getNumSamples() - start));

        // The engine hands back two channels even for mono, and the spare one must not dilute the level.
        const auto upsampled = oversampler.processSamplesUp (slice).getSubsetChannelBlock (0, slice.getNumChannels());

        sumOfSquares = runStage (upsampled, coefficients, sumOfSquares);
        oversampler.processSamplesDown (slice);
    }

    return sumOfSquares;
}

/** Takes each channel through the whole stage. Returns sumOfSquares with this block's squares added. */
float BrennicAudioProcessor::runStage (const Block& block, const Coefficients& coefficients, float sumOfSquares)
{
    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
    {
        const std::span samples (block.getChannelPointer (channel), block.getNumSamples());

        if (coefficients.saturates)
            saturate (samples, coefficients.drive, coefficients.bias);

        // Copies can stay in registers, which makes the loop a third faster.
        auto prevInput = dcPrevInput[channel], prevOutput = dcPrevOutput[channel], smooth = smoothState[channel];

        for (auto& sample : samples)
        {
            // The offset undoes the bias, so that silence stays at zero.
            const auto centred = sample * static_cast<float> (atanScale) - coefficients.biasOffset;
            const auto shaped = static_cast<double> (centred) * curveScale * static_cast<double> (coefficients.makeUp);

            const auto blocked = (shaped - prevInput) + coefficients.dcFeedback * prevOutput;
            prevInput = shaped;
            prevOutput = blocked;

            // With a coefficient of 1 this filters nothing, but its rounding can reach the output.
            const auto smoothed = (blocked - smooth) + smooth;
            smooth = (smoothed + denormalGuard) - denormalGuard;

            sample = static_cast<float> (smoothed) * coefficients.trim * coefficients.polarity;
            sumOfSquares += sample * sample;
        }

        dcPrevInput[channel] = prevInput;
        dcPrevOutput[channel] = prevOutput;
        smoothState[channel] = smooth;
    }

    return sumOfSquares;
}
