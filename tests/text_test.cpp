#include "platform/text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/doubles.hpp"

namespace {

TEST(ShortestText, WritesTheFewestDigits) {
  const std::vector<std::pair<double, std::string>> rows = {
      {1, "1"},
      {0.0, "0"},
      {-0.0, "-0"},
      {0.30000000000000004, "0.30000000000000004"},
      // Either side of where the exponent form begins, which is not where it becomes shorter.
      {1e5, "100000"},
      {999999.9999999999, "999999.9999999999"},
      {1e6, "1e+06"},
      {1234567, "1.234567e+06"},
      {0.0001, "0.0001"},
      {9.999999999999999e-05, "9.999999999999999e-05"},
      {-0.000015, "-1.5e-05"},
      {1e100, "1e+100"},
      // Two candidates equally near: the even one.
      {0x1p50 + 0.25, "1.1258999068426242e+15"},
      {0x1p50 + 0.75, "1.1258999068426248e+15"},
      // Halfway between two doubles, yet it reads back as this one.
      {1e23, "1e+23"},
      {kTiny, "5e-324"},
      {kMax, "1.7976931348623157e+308"},
      {kInf, "+Inf"},
      {-kInf, "-Inf"},
      {-kNaN, "NaN"},
  };
  for (const auto& [value, text] : rows) EXPECT_EQ(platform::ShortestText(value), text);
}

TEST(FixedText, RoundsTheExactValueOnce) {
  const std::vector<std::tuple<double, int, std::string>> rows = {
      // Exact ties go to even.
      {0.0078125, 6, "0.007812"},
      {1.5, 0, "2"},
      {2.5, 0, "2"},
      // These only look like ties.
      {2.675, 2, "2.67"},
      {0.05, 1, "0.1"},
      // The carry adds a digit.
      {99.5, 0, "100"},
      {9.9999996, 6, "10.000000"},
      // The sign bit decides the sign.
      {0.0, 6, "0.000000"},
      {-0.0, 6, "-0.000000"},
      {-0.5, 0, "-0"},
      // Every digit is the double's own.
      {1e23, 0, "99999999999999991611392"},
      {0.8, 60, "0.800000000000000044408920985006261616945266723632812500000000"},
      {kInf, 6, "+Inf"},
      {-kInf, 0, "-Inf"},
      {-kNaN, 6, "NaN"},
  };
  for (const auto& [value, decimals, text] : rows) {
    EXPECT_EQ(platform::FixedText(value, decimals), text);
  }
}

TEST(FixedText, HoldsTheLongestTextsInFull) {
  const std::string widest = platform::FixedText(-kMax, platform::kExactDecimals);
  EXPECT_EQ(widest.size(), 1385U);
  EXPECT_TRUE(widest.starts_with("-17976931348623157081")) << widest;
  EXPECT_TRUE(widest.ends_with("858368." + std::string(1074, '0'))) << widest;

  const std::string finest = platform::FixedText(kTiny, platform::kExactDecimals);
  EXPECT_TRUE(finest.starts_with("0." + std::string(323, '0') + "49406564584124654")) << finest;
  EXPECT_TRUE(finest.ends_with("3447265625")) << finest;
}

}  // namespace
