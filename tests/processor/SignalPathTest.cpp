#include "Fixture.h"

#include <bit>
#include <complex>

namespace
{
constexpr float choices[] { 0, 1, 2 };

/** FNV-1a over the bits of the samples. */
struct Fingerprint
{
    void add (const Buffer& buffer)
    {
        for (const auto sample : samplesOf (buffer))
            value = (value ^ std::bit_cast<std::uint32_t> (sample)) * 0x100000001b3;
    }

    std::uint64_t value = 0xcbf29ce484222325;
};

/** The amplitude of a harmonic of sine() in the steady state. Number 0 is the offset, doubled. */
double harmonic (Instance& instance, double amplitude, int number)
{
    Buffer output;

    for (int block = 0; block < 5; ++block)
        output = instance.process (sine (2, 4800, amplitude));

    std::complex<double> sum;

    for (int i = 0; i < 4800; ++i)
        sum +=
            double (output.getSample (0, i)) * std::polar (1.0, juce::MathConstants<double>::twoPi * number * i / 48);

    return std::abs (sum) / 2400;
}
} // namespace

// The fingerprints were taken from a separate, plain implementation of the signal path, and rest on the last bit
// of Debian 12's atanf. If one changes there, so has the sound of every saved project.
TEST (Sound, IsBitExactAtEveryGainStep)
{
    const std::pair<float, std::uint64_t> cases[] {
        { 20, 0xa5eb566f4c06e763 }, { 30, 0xea8d4d78408533db }, { 40, 0x7df1f38410e9ad17 }, { 50, 0x4821c196dfd34c35 },
        { 60, 0x0c11ca2370d92656 }, { 70, 0x0a2145603fa8fccf }, { 80, 0x01af7794b5ba9e07 },
    };

    for (const auto& [gain, expected] : cases)
    {
        Fingerprint fingerprint;

        for (const auto choice : choices)
            for (const auto sampleRate : { 44100.0, 96000.0 })
                fingerprint.add (
                    Instance ({ { "gain", gain }, { "trim", -3.5f }, { "oversampling", choice } }, 2, sampleRate)
                        .process (noise (2, 2000)));

        EXPECT_EQ (fingerprint.value, expected) << "gain " << gain;
    }
}

TEST (Sound, IsBitExactAcrossChangesOfEverySetting)
{
    for (const auto& [channels, expected] : { std::pair { 1, 0x98eb7f68d52d8ea5u }, { 2, 0xa264e681c83c543au } })
    {
        Instance instance ({}, channels);
        Fingerprint fingerprint;

        // The periods share no factor, so the settings meet in ever new combinations.
        for (int block = 0; block < 1000; ++block)
        {
            instance.set ({ { "gain", float (10 + block % 8 * 10) },
                            { "trim", float (block % 61 - 48) },
                            { "phase", float (block % 5 == 0) },
                            { "power", float (block % 7 != 0) },
                            { "oversampling", float (block % 3) } });
            fingerprint.add (instance.process (noise (channels, block * 37 % 257, std::uint32_t (block))));
        }

        EXPECT_EQ (fingerprint.value, expected) << channels << " channels";
    }
}

TEST (Sound, TheLinearStepScalesByTheTrimAndThePhase)
{
    // The first sample passes the DC blocker as it is: 0.5 * 0.6366197 * 1.57 = 0.4997465.
    const std::pair<Settings, float> cases[] {
        { {}, 0.4997465f },
        { { { "phase", 1 } }, -0.4997465f },
        { { { "trim", 12 } }, 1.9895266f },
        { { { "trim", -48 } }, 0.0019895f },
    };

    for (const auto& [settings, expected] : cases)
        EXPECT_NEAR (Instance (settings).process (generate (2, 1, [] (int) { return 0.5; })).getSample (1, 0), expected,
                     1e-6);
}

TEST (Sound, HarmonicsRiseWithTheGainAndLeaveNoOffset)
{
    auto lastSecond = -1.0, lastThird = -1.0;

    for (int gain = 20; gain <= 80; gain += 10)
    {
        SCOPED_TRACE (gain);
        Instance instance ({ { "gain", float (gain) } });
        const auto fundamental = harmonic (instance, 0.02, 1);
        const auto second = harmonic (instance, 0.02, 2) / fundamental;
        const auto third = harmonic (instance, 0.02, 3) / fundamental;

        EXPECT_GT (second, std::exchange (lastSecond, second));
        EXPECT_GT (third, std::exchange (lastThird, third));
        EXPECT_LT (harmonic (instance, 0.02, 0), 1e-6);
    }
}

