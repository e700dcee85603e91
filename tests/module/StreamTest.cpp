/*
 * Checks the saved state byte for byte and what restoring it does. A saved state is a block with
 * the parameters as XML, followed by a trailer that carries bypass. The helpers build trailers,
 * good or damaged, to compare with saveState() or to feed to restoreState().
 */
#include "StateBlock.h"
#include "host/Plugin.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace
{
// Where -6 dB lies on the trim's travel.
constexpr double minusSixDb = 0.3302;

std::string privateTree (bool bypassed)
{
    // The s suffix keeps the zeros inside the string. It comes to 29 bytes: 15 of name, 12 up to
    // the value, the value and a closing zero.
    return "JUCEPrivateData\0\1\1Bypass\0\1\1"s + (bypassed ? '\2' : '\3') + '\0';
}

std::string trailer (const std::string& tree, std::uint64_t statedSize)
{
    // The size is stated apart from the tree, so a test can make them disagree. With the usual
    // tree this is 8 + 29 + 8 + 15 = 60 bytes.
    return std::string (8, '\0') + tree + littleEndian (statedSize, 8) + "JUCEPrivateData";
}

std::string trailer (bool bypassed)
{
    return trailer (privateTree (bypassed), 29);
}
} // namespace

TEST (Stream, IsSavedInTheBytesThatProjectsHold)
{
    host::Plugin plugin;
    // No block is processed here, so values set on the controller must reach the component's state
    // without one.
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

    // A list without entries brings phase back to its default of 0.
    plugin.restoreState (stateBlock ("<Parameters/>"));
    EXPECT_EQ (plugin.value (host::phase), 0.0);
    EXPECT_EQ (plugin.value (host::bypass), 1.0) << "a block without the trailer leaves it alone";

    plugin.restoreState (stateBlock (savedXml) + trailer (false));
    EXPECT_EQ (plugin.value (host::bypass), 0.0);
}

TEST (Stream, ADamagedTrailerRestoresTheParametersAndLeavesBypassAlone)
{
    std::string deepTree;

    for (int level = 0; level < 200'000; ++level)
        deepTree += "a\0\0\1\1"s; // a type, no properties, one child

    deepTree += "a\0\0\0"s;

    // Both values are tried, so bypass left alone differs from bypass reset to its default. Offset
    // 24 in the first case lies behind the eight zeros and the name with its terminator.
    for (const auto bypassed : { false, true })
    {
        // Each trailer that names Bypass would flip it, if it were believed.
        std::vector<std::pair<std::string, std::string>> cases {
            { "millions of properties", trailer (! bypassed).replace (24, 1, 1, '\4') },
            { "nested", trailer (deepTree, deepTree.size()) },
            { "first byte", trailer (! bypassed).replace (0, 1, 1, '\1') },
        };

        // 272 bytes stand in front of the size field.
        for (const auto size : { 128ull, 265ull, 272ull, 273ull, 100'000'000ull, 1ull << 40, ~0ull })
            cases.emplace_back ("size " + std::to_string (size), trailer (privateTree (! bypassed), size));

        for (const auto& [name, damaged] : cases)
        {
            host::Plugin plugin;
            plugin.controller->setParamNormalized (host::bypass, bypassed ? 1.0 : 0.0);
            plugin.restoreState (stateBlock (savedXml) + damaged);

            EXPECT_EQ (plugin.saveState(), stateBlock (savedXml) + trailer (bypassed)) << name;
        }
    }
}
