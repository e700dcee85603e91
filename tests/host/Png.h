/*
 * Declares reading and writing a Picture as a PNG file.
 */
#pragma once

#include "Desktop.h"

#include <string>

namespace host
{
Picture readPng (const std::string& path);
void writePng (const std::string& path, const Picture&);
} // namespace host
