/*
 * Converts between PNG files and a Picture of RGB pixels with libpng's simplified API, and throws
 * on failure.
 */
#include "Png.h"

#include "Plugin.h"

#include <png.h>

namespace host
{
Picture readPng (const std::string& path)
{
    png_image png {};
    png.version = PNG_IMAGE_VERSION;
    require (png_image_begin_read_from_file (&png, path.c_str()) != 0, "opening " + path);

    // Set after the header is read, because that step fills in the file's own format; libpng then
    // converts to this one.
    png.format = PNG_FORMAT_RGB;
    Picture picture { static_cast<int> (png.width), static_cast<int> (png.height), {} };
    picture.pixels.resize (size_t { png.width } * png.height);
    // A row stride of 0 means rows packed without gaps.
    require (png_image_finish_read (&png, nullptr, picture.pixels.data(), 0, nullptr) != 0, "reading " + path);
    return picture;
}

void writePng (const std::string& path, const Picture& picture)
{
    png_image png {};
    png.version = PNG_IMAGE_VERSION;
    png.format = PNG_FORMAT_RGB;
    png.width = static_cast<png_uint_32> (picture.width);
    png.height = static_cast<png_uint_32> (picture.height);
    require (png_image_write_to_file (&png, path.c_str(), 0, picture.pixels.data(), 0, nullptr) != 0,
             "writing " + path);
}
} // namespace host
