/*
 * Opens the real editor in a window, works it with a simulated mouse and judges it by captured
 * pixels and by the edits that reach the host. Painting and callbacks take time, so the tests poll
 * through waitUntil(), which also runs the event loop. Some tests play a tone on a second thread
 * meanwhile.
 */
#include "host/View.h"
#include "host/Png.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

using namespace Steinberg;

namespace
{
// Pixel positions in the editor at its opening size of 1392 by 245.
constexpr host::Point gainKnob { 266, 123 }, phaseButton { 443, 123 }, powerButton { 1201, 123 };
constexpr host::Point osButton { 1325, 120 }, led { 656, 85 }, barePanel { 900, 20 };

/** The middle of the panel has no controls, so there the window must show the background alone. */
bool showsThePanel (const host::Window& window)
{
    static const auto background = host::readPng (BRENNIC_BACKGROUND);
    const auto shown = window.capture();
    auto difference = 0, count = 0;

    for (int y = 0; y < shown.height; ++y)
    {
        // At a width of 1392 this covers columns 723 to 1112, between the LED at 656 and the power
        // button at 1201.
        for (int x = shown.width * 52 / 100; x < shown.width * 80 / 100; ++x, ++count)
        {
            // Maps the centre of a shown pixel to the background, in whole numbers. With 100
            // columns shown of 200, column 0 lands on 1 and column 99 on 199, so the index stays
            // inside.
            const auto expected = background.at ((2 * x + 1) * background.width / (2 * shown.width),
                                                 (2 * y + 1) * background.height / (2 * shown.height));
            difference += std::abs (shown.at (x, y).green - expected.green);
        }
    }

    // The mean difference must stay below 4 levels. An empty capture fails, as 0 < 0 is false.
    return difference < 4 * count;
}

bool showsOrangeText (const host::Window& window)
{
    const auto shown = window.capture();
    auto count = 0;

    for (int y = osButton.y - 8; y < osButton.y + 8; ++y)
        for (int x = osButton.x - 30; x < osButton.x + 30; ++x)
            count += shown.at (x, y).red > 200 && shown.at (x, y).blue < 50;

    return count > 30;
}

bool showsGreenLed (const host::Window& window)
{
    const auto colour = window.capture().at (led.x + 4, led.y + 4);
    // Green must also lead red, so a white or yellow pixel does not pass.
    return colour.green > 150 && colour.green > colour.red + 30;
}

/** Keeps a quiet tone running through the plug-in, as a host's audio thread would. */
std::jthread playTone (host::Plugin& plugin, std::atomic<int>& blocks)
{
    plugin.activate (2, 480);

    // The thread refers to the plug-in and the counter, so both must outlive it. A jthread asks
    // its thread to stop and joins it when destroyed.
    return std::jthread (
        [&] (std::stop_token stop)
        {
            for (; ! stop.stop_requested(); ++blocks)
            {
                // 480 samples last 10 ms and hold ten whole cycles, so the tone runs on smoothly
                // from block to block.
                plugin.process (host::sine (2, 480, 0.03f));
                std::this_thread::sleep_for (std::chrono::milliseconds (10));
            }
        });
}

bool receives (host::Plugin& plugin, Vst::ParamID id, double value)
{
    const auto matches = [=] (const host::Change& edit)
    { return edit.id == id && std::abs (edit.value - value) < 1e-6; };
    // Earlier edits count as well, since the list is not cleared.
    return host::waitUntil ([&] { return std::ranges::any_of (plugin.edits, matches); });
}

void click (host::Point point)
{
    host::moveMouse (point);
    host::setMouseButton (true);
    host::setMouseButton (false);
}
} // namespace

TEST (View, ExistsOnceAndOnlyForThisPlatformsWindows)
{
    host::Plugin plugin;
    EXPECT_EQ (plugin.controller->createView ("other"), nullptr);

    const auto view = owned (plugin.controller->createView ("editor"));
    ASSERT_NE (view.get(), nullptr);
    // The first view is still held, so a second is refused.
    EXPECT_EQ (plugin.controller->createView ("editor"), nullptr);

    for (const std::string type : { kPlatformTypeHWND, kPlatformTypeNSView, kPlatformTypeX11EmbedWindowID })
        EXPECT_EQ (view->isPlatformTypeSupported (type.c_str()) == kResultTrue, type == host::Window::platformType());
}

