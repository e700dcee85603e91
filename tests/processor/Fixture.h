/*
 * Gives the processor tests a processor to drive, signals to feed it and checks on what comes out.
 * A test usually builds an Instance from settings, which are applied before it is prepared, then
 * passes generated buffers through process(). The processor keeps its state between those calls,
 * so a test that needs a fresh start builds another Instance or prepares again.
 */
#pragma once

#include "processor/BrennicAudioProcessor.h"

#include <gtest/gtest.h>

#include <vector>

using Buffer = juce::AudioBuffer<float>;

/** Raw values by parameter ID. */
using Settings = std::vector<std::pair<const char*, float>>;

/** A processor with the calls around it that a host would make. */
struct Instance
{
    /* Leaves the processor unprepared, which is enough for tests of parameters and saved state. */
    Instance() = default;

    explicit Instance (const Settings& settings, int channels = 2, double sampleRate = 48000.0, int maxBlock = 4800)
    {
        set (settings);
        prepare (channels, sampleRate, maxBlock);
    }

    void prepare (int channels, double sampleRate, int maxBlock)
    {
        processor.setPlayConfigDetails (channels, channels, sampleRate, maxBlock);
        processor.prepareToPlay (sampleRate, maxBlock);
    }

    /* The host's call takes values from 0 to 1, so raw ones are converted first: a gain of 20 in
       the range 10 to 80 goes in as 1/7. Entries are applied in order, and an ID may come more
       than once. */
    void set (const Settings& settings)
    {
        for (const auto& [id, value] : settings)
            parameter (id).setValueNotifyingHost (parameter (id).convertTo0to1 (value));
    }

    /* The ID must be one that the processor has, as the pointer is not checked. */
    juce::RangedAudioParameter& parameter (const char* id) { return *processor.parameters.getParameter (id); }
    float get (const char* id) const { return processor.parameters.getRawParameterValue (id)->load(); }
    float level() const { return processor.outputLevel; }

    /* The buffer is taken by value because the processor works in place. The caller's input stays
       as it was and can be used again. */
    Buffer process (Buffer buffer)
    {
        processor.processBlock (buffer, midi);
        return buffer;
    }

    std::string save()
    {
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        return { block.begin(), block.end() };
    }

    /** From an allocation of the exact size, so that AddressSanitizer sees any read beyond it. */
    void restore (const std::string& block)
    {
        const std::vector<char> bytes (block.begin(), block.end());
        processor.setStateInformation (bytes.data(), static_cast<int> (bytes.size()));
    }

    bool parametersAreInRange()
    {
        const auto ids = { "gain", "trim", "phase", "power", "oversampling" };

        return std::all_of (ids.begin(), ids.end(),
                            [this] (const char* id)
                            {
                                const auto& range = parameter (id).getNormalisableRange();
                                const auto value = get (id);
                                /* A NaN fails both comparisons and so counts as out of range. */
                                return value >= range.start && value <= range.end;
                            });
    }

    /* Declared before the processor, so that JUCE is running before the processor is built and
       until after it is destroyed. */
    juce::ScopedJuceInitialiser_GUI juceRuntime;
    BrennicAudioProcessor processor;
    juce::MidiBuffer midi;
};

/* The source is called for the whole of one channel, then the next, and is given only the sample's
   index. One without state fills all channels alike; one with state, such as noise(), goes on and
   fills them differently. */
template <typename Source>
Buffer generate (int channels, int length, Source&& sampleAt)
{
    Buffer buffer (channels, length);

    for (int channel = 0; channel < channels; ++channel)
        for (int i = 0; i < length; ++i)
            buffer.setSample (channel, i, static_cast<float> (sampleAt (i)));

    return buffer;
}

/** 1 kHz at 48 kHz, so 48 samples to a period. */
inline Buffer sine (int channels, int length, double amplitude)
{
    return generate (channels, length,
                     [=] (int i) { return amplitude * std::sin (juce::MathConstants<double>::twoPi * i / 48); });
}

/** Full-scale noise, the same with every compiler and library. */
inline Buffer noise (int channels, int length, std::uint32_t seed = 1)
{
    return generate (channels, length,
                     [&] (int)
                     {
                         /* Unsigned arithmetic wraps at 2^32 by definition. The scaling takes 0 to
                            -1 and 2147483648 to 0; seed 1 gives about -0.527 first. */
                         seed = seed * 1664525u + 1013904223u;
                         return seed / 2147483648.0 - 1.0;
                     });
}

/* Channel after channel, not interleaved. A buffer without samples gives an empty vector, which
   passes both checks below. */
inline std::vector<float> samplesOf (const Buffer& buffer)
{
    std::vector<float> samples;

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        std::copy_n (buffer.getReadPointer (channel), buffer.getNumSamples(), std::back_inserter (samples));

    return samples;
}

inline bool isFinite (const Buffer& buffer)
{
    return std::ranges::all_of (samplesOf (buffer), [] (float x) { return std::isfinite (x); });
}

/* Negative zero counts as silence, a NaN does not. */
inline bool isSilent (const Buffer& buffer)
{
    return std::ranges::all_of (samplesOf (buffer), [] (float x) { return juce::exactlyEqual (x, 0.0f); });
}
