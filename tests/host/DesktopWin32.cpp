/*
 * Supplies the host's window, mouse and event functions through the Win32 API. The window sits at
 * the screen's origin, so mouse positions and captures use the same coordinates as its content.
 * Input is injected into the system's queue and reaches the plug-in only when pumpEvents
 * dispatches the messages.
 */
#include "Desktop.h"

#include <pluginterfaces/gui/iplugview.h>

#include <windows.h>

#include <stdexcept>

namespace host
{
struct Window::Native
{
    HWND handle;
};

Window::Window() : native (std::make_unique<Native>())
{
    // Registering again for a second window fails harmlessly, since the class from the first is
    // still there, so the result is not checked.
    WNDCLASSW windowClass {};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.lpszClassName = L"Host";
    RegisterClassW (&windowClass);

    // WS_CLIPCHILDREN keeps this window from painting over the embedded view. The size of 1 by 1
    // lasts until resize.
    native->handle = CreateWindowW (windowClass.lpszClassName, L"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 1, 1,
                                    nullptr, nullptr, nullptr, nullptr);

    if (native->handle == nullptr)
        throw std::runtime_error ("The window cannot be created");
}

Window::~Window()
{
    DestroyWindow (native->handle);
}

const char* Window::platformType()
{
    return Steinberg::kPlatformTypeHWND;
}

void* Window::handle() const
{
    return native->handle;
}

void Window::resize (int width, int height)
{
    MoveWindow (native->handle, 0, 0, width, height, TRUE);
}

Picture Window::capture() const
{
    // A client area starts at 0, 0, so right and bottom are its width and height.
    RECT area;
    GetClientRect (native->handle, &area);

    BITMAPINFO format {};
    format.bmiHeader.biSize = sizeof (BITMAPINFOHEADER);
    format.bmiHeader.biWidth = area.right;
    format.bmiHeader.biHeight = -area.bottom; // negative for top to bottom
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;

    void* bits = nullptr;
    const auto screen = GetDC (nullptr);
    const auto memory = CreateCompatibleDC (screen);
    const auto bitmap = CreateDIBSection (screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);

    SelectObject (memory, bitmap);
    // Copies from the screen rather than the window, so anything lying on top is captured too.
    BitBlt (memory, 0, 0, area.right, area.bottom, screen, 0, 0, SRCCOPY);
    // GDI may batch its calls, so the copy must be finished before the bits are read directly.
    GdiFlush();

    Picture picture { area.right, area.bottom, {} };

    // Rows of 32-bit pixels have no padding, so one index runs through them all: with a width of
    // 100, pixel 205 is x = 5, y = 2.
    for (int i = 0; i < picture.width * picture.height; ++i)
    {
        const auto pixel = static_cast<const RGBQUAD*> (bits)[i];
        picture.pixels.push_back ({ pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue });
    }

    // The context goes first, since a bitmap cannot be deleted while it is selected into one.
    DeleteDC (memory);
    DeleteObject (bitmap);
    ReleaseDC (nullptr, screen);
    return picture;
}

void moveMouse (Point to)
{
    SetCursorPos (to.x, to.y);
    // A move by nothing, which adds a real input event at the new position.
    mouse_event (MOUSEEVENTF_MOVE, 0, 0, 0, 0);
}

void setMouseButton (bool down)
{
    mouse_event (down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

void pumpEvents()
{
    constexpr DWORD patienceMs = 5;
    // With MWMO_INPUTAVAILABLE, input that is already in the queue ends the wait as well, even if
    // an earlier call has seen it.
    MsgWaitForMultipleObjectsEx (0, nullptr, patienceMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);

    // Bounded, since on a slow machine the editor's repaints never let the queue run dry.
    constexpr int mostMessages = 20;
    MSG message;

    for (int i = 0; i < mostMessages && PeekMessageW (&message, nullptr, 0, 0, PM_REMOVE); ++i)
    {
        TranslateMessage (&message);
        DispatchMessageW (&message);
    }
}

bool isLibraryLoaded (const char* path)
{
    // This adds no reference, so asking does not keep the library loaded.
    return GetModuleHandleA (path) != nullptr;
}

Steinberg::tresult queryRunLoop (const Steinberg::TUID, void** object)
{
    *object = nullptr;
    return Steinberg::kNoInterface;
}
} // namespace host
