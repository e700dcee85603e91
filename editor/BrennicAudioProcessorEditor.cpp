/*
 * Builds the front panel, lays it out over a background picture and keeps it in step with the
 * processor. Attachments tie the knobs and the toggles to their parameters in both directions. The
 * oversampling button and the LED have no attachment: a timer reads their values and updates them.
 * A click on the button therefore only changes the parameter, and the new text follows at the next
 * tick. Control positions are stored at the design size and scaled whenever the window changes.
 */
#include "editor/BrennicAudioProcessorEditor.h"

#include "processor/ParameterIds.h"

#include <BinaryData.h>

namespace
{
constexpr int designWidth = 1392, designHeight = 245;
// The upper limit is one and a half times the design size, 2088 by 367.5, cut to whole pixels.
constexpr int minWidth = 600, minHeight = 105, maxWidth = 2088, maxHeight = 367;
// About 30 ticks a second.
constexpr int refreshIntervalMs = 33;

/** A control's place at the design size. The background has its scale and its legend printed to match. */
struct Box
{
    float x, y, width, height;
};

constexpr Box gainBox { 195, 52, 142, 142 };
constexpr Box trimBox { 550, 85, 81, 81 };
constexpr Box phaseBox { 372, 52, 142, 142 };
constexpr Box powerBox { 1130, 52, 142, 142 };
constexpr Box meterBox { 619, 48, 75, 75 };
constexpr Box osBox { 1275, 105, 100, 30 };

// Both are ARGB. The grey's alpha of 0x99 makes it 60 % opaque.
constexpr juce::uint32 dimmedGrey = 0x99808080, orange = 0xffffa500;

struct ChoiceDisplay
{
    const char* text;
    juce::uint32 colour;
};

// Indexed by the parameter's value, so the order must match the choices in
// createParameterLayout().
constexpr ChoiceDisplay oversamplingDisplays[] {
    { "OS: Off", dimmedGrey },
    { "OS: 2x", orange },
    { "OS: 4x", orange },
};

constexpr auto numOversamplingChoices = static_cast<int> (std::size (oversamplingDisplays));

// Scales each axis by itself and cuts to whole pixels. In a window 696 wide, half the design
// width, the gain knob's x of 195 becomes 97.5 and then 97, and its width of 142 becomes 71.
juce::Rectangle<int> scaled (const Box& box, juce::Rectangle<float> window)
{
    // In float, these products are whole at the design size. In double, some fall just short and lose a pixel.
    const auto across = [&] (float x) { return static_cast<int> (window.getWidth() * (x / designWidth)); };
    const auto down = [&] (float y) { return static_cast<int> (window.getHeight() * (y / designHeight)); };

    return { across (box.x), down (box.y), across (box.width), down (box.height) };
}
} // namespace

juce::AudioProcessorEditor* BrennicAudioProcessor::createEditor()
{
    // The caller takes ownership of the editor.
    return new BrennicAudioProcessorEditor (*this);
}

// The order matters. The controls are set up before the attachments give them their parameters'
// values, and setSize() comes after both because it calls resized(), which places them. The timer
// starts last, when all that its callback touches exists.
BrennicAudioProcessorEditor::BrennicAudioProcessorEditor (BrennicAudioProcessor& owner)
    : AudioProcessorEditor (owner),
      audioProcessor (owner)
{
    using namespace BinaryData;
    // The cache shares decoded pictures, so asking for the same data again, as paint() does, need
    // not decode it anew while the entry is held.
    const auto picture = juce::ImageCache::getFromMemory;

    filmStripLookAndFeel =
        std::make_unique<FilmStripLookAndFeel> (picture (GainKnob_Strip_png, GainKnob_Strip_pngSize));
    addKnob (gainSlider, *filmStripLookAndFeel);

    rotaryKnobLookAndFeel = std::make_unique<RotaryKnobLookAndFeel> (picture (Trim_Knob_png, Trim_Knob_pngSize));
    addKnob (trimSlider, *rotaryKnobLookAndFeel);

    const auto phaseOff = picture (Phase_Off_png, Phase_Off_pngSize);
    const auto phaseOn = picture (Phase_On_png, Phase_On_pngSize);
    addToggle (phaseButton, phaseOff, phaseOn);

    const auto powerOff = picture (Power_Off_png, Power_Off_pngSize);
    const auto powerOn = picture (Power_On_png, Power_On_pngSize);
    addToggle (powerButton, powerOff, powerOn);

    signalMeter.ledStrip = picture (LED_Strip_png, LED_Strip_pngSize);
    addAndMakeVisible (signalMeter);

    osButton.setColour (juce::TextButton::textColourOffId, juce::Colour (dimmedGrey));
    // The lambda can hold this because the button is a member and goes when the editor does.
    osButton.onClick = [this] { cycleOversampling(); };
    addAndMakeVisible (osButton);

    auto& parameters = audioProcessor.parameters;
    gainAttachment = std::make_unique<SliderAttachment> (parameters, ParameterIds::gain, gainSlider);
    trimAttachment = std::make_unique<SliderAttachment> (parameters, ParameterIds::trim, trimSlider);
    phaseAttachment = std::make_unique<ButtonAttachment> (parameters, ParameterIds::phase, phaseButton);
    powerAttachment = std::make_unique<ButtonAttachment> (parameters, ParameterIds::power, powerButton);

    setResizable (true, true);
    setResizeLimits (minWidth, minHeight, maxWidth, maxHeight);
    getConstrainer()->setFixedAspectRatio (static_cast<double> (designWidth) / designHeight);
    setSize (designWidth, designHeight);

    startTimer (refreshIntervalMs);
}

