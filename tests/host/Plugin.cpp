/*
 * Loads the built bundle and drives one instance of the plug-in through its VST3 interfaces.
 * Construction loads the module, creates the component and controller and registers the host's
 * callbacks; activate() must then run before process(). What the plug-in reports through the
 * callbacks gathers in public members, which a test reads afterwards. Plug-in calls whose failure
 * matters go through require(), which throws.
 */
#include "Plugin.h"

#include "Desktop.h"

#include <public.sdk/source/common/memorystream.h>
#include <public.sdk/source/vst/hosting/hostclasses.h>
#include <public.sdk/source/vst/hosting/parameterchanges.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <stdexcept>

using namespace Steinberg;

namespace host
{
namespace
{
struct Application final : Vst::HostApplication
{
    // The SDK's own host context answers first, and what it does not know goes on to the run loop.
    tresult PLUGIN_API queryInterface (const TUID wanted, void** object) override
    {
        return HostApplication::queryInterface (wanted, object) == kResultOk ? kResultOk
                                                                             : queryRunLoop (wanted, object);
    }
};

/** A bus over these samples, for as long as both live. */
struct Bus
{
    // The buffers point at this object's own channel list, so a copy would still lean on the
    // original's. The samples must not be reallocated meanwhile either.
    explicit Bus (Audio& audio)
    {
        for (auto& channel : audio)
            channels.push_back (channel.data());

        buffers.numChannels = static_cast<int32> (channels.size());
        buffers.channelBuffers32 = channels.data();
    }

    std::vector<float*> channels;
    Vst::AudioBusBuffers buffers;
};
} // namespace

Audio sine (int channels, int length, float amplitude, double frequency)
{
    std::vector<float> samples;

    // The phase comes from the index, so it does not drift, and every call starts again at zero.
    for (int i = 0; i < length; ++i)
        samples.push_back (amplitude
                           * static_cast<float> (std::sin (2 * std::numbers::pi * frequency * i / sampleRate)));

    return Audio (static_cast<size_t> (channels), samples);
}

void require (bool succeeded, const std::string& what)
{
    if (! succeeded)
        throw std::runtime_error ("Failed: " + what);
}

bool waitUntil (const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (30);

    while (! condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;

        // Calls that the plug-in puts off to the event loop can arrive during this, on the waiting
        // thread.
        pumpEvents();
    }

    return true;
}

VST3::Hosting::Module::Ptr loadModule()
{
    // Static, so the pointers given out below stay valid after this function returns.
    static Application application;
    Vst::PluginContextFactory::instance().setPluginContext (&application);

    std::string error;
    auto module = VST3::Hosting::Module::create (BRENNIC_BUNDLE, error);
    require (module != nullptr, "loading the module: " + error);

    module->getFactory().setHostContext (&application);
    return module;
}

Plugin::Plugin() : module (loadModule())
{
    const auto& factory = module->getFactory();
    // The first class must be the component; an empty factory makes at() throw.
    provider = owned (new Vst::PlugProvider (factory, factory.classInfos().at (0)));
    require (provider->initialize(), "creating an instance");

    component = provider->getComponentPtr();
    processor = U::cast<Vst::IAudioProcessor> (component);
    controller = provider->getControllerPtr();
    controller->setComponentHandler (this);
}

Plugin::~Plugin()
{
    // Undoes activate() from the inside out: processing stops before the component is made
    // inactive.
    processor->setProcessing (false);
    component->setActive (false);
    controller->setComponentHandler (nullptr);
}

void Plugin::activate (int channels, int maxBlockLength)
{
    auto arrangement = channels == 1 ? Vst::SpeakerArr::kMono : Vst::SpeakerArr::kStereo;
    // VST3 wants the buses and the setup settled while the component is inactive, and processing
    // switched on last.
    require (processor->setBusArrangements (&arrangement, 1, &arrangement, 1) == kResultOk, "setBusArrangements");

    for (const auto direction : { Vst::kInput, Vst::kOutput })
        require (component->activateBus (Vst::kAudio, direction, 0, true) == kResultOk, "activateBus");

    Vst::ProcessSetup setup { Vst::kRealtime, Vst::kSample32, maxBlockLength, sampleRate };
    require (processor->setupProcessing (setup) == kResultOk, "setupProcessing");
    require (component->setActive (true) == kResultOk, "setActive");
    require (processor->setProcessing (true) == kResultOk, "setProcessing");
}

// The input is a copy, because the bus hands out writable pointers to it. Its channels must be
// equally long, as the first one sets the sample count.
Audio Plugin::process (Audio input, const std::vector<Change>& automation)
{
    Vst::ParameterChanges changes;
    int32 index = 0;

    for (const auto& change : automation)
        changes.addParameterData (change.id, index)->addPoint (change.offset, change.value, index);

    // Samples that the plug-in leaves unwritten then show.
    Audio output (input.size(), std::vector<float> (input.at (0).size(), NAN));
    Bus inputBus (input), outputBus (output);

    Vst::ProcessData data;
    data.numSamples = static_cast<int32> (input[0].size());
    data.numInputs = data.numOutputs = 1;
    data.inputs = &inputBus.buffers;
    data.outputs = &outputBus.buffers;
    data.inputParameterChanges = &changes;

    require (processor->process (data) == kResultOk, "process");
    return output;
}

std::string Plugin::saveState()
{
    MemoryStream stream;
    require (component->getState (&stream) == kResultOk, "getState");
    // The length is given explicitly, since the state contains zero bytes.
    return { stream.getData(), static_cast<size_t> (stream.getSize()) };
}

void Plugin::restoreState (std::string bytes)
{
    MemoryStream stream (bytes.data(), static_cast<TSize> (bytes.size()));
    require (component->setState (&stream) == kResultOk, "setState");

    // The component's reading has moved the position, so the controller needs the stream rewound
    // to see the same bytes.
    stream.seek (0, IBStream::kIBSeekSet, nullptr);
    require (controller->setComponentState (&stream) == kResultOk, "setComponentState");
}

tresult Plugin::beginEdit (Vst::ParamID)
{
    ++gesturesBegun;
    return kResultOk;
}

tresult Plugin::performEdit (Vst::ParamID id, Vst::ParamValue newValue)
{
    edits.push_back ({ id, newValue });
    return kResultOk;
}

tresult Plugin::endEdit (Vst::ParamID)
{
    ++gesturesEnded;
    return kResultOk;
}

tresult Plugin::restartComponent (int32 flags)
{
    // The flags are a bit mask, so the latency bit may come together with others.
    if ((flags & Vst::kLatencyChanged) != 0)
        ++latencyAnnouncements;

    return kResultOk;
}
} // namespace host
