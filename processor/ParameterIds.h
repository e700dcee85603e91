#pragma once

/** Saved projects hold their values and their automation under these texts, so they never change. */
namespace ParameterIds
{
inline constexpr auto gain = "gain";
inline constexpr auto trim = "trim";
inline constexpr auto phase = "phase";
inline constexpr auto power = "power";
inline constexpr auto oversampling = "oversampling";
} // namespace ParameterIds
