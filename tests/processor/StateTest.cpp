/*
 * Tests saving and restoring, from the exact bytes of a block to damaged ones. A block is the
 * magic "VC2!", a little-endian length of four bytes, and the XML with a zero byte behind it.
 * Results are judged by parameter values and by saving again, which also shows what was kept
 * besides the parameters. Two tables draw the line between blocks that must load and blocks that
 * must leave everything as it was, with several rows just on either side of a limit.
 */
#include "Fixture.h"
#include "tests/StateBlock.h"

#include <random>

using namespace std::string_literals;

namespace
{
// Gain, trim, phase and oversampling differ from their defaults, so a value that falls back to its
// default shows.
const Settings savedSettings { { "gain", 60 }, { "trim", -6 }, { "phase", 1 }, { "power", 1 }, { "oversampling", 1 } };

std::string repeated (const std::string& text, int times)
{
    return juce::String::repeatedString (text, times).toStdString();
}

std::string document (const std::string& children)
{
    return "<Parameters>" + children + "</Parameters>";
}

// Nothing is escaped, so that tests can put markup and stray bytes into a value.
std::string param (const std::string& id, const std::string& value)
{
    return "<PARAM id=\"" + id + "\" value=\"" + value + "\"/>";
}

// Fills up with spaces, which add length but no markup. A longer text would be cut.
std::string paddedTo (size_t length, std::string text)
{
    text.resize (length, ' ');
    return text;
}

const std::string declaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";
// A two-byte UTF-8 form of a character that needs one: the payload bits 00000 and 111100 make
// 0x3c, the opening bracket. A search for the plain byte does not find it.
const std::string overlongBracket = "\xc0\xbc";
} // namespace

TEST (State, IsSavedInTheBytesThatProjectsHold)
{
    const auto block = Instance (savedSettings).save();

    // 0xe2 is 226, the length of the XML without its zero byte, and 8 + 226 + 1 is 235. The s
    // suffix is needed, or the literal would end at its first zero.
    EXPECT_EQ (block, "VC2!\xe2\0\0\0"s + savedXml + '\0');
    EXPECT_EQ (block.size(), 235u);
}

TEST (State, EverySettingSurvivesTheRoundTrip)
{
    Instance source, target;

    // 601 steps of 0.1 take the trim through its whole range, from -48 to 12. The other settings
    // cycle meanwhile, with phase and power passing through their four pairs every four steps.
    for (int step = 0; step <= 600; ++step)
    {
        const Settings settings { { "trim", -48 + 0.1f * float (step) },
                                  { "gain", float (10 + step % 8 * 10) },
                                  { "phase", float (step % 2) },
                                  { "power", float (step / 2 % 2) },
                                  { "oversampling", float (step % 3) } };
        source.set (settings);
        target.restore (source.save());

        // Compared with what the source holds, not with the value asked for, since the sum in
        // floats need not fall exactly on a step of the trim.
        for (const auto& [id, value] : settings)
            ASSERT_EQ (target.get (id), source.get (id)) << id << " " << value;

        ASSERT_EQ (target.processor.getLatencySamples(), source.processor.getLatencySamples());
        ASSERT_EQ (target.save(), source.save());
    }
}

TEST (State, OddValuesAreLimitedOrGiveTheDefault)
{
    // Values off a step are snapped, so 25 becomes 30, and those out of range are limited. The
    // last of two entries for one ID wins. An ID in another case, a missing value or entry and a
    // NaN all give the default, not the value held before.
    const struct
    {
        std::string children;
        const char* id;
        float expected;
    } cases[] {
        { param ("gain", "25"), "gain", 30 },
        { param ("gain", "95"), "gain", 80 },
        { param ("trim", "-inf"), "trim", -48 },
        { param ("oversampling", "7"), "oversampling", 2 },
        { param ("gain", "30") + param ("gain", "50"), "gain", 50 },
        { param ("Gain", "70"), "gain", 20 },
        { "<PARAM id=\"gain\"/>", "gain", 20 },
        { "", "trim", 0 },
        { param ("gain", "nan"), "gain", 20 },
        { param ("trim", "-NaN"), "trim", 0 },
        { param ("phase", "nan"), "phase", 0 },
        { param ("oversampling", "nan"), "oversampling", 0 },
        { R"(<PARAM id="trim" value="nan" value="nan"/>)", "trim", 0 },
    };

    for (const auto& [children, id, expected] : cases)
    {
        Instance instance (savedSettings);
        instance.restore (stateBlock (document (children)));

        EXPECT_EQ (instance.get (id), expected) << children;
        // The 8 bytes skipped are the magic and the length. A NaN must not linger in the saved
        // text either, where it would come back with the next restore.
        EXPECT_FALSE (juce::String (instance.save().substr (8)).containsIgnoreCase ("nan")) << children;
    }
}

