/*
 * Sends short blocks with automation through the plug-in and checks samples, latency and
 * announcements. Changes travel with process(), as from a host, and the latency announcement is
 * awaited through the event loop.
 */
#include "host/Plugin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

TEST (Automation, TheLastPointHoldsForItsWholeBlock)
{
    for (const auto channels : { 1, 2 })
    {
        host::Plugin plugin;
        plugin.activate (channels, 64);
        const host::Audio input (static_cast<size_t> (channels), std::vector (64, 0.5f));

        // At gain 60: (atan (0.5 * 12.589 + 0.075) - atan (0.075)) * 0.99949 * 0.30903 = 0.41395.
        const auto output = plugin.process (
            input, { { host::gain, 0.0, 0 }, { host::gain, host::normalisedGain (60), 63 }, { host::phase, 1.0, 32 } });

        // The first sample is read, although the deciding gain point sits at 63 and the phase
        // point at 32; the minus sign shows the inversion.
        EXPECT_NEAR (output.back().front(), -0.41395f, 2e-5f) << channels << " channels";
    }
}

TEST (Automation, AChangeOfLatencyOnTheAudioThreadIsAnnouncedToTheHost)
{
    host::Plugin plugin;
    plugin.activate (2, 64);
    auto announcements = 0;

    for (const auto& [value, latency] : { std::pair { 0.5, 49u }, { 1.0, 59u }, { 0.0, 0u } })
    {
        const std::vector<host::Change> automation { { host::oversampling, value } };
        // Joined at once, so the block is finished before the latency is read.
        std::thread ([&] { plugin.process (host::sine (2, 64, 0.5f), automation); }).join();

        EXPECT_EQ (plugin.processor->getLatencySamples(), latency);
        ++announcements;
        ASSERT_TRUE (host::waitUntil ([&] { return plugin.latencyAnnouncements == announcements; }));
    }
}

TEST (Bypass, PassesEverySampleUndelayedWhileTheLatencyStays)
{
    host::Plugin plugin;
    plugin.activate (2, 256);

    auto input = host::sine (2, 256, 0.5f);
    // Infinity equals itself, unlike NaN, so the exact comparison below can include it.
    input[1][7] = INFINITY;

    EXPECT_EQ (plugin.process (input, { { host::bypass, 1.0 }, { host::oversampling, 1.0 }, { host::gain, 1.0 } }),
               input);
    EXPECT_EQ (plugin.processor->getLatencySamples(), 59u);
    EXPECT_NE (plugin.process (input, { { host::bypass, 0.0 } }), input);
}
