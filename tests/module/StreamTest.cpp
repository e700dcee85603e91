#include "StateBlock.h"
#include "host/Plugin.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace
{
// Where -6 dB lies on the trim's travel.
constexpr double minusSixDb = 0.3302;

std::string trailer (bool bypassed, std::uint64_t statedSize = 29)
{
    const auto tree = "JUCEPrivateData\0\1\1Bypass\0\1\1"s + (bypassed ? '\2' : '\3') + '\0';
    return std::string (8, '\0') + tree + littleEndian (statedSize, 8) + "JUCEPrivateData";
}
} // namespace

TEST (Stream, IsSavedInTheBytesThatProjectsHold)
{
    host::Plugin plugin;
    plugin.controller->setParamNormalized (host::gain, host::normalisedGain (60));
    plugin.controller->setParamNormalized (host::trim, minusSixDb);
    plugin.controller->setParamNormalized (host::phase, 1.0);
    plugin.controller->setParamNormalized (host::oversampling, 0.5);

    EXPECT_EQ (plugin.saveState(), stateBlock (savedXml) + trailer (false));
    EXPECT_EQ (plugin.saveState().size(), 295u);
}

TEST (Stream, RestoresParametersBypassAndLatencyWithoutEdits)
{
    host::Plugin plugin;
    plugin.restoreState (stateBlock (savedXml) + trailer (true));

    EXPECT_NEAR (plugin.value (host::gain), host::normalisedGain (60), 1e-6);
    EXPECT_NEAR (plugin.value (host::trim), minusSixDb, 1e-4);
    EXPECT_EQ (plugin.value (host::phase), 1.0);
    EXPECT_EQ (plugin.value (host::bypass), 1.0);
    EXPECT_EQ (plugin.processor->getLatencySamples(), 49u);
    EXPECT_EQ (plugin.latencyAnnouncements, 1);
    EXPECT_TRUE (plugin.edits.empty());

    plugin.restoreState (stateBlock ("<Parameters/>"));
    EXPECT_EQ (plugin.value (host::phase), 0.0);
    EXPECT_EQ (plugin.value (host::bypass), 1.0) << "a block without the trailer leaves it alone";
}

TEST (Stream, ATrailerThatOverstatesItsSizeChangesNothing)
{
    host::Plugin plugin;
    plugin.controller->setParamNormalized (host::bypass, 1.0);
    const auto before = plugin.saveState();

    // 272 bytes stand in front of the size field.
    for (const auto size : { 273ull, 100'000'000ull, 1ull << 40, ~0ull })
    {
        plugin.restoreState (stateBlock (savedXml) + trailer (false, size));
        EXPECT_EQ (plugin.saveState(), before) << size;
    }
}
