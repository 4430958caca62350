// Doubles as decimal text: exact, the same on every system and in every locale.
// Both functions write the infinities as "+Inf" and "-Inf", every not-a-number as "NaN", and
// a minus sign before any other value whose sign bit is set.
#pragma once

#include <string>

namespace platform {

// Every double is a multiple of 2^-1074, so its decimal expansion ends by this place.
inline constexpr int kExactDecimals = 1074;

// The fewest digits that read back as `value`; of several such, the nearest, ties to even.
// Magnitudes from 0.0001 to below 1,000,000, and the zeros, have no exponent.
//   ShortestText(1.0)      -> "1"
//   ShortestText(-0.0)     -> "-0"
//   ShortestText(1e5)      -> "100000"
//   ShortestText(1e6)      -> "1e+06"
//   ShortestText(0.000015) -> "1.5e-05"
std::string ShortestText(double value);

// The exact value rounded once to `decimals` places, ties to even.
// `decimals` must lie from 0 to kExactDecimals.
//   FixedText(2.5, 0)   -> "2"
//   FixedText(2.675, 2) -> "2.67"  (the double lies just below 2.675)
//   FixedText(-1e-9, 6) -> "-0.000000"
std::string FixedText(double value, int decimals);

}  // namespace platform
