#pragma once

#include "editor/FilmStripLookAndFeel.h"
#include "editor/OsTextButton.h"
#include "editor/RotaryKnobLookAndFeel.h"
#include "editor/SignalMeterComponent.h"
#include "processor/BrennicAudioProcessor.h"

#include <memory>

/** The front panel. Its timer polls the processor for what to show, so the audio thread never calls into it. */
class BrennicAudioProcessorEditor final : public juce::AudioProcessorEditor, public juce::Timer
{
public:
    explicit BrennicAudioProcessorEditor (BrennicAudioProcessor&);
    ~BrennicAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override;

private:
    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;
    using ButtonAttachment = juce::AudioProcessorValueTreeState::ButtonAttachment;

    void addKnob (juce::Slider&, juce::LookAndFeel&);
    void addToggle (juce::ImageButton&, const juce::Image& off, const juce::Image& on);

    int oversamplingChoice() const;
    void cycleOversampling();
    void showOversampling();
    void showLevel();

    BrennicAudioProcessor& audioProcessor;

    juce::Slider gainSlider, trimSlider;
    std::unique_ptr<FilmStripLookAndFeel> filmStripLookAndFeel;
    std::unique_ptr<RotaryKnobLookAndFeel> rotaryKnobLookAndFeel;
    juce::ImageButton phaseButton, powerButton;
    SignalMeterComponent signalMeter;
    OsTextButton osButton;

    // Last, so that they are destroyed before the controls that they listen to.
    std::unique_ptr<SliderAttachment> gainAttachment, trimAttachment;
    std::unique_ptr<ButtonAttachment> phaseAttachment, powerAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BrennicAudioProcessorEditor)
};