TEST (Sound, TheLowestGainStepMutesWhateverThePower)
{
    for (const auto power : { 0.0f, 1.0f })
    {
        Instance instance ({ { "power", power } });
        instance.process (noise (2, 64));
        instance.set ({ { "gain", 10 } });

        EXPECT_TRUE (isSilent (instance.process (noise (2, 64))));
        EXPECT_EQ (instance.level(), 0.0f);
    }
}

TEST (Sound, PowerOffPassesEverySampleUntouched)
{
    Instance instance ({ { "power", 0 }, { "gain", 80 }, { "trim", -20 }, { "phase", 1 }, { "oversampling", 2 } });

    auto input = noise (2, 64);
    input.setSample (0, 10, NAN);
    input.setSample (1, 20, 1e-42f);

    Fingerprint in, out;
    in.add (input);
    out.add (instance.process (input));
    EXPECT_EQ (out.value, in.value);
}

TEST (Sound, AnUnknownSampleRateCountsAs48kHz)
{
    const Settings settings { { "oversampling", 1 } };
    EXPECT_EQ (Instance (settings, 2, 0.0).process (noise (2, 500)), Instance (settings).process (noise (2, 500)));
}

TEST (Sound, ABlockLongerThanPreparedForChangesNothing)
{
    for (const auto choice : choices)
    {
        SCOPED_TRACE (choice);
        const Settings settings { { "gain", 60 }, { "oversampling", choice } };
        Instance roomy (settings, 2, 48000.0, 1000), cramped (settings, 2, 48000.0, 64);

        // A host can announce a longer block without preparing again.
        cramped.processor.setRateAndBufferSizeDetails (48000.0, 1000);

        // Fading, so that the level of the last slice is far from that of the whole.
        auto input = noise (2, 1000);
        input.applyGainRamp (0, 1000, 0.2f, 0.0f);

        EXPECT_EQ (cramped.process (input), roomy.process (input));
        EXPECT_NEAR (cramped.level(), roomy.level(), 1e-5);
    }
}

TEST (Sound, ABadSampleSilencesOneBlockAndNoMore)
{
    const std::pair<float, float> gainsAndSamples[] {
        { 20, NAN }, { 80, NAN }, { 20, INFINITY }, { 20, -INFINITY }, { 20, 3e38f },
    };

    for (const auto choice : choices)
    {
        for (const auto& [gain, badSample] : gainsAndSamples)
        {
            SCOPED_TRACE (testing::Message() << badSample << " at gain " << gain << ", choice " << choice);
            const Settings settings { { "gain", gain }, { "oversampling", choice } };
            Instance instance (settings, 2, 48000.0, 128);
            instance.process (noise (2, 128));

            // In the very last sample, which has hardly entered the engine's filters.
            auto bad = noise (2, 200);
            bad.setSample (1, 199, badSample);

            EXPECT_TRUE (isSilent (instance.process (bad)));
            EXPECT_EQ (instance.level(), 0.0f);
            EXPECT_EQ (instance.process (noise (2, 128)), Instance (settings).process (noise (2, 128)));
        }
    }
}

TEST (Level, IsTheRmsOfTheOutputInMonoAndStereoAtEveryChoice)
{
    // A sine of 0.25 has an RMS of 0.1768. The trim halves that, unless the power is off.
    for (const auto& [power, expected] : { std::pair { 1.0f, 0.0886f }, { 0.0f, 0.1768f } })
    {
        for (const auto channels : { 1, 2 })
        {
            for (const auto choice : choices)
            {
                SCOPED_TRACE (testing::Message() << channels << " channels, choice " << choice);
                Instance instance ({ { "power", power }, { "trim", -6 }, { "oversampling", choice } }, channels);

                instance.process (sine (channels, 4800, 0.25));
                EXPECT_NEAR (instance.level(), expected, 0.001f);

                instance.process (Buffer (channels, 0));
                EXPECT_EQ (instance.level(), 0.0f);
            }
        }
    }
}
