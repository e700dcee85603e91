/*
 * Supplies the host's window, mouse and event functions through Xlib and the XTest extension. One
 * connection to the display, opened on first use, serves all of them. The plug-in gets the shared
 * run loop from queryRunLoop and registers its file descriptors there, and pumpEvents then polls
 * these and calls their handlers. Requests that must take effect at once are followed by XSync,
 * since Xlib otherwise holds them in a buffer.
 */
#include "Desktop.h"

#include <pluginterfaces/base/funknownimpl.h>
#include <pluginterfaces/gui/iplugview.h>

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <dlfcn.h>
#include <poll.h>

#include <map>
#include <stdexcept>

using namespace Steinberg;

namespace host
{
namespace
{
// Reference counting never deletes this object, which lets it be a plain global.
struct RunLoop final : U::ImplementsNonDestroyable<U::Directly<Linux::IRunLoop>>
{
    tresult PLUGIN_API registerEventHandler (Linux::IEventHandler* handler, Linux::FileDescriptor descriptor) override
    {
        // One handler per descriptor: registering a descriptor again replaces its handler.
        handlers[descriptor] = handler;
        return kResultOk;
    }

    tresult PLUGIN_API unregisterEventHandler (Linux::IEventHandler* handler) override
    {
        // A handler may serve several descriptors, and all of its entries go.
        std::erase_if (handlers, [handler] (const auto& entry) { return entry.second == handler; });
        return kResultOk;
    }

    // JUCE keeps its own time.
    tresult PLUGIN_API registerTimer (Linux::ITimerHandler*, Linux::TimerInterval) override { return kNotImplemented; }
    tresult PLUGIN_API unregisterTimer (Linux::ITimerHandler*) override { return kNotImplemented; }

    // Not owned and not counted, so a handler must be unregistered before it is destroyed.
    std::map<Linux::FileDescriptor, Linux::IEventHandler*> handlers;
};

RunLoop runLoop;

Display* display()
{
    // Null stands for the display that the environment names. The connection stays open until the
    // process ends.
    static auto* const connection = XOpenDisplay (nullptr);

    if (connection == nullptr)
        throw std::runtime_error ("There is no X display");

    return connection;
}
} // namespace

struct Window::Native
{
    ::Window id;
};

// The error handler is installed once, for the first window. Installing it again would save the
// lambda itself as the fatal handler, which would then call itself for ever. Errors other than
// BadAtom still go to the handler that was there before.
Window::Window() : native (std::make_unique<Native>())
{
    // JUCE takes for granted the atoms that a window manager makes, and a bare X server has none.
    static const XErrorHandler fatal =
        XSetErrorHandler ([] (Display* d, XErrorEvent* e) { return e->error_code == BadAtom ? 0 : fatal (d, e); });

    native->id = XCreateSimpleWindow (display(), DefaultRootWindow (display()), 0, 0, 1, 1, 0, 0, 0);
    XMapRaised (display(), native->id);
}

Window::~Window()
{
    XDestroyWindow (display(), native->id);
    // Waits until the server has handled the request. False keeps the events that have arrived in
    // the queue.
    XSync (display(), False);
}

const char* Window::platformType()
{
    return kPlatformTypeX11EmbedWindowID;
}

void* Window::handle() const
{
    // An X window is a number and not an address, so the pointer only carries it and must not be
    // followed.
    return reinterpret_cast<void*> (native->id);
}

void Window::resize (int width, int height)
{
    XResizeWindow (display(), native->id, static_cast<unsigned> (width), static_cast<unsigned> (height));
    XSync (display(), False);
}

Picture Window::capture() const
{
    XWindowAttributes size;
    XGetWindowAttributes (display(), native->id, &size);

    // The image of a window includes its visible children, so the embedded view is in it.
    auto* image = XGetImage (display(), native->id, 0, 0, static_cast<unsigned> (size.width),
                             static_cast<unsigned> (size.height), AllPlanes, ZPixmap);
    Picture picture { size.width, size.height, {} };

    for (int y = 0; y < size.height; ++y)
    {
        for (int x = 0; x < size.width; ++x)
        {
            // Expects red, green and blue in the lowest 24 bits: 0xFF8040 gives 255, 128 and 64.
            // The casts drop the higher bits.
            const auto rgb = XGetPixel (image, x, y);
            picture.pixels.push_back ({ std::uint8_t (rgb >> 16), std::uint8_t (rgb >> 8), std::uint8_t (rgb) });
        }
    }

    // Frees the pixel data along with the image.
    XDestroyImage (image);
    return picture;
}

void moveMouse (Point to)
{
    XTestFakeMotionEvent (display(), DefaultScreen (display()), to.x, to.y, CurrentTime);
    XSync (display(), False);
}

void setMouseButton (bool down)
{
    XTestFakeButtonEvent (display(), Button1, down, CurrentTime);
    XSync (display(), False);
}

void pumpEvents()
{
    constexpr int patienceMs = 5;
    std::vector<pollfd> descriptors;

    // Copied first, because handlers can change the map while they run. With nothing registered,
    // the poll below merely sleeps for its 5 ms.
    for (const auto& [descriptor, handler] : runLoop.handlers)
        descriptors.push_back ({ descriptor, POLLIN, 0 });

    poll (descriptors.data(), descriptors.size(), patienceMs);

    // One handler may unregister another.
    for (const auto& descriptor : descriptors)
        if (descriptor.revents != 0 && runLoop.handlers.contains (descriptor.fd))
            runLoop.handlers[descriptor.fd]->onFDIsSet (descriptor.fd);
}

bool isLibraryLoaded (const char* path)
{
    // RTLD_NOLOAD finds the library only if it is loaded already, but adds a reference when it
    // does. The dlclose gives that back, so that asking does not keep the library in memory.
    auto* library = dlopen (path, RTLD_LAZY | RTLD_NOLOAD);
    return library != nullptr && dlclose (library) == 0;
}

tresult queryRunLoop (const TUID iid, void** object)
{
    // Every caller gets the same run loop, and the interface's own query rejects other
    // identifiers.
    return runLoop.queryInterface (iid, object);
}
} // namespace host
