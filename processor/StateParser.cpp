#include "processor/StateParser.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace
{
constexpr std::string_view magic = "VC2!";
constexpr int headerSize = 8;

// We write about 230 bytes, so a later version has ample room. The parser's time grows with the square of the
// length, and its stack with the nesting, which cannot be deeper than there are brackets.
constexpr size_t maxTextBytes = 32768;
constexpr int maxBrackets = 512;

/** Decodes and encodes again, since JUCE's ways of stepping through invalid UTF-8 disagree and overshoot the end. */
juce::String toWellFormedText (const std::string& bytes)
{
    juce::MemoryOutputStream text;
    juce::CharPointer_UTF8 source (bytes.c_str());

    while (const auto character = source.getAndAdvance())
        text.appendUTF8Char (character);

    // In a text that ends inside "&#x", the parser skips one character unseen. Let that not be the terminator.
    text << ' ';
    return text.toUTF8();
}

bool isSafeToParse (const juce::String& text)
{
    const auto hasDeclaration = text.trimStart().startsWith ("<?xml");
    const auto body = hasDeclaration ? text.fromFirstOccurrenceOf ("?>", false, false) : text;

    return body.retainCharacters ("<").length() <= maxBrackets
           && ! body.contains ("<!DOCTYPE") // its entities can refer to themselves
           && ! body.contains ("<?")        // the parser loops for ever at text behind an instruction
           && ! body.contains ("&<");       // it reads such an entity as a document, and can step over its end
}

/** ValueTree::fromXml allocates whatever size a "base64:" attribute claims, and throws if it cannot. */
void removeOversizedBinaryAttributes (juce::XmlElement& element)
{
    for (auto i = element.getNumAttributes(); --i >= 0;)
    {
        const auto name = element.getAttributeName (i);
        const auto& value = element.getAttributeValue (i);

        if (name.startsWith ("base64:") && ! juce::isPositiveAndNotGreaterThan (value.getIntValue(), value.length()))
            while (element.hasAttribute (name))
                element.removeAttribute (name);
    }

    for (auto* child : element.getChildIterator())
        removeOversizedBinaryAttributes (*child);
}
} // namespace

std::unique_ptr<juce::XmlElement> parseStateBlock (const void* data, int sizeInBytes)
{
    const auto* bytes = static_cast<const char*> (data);

    if (sizeInBytes <= headerSize || std::string_view (bytes, magic.size()) != magic)
        return nullptr;

    const auto statedLength = static_cast<int> (juce::ByteOrder::littleEndianInt (bytes + magic.size()));
    const auto length = juce::jlimit (0, sizeInBytes - headerSize, statedLength);
    const auto* start = bytes + headerSize;
    const std::string textBytes (start, std::find (start, start + length, '\0'));

    if (textBytes.size() > maxTextBytes)
        return nullptr;

    const auto text = toWellFormedText (textBytes);
    auto xml = isSafeToParse (text) ? juce::parseXML (text) : nullptr;

    if (xml != nullptr)
        removeOversizedBinaryAttributes (*xml);

    return xml;
}
