#include "records/numeri.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "records/text.h"

TEST(Rounding, TwoStepsThroughThousandths) {
  struct Case {
    double in, out;
  } cases[] = {
      {1.005, 1.00},
      {1.0055, 1.00},
      {1.006, 1.01},
      {2.675, 2.67},
      {10.126, 10.13},
      {0.0049, 0.00},
      {-1.004, -1.00},
      {-1.005, -1.01},
      {12.3456, 12.35},
      {12.999, 13},
      {0.004, 0},
      {1234567.891, 1234567.89},
      // whole already, and finite: no step may pass the largest double
      {9e99, 9e99},
      {DBL_MAX, DBL_MAX},
      {-DBL_MAX, -DBL_MAX},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(records::arrotondato(c.in), c.out) << c.in;
  }
}

TEST(Rounding, FloorInLineIsTheLibraryFloorToTheBit) {
  // the amounts' rounding takes it for std::floor: any difference (a sign of
  // zero, a value past 2^52, an infinity) would change a total
  std::vector<double> values = {0.0,
                                -0.0,
                                0.5,
                                -0.5,
                                0.499,
                                -0.499,
                                1.0,
                                -1.0,
                                std::nextafter(1.0, 0.0),
                                std::nextafter(-1.0, 0.0),
                                4503599627370495.5,
                                -4503599627370495.5,
                                4503599627370496.0,
                                -4503599627370497.0,
                                9007199254740993.0,
                                9.3e18,
                                -9.3e18,
                                1e300,
                                -1e300,
                                std::numeric_limits<double>::denorm_min(),
                                -std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
  std::uint64_t x = 88172645463325252ull;
  for (int i = 0; i < 100000; ++i) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    double d;
    std::memcpy(&d, &x, sizeof d);  // any bit pattern: every magnitude and sign
    values.push_back(d);
    values.push_back(static_cast<double>(x % 100000000) / 1000 * (i % 2 ? 1 : -1) + 0.499);
  }
  for (const double v : values) {
    const double ours = records::floorOf(v), library = std::floor(v);
    if (std::isnan(library)) {
      EXPECT_TRUE(std::isnan(ours)) << v;
      continue;
    }
    EXPECT_EQ(std::memcmp(&ours, &library, sizeof ours), 0) << v << ": " << ours << " for " << library;
  }
}

TEST(Rounding, AmountsInCentsAreWhatTheRoundingGives) {
  // the file's amounts skip the rounding when the text holds exact cents:
  // that must give the rounding's own double, to the bit
  struct Case {
    const char* text;
    std::optional<std::int64_t> cents;
  } cases[] = {
      {"12.5", 1250},
      {"  1234.56   ", 123456},
      {"-0.05", -5},
      {"7", 700},
      {"-0", 0},
      {".5", 50},
      {"5.", 500},
      {"", 0},
      {"999999999999.99", 99999999999999},
      {"1000000000000", std::nullopt},  // 10^12: past the proven range
      {"1.234", std::nullopt},          // a third decimal needs the rounding
      {"1E3", std::nullopt},
      {"12,50", std::nullopt},
      {"- 5", std::nullopt},
      {"1.2.3", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(records::centesimi(c.text), c.cents) << '"' << c.text << '"';

  std::uint64_t x = 2463534242ull;
  for (int i = 0; i < 300000; ++i) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    // every size up to the limit, the top of the range the most
    const std::uint64_t limit = i % 4 == 0 ? 1000000000000ull : std::uint64_t{1} << (x % 40);
    std::string text = std::to_string(x / 5 % limit);
    if (x % 3 != 0) text += "." + std::to_string(x / 7 % (x % 3 == 1 ? 10 : 100));
    if (x % 2 == 0) text.insert(0, "-");
    const auto cents = records::centesimi(text);
    ASSERT_TRUE(cents) << text;
    const double rounded = records::arrotondato(records::textValue(text)),
                 fromCents = static_cast<double>(*cents) / 100;
    ASSERT_EQ(std::memcmp(&rounded, &fromCents, sizeof rounded), 0) << text;
    ASSERT_EQ(std::llround(rounded * 100), *cents) << text;  // what the totals add
  }
}