TEST (View, TheMouseWorksTheControlsAndTheHostHearsOfIt)
{
    host::Plugin plugin;
    host::moveMouse (barePanel);
    host::View view (plugin);
    ASSERT_TRUE (host::waitUntil ([&] { return showsThePanel (view.window); }));

    // The whole travel is 250 pixels, so 107 are three steps.
    host::moveMouse (gainKnob);
    host::setMouseButton (true);
    EXPECT_TRUE (host::waitUntil ([&] { return plugin.gesturesBegun == 1; }));
    // The knob starts at 1/7, and 107 / 250 = 0.428 brings it to 0.571, which snaps to step 50 at
    // 4/7.
    host::moveMouse ({ gainKnob.x, gainKnob.y - 107 });
    EXPECT_TRUE (receives (plugin, host::gain, host::normalisedGain (50)));
    host::setMouseButton (false);
    ASSERT_TRUE (host::waitUntil ([&] { return plugin.gesturesEnded == 1; }));

    click (phaseButton);
    ASSERT_TRUE (receives (plugin, host::phase, 1.0));
    click (powerButton);
    ASSERT_TRUE (receives (plugin, host::power, 0.0));
    EXPECT_EQ (plugin.gesturesEnded, 3);

    EXPECT_FALSE (showsOrangeText (view.window));
    click (osButton);
    ASSERT_TRUE (receives (plugin, host::oversampling, 0.5));
    EXPECT_EQ (plugin.gesturesBegun, 3) << "this click is a bare edit";
    EXPECT_EQ (plugin.latencyAnnouncements, 1);
    EXPECT_TRUE (host::waitUntil ([&] { return showsOrangeText (view.window); }));
}

TEST (View, KeepsItsRatioAndItsLimitsWhenResized)
{
    host::Plugin plugin;
    host::View view (plugin);
    EXPECT_EQ (view.plugView->canResize(), kResultTrue);

    // In these rows the width decides and the requested height is not followed: 1000 * 245 / 1392
    // gives 176. Widths are held between 600 and 2085, with heights of 106 and 367.
    const std::pair<host::Point, host::Point> requestsAndResults[] {
        { { 1000, 300 }, { 1000, 176 } },
        { { 100, 100 }, { 600, 106 } },
        { { 5000, 5000 }, { 2085, 367 } },
    };

    for (const auto& [request, expected] : requestsAndResults)
    {
        view.requestSize (request.x, request.y);
        EXPECT_TRUE (host::waitUntil ([&] { return showsThePanel (view.window); }));

        ViewRect size;
        view.plugView->getSize (&size);
        EXPECT_EQ (size.getWidth(), expected.x);
        EXPECT_EQ (size.getHeight(), expected.y);
    }
}

TEST (View, ClosesAndOpensAgainWhileAudioRuns)
{
    host::Plugin plugin;
    std::atomic<int> blocks = 0;
    // Declared after the plug-in and the counter, so it is joined before they go.
    const auto audioThread = playTone (plugin, blocks);

    for (int round = 0; round < 3; ++round)
    {
        // Waiting for a new block makes sure that audio is running before the editor opens.
        const auto blocksBefore = blocks.load();
        ASSERT_TRUE (host::waitUntil ([&] { return blocks > blocksBefore; }));

        host::View view (plugin);
        ASSERT_EQ (view.window.capture().width, 1392);
        ASSERT_EQ (view.window.capture().height, 245);
        ASSERT_TRUE (host::waitUntil ([&] { return showsThePanel (view.window) && showsGreenLed (view.window); }));
    }
}

TEST (View, TheModuleThenUnloadsAndLoadsAgain)
{
    for (int round = 0; round < 3; ++round)
    {
        {
            // The inner scope destroys the view, the thread and the plug-in, in that order, before
            // the library is looked for.
            host::Plugin plugin;
            std::atomic<int> blocks = 0;
            const auto audioThread = playTone (plugin, blocks);

            host::View view (plugin);
            ASSERT_TRUE (host::waitUntil ([&] { return showsGreenLed (view.window); }));
            EXPECT_TRUE (host::isLibraryLoaded (BRENNIC_MODULE));
        }

#ifdef _WIN32 // Linux never unloads a library in which GCC has put unique symbols
        EXPECT_FALSE (host::isLibraryLoaded (BRENNIC_MODULE));
#endif
    }
}
