/*
 * Opens the real editor on a test instance and checks its layout, its drawing and its links to the
 * parameters. Most tests set a parameter or a control, then compare a snapshot with the embedded
 * pictures or read the parameter back. No message loop runs here, so whatever the editor does on
 * its timer happens only when a test calls timerCallback itself.
 */
#include "Pixels.h"
#include "editor/BrennicAudioProcessorEditor.h"
#include "tests/processor/Fixture.h"

namespace
{
/** An open editor, whose controls are found by their place in the stacking order. */
class Editor : public testing::Test, public Instance
{
protected:
    // The cast to a reference throws if the stacking order changes and another kind of control is
    // at this index.
    template <typename Control>
    Control& child (int index)
    {
        return dynamic_cast<Control&> (*editor.getChildComponent (index));
    }

    // The Instance base is built before this member and destroyed after it, so the processor
    // outlives the editor. The references below look into the editor and must stay declared after
    // it.
    BrennicAudioProcessorEditor editor { processor };
    juce::Slider& gainKnob = child<juce::Slider> (0);
    juce::Slider& trimKnob = child<juce::Slider> (1);
    juce::ImageButton& phaseButton = child<juce::ImageButton> (2);
    juce::ImageButton& powerButton = child<juce::ImageButton> (3);
    SignalMeterComponent& meter = child<SignalMeterComponent> (4);
    OsTextButton& osButton = child<OsTextButton> (5);
};
} // namespace

TEST_F (Editor, PlacesTheControlsToThePixel)
{
    // Each box is x, y, width and height. The first row is the scale of 1, and each axis is scaled
    // by itself and cut to whole pixels: at 600 by 105, a 142 by 142 knob becomes 61.2 by 60.9,
    // hence 61 by 60.
    const struct
    {
        int width, height;
        const char* boxes;
    } cases[] {
        { 1392, 245, "195 52 142 142, 550 85 81 81, 372 52 142 142, 1130 52 142 142, 619 48 75 75, 1275 105 100 30" },
        { 600, 105, "84 22 61 60, 237 36 34 34, 160 22 61 60, 487 22 61 60, 266 20 32 32, 549 45 43 12" },
        { 1000, 176, "140 37 102 102, 395 61 58 58, 267 37 102 102, 811 37 102 102, 444 34 53 53, 915 75 71 21" },
        { 2085, 367,
          "292 77 212 212, 823 127 121 121, 557 77 212 212, 1692 77 212 212, 927 71 112 112, 1909 157 149 44" },
    };

    for (const auto& [width, height, expected] : cases)
    {
        editor.setSize (width, height);
        juce::StringArray boxes;

        for (int i = 0; i < 6; ++i)
            boxes.add (editor.getChildComponent (i)->getBounds().toString());

        EXPECT_EQ (boxes.joinIntoString (", ").toStdString(), expected);
    }
}

TEST_F (Editor, StretchesTheBackgroundFromEdgeToEdge)
{
    // Transparent controls leave only the background in the snapshot.
    for (auto* control : editor.getChildren())
        control->setAlpha (0.0f);

    for (const auto& [width, height] : { std::pair { 1392, 245 }, { 600, 105 }, { 2085, 367 } })
    {
        editor.setSize (width, height);
        // Index 0 means that the one picture given matches, and -1 would mean that it does not.
        EXPECT_EQ (pictureShown (editor, { resource ("BRENNIC_BG_FULL_png") }), 0) << width;
    }
}

TEST_F (Editor, DrawsTheFrameOfEachGainStep)
{
    const auto frames = framesOf (resource ("GainKnob_Strip_png"));

    // Gains of 10, 20 and so on to 80 belong to frames 0 to 7.
    for (int frame = 0; frame < 8; ++frame)
    {
        set ({ { "gain", float (10 + 10 * frame) } });
        EXPECT_EQ (pictureShown (gainKnob, frames), frame);
    }
}

TEST_F (Editor, DrawsTheTrimKnobUprightAtZeroDecibels)
{
    const auto upright = resource ("Trim_Knob_png");
    // Turning and scaling may smooth the picture a little, so the match need not be exact. The
    // second check is relative to this difference: one decibel must add more than half a level to
    // it.
    const auto atZero = difference (snapshot (trimKnob), upright);
    EXPECT_LT (atZero, 0.5);

    set ({ { "trim", 1 } });
    EXPECT_GT (difference (snapshot (trimKnob), upright), atZero + 0.5);
}

