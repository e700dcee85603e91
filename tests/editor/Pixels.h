#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <BinaryData.h>

inline juce::MemoryBlock resourceBytes (const char* identifier)
{
    auto size = 0;
    const auto* data = BinaryData::getNamedResource (identifier, size);
    return { data, static_cast<size_t> (size) };
}

inline juce::Image resource (const char* identifier)
{
    const auto bytes = resourceBytes (identifier);
    return juce::ImageFileFormat::loadFrom (bytes.getData(), bytes.getSize());
}

/** Cuts a vertical strip into its square frames. */
inline std::vector<juce::Image> framesOf (const juce::Image& strip)
{
    std::vector<juce::Image> frames;

    for (int y = 0; y < strip.getHeight(); y += strip.getWidth())
        frames.push_back (strip.getClippedImage ({ 0, y, strip.getWidth(), strip.getWidth() }));

    return frames;
}

inline juce::Image snapshot (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds());
}

/** The mean difference of a channel, from 0 to 255, once the picture is stretched to the size of the drawing. */
inline double difference (const juce::Image& drawn, const juce::Image& picture)
{
    const auto expected = picture.rescaled (drawn.getWidth(), drawn.getHeight());
    auto sum = 0.0;

    for (int y = 0; y < drawn.getHeight(); ++y)
    {
        for (int x = 0; x < drawn.getWidth(); ++x)
        {
            const auto a = drawn.getPixelAt (x, y).getPixelARGB(), b = expected.getPixelAt (x, y).getPixelARGB();
            sum += std::abs (a.getRed() - b.getRed()) + std::abs (a.getGreen() - b.getGreen())
                   + std::abs (a.getBlue() - b.getBlue()) + std::abs (a.getAlpha() - b.getAlpha());
        }
    }

    return sum / (4.0 * drawn.getWidth() * drawn.getHeight());
}

/** The index of the picture that the component draws, or -1 if it is none of them. */
inline int pictureShown (juce::Component& component, const std::vector<juce::Image>& pictures)
{
    constexpr auto roundingAllowance = 0.1;
    const auto drawn = snapshot (component);
    const auto match =
        std::ranges::find_if (pictures, [&] (auto& p) { return difference (drawn, p) < roundingAllowance; });
    return match != pictures.end() ? static_cast<int> (match - pictures.begin()) : -1;
}

/** The smallest rectangle around all that is drawn. */
inline juce::Rectangle<int> inkBounds (const juce::Image& image)
{
    juce::Rectangle<int> bounds;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (! image.getPixelAt (x, y).isTransparent())
                bounds = bounds.getUnion ({ x, y, 1, 1 });

    return bounds;
}
