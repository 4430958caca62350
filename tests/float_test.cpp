#include "float.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "tests/doubles.hpp"

namespace {

// Hides a value from the optimiser, so that the verdict comes from the target's own arithmetic.
double Opaque(double value) {
  const volatile double hidden = value;
  return hidden;
}

template <typename Setting>
struct Row {
  double x;
  double y;
  Setting setting;
  bool verdict;
};

// Checks every row, also with its operands exchanged.
template <typename Setting>
void ExpectVerdicts(bool (*equal)(double, double, Setting), const std::vector<Row<Setting>>& rows) {
  for (const auto& [x, y, setting, verdict] : rows) {
    SCOPED_TRACE(testing::Message() << x << ", " << y << ", " << setting);
    EXPECT_EQ(equal(Opaque(x), Opaque(y), setting), verdict);
    EXPECT_EQ(equal(Opaque(y), Opaque(x), setting), verdict);
  }
}

TEST(EqualFloat, FollowsItsFormulaInDoubleArithmetic) {
  const std::vector<Row<double>> rows = {
      // The bound scales with the smaller magnitude, and the boundary counts.
      {1, 1.0000000000000002, 1e-12, true},
      {3, 2, 0.5, true},
      {3, 2, 0.49999999999999994, false},
      {-3, -2, 0.5, true},
      {1, 0.9, 0.1, false},
      {-1, -0.9, 0.1, false},
      {1, -1, 1, false},
      {1, -1, 2, true},
      // Zeros.
      {0.0, -0.0, -1, true},
      {0, 0, kInf, false},
      {0, 1e-300, 1e300, false},
      // Not-a-number.
      {1, 1, kNaN, false},
      {kNaN, 1, kInf, false},
      {kNaN, kNaN, 1, false},
      // Infinities.
      {kInf, kInf, 1e-12, false},
      {-kInf, -kInf, kInf, false},
      {kInf, -kInf, 1e-12, true},
      {kInf, 1, kInf, true},
      {kInf, 1e308, 1e-12, false},
      {kInf, 0, 10, false},
      // Underflow and overflow, where wider or flush-to-zero arithmetic goes wrong.
      {kTiny, 2 * kTiny, 0.75, true},
      {kTiny, 2 * kTiny, 0.5, false},
      {1e308, -1e308, 1.5, false},
      {1e308, -1e308, 1.9, true},
      {kInf, 1e308, 10, true},
  };
  ExpectVerdicts(EqualFloat, rows);
}

TEST(EqualFloat, ALimitOfZeroOrBelowIsTheSmallestPositiveOne) {
  for (const double limit : {0.0, -0.0, -1.0, -kInf}) {
    // A limit left at zero would give Inf * 0 here.
    ExpectVerdicts(EqualFloat, {{kInf, -kInf, limit, true}, {kInf, kMax, limit, false}});
    for (double x = kTiny; std::isfinite(x); x *= 2) {
      ExpectVerdicts(EqualFloat, {{x, x, limit, true}, {x, std::nextafter(x, 0), limit, false}});
    }
  }
}

TEST(EqualFloatPrec, DecidesByTheTexts) {
  const std::vector<Row<int>> rows = {
      // Rounding.
      {0.0078125, 0.007812, 6, true},
      {0.0078125, 0.007813, 6, false},
      {1.5, 2.5, 0, true},
      {0.4999, 0.5001, 0, false},
      {0.7999999999999999, 0.8, 15, true},
      {0.7999999999999999, 0.8, 16, false},
      // The sign of zero.
      {-0.0, 0, 6, false},
      {-1e-9, 1e-9, 6, false},
      {-1e-9, -0.0, 6, true},
      // What is not finite.
      {kNaN, -kNaN, 6, true},
      {kInf, kInf, 6, true},
      {kInf, -kInf, 6, false},
      {kInf, kNaN, 6, false},
      {kInf, kMax, 6, false},
      // Long counts, up to the last valid one.
      {kTiny, 0, 323, true},
      {kTiny, 0, 324, false},
      {kTiny, 0, 1075, false},
      {kTiny, 0, 1'000'000, false},
      {-kMax, -kMax, 1'000'000, true},
  };
  ExpectVerdicts(EqualFloatPrec, rows);
}

TEST(EqualFloatPrec, AnInvalidCountMeansSix) {
  for (const int decimals : {INT_MIN, -1, 1'000'001, INT_MAX}) {
    ExpectVerdicts(EqualFloatPrec, {{0, 1e-7, decimals, true}, {0, 1e-6, decimals, false}});
  }
}

}  // namespace
