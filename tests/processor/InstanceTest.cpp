/*
 * Tests the processor's behaviour around the sound itself: how parameters snap, when latency is
 * reported and whether the figure is true, and what the lifecycle calls do to the filters. Outputs
 * are compared bit for bit with those of a second instance, an earlier block or the input, so no
 * expected samples are stored.
 */
#include "Fixture.h"

TEST (Parameters, SnapTheHostsValuesToTheirSteps)
{
    // The gain moves in tens from 10 to 80: 0.07 is 14.9 and falls to 10, 0.08 is 15.6 and rises
    // to 20, and 0.5 is 45, halfway, and goes up. The trim is not linear, as its middle is 0 in a
    // range from -48 to 12.
    const struct
    {
        const char* id;
        float normalised, raw;
        const char* text;
    } cases[] {
        { "gain", 0.0f, 10, "10" },         { "gain", 0.07f, 10, "10" },       { "gain", 0.08f, 20, "20" },
        { "gain", 0.5f, 50, "50" },         { "gain", 1.0f, 80, "80" },        { "trim", 0.0f, -48, "-48.0" },
        { "trim", 0.25f, -9.6f, "-9.6" },   { "trim", 0.5f, 0, "0.0" },        { "trim", 0.75f, 6.7f, "6.7" },
        { "trim", 1.0f, 12, "12.0" },       { "phase", 0.49f, 0, "Off" },      { "phase", 0.5f, 1, "On" },
        { "power", 0.0f, 0, "Off" },        { "oversampling", 0.5f, 1, "2x" }, { "oversampling", 0.25f, 0, "Off" },
        { "oversampling", 0.75f, 2, "4x" },
    };

    Instance instance;

    for (const auto& [id, normalised, raw, text] : cases)
    {
        instance.parameter (id).setValueNotifyingHost (normalised);
        EXPECT_NEAR (instance.get (id), raw, 1e-5) << id << " at " << normalised;
        EXPECT_EQ (instance.parameter (id).getCurrentValueAsText(), text);
    }
}

TEST (Latency, FollowsTheChoiceAndIsAnnouncedOnlyWhenItChanges)
{
    struct Listener final : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}

        void audioProcessorChanged (juce::AudioProcessor* processor, const ChangeDetails& details) override
        {
            // Read inside the callback, so the new latency must be in place before it is
            // announced.
            if (details.latencyChanged)
                announced.push_back (processor->getLatencySamples());
        }

        std::vector<int> announced;
    } listener;

    // Declared after the listener, so that the listener outlives the processor it is added to.
    Instance instance;
    instance.processor.addListener (&listener);
    EXPECT_EQ (instance.processor.getLatencySamples(), 0);

    // Of all these calls just three may announce: the first 1 gives 49, the 2 gives 59 and the
    // last 0 gives 0. The repeated 1, the new sample rate and the power switch change no latency.
    instance.set ({ { "oversampling", 1 }, { "oversampling", 1 }, { "oversampling", 2 } });
    instance.prepare (2, 96000.0, 64);
    instance.set ({ { "power", 0 }, { "oversampling", 0 } });

    EXPECT_EQ (listener.announced, (std::vector { 49, 59, 0 }));
}

TEST (Latency, IsWhereAnImpulseComesOut)
{
    for (const auto choice : { 0.0f, 1.0f, 2.0f })
    {
        Instance instance ({ { "oversampling", choice } }, 1);
        // The source is 1 at the first sample and 0 after it, so the index of the peak is the
        // delay. 128 samples leave room for the longest, 59.
        const auto response = samplesOf (instance.process (generate (1, 128, [] (int i) { return i == 0; })));
        const auto peak = std::ranges::max_element (response) - response.begin();

        // At 4x the peak falls between two samples.
        EXPECT_NEAR (double (peak), instance.processor.getLatencySamples(), choice > 1 ? 1 : 0) << choice;
    }
}

TEST (Lifecycle, OnlyPreparingClearsTheFilters)
{
    for (const auto choice : { 0.0f, 1.0f, 2.0f })
    {
        SCOPED_TRACE (choice);
        const Settings settings { { "gain", 60 }, { "oversampling", choice } };
        Instance instance (settings), undisturbed (settings);
        const auto input = noise (2, 200);

        const auto first = instance.process (input);
        undisturbed.process (input);

        // Neither call may clear the filters: the next block must go on from the last one, as it
        // does in the instance left alone.
        instance.processor.reset();
        instance.processor.releaseResources();
        EXPECT_EQ (instance.process (input), undisturbed.process (input));

        // Preparing does clear them, so the same input gives the first output again.
        instance.prepare (2, 48000.0, 4800);
        EXPECT_EQ (instance.process (input), first);
    }
}

TEST (Lifecycle, AnUnpreparedEnginePassesTheBlockOn)
{
    Instance instance;
    instance.set ({ { "gain", 80 }, { "oversampling", 2 } });

    // noise() starts from the same seed at each call, so the second buffer equals the input.
    EXPECT_EQ (instance.process (noise (2, 64)), noise (2, 64));
    EXPECT_EQ (instance.level(), 0.0f);
}
