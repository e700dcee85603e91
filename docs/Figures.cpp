// Makes the README's screenshot and its plot from the built bundle. Needs a display.

#include "host/Png.h"
#include "host/View.h"

#include <algorithm>
#include <fstream>
#include <iomanip>

namespace
{
void takeScreenshot (const std::string& path)
{
    constexpr int blockLength = 480;

    host::Plugin plugin;
    plugin.activate (2, blockLength);
    // A choice of three has its middle entry at 0.5, so this selects 2x, whose label is orange.
    plugin.process (host::sine (2, blockLength, 0.05f),
                    { { host::gain, host::normalisedGain (50) }, { host::trim, 0.4 }, { host::oversampling, 0.5 } });

    host::View view (plugin);

    // The button's text turns orange at the same tick as the LED lights.
    const auto isOrange = [] (host::Colour c) { return c.red > 240 && c.green > 150 && c.blue < 10; };
    // Matches the label's colour, which has red 255, green 165 and blue 0. The text and the LED
    // are set in the same timer callback, so finding orange means that the meter is up to date
    // too.
    const auto hasTicked = [&] { return std::ranges::any_of (view.window.capture().pixels, isOrange); };

    host::require (host::waitUntil (hasTicked), "painting the editor");
    host::writePng (path, view.window.capture());
}

/** A lone sample after a silence meets the DC blocker at rest, and so comes out as the curve alone makes it. */
float response (host::Plugin& plugin, int gainStep, float input, size_t silence)
{
    // The silence follows the sample, and so settles the DC blocker for the next call. At 48 kHz,
    // 12000 samples shrink its state by a factor of e to the 11th, to about 0.00002 of what it
    // was.
    host::Audio impulse { std::vector<float> (1 + silence) };
    impulse[0][0] = input;
    return plugin.process (impulse, { { host::gain, host::normalisedGain (gainStep) } })[0][0];
}

void plotCurves (const std::string& path)
{
    constexpr int silence = 12000, pointsEachSide = 200;
    constexpr std::pair<int, const char*> stepsAndColours[] {
        { 20, "#e6dcc3" }, { 30, "#a8d8c0" }, { 40, "#6fd08c" }, { 50, "#d3d95a" },
        { 60, "#ffc040" }, { 70, "#ff8c3a" }, { 80, "#ff5a4a" },
    };

    const auto across = [] (double input) { return 280 + 220 * input; };
    // SVG counts y downwards, hence the minus: an output of 1 lands at 30 and -1 at 290.
    const auto down = [] (double output) { return 160 - 130 * output; };

    std::ofstream svg (path);
    svg << std::fixed << std::setprecision (1)
        << "<svg xmlns='http://www.w3.org/2000/svg' width='600' height='350' font-family='sans-serif' font-size='12'"
           " fill='#b9c4bd' text-anchor='middle'>\n"
           "<rect width='600' height='350' rx='6' fill='#12302d'/>\n"
           "<text x='280' y='336'>Sample in</text>\n"
           "<text transform='translate(20 160) rotate(-90)'>Sample out</text>\n"
           "<text x='555' y='76'>Input Gain</text>\n";

    for (const auto tick : { -1.0, -0.5, 0.0, 0.5, 1.0 })
        svg << "<path stroke='#2c4d49' d='M" << across (tick) << " 20V300M60 " << down (tick) << "H500'/>"
            << "<text x='" << across (tick) << "' y='316'>" << tick << "</text>"
            << "<text x='54' y='" << down (tick) + 4 << "' text-anchor='end'>" << tick << "</text>\n";

    host::Plugin plugin;
    // The block is as long as the impulse and its silence together, so response() fits in one
    // call.
    plugin.activate (1, 1 + silence);

    for (const auto& [step, colour] : stepsAndColours)
    {
        svg << "<polyline fill='none' stroke-width='1.6' stroke='" << colour << "' points='";

        // Both ends are included, which makes 401 points for each curve, 0.005 apart in input.
        for (int i = -pointsEachSide; i <= pointsEachSide; ++i)
        {
            const auto input = float (i) / pointsEachSide;
            svg << across (input) << ',' << down (response (plugin, step, input, silence)) << ' ';
        }

        // Places the legend by gain step, from row 96 for 20 to row 216 for 80.
        const auto row = 56 + 2 * step;
        svg << "'/>\n<path stroke-width='3' stroke='" << colour << "' d='M530 " << row << "h24'/>"
            << "<text x='572' y='" << row + 4 << "'>" << step << "</text>\n";
    }

    // Flushing before the check brings out write errors that would otherwise stay in the stream's
    // buffer.
    host::require ((svg << "</svg>\n" << std::flush).good(), "writing " + path);
}
} // namespace

int main()
{
    // BRENNIC_DOCS must expand to a string literal, because it is joined to the file name at
    // compile time.
    takeScreenshot (BRENNIC_DOCS "/editor.png");
    plotCurves (BRENNIC_DOCS "/curves.svg");
}
