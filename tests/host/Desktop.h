#pragma once

#include <pluginterfaces/base/funknown.h>

#include <cstdint>
#include <memory>
#include <vector>

// All that the host needs of the operating system. DesktopX11.cpp and DesktopWin32.cpp each supply it.
namespace host
{
struct Point
{
    int x, y;
};

struct Colour
{
    std::uint8_t red, green, blue;
};

struct Picture
{
    Colour at (int x, int y) const { return pixels.at (static_cast<size_t> (y * width + x)); }

    int width = 0, height = 0;
    std::vector<Colour> pixels;
};

/** A borderless window in the top left corner of the screen, for a plug-in's view to embed itself in. */
class Window
{
public:
    Window();
    ~Window();

    static const char* platformType();
    void* handle() const;

    void resize (int width, int height);

    /** What the screen shows there now. */
    Picture capture() const;

private:
    struct Native;
    std::unique_ptr<Native> native;
};

/** These go through the window system, so the plug-in cannot tell them from a hand on the mouse. */
void moveMouse (Point);
void setMouseButton (bool down);

/** Delivers the events that are waiting, or waits a few milliseconds for one. */
void pumpEvents();

bool isLibraryLoaded (const char* path);

/** On Linux a plug-in has no event loop of its own, and asks the host for one by this query. */
Steinberg::tresult queryRunLoop (const Steinberg::TUID iid, void** object);
} // namespace host
