// Two ways, besides ==, of deciding whether two doubles are equal. Both are pure, take every bit
// pattern, and give the same verdict with `x` and `y` exchanged.
#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/text.hpp"

// An x87 or fast-math build can print the right five lines yet give wrong verdicts, so refuse it.
#if FLT_EVAL_METHOD != 0
#error "float needs each operation rounded to double: on x86, compile with -msse2 -mfpmath=sse"
#endif
#if defined(__FAST_MATH__) || __FINITE_MATH_ONLY__ || (defined(__GCC_IEC_559) && !__GCC_IEC_559)
#error "float needs IEEE 754 arithmetic: compile without -ffast-math or any flag that it implies"
#endif

// Whether |x - y| <= limit * min(|x|, |y|), each operation rounded to double. A `limit` of zero
// or below stands for the smallest positive double, which for finite operands is plain equality.
// A not-a-number anywhere gives false.
//   EqualFloat(3, 2, 0.5)          -> true   (the boundary counts)
//   EqualFloat(0, 1e-300, 1e300)   -> false  (only zero is near zero)
//   EqualFloat(0, 0, +Inf)         -> false  (Inf * 0 is not a number)
//   EqualFloat(+Inf, +Inf, 1e-12)  -> false  (nor is Inf - Inf)
//   EqualFloat(+Inf, -Inf, 1e-12)  -> true   (Inf <= Inf)
//   EqualFloat(1e308, -1e308, 1.9) -> true   (both sides overflow)
inline bool EqualFloat(double x, double y, double limit) {
  if (limit <= 0) limit = std::numeric_limits<double>::denorm_min();
  return std::abs(x - y) <= limit * std::min(std::abs(x), std::abs(y));
}

// Whether `x` and `y` have the same text at `decimals` places, rounded as by platform::FixedText.
// A count below 0 or above 1,000,000 means 6.
//   EqualFloatPrec(1.5, 2.5, 0)        -> true   (ties go to even: both are "2")
//   EqualFloatPrec(0.4999, 0.5001, 0)  -> false  (close, but rounded apart)
//   EqualFloatPrec(-0.0, 0.0, 6)       -> false  (the sign is part of the text)
//   EqualFloatPrec(-1e-9, 1e-9, 6)     -> false  (also where the digits are all zero)
//   EqualFloatPrec(NaN, -NaN, 6)       -> true   (both are "NaN")
inline bool EqualFloatPrec(double x, double y, int decimals) {
  constexpr int kMaxDecimals = 1'000'000;
  constexpr int kDefaultDecimals = 6;
  if (decimals < 0 || decimals > kMaxDecimals) decimals = kDefaultDecimals;
  // Further places would only add the same zeros to both texts.
  decimals = std::min(decimals, platform::kExactDecimals);
  return platform::FixedText(x, decimals) == platform::FixedText(y, decimals);
}