TEST (State, WhatALaterVersionAddsIsSavedAgain)
{
    // An unknown attribute, parameter and element. The closing tag is left out because saving may
    // put further parameters before it.
    const auto addition = R"(<Parameters version="3"><PARAM id="air" value="2"/><Extra base64:key="1.A."/>)"s;

    Instance instance;
    instance.restore (stateBlock (addition + "</Parameters>"));
    EXPECT_NE (instance.save().find (addition), std::string::npos) << instance.save().substr (8);
}

TEST (State, UnusualButReadableBlocksRestore)
{
    const auto gain = param ("gain", "70");
    const auto xml = document (gain);

    // Some rows sit right on a limit: 32768 bytes of text, or 512 opening brackets. In "512
    // brackets" the root's two tags, the gain and 509 repeats make 512; the leading declaration is
    // not counted. What lies behind a zero byte or the stated length does not count either, so
    // those rows may run to 40000 bytes. A length beyond the data is accepted.
    const std::pair<const char*, std::string> cases[] {
        { "root in lower case", stateBlock ("<parameters>" + gain + "</parameters>") },
        { "length overstated", "VC2!" + littleEndian (0x7fffffff, 4) + xml },
        { "32 KB", stateBlock (paddedTo (32768, xml)) },
        { "more behind a zero byte", stateBlock (paddedTo (40000, xml + '\0' + "<?")) },
        { "more behind the stated length", "VC2!" + littleEndian (xml.size(), 4) + paddedTo (40000, xml + "<?") },
        { "512 brackets", stateBlock (declaration + document (repeated ("<a/>", 509) + gain)) },
        { "the deepest nesting", stateBlock ("<Parameters>" + gain + repeated ("<a>", 509) + "</") },
        { "space before the declaration", stateBlock ("\n " + declaration + xml) },
        { "spaces around =", stateBlock (document ("<PARAM id = 'gain' value = '70'/>")) },
        { "junk after the root", stateBlock (xml + "<!a>&\xff<a><a>") },
        { "many siblings", stateBlock (document (repeated ("<a b='&lt;'>text</a>\n<c/>", 150) + gain)) },
        { "some nesting", stateBlock (document (repeated ("<a>", 250) + repeated ("</a>", 250) + gain)) },
        { "markup in a comment", stateBlock ("<!-- <a><a> -->" + xml) },
        { "markup in CDATA", stateBlock (document ("<![CDATA[<a><a>]]>" + gain)) },
        { "markup in a value", stateBlock (document (param ("note", "<a><a>") + gain)) },
        { "sloppy markup", stateBlock (document ("< a b=c>" + gain)) },
        { "Latin-1", stateBlock (document (param ("caf\xe9", "1") + gain)) },
        { "impossible binary size", stateBlock (document ("<a base64:b='-1.'/>" + gain)) },
    };

    for (const auto& [name, block] : cases)
    {
        // A new instance for each row has the default gain of 20, so 70 can only come from the
        // block.
        Instance instance;
        instance.restore (block);
        EXPECT_EQ (instance.get ("gain"), 70.0f) << name;
        EXPECT_NE (instance.save().find (gain), std::string::npos) << name;
    }
}