BrennicAudioProcessorEditor::~BrennicAudioProcessorEditor()
{
    // No tick may arrive while the members are being taken apart.
    stopTimer();

    // The look-and-feels are destroyed before the sliders that use them.
    gainSlider.setLookAndFeel (nullptr);
    trimSlider.setLookAndFeel (nullptr);
}

void BrennicAudioProcessorEditor::paint (juce::Graphics& g)
{
    // Looked up at each paint instead of being kept in a member. If the data cannot be decoded,
    // nothing is drawn.
    const auto background =
        juce::ImageCache::getFromMemory (BinaryData::BRENNIC_BG_FULL_png, BinaryData::BRENNIC_BG_FULL_pngSize);

    if (background.isValid())
        g.drawImage (background, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
}

void BrennicAudioProcessorEditor::resized()
{
    const auto window = getLocalBounds().toFloat();

    gainSlider.setBounds (scaled (gainBox, window));
    trimSlider.setBounds (scaled (trimBox, window));
    phaseButton.setBounds (scaled (phaseBox, window));
    powerButton.setBounds (scaled (powerBox, window));
    signalMeter.setBounds (scaled (meterBox, window));
    osButton.setBounds (scaled (osBox, window));
}

// Runs on the message thread, so it can touch the components directly.
void BrennicAudioProcessorEditor::timerCallback()
{
    showLevel();
    showOversampling();
    repaint();
}

void BrennicAudioProcessorEditor::addKnob (juce::Slider& knob, juce::LookAndFeel& look)
{
    // The slider does not own the look-and-feel, so the destructor has to detach it again.
    knob.setLookAndFeel (&look);
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    addAndMakeVisible (knob);
}

void BrennicAudioProcessorEditor::addToggle (juce::ImageButton& button, const juce::Image& off, const juce::Image& on)
{
    constexpr auto resizeToFitPicture = false, rescalePicture = true, keepProportions = true;
    constexpr auto opaque = 1.0f;
    // A default colour is fully transparent, which leaves the pictures as they are.
    const juce::Colour noTint;

    button.setImages (resizeToFitPicture, rescalePicture, keepProportions, off, opaque, noTint, // at rest
                      off, opaque, noTint,                                                      // under the mouse
                      on, opaque, noTint);                                                      // pressed or toggled on
    // Makes a click flip the toggle state, which is what the attachment passes on to the
    // parameter.
    button.setClickingTogglesState (true);
    addAndMakeVisible (button);
}

int BrennicAudioProcessorEditor::oversamplingChoice() const
{
    // The raw value is the choice's index held as an atomic float, 0 to 2, not the 0 to 1 form
    // that the host sees.
    return static_cast<int> (audioProcessor.parameters.getRawParameterValue (ParameterIds::oversampling)->load());
}

void BrennicAudioProcessorEditor::cycleOversampling()
{
    auto* parameter = audioProcessor.parameters.getParameter (ParameterIds::oversampling);
    // Wraps round: after 4x, (2 + 1) % 3 is 0, which is Off.
    const auto next = (oversamplingChoice() + 1) % numOversamplingChoices;

    // The setter wants 0 to 1, so index 1 goes in as 0.5. The host is told, and can record the
    // click as automation.
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (static_cast<float> (next)));
}

void BrennicAudioProcessorEditor::showOversampling()
{
    const auto choice = oversamplingChoice();

    // The index comes from outside the table, so it is checked before it is used to read from it.
    if (! juce::isPositiveAndBelow (choice, numOversamplingChoices))
        return;

    const auto& display = oversamplingDisplays[choice];
    osButton.setButtonText (display.text);
    osButton.setColour (juce::TextButton::textColourOffId, juce::Colour (display.colour));
}

void BrennicAudioProcessorEditor::showLevel()
{
    // Turns the RMS of the last block into one of four frames, so small changes of level mostly
    // leave the LED alone.
    const auto frame = frameForLevel (audioProcessor.outputLevel.load());

    if (frame != signalMeter.ledIndex)
    {
        signalMeter.ledIndex = frame;
        signalMeter.repaint();
    }
}
