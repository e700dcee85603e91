/*
 * Checks what a host learns about the plug-in without playing audio: the factory's classes, the
 * parameters, the program list and the buses. The tests load the built bundle, as a bare module or
 * as a full instance, and compare its answers with fixed values. Projects and automation refer to
 * the class and parameter IDs, so those must stay as they are.
 */
#include "host/Plugin.h"

#include <pluginterfaces/vst/ivstunits.h>
#include <public.sdk/source/vst/utility/stringconvert.h>

#include <gtest/gtest.h>

using namespace Steinberg;
using VST3::StringConvert::convert;

namespace
{
// On Windows the first eight bytes of an ID are those of a GUID, little-endian.
#ifdef _WIN32
const std::string componentId = "\x01\xEF\xCD\xAB\x82\x91\xEB\xFAVtrlBrnc";
const std::string controllerId = "\x01\xEF\xCD\xAB\x34\x12\xCD\xABVtrlBrnc";
#else
// A hex escape swallows hex digits for as long as they follow, so it is the V that ends the last
// one. No byte is zero, so the literal keeps its full sixteen.
const std::string componentId = "\xAB\xCD\xEF\x01\x91\x82\xFA\xEBVtrlBrnc";
const std::string controllerId = "\xAB\xCD\xEF\x01\x12\x34\xAB\xCDVtrlBrnc";
#endif
} // namespace

TEST (Factory, OffersTheComponentAndTheController)
{
    const auto module = host::loadModule();
    const auto& factory = module->getFactory();
    EXPECT_EQ (factory.info().vendor(), "Vantrel");
    EXPECT_EQ (factory.info().flags(), PFactoryInfo::kUnicode);

    const auto classes = factory.classInfos();
    ASSERT_EQ (classes.size(), 2u);
    // The order counts: host::Plugin creates its instance from class 0.
    EXPECT_EQ (classes[0].category(), "Audio Module Class");
    EXPECT_EQ (classes[1].category(), "Component Controller Class");
    EXPECT_EQ (std::string (classes[0].ID().data(), 16), componentId);
    EXPECT_EQ (std::string (classes[1].ID().data(), 16), controllerId);

    for (const auto& info : classes)
    {
        EXPECT_EQ (info.name(), "Brennic V2");
        EXPECT_EQ (info.vendor(), "Vantrel");
        EXPECT_EQ (info.version(), "2.0.0");
        EXPECT_EQ (info.subCategoriesString(), "Fx|Distortion|EQ");
        EXPECT_EQ (info.classFlags(), 0u);
        EXPECT_EQ (info.cardinality(), PClassInfo::kManyInstances);
    }
}

TEST (Controller, ListsTheSixParameters)
{
    constexpr int32 automatable = Vst::ParameterInfo::kCanAutomate;

    const struct
    {
        Vst::ParamID id;
        // The short title is the title cut to eight characters, as Input Ga from Input Gain.
        const char *title, *shortTitle;
        // Zero stands for a continuous parameter; 2 steps make three choices, at 0, 0.5 and 1.
        int32 stepCount;
        // On the scale from 0 to 1. The gain's 1/7 is step 20, as (20 - 10) / 70.
        double defaultValue;
        // Rows that leave this out are plainly automatable; bypass replaces it to add its own
        // flag.
        int32 flags = automatable;
    } parameters[] {
        { host::gain, "Input Gain", "Input Ga", 0, 1.0 / 7 },
        { host::trim, "Output Trim", "Output T", 0, 0.5 },
        { host::phase, "Phase Invert", "Phase In", 1, 0 },
        { host::power, "Power", "Power", 1, 1 },
        { host::oversampling, "Oversampling", "Oversamp", 2, 0 },
        { host::bypass, "Bypass", "Bypass", 1, 0, automatable | Vst::ParameterInfo::kIsBypass },
    };

    host::Plugin plugin;
    ASSERT_EQ (plugin.controller->getParameterCount(), 6);
    int32 index = 0;

    for (const auto& expected : parameters)
    {
        SCOPED_TRACE (expected.title);
        Vst::ParameterInfo info {};
        // The index runs along with the table, so the parameters' order is checked too.
        ASSERT_EQ (plugin.controller->getParameterInfo (index++, info), kResultOk);

        EXPECT_EQ (info.id, expected.id);
        EXPECT_EQ (convert (info.title), expected.title);
        EXPECT_EQ (convert (info.shortTitle), expected.shortTitle);
        EXPECT_EQ (convert (info.units), "");
        EXPECT_EQ (info.stepCount, expected.stepCount);
        EXPECT_NEAR (info.defaultNormalizedValue, expected.defaultValue, 1e-6);
        EXPECT_EQ (info.flags, expected.flags);
        EXPECT_EQ (info.unitId, Vst::kRootUnitId);
    }
}

