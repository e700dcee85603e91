#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

#include <array>
#include <atomic>
#include <memory>

/** One instance of the plug-in, as the host drives it: its parameters, its signal path and its saved state. */
class BrennicAudioProcessor final : public juce::AudioProcessor, public juce::AudioProcessorValueTreeState::Listener
{
public:
    BrennicAudioProcessor();
    ~BrennicAudioProcessor() override;

    const juce::String getName() const override { return JucePlugin_Name; }

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}

    using juce::AudioProcessor::processBlock;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;

    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    /** Defined beside the editor, so that nothing in this folder depends on it. */
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    void parameterChanged (const juce::String& parameterID, float newValue) override;

    juce::AudioProcessorValueTreeState parameters;

    /** The linear RMS of the last block. The audio thread writes it; any thread may read it. */
    std::atomic<float> outputLevel { 0.0f };

private:
    using Oversampler = juce::dsp::Oversampling<float>;
    using Block = juce::dsp::AudioBlock<float>;
    struct Coefficients;

    static constexpr size_t maxChannels = 2;

    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    float rawValue (juce::StringRef parameterID) const;
    Oversampler* chosenOversampler() const;
    void updateOversamplingLatency();
    void clearFilterState();

    float amplify (juce::AudioBuffer<float>&, int gainStep, float trimDb, bool invertPhase);
    float runOversampled (Oversampler&, const Block&, const Coefficients&);
    float runStage (const Block&, const Coefficients&, float sumOfSquares);

    std::array<double, maxChannels> smoothState {}, dcPrevInput {}, dcPrevOutput {};
    std::unique_ptr<Oversampler> oversampler2x, oversampler4x;

    /** The most samples that the engines take at once; 0 until they are prepared. getBlockSize() will not do,
        since a host can change that without preparing again. */
    size_t oversamplerCapacity = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BrennicAudioProcessor)
};
