// Plays a test tone through the built bundle and says what came out.

#include "Plugin.h"

#include <cmath>
#include <cstdio>
#include <numeric>

static double levelDb (const host::Audio& audio)
{
    const auto& left = audio.front();
    // Ten times the logarithm of the mean square equals twenty times that of the RMS. The input
    // sine of amplitude 0.25 has a mean square of 0.03125, which gives -15.1 dB.
    return 10 * std::log10 (std::inner_product (left.begin(), left.end(), left.begin(), 0.0) / double (left.size()));
}

int main()
{
    constexpr auto oneSecond = static_cast<int> (host::sampleRate);
    const auto input = host::sine (2, oneSecond, 0.25f);

    host::Plugin plugin;
    // The whole second goes through as a single block, so the maximum block length must be one
    // second too.
    plugin.activate (2, oneSecond);
    const auto output =
        plugin.process (input, { { host::gain, host::normalisedGain (60) }, { host::oversampling, 0.5 } });

    std::printf ("Bundle:    %s\n", BRENNIC_BUNDLE);
    std::printf ("Played:    a 1 kHz tone, with Input Gain 60 and Oversampling 2x\n");
    std::printf ("Level in:  %.1f dB RMS\n", levelDb (input));
    std::printf ("Level out: %.1f dB RMS\n", levelDb (output));
    std::printf ("Latency:   %u samples\n", plugin.processor->getLatencySamples());
}
