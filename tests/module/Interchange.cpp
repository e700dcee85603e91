// Shows that a project can move between the Linux module and the Windows module. Built for both:
// each records a performance, and then checks itself against the other's recording.

#include "host/Plugin.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

namespace
{
constexpr int blockLength = 256;
constexpr float tolerance = 1e-5f;

/** Every gain step at every oversampling choice, ending away from the default of every parameter. */
std::vector<float> perform (host::Plugin& plugin)
{
    plugin.activate (2, blockLength);
    std::vector<float> recording;

    // Gain repeats after 8 blocks and oversampling after 3, so 24 blocks cover every pair and 240
    // cover them ten times. The last block, 239, gives gain 7 / 7, oversampling 2 / 2, trim 8 /
    // 10, phase on, power off and bypass on.
    for (int block = 0; block < 240; ++block)
    {
        // Lengths run from 256 down to 250, within the maximum given to activate(), and the tone
        // climbs from 50 Hz to 19170 Hz.
        const auto output = plugin.process (host::sine (2, blockLength - block % 7, 0.9f, 50.0 + 80.0 * block),
                                            { { host::gain, block % 8 / 7.0 },
                                              { host::oversampling, block % 3 / 2.0 },
                                              { host::trim, block % 11 / 10.0 },
                                              { host::phase, double (block % 5 == 4) },
                                              { host::power, double (block % 17 != 1) },
                                              { host::bypass, double (block % 13 == 5) } });

        for (const auto& channel : output)
            recording.insert (recording.end(), channel.begin(), channel.end());
    }

    return recording;
}

void write (const std::string& path, std::string_view bytes)
{
    // The flush comes before good(), so that an error in writing buffered bytes is seen.
    host::require ((std::ofstream (path, std::ios::binary) << bytes << std::flush).good(), "writing " + path);
}

std::string read (const std::string& path)
{
    std::ifstream file (path, std::ios::binary);
    host::require (file.good(), "reading " + path);
    return { std::istreambuf_iterator<char> (file), {} };
}

void record (const std::string& name)
{
    host::Plugin plugin;
    const auto audio = perform (plugin);

    write (name + ".audio", { reinterpret_cast<const char*> (audio.data()), audio.size() * sizeof (float) });
    // Saved after the performance, so it holds the last block's values.
    write (name + ".state", plugin.saveState());
}

void compare (const std::string& name)
{
    // The second instance plays nothing, so its values can come from the other recording's state
    // alone.
    host::Plugin plugin, restored;
    const auto ours = perform (plugin);
    const auto bytes = read (name + ".audio");
    // The copy below relies on this: it takes its length from the file but its room from our own
    // recording.
    host::require (bytes.size() == ours.size() * sizeof (float), "the lengths agree");

    std::vector<float> theirs (ours.size());
    std::memcpy (theirs.data(), bytes.data(), bytes.size());
    auto largest = 0.0f;

    for (size_t i = 0; i < ours.size(); ++i)
    {
        const auto difference = std::abs (ours[i] - theirs[i]);
        // A NaN fails too, since a comparison with it is false.
        host::require (difference <= tolerance, "the audio agrees at sample " + std::to_string (i));
        largest = std::max (largest, difference);
    }

    std::cout << "Largest difference: " << largest << '\n';

    const auto state = read (name + ".state");
    // Otherwise the restore below could do nothing and still pass.
    host::require (restored.saveState() != state, "the state differs from a new instance's");

    restored.restoreState (state);
    host::require (restored.saveState() == state, "the state is saved again as it was");

    // A host learns of automated values in the same way as of restored ones.
    plugin.restoreState (plugin.saveState());

    for (const auto id : { host::gain, host::trim, host::phase, host::power, host::oversampling, host::bypass })
        host::require (std::abs (restored.value (id) - plugin.value (id)) < 1e-6,
                       "parameter " + std::to_string (id) + " is restored");
}
} // namespace

int main (int argc, char** argv)
try
{
    // Without exactly two arguments the command is empty and refused, so argv[2] is read only when
    // it exists.
    const std::string command = argc == 3 ? argv[1] : "";
    host::require (command == "record" || command == "compare", "usage: interchange record|compare NAME");
    (command == "record" ? record : compare) (argv[2]);
}
catch (const std::exception& error)
{
    std::cerr << error.what() << '\n';
    return 1;
}
