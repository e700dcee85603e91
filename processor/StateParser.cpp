#include "processor/StateParser.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace
{
constexpr std::string_view magic = "VC2!";
constexpr int headerSize = 8;

// We write two levels. This many still fit the smallest stack that a host is likely to call us on.
constexpr std::ptrdiff_t maxDepth = 512;

/** Walks through XML without recursion, for as long as it is sure to read it the way JUCE's parser does. */
struct Scanner
{
    enum class Token
    {
        openingTag,
        closingTag,
        leaf,
        instruction,
        comment,
        text,
        irregular
    };

    Token next()
    {
        if (skip ("<!--"))
            return skipPast ("-->") ? Token::comment : Token::irregular;

        if (skip ("<![CDATA["))
            return skipPast ("]]>") ? Token::leaf : Token::irregular;

        if (skip ("<?"))
            return skipPast ("?>") ? Token::instruction : Token::irregular;

        if (skip ("</"))
            return skipPast (">") ? Token::closingTag : Token::irregular;

        if (skip ("<"))
            return skipAnyOf (nameCharacters) ? restOfTag() : Token::irregular;

        return skipTextUpTo ('<') ? Token::text : Token::irregular;
    }

    Token restOfTag()
    {
        do
        {
            skipAnyOf (whitespace);

            if (skip ("/>"))
                return Token::leaf;

            if (skip (">"))
                return Token::openingTag;
        } while (skipAnyOf (nameCharacters) && skip ("=") && (skipQuoted ("\"") || skipQuoted ("'")));

        return Token::irregular;
    }

    bool skipQuoted (std::string_view quote) { return skip (quote) && skipTextUpTo (quote[0]) && skip (quote); }

    /** Fails on an entity without its semicolon, which the parser would look for across quotes and tags. */
    bool skipTextUpTo (char end)
    {
        while (! rest.empty() && rest.front() != end)
        {
            if (! skip ("&"))
                rest.remove_prefix (1);
            else if (skip ("#"), ! (skipAnyOf (nameCharacters) && skip (";")))
                return false;
        }

        return ! rest.empty();
    }

    bool skip (std::string_view prefix) { return rest.starts_with (prefix) && advance (prefix.size()); }
    bool skipPast (std::string_view end) { return advance (rest.find (end)) && skip (end); }

    bool skipAnyOf (std::string_view characters)
    {
        const auto count = rest.find_first_not_of (characters);
        return count > 0 && advance (count);
    }

    bool advance (size_t count)
    {
        if (count == std::string_view::npos)
            return false;

        rest.remove_prefix (count);
        return true;
    }

    static constexpr std::string_view whitespace = " \t\r\n";
    static constexpr std::string_view nameCharacters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-:.";

    std::string_view rest;
};

/** The parser forgives much, in ways of its own, so in irregular markup any bracket might open anything. */
bool isHarmlessHoweverRead (std::string_view markup, std::ptrdiff_t depth)
{
    // It reads an entity that begins with a bracket as a document of its own, and can step over the end of that.
    const auto lacks = [markup] (const char* part) { return markup.find (part) == std::string_view::npos; };

    return ! markup.starts_with ("<!DOCTYPE") && lacks ("<?") && lacks ("&<")
           && depth + std::count (markup.begin(), markup.end(), '<') <= maxDepth;
}

/** False for what the parser would not return from: nesting that is too deep; a DTD, whose entities can refer to
    themselves; and text behind an instruction inside an element, at which it loops for ever. */
bool isSafeToParse (std::string_view document)
{
    using Token = Scanner::Token;

    Scanner scanner { document };
    auto behindInstruction = false;

    for (std::ptrdiff_t depth = 0; depth <= maxDepth;)
    {
        scanner.skipAnyOf (Scanner::whitespace);
        const auto rest = scanner.rest;

        switch (const auto token = scanner.next())
        {
            case Token::irregular:
                return ! behindInstruction && isHarmlessHoweverRead (rest, depth);

            case Token::instruction:
                behindInstruction = depth > 0;
                break;

            case Token::comment:
                break;

            case Token::text:
                if (behindInstruction)
                    return false;

                break;

            case Token::openingTag:
            case Token::closingTag:
            case Token::leaf:
                behindInstruction = false;
                depth += (token == Token::openingTag) - (token == Token::closingTag);

                // Nothing after the root element is read.
                if (depth <= 0)
                    return true;
        }
    }

    return false;
}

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
    const auto text = toWellFormedText ({ bytes + headerSize, static_cast<size_t> (length) });

    auto xml = isSafeToParse (text.toRawUTF8()) ? juce::parseXML (text) : nullptr;

    if (xml != nullptr)
        removeOversizedBinaryAttributes (*xml);

    return xml;
}
