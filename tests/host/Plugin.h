#pragma once

#include <pluginterfaces/base/funknownimpl.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <public.sdk/source/vst/hosting/module.h>
#include <public.sdk/source/vst/hosting/plugprovider.h>

#include <functional>
#include <string>
#include <vector>

// A small VST3 host. It knows the plug-in only as a DAW would, by the built bundle, and throws when a call fails.
namespace host
{
namespace Vst = Steinberg::Vst;

/** The parameter IDs as hosts store them with their automation. */
enum Id : Vst::ParamID
{
    gain = 3165055,
    trim = 3568674,
    phase = 106629499,
    power = 106858757,
    oversampling = 1420097723,
    bypass = 1652125811
};

/** A gain step, from 10 to 80, on the host's scale from 0 to 1. */
constexpr double normalisedGain (int step)
{
    return (step - 10) / 70.0;
}

constexpr double sampleRate = 48000.0;

/** One vector of samples for each channel. */
using Audio = std::vector<std::vector<float>>;

Audio sine (int channels, int length, float amplitude, double frequency = 1000.0);

struct Change
{
    Vst::ParamID id;
    double value;
    int offset = 0;
};

void require (bool succeeded, const std::string& what);

/** Runs the event loop until the condition holds. False if that takes unreasonably long. */
[[nodiscard]] bool waitUntil (const std::function<bool()>& condition);

VST3::Hosting::Module::Ptr loadModule();

/** One instance, with its component and controller connected. It keeps what the plug-in tells the host. */
class Plugin final : public Steinberg::U::ImplementsNonDestroyable<Steinberg::U::Directly<Vst::IComponentHandler>>
{
    VST3::Hosting::Module::Ptr module;
    Steinberg::IPtr<Vst::PlugProvider> provider;

public:
    Plugin();
    ~Plugin() override;

    void activate (int channels, int maxBlockLength);

    /** One block, with the automation that the host delivers along with it. */
    Audio process (Audio input, const std::vector<Change>& automation = {});

    std::string saveState();
    void restoreState (std::string stream);

    double value (Vst::ParamID id) { return controller->getParamNormalized (id); }

    Steinberg::IPtr<Vst::IComponent> component;
    Steinberg::IPtr<Vst::IAudioProcessor> processor;
    Steinberg::IPtr<Vst::IEditController> controller;

    std::vector<Change> edits;
    int gesturesBegun = 0, gesturesEnded = 0, latencyAnnouncements = 0;

private:
    Steinberg::tresult PLUGIN_API beginEdit (Vst::ParamID) override;
    Steinberg::tresult PLUGIN_API performEdit (Vst::ParamID, Vst::ParamValue) override;
    Steinberg::tresult PLUGIN_API endEdit (Vst::ParamID) override;
    Steinberg::tresult PLUGIN_API restartComponent (Steinberg::int32 flags) override;
};
} // namespace host
