// EqualFloatPrec beside the obvious way to write it, on neighbouring doubles from 0 to 1000.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "float.hpp"

namespace {

constexpr int kPairs = 1000;
constexpr double kLargest = 1000;

bool EqualBySnprintf(double x, double y, int decimals) {
  // sizeof counts the terminating null, so 6 + 1074 = 1080 bytes just hold 1000 with 1074
  // decimals.
  constexpr int kRoom = sizeof "1000." + platform::kExactDecimals;
  std::array<char, kRoom> a;
  std::array<char, kRoom> b;
  std::snprintf(a.data(), a.size(), "%.*f", decimals, x);
  std::snprintf(b.data(), b.size(), "%.*f", decimals, y);
  return std::strcmp(a.data(), b.data()) == 0;
}

std::vector<std::pair<double, double>> Neighbours() {
  std::mt19937_64 random;  // Its default seed gives every run the same pairs.
  std::uniform_real_distribution<double> values(0, kLargest);
  std::vector<std::pair<double, double>> pairs(kPairs);
  for (auto& [x, y] : pairs) {
    x = values(random);
    // The next double up, never past 1000, so the two texts usually agree at 6 places and differ
    // at 1074.
    y = std::nextafter(x, kLargest);
  }
  return pairs;
}

template <bool (*Equal)(double, double, int)>
void Compare(benchmark::State& state) {
  const auto pairs = Neighbours();
  const auto decimals = static_cast<int>(state.range(0));
  // A batch counts as kPairs iterations, so the time reported is for one comparison; the body must
  // therefore visit every pair once.
  while (state.KeepRunningBatch(kPairs)) {
    for (const auto& [x, y] : pairs) benchmark::DoNotOptimize(Equal(x, y, decimals));
  }
}

BENCHMARK(Compare<EqualBySnprintf>)->Arg(6)->Arg(1074);
// 1,000,000 is for this one alone: it lowers the count to 1074, while EqualBySnprintf has no room
// for more.
BENCHMARK(Compare<EqualFloatPrec>)->Arg(6)->Arg(1074)->Arg(1'000'000);

}  // namespace