TEST (State, UnreadableBlocksChangeNothing)
{
    const auto gain = param ("gain", "70");
    const auto xml = document (gain);
    // 15000 bytes, well within the length limit, so that is not what turns these rows down.
    const auto brackets = repeated ("<a>", 5000);
    // Where a level has a closing tag, it is hidden in a value, a comment or an entity. Counting
    // opening tags against closing ones would see no depth, while the real nesting grows to
    // 200000.
    const auto nested = [&] (const std::string& level)
    { return stateBlock (document (gain + repeated (level, 200000))); };

    // The length understated by 13 cuts off exactly the root's closing tag. 0x80000000 is negative
    // as a signed 32-bit number. Brackets count wherever they stand, in comments, CDATA, values or
    // behind the root, and closing tags count too: "too much nesting" has 500 + 500 + 3. The slow
    // rows run to about a million bytes, some thirty times the limit.
    const std::pair<const char*, std::string> cases[] {
        { "empty", "" },
        { "header alone", stateBlock (xml).substr (0, 8) },
        { "wrong magic", "VC3!" + stateBlock (xml).substr (4) },
        { "length zero", "VC2!" + littleEndian (0, 4) + xml },
        { "length negative", "VC2!" + littleEndian (0x80000000, 4) + xml },
        { "length understated", "VC2!" + littleEndian (xml.size() - 13, 4) + xml },
        { "another root", stateBlock ("<Other>" + gain + "</Other>") },
        { "open declaration", stateBlock ("<?xml " + xml) },
        { "ends in an entity", stateBlock ("<Parameters>" + gain + "&#x") },
        { "markup as an entity", stateBlock (document (gain + "&<a>text&#x3c;")) },
        { "broken UTF-8", stateBlock ("<Parameters>" + gain + "<a></" + std::string (5000, '\xf1') + ">") },
        { "text behind an instruction", stateBlock (document (gain + "<?a?> <!-- --> text")) },
        { "the same in sloppy markup", stateBlock (document (gain + "< a><?a?>text</a>")) },
        { "recursive entity", stateBlock ("<!DOCTYPE a [ <!ENTITY e \"<a>&e;</a>\"> ]>" + document (gain + "&e;")) },
        { "DTD behind a comment", stateBlock ("<?xml?> <!-- & --> <!DOCTYPE a>" + xml) },
        { "nested", stateBlock (document (gain + repeated ("<a>", 200000) + repeated ("</a>", 200000))) },
        { "nested, closed in values", nested ("<a b='/></a>'>") },
        { "nested, closed in comments", nested ("<a><!-- > </a> -->") },
        { "nested, closed in entities", nested ("<a>&</a>;") },
        { "nested behind a stray quote", stateBlock (document ("<a '" + repeated ("<a>", 200000) + "'/>")) },
        { "nested in overlong UTF-8", nested (overlongBracket + "a>") },
        { "32 KB and a byte", stateBlock (paddedTo (32769, xml)) },
        { "513 brackets", stateBlock (declaration + document (repeated ("<a/>", 510) + gain)) },
        { "513 with an overlong one", stateBlock (document (repeated ("<a/>", 509) + overlongBracket + "a/>" + gain)) },
        { "too much after the root", stateBlock (xml + "<!DOCTYPE a>\xff" + brackets) },
        { "too many siblings", stateBlock (document (repeated ("<a b='&lt;'>text</a>\n<c/>", 5000) + gain)) },
        { "too much nesting", stateBlock (document (repeated ("<a>", 500) + repeated ("</a>", 500) + gain)) },
        { "too much in a comment", stateBlock ("<!-- <!DOCTYPE a> " + brackets + " -->" + xml) },
        { "too much in CDATA", stateBlock (document ("<![CDATA[" + brackets + "]]>" + gain)) },
        { "too much in a value", stateBlock (document (param ("note", "<!DOCTYPE a>" + brackets) + gain)) },
        { "an instruction", stateBlock (document ("<?a?> <!-- --> <b/>text" + gain)) },
        { "an entity with a bracket", stateBlock (declaration + document (gain + "&<a/>;")) },
        { "slow: attributes", stateBlock (document (gain + "<a" + repeated (" b='1'", 170000) + "/>")) },
        { "slow: NaNs", stateBlock (document ("<PARAM id='gain'" + repeated (" value='nan'", 80000) + "/>")) },
        { "slow: ampersands", stateBlock (document (gain + param ("note", repeated ("&", 1000000)))) },
        { "slow: ampersands in text", stateBlock (document (repeated ("&", 1000000) + " " + gain)) },
    };

    // One instance serves all rows, as each must leave it unchanged for the next. The first
    // failure therefore ends the test.
    Instance instance (savedSettings);

    for (const auto& [name, block] : cases)
    {
        instance.restore (block);
        ASSERT_EQ (instance.save(), stateBlock (savedXml)) << name;
    }
}

TEST (State, MangledBlocksDoNoHarm)
{
    // The zero byte needs its s suffix, or it would be an empty string.
    const std::string splinters[] { "nan",  "inf", "1e999",      "-",       "<a>",  "</a>", "/>",
                                    "\"",   "&",   "&#x",        ";",       "<!--", "<?",   "<?a?>",
                                    "\xf0", "\0"s, "<!DOCTYPE ", "base64:", "-1." };
    // A fixed seed, so that a failing round fails again when the same build is run.
    std::mt19937 random (2026);
    Instance instance (savedSettings);
    auto restored = 0;

    for (int round = 0; round < 10000; ++round)
    {
        auto block = stateBlock (savedXml);

        // One to four edits. A cut at place 0 empties the block, and the loop must then stop,
        // since the next place is taken modulo the size.
        for (auto edits = 1 + random() % 4; edits > 0 && ! block.empty(); --edits)
        {
            const auto place = random() % block.size();

            // One edit in eight cuts the block, two overwrite a byte, and five put a splinter in
            // place of up to four bytes.
            switch (random() % 8)
            {
                case 0:
                    block.resize (place);
                    break;
                case 1:
                case 2:
                    block[place] = static_cast<char> (random());
                    break;
                default:
                    block.replace (place, random() % 5, splinters[random() % std::size (splinters)]);
            }
        }

        // The saved block holds a gain of 60, so a gain below 80 afterwards shows that the mangled
        // block was taken.
        instance.set ({ { "gain", 80 } });
        instance.restore (block);
        restored += instance.get ("gain") < 80;

        ASSERT_TRUE (instance.parametersAreInRange()) << "round " << round;
        ASSERT_TRUE (isFinite (instance.process (noise (2, 16)))) << "round " << round;
        // Whatever was taken in, odd leftovers included, is saved and read once more.
        instance.restore (instance.save());
    }

    EXPECT_GT (restored, 500) << "too few blocks get past the parser for this test to mean much";
}
