// Adds up 0.1s and 0.2s, and wherever decimal arithmetic makes the two sums equal, prints what
// each comparison says of their doubles.
#include "float.hpp"

#include <cstdlib>
#include <string>

#include "platform/output.hpp"
#include "platform/text.hpp"

namespace {

constexpr int kSteps = 10;
constexpr double kNoTolerance = -1;
constexpr double kTolerance = 1e-12;
constexpr int kDecimals = 6;

// A verdict, left-justified in five characters.
std::string Field(bool verdict) { return verdict ? "true " : "false"; }

// The four verdicts. Nothing follows the last field, so a false one runs into the first sum.
std::string VerdictsText(double x, double y) {
  const bool plain = x == y;
  const bool strict = EqualFloat(x, y, kNoTolerance);
  const bool tolerant = EqualFloat(x, y, kTolerance);
  const bool rounded = EqualFloatPrec(x, y, kDecimals);
  return Field(plain) + ' ' + Field(strict) + ' ' + Field(tolerant) + ' ' + Field(rounded);
}

// The two sums and the end of the line.
std::string SumsText(double x, double y) {
  return platform::ShortestText(x) + ' ' + platform::ShortestText(y) + '\n';
}

// Which failure to report: the first that has a reason. A short write has none, but the write
// after it usually does.
platform::WriteFailure MoreTelling(const platform::WriteFailure& earlier,
                                   const platform::WriteFailure& later) {
  if (earlier && !earlier->empty()) return earlier;
  return later ? later : earlier;
}

// The line for standard error; `reason` may be empty.
std::string FailureText(const std::string& reason) {
  return "float: cannot write to standard output" + (reason.empty() ? "" : ": " + reason) + '\n';
}

}  // namespace

int main() {
  platform::SurviveFailedWrites();
  platform::WriteFailure failure;
  double x = 0;
  double y = 0;
  for (int i = 0; i < kSteps; ++i) {
    x += 0.1;
    if (i % 2 == 0) {
      y += 0.2;
    } else {
      failure = MoreTelling(failure, platform::WriteOutput(VerdictsText(x, y)));
      failure = MoreTelling(failure, platform::WriteOutput(SumsText(x, y)));
    }
  }
  if (!failure) return EXIT_SUCCESS;
  platform::WriteError(FailureText(*failure));
  return EXIT_FAILURE;
}