TEST (Controller, HasOneProgramWithoutAName)
{
    host::Plugin plugin;
    const auto units = U::cast<Vst::IUnitInfo> (plugin.controller);
    ASSERT_EQ (units->getUnitCount(), 1);

    Vst::ProgramListInfo list {};
    ASSERT_EQ (units->getProgramListInfo (0, list), kResultOk);
    EXPECT_EQ (convert (list.name), "Factory Presets");
    EXPECT_EQ (list.programCount, 1);

    // Starts as x, so an empty name at the end proves that the plug-in wrote it.
    Vst::String128 name { 'x' };
    ASSERT_EQ (units->getProgramName (list.id, 0, name), kResultOk);
    EXPECT_EQ (convert (name), "");
}

TEST (Component, HasOneMonoBusEachWayAtFirstAndTakesOnlyFloats)
{
    // No arrangement has been asked for yet, so this is the layout at creation.
    host::Plugin plugin;

    for (const auto& [direction, name] : { std::pair { Vst::kInput, "Input" }, { Vst::kOutput, "Output" } })
    {
        EXPECT_EQ (plugin.component->getBusCount (Vst::kAudio, direction), 1);
        EXPECT_EQ (plugin.component->getBusCount (Vst::kEvent, direction), 0);

        Vst::BusInfo bus {};
        ASSERT_EQ (plugin.component->getBusInfo (Vst::kAudio, direction, 0, bus), kResultOk);
        EXPECT_EQ (convert (bus.name), name);
        EXPECT_EQ (bus.channelCount, 1);
        EXPECT_EQ (bus.busType, Vst::kMain);
        EXPECT_EQ (bus.flags, Vst::BusInfo::kDefaultActive);
    }

    EXPECT_EQ (plugin.processor->canProcessSampleSize (Vst::kSample64), kResultFalse);
    EXPECT_EQ (plugin.processor->getTailSamples(), Vst::kNoTail);
}

TEST (Component, AcceptsOnlyMonoOrStereoOnBothSides)
{
    using namespace Vst::SpeakerArr;

    struct
    {
        Vst::SpeakerArrangement input, output;
        tresult answer;
        // What both buses report afterwards. The requests run in order on one instance, and a
        // refused one leaves the last accepted: mono to stereo in the second row keeps the stereo
        // of the first, and stereo to mono in the last keeps the mono of the fourth.
        Vst::SpeakerArrangement inForce;
    } requests[] {
        { kStereo, kStereo, kResultTrue, kStereo }, { kMono, kStereo, kResultFalse, kStereo },
        { k51, k51, kResultFalse, kStereo },        { kMono, kMono, kResultTrue, kMono },
        { kStereo, kMono, kResultFalse, kMono },
    };

    host::Plugin plugin;

    for (auto& [input, output, answer, inForce] : requests)
    {
        SCOPED_TRACE (testing::Message() << input << " to " << output);
        EXPECT_EQ (plugin.processor->setBusArrangements (&input, 1, &output, 1), answer);

        for (const auto direction : { Vst::kInput, Vst::kOutput })
        {
            // Starts as a value that no row expects, so an unanswered query fails.
            Vst::SpeakerArrangement current = kEmpty;
            plugin.processor->getBusArrangement (direction, 0, current);
            EXPECT_EQ (current, inForce);
        }
    }
}
