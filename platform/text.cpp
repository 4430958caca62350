/*
 * Formats a double with std::to_chars in a stack buffer, for both public functions, after spelling
 * NaN and the infinities itself.
 */
#include "platform/text.hpp"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr int kMaxIntegerDigits = std::numeric_limits<double>::max_exponent10 + 1;
constexpr int kSignAndPoint = 2;
// The lowest finite double at 1074 places fills this exactly: 2 + 309 + 1074 = 1385 characters,
// without a terminator, as std::to_chars writes none.
constexpr int kLongestText = kSignAndPoint + kMaxIntegerDigits + kExactDecimals;

// std::to_chars(value, format...), with our own spelling of what is not finite.
std::string Text(double value, auto... format) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
  std::array<char, kLongestText> text;
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value, format...).ptr};
}

}  // namespace

std::string ShortestText(double value) { return Text(value, std::chars_format::general); }

std::string FixedText(double value, int decimals) {
  assert(0 <= decimals && decimals <= kExactDecimals);
  return Text(value, std::chars_format::fixed, decimals);
}

}  // namespace platform