TEST_F (Editor, KnobsSetTheirParametersAndReturnToTheDefaults)
{
    // The synchronous notification passes the value on before the call returns, so the parameter
    // can be read at once.
    gainKnob.setValue (68, juce::sendNotificationSync);
    trimKnob.setValue (-6, juce::sendNotificationSync);

    // The gain moves in steps of 10, so 68 becomes 70, while the trim keeps its value up to float
    // rounding.
    EXPECT_EQ (get ("gain"), 70.0f);
    EXPECT_NEAR (get ("trim"), -6.0f, 1e-4);
    EXPECT_NEAR (gainKnob.getDoubleClickReturnValue(), 20.0, 1e-4);
    EXPECT_NEAR (trimKnob.getDoubleClickReturnValue(), 0.0, 1e-4);
}

TEST_F (Editor, TogglesFollowTheirParametersBothWays)
{
    const struct
    {
        juce::ImageButton& button;
        const char *id, *off, *on;
    } cases[] {
        { phaseButton, "phase", "Phase_Off_png", "Phase_On_png" },
        { powerButton, "power", "Power_Off_png", "Power_On_png" },
    };

    for (const auto& [button, id, off, on] : cases)
    {
        SCOPED_TRACE (id);
        const std::vector pictures { resource (off), resource (on) };

        // First from the parameter to the button, then from the button to the parameter.
        set ({ { id, 1 } });
        EXPECT_EQ (pictureShown (button, pictures), 1);

        button.setToggleState (false, juce::sendNotificationSync);
        // Hovering must not bring up another picture, so the comparison below is made in this
        // state.
        button.setState (juce::Button::buttonOver);
        EXPECT_EQ (get (id), 0.0f);
        EXPECT_EQ (pictureShown (button, pictures), 0);
        // Called through Component, where hitTest is public.
        EXPECT_TRUE (static_cast<juce::Component&> (button).hitTest (0, 0)) << "the transparent corner takes clicks";
    }
}

TEST_F (Editor, TheMeterShowsTheLevelAtEachTick)
{
    const auto frames = framesOf (resource ("LED_Strip_png"));
    // In milliseconds, so about 30 ticks a second.
    EXPECT_EQ (editor.getTimerInterval(), 33);

    // Storing a level does not touch the meter. The picture changes only once the timer callback
    // has passed the level on.
    processor.outputLevel = 1.0f;
    EXPECT_EQ (pictureShown (meter, frames), 0) << "before the first tick";

    for (const auto& [level, frame] : { std::pair { 1.0f, 3 }, { 0.5f, 2 }, { 0.1f, 1 }, { 0.0f, 0 } })
    {
        processor.outputLevel = level;
        editor.timerCallback();
        EXPECT_EQ (pictureShown (meter, frames), frame);
    }
}

TEST_F (Editor, TheOversamplingButtonCyclesThroughTheChoices)
{
    // The rows build on each other: each starts from the choice that the row before it left, and
    // the first from choice 0.
    const struct
    {
        int clicks;
        float choice;
        const char* text;
        juce::uint32 colour;
    } steps[] {
        { 1, 1, "OS: 2x", 0xffffa500 },
        { 1, 2, "OS: 4x", 0xffffa500 },
        { 1, 0, "OS: Off", 0x99808080 },
        { 2, 2, "OS: 4x", 0xffffa500 },
    };

    EXPECT_EQ (osButton.getButtonText(), "") << "before the first tick";

    for (const auto& [clicks, choice, text, colour] : steps)
    {
        // Two clicks without a tick between them still advance by two, from 0 to 2, so the next
        // choice cannot depend on the text shown, which is stale by then.
        for (int i = 0; i < clicks; ++i)
            osButton.onClick();

        editor.timerCallback();
        EXPECT_EQ (get ("oversampling"), choice);
        EXPECT_EQ (osButton.getButtonText(), text);
        // Opaque orange while oversampling, and grey at 60 % opacity (0x99 of 0xff) when it is
        // off.
        EXPECT_EQ (osButton.findColour (juce::TextButton::textColourOffId).getARGB(), colour);
    }
}

// A new editor must show settings made before it existed, without waiting for a tick or a change.
TEST (NewEditor, OpensOnTheCurrentSettings)
{
    Instance instance ({ { "gain", 70 }, { "trim", -12 }, { "phase", 1 }, { "power", 0 } });
    const std::unique_ptr<juce::Component> editor (instance.processor.createEditor());

    EXPECT_NEAR (dynamic_cast<juce::Slider&> (*editor->getChildComponent (0)).getValue(), 70, 1e-4);
    EXPECT_NEAR (dynamic_cast<juce::Slider&> (*editor->getChildComponent (1)).getValue(), -12, 1e-4);
    EXPECT_TRUE (dynamic_cast<juce::Button&> (*editor->getChildComponent (2)).getToggleState());
    EXPECT_FALSE (dynamic_cast<juce::Button&> (*editor->getChildComponent (3)).getToggleState());
}
