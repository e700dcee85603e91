/*
 * Hosts the plug-in's editor in a window and answers it as its frame. The constructor fits the
 * window to the view before attaching it, and resizes from the test or the plug-in meet in
 * resizeView().
 */
#include "View.h"

using namespace Steinberg;

namespace host
{
View::View (Plugin& plugin) : plugView (owned (plugin.controller->createView (Vst::ViewType::kEditor)))
{
    ViewRect size;
    require (plugView != nullptr && plugView->getSize (&size) == kResultOk, "createView");
    window.resize (size.getWidth(), size.getHeight());

    plugView->setFrame (this);
    require (plugView->attached (window.handle(), Window::platformType()) == kResultOk, "attaching the view");
}

View::~View()
{
    // Detached while the window, a member, still exists.
    plugView->removed();
    plugView->setFrame (nullptr);
}

void View::requestSize (int width, int height)
{
    ViewRect size (0, 0, width, height);
    require (plugView->checkSizeConstraint (&size) == kResultOk, "checkSizeConstraint");
    require (resizeView (plugView, &size) == kResultOk, "onSize");
}

tresult View::resizeView (IPlugView*, ViewRect* size)
{
    // The window changes first, so the view is told of a size that already holds.
    window.resize (size->getWidth(), size->getHeight());
    return plugView->onSize (size);
}

tresult View::queryInterface (const TUID wanted, void** object)
{
    return Base::queryInterface (wanted, object) == kResultOk ? kResultOk : queryRunLoop (wanted, object);
}
} // namespace host
