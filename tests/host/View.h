#pragma once

#include "Desktop.h"
#include "Plugin.h"

#include <pluginterfaces/gui/iplugview.h>

namespace host
{
/** The plug-in's editor, open in a window of its own for as long as this lives. */
class View final : public Steinberg::U::ImplementsNonDestroyable<Steinberg::U::Directly<Steinberg::IPlugFrame>>
{
public:
    explicit View (Plugin&);
    ~View() override;

    /** As when the user drags the window's edge: the plug-in corrects the size, and the window takes that. */
    void requestSize (int width, int height);

    Window window;
    Steinberg::IPtr<Steinberg::IPlugView> plugView;

private:
    Steinberg::tresult PLUGIN_API resizeView (Steinberg::IPlugView*, Steinberg::ViewRect*) override;
    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID, void**) override;
};
} // namespace host
