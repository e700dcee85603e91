/*
 * Plays noise on one thread while the message thread changes parameters, saves, restores, and
 * opens, draws and closes the editor. Both threads share one processor. The audio thread counts
 * its blocks and those with a result that is not finite, and the message loop runs until both
 * sides have done enough.
 */
#include "Pixels.h"
#include "tests/processor/Fixture.h"

#include <random>
#include <thread>

namespace
{
// Picks one of the first five parameters and gives it a normalised value from 0 to 1.
void changeAParameter (juce::AudioProcessor& processor, std::mt19937& random)
{
    const auto value = std::uniform_real_distribution<float>() (random);
    processor.getParameters()[static_cast<int> (random() % 5)]->setValueNotifyingHost (value);
}
} // namespace

TEST (Concurrency, AudioRunsOnWhileSettingsStateAndEditorChange)
{
    Instance instance ({}, 2, 48000.0, 256);
    auto& processor = instance.processor;
    std::atomic<int> blocks = 0, badBlocks = 0;

    // Declared after what it uses, so its destructor stops and joins the thread before the
    // instance and the counters go.
    const std::jthread audioThread (
        [&] (std::stop_token stop)
        {
            // Each thread has a generator of its own, since a shared one would itself be a data
            // race.
            for (std::mt19937 random (1); ! stop.stop_requested(); ++blocks)
            {
                if (random() % 16 == 0)
                    changeAParameter (processor, random);

                // 0 to 256 samples, so empty blocks and full ones both occur.
                const auto output = instance.process (noise (2, static_cast<int> (random() % 257)));
                badBlocks += ! (isFinite (output) && std::isfinite (instance.level()));
            }
        });

    std::mt19937 random (2);
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    auto saved = instance.save();

    const std::function<void()> actions[] {
        [&] { changeAParameter (processor, random); },
        [&] { saved = instance.save(); },
        [&] { instance.restore (saved); },
        [&] { editor.reset (editor == nullptr ? processor.createEditor() : nullptr); },
        [&] { editor != nullptr ? void (snapshot (*editor)) : void(); },
    };

    // From the message loop, so that the timers and the attachments' updates run in between.
    auto steps = 0;

    juce::TimedCallback user (
        [&]
        {
            actions[random() % std::size (actions)]();
            EXPECT_TRUE (instance.parametersAreInRange());

            if (++steps >= 1000 && blocks >= 1000)
                juce::MessageManager::getInstance()->stopDispatchLoop();
        });

    // One action per millisecond at most, so the test takes about a second or longer.
    user.startTimer (1);
    juce::MessageManager::getInstance()->runDispatchLoop();

    EXPECT_GE (steps, 1000);
    EXPECT_EQ (badBlocks, 0);
}
