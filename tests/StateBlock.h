/*
 * Builds by hand the kind of block that parseStateBlock reads, so that tests can choose the text
 * inside it.
 */
#pragma once

#include <cstdint>
#include <string>

/* Lowest byte first: 230 in four bytes gives E6 00 00 00. */
inline std::string littleEndian (std::uint64_t number, int numBytes)
{
    std::string bytes;

    for (int i = 0; i < numBytes; ++i)
        bytes += static_cast<char> (number >> (8 * i));

    return bytes;
}

/* The stated length counts the text alone, without the zero that closes it. */
inline std::string stateBlock (const std::string& xml)
{
    return "VC2!" + littleEndian (xml.size(), 4) + xml + '\0';
}

/** Gain 60, trim -6 dB, phase inverted, power on and 2x, as projects hold them. */
inline const std::string savedXml = R"(<?xml version="1.0" encoding="UTF-8"?> <Parameters>)"
                                    R"(<PARAM id="gain" value="60.0"/><PARAM id="oversampling" value="1.0"/>)"
                                    R"(<PARAM id="phase" value="1.0"/><PARAM id="power" value="1.0"/>)"
                                    R"(<PARAM id="trim" value="-6.0"/></Parameters>)";
