/*
 * Times the processor's audio path and the editor's painting with Google Benchmark. The audio
 * cases read channels, factor and block length through Setup, and measure() runs a callable over a
 * fresh copy of the same input in each iteration. Instance is that callable for the real
 * processor, while bareFloor passes a lambda with just the oversampling engine and an arctangent,
 * as a yardstick. The registrations at the end choose the argument grids, whose order must match
 * the order in which Setup reads them.
 */
#include "processor/BrennicAudioProcessor.h"
#include "processor/ParameterIds.h"

#include <benchmark/benchmark.h>

#include <span>

namespace
{
using Buffer = juce::AudioBuffer<float>;

constexpr double sampleRate = 48000.0;
// Step 20 is the highest that skips the saturation, and step 60 goes through it with 22 dB of
// drive.
constexpr int usualBlock = 512, linearGain = 20, drivenGain = 60;
const std::vector<int64_t> monoAndStereo { 1, 2 }, allFactors { 1, 2, 4 };

/** The arguments that the audio benchmarks share. */
struct Setup
{
    // Halving the factor turns 1, 2 and 4 into 0, 1 and 2 stages, which are also the indices of
    // the oversampling choices.
    explicit Setup (const benchmark::State& state)
        : channels (int (state.range (0))),
          stages (size_t (state.range (1) / 2)),
          length (int (state.range (2)))
    {
    }

    Buffer noise() const
    {
        Buffer buffer (channels, length);
        // The fixed seed gives each case the same noise, so that timings can be compared between
        // runs.
        juce::Random random (1);

        for (int channel = 0; channel < channels; ++channel)
            for (int i = 0; i < length; ++i)
                buffer.setSample (channel, i, random.nextFloat() - 0.5f);

        return buffer;
    }

    int channels;
    size_t stages;
    int length;
};

struct Instance
{
    // Preparing with the block length as the maximum lets the engines take each block in a single
    // slice.
    Instance (const Setup& setup, int gain)
    {
        set (ParameterIds::gain, float (gain));
        set (ParameterIds::oversampling, float (setup.stages));
        processor.setPlayConfigDetails (setup.channels, setup.channels, sampleRate, setup.length);
        processor.prepareToPlay (sampleRate, setup.length);
    }

    void set (const char* id, float value)
    {
        auto* parameter = processor.parameters.getParameter (id);
        // The host-facing setter takes 0 to 1, so gain 60 in the range 10 to 80 goes in as about
        // 0.714.
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }

    void operator() (Buffer& buffer) { processor.processBlock (buffer, midi); }

    // Declared first, so that JUCE is running before the processor is built and until after it is
    // destroyed.
    juce::ScopedJuceInitialiser_GUI juceRuntime;
    BrennicAudioProcessor processor;
    juce::MidiBuffer midi;
};

template <typename Process>
void measure (benchmark::State& state, const Buffer& input, Process&& process)
{
    auto buffer = input;

    for (auto _ : state)
    {
        // The processing works in place, so without this copy each iteration would feed on the
        // last one's output. The copy's cost is part of the time.
        buffer.makeCopyOf (input, true);
        process (buffer);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }

    using benchmark::Counter;
    // Inverting the rate gives time per sample frame: a 512-sample block that takes 5.12
    // microseconds shows 10 nanoseconds.
    state.counters["per_frame"] =
        Counter (input.getNumSamples(), Counter::kIsIterationInvariantRate | Counter::kInvert);
}

void processBlock (benchmark::State& state, int gain)
{
    const Setup setup (state);
    measure (state, setup.noise(), Instance (setup, gain));
}

/** As the filters decay, denormal numbers would slow this down. */
void silenceAfterSignal (benchmark::State& state)
{
    const Setup setup (state);
    Instance instance (setup, drivenGain);

    auto buffer = setup.noise();
    // One block of noise charges the filters. The same instance then runs on through the silent
    // iterations, so its state keeps decaying across them.
    instance (buffer);
    buffer.clear();
    measure (state, buffer, instance);
}

/** What any driven path must cost: the engine up and down, and one atanf for each sample in between. */
void bareFloor (benchmark::State& state)
{
    using Oversampler = juce::dsp::Oversampling<float>;

    // atanf's cost depends on its argument, so it gets the range that gain 60 gives it.
    constexpr auto drive = 12.6f;

    const Setup setup (state);
    Oversampler engine (2, setup.stages, Oversampler::filterHalfBandFIREquiripple, true);
    engine.initProcessing (size_t (setup.length));

    measure (state, setup.noise(),
             [&] (Buffer& buffer)
             {
                 juce::dsp::AudioBlock<float> block (buffer);
                 // With no stages, working is a view of the buffer itself, so the loop below
                 // writes straight into it.
                 const auto working = setup.stages > 0 ? engine.processSamplesUp (block) : block;

                 // Counts the channels of the block, not of the engine, which is built for two
                 // even when the input is mono.
                 for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
                     for (auto& sample : std::span (working.getChannelPointer (channel), working.getNumSamples()))
                         sample = std::atan (drive * sample);

                 if (setup.stages > 0)
                     engine.processSamplesDown (block);
             });
}

void repaint (benchmark::State& state)
{
    constexpr auto repaintsPerSecond = 30;

    const juce::ScopedJuceInitialiser_GUI juceRuntime;
    BrennicAudioProcessor processor;
    const std::unique_ptr<juce::Component> editor (processor.createEditor());
    const juce::Image screen (juce::Image::ARGB, editor->getWidth(), editor->getHeight(), true);

    const auto paint = [&]
    {
        juce::Graphics g (screen);
        editor->paintEntireComponent (g, false);
    };

    // The first tick gives the button its text, and the first paint decodes the background.
    dynamic_cast<juce::Timer&> (*editor).timerCallback();
    paint();

    for (auto _ : state)
        paint();

    using benchmark::Counter;
    // Time per paint multiplied by 30: a paint of 1 ms shows as 0.03 seconds of work in each
    // second.
    state.counters["core_time_per_second"] =
        Counter (1.0 / repaintsPerSecond, Counter::kIsIterationInvariantRate | Counter::kInvert);
}

void everyLayout (benchmark::internal::Benchmark* b)
{
    b->ArgNames ({ "channels", "factor", "block" })->ArgsProduct ({ monoAndStereo, allFactors, { usualBlock } });
}

void everyBlockLength (benchmark::internal::Benchmark* b)
{
    // Stereo only: three factors by four lengths make twelve runs.
    b->ArgNames ({ "channels", "factor", "block" })->ArgsProduct ({ { 2 }, allFactors, { 64, 256, 1024, 4096 } });
}
} // namespace

BENCHMARK_CAPTURE (processBlock, linear, linearGain)->Apply (everyLayout);
BENCHMARK_CAPTURE (processBlock, driven, drivenGain)->Apply (everyLayout);
BENCHMARK (bareFloor)->Apply (everyLayout);
BENCHMARK (silenceAfterSignal)->Apply (everyLayout);
BENCHMARK_CAPTURE (processBlock, drivenByLength, drivenGain)->Apply (everyBlockLength);
BENCHMARK (repaint)->Unit (benchmark::kMillisecond);
