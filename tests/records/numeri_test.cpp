/*
 * Checks the number helpers in records against fixed tables and against the standard library. The
 * tables pin the chosen results at the edges, while the loops feed pseudo-random values from fixed
 * seeds to a helper and to std::floor, strtod or snprintf and compare the two. The helpers lean on
 * each other: the cents read straight from a text must equal the rounding of the value read from
 * that same text. Where a difference of one bit would matter, the comparison is made on bytes or
 * with plain equality instead of a tolerance.
 */
#include "records/numeri.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace records;

// The rounding passes through thousandths, so 1.0055 gives 1.00 although 1.01 is the nearer cent.
// A half cent goes to the lower number on both sides of zero: 1.005 gives 1.00 and -1.005 gives
// -1.01. A single rounding to cents, or one symmetric around zero, would fail these rows.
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
  // The start value is fixed, so each run tests the same numbers and a failure can be repeated. It
  // must not be zero, because the shifts and xors below would then give zero for ever.
  std::uint64_t x = 88172645463325252ull;
  for (int i = 0; i < 100000; ++i) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    double d;
    std::memcpy(&d, &x, sizeof d);  // any bit pattern: every magnitude and sign
    values.push_back(d);
    // This adds a value of the size of an amount: up to 99999.999 with the sign alternating, then
    // 0.499 on top.
    values.push_back(static_cast<double>(x % 100000000) / 1000 * (i % 2 ? 1 : -1) + 0.499);
  }
  for (const double v : values) {
    const double ours = records::floorOf(v), library = std::floor(v);
    // A NaN can carry different bits and still be a NaN, so it is tested by kind and kept out of
    // the byte comparison.
    if (std::isnan(library)) {
      EXPECT_TRUE(std::isnan(ours)) << v;
      continue;
    }
    // Bytes are compared because == takes 0.0 and -0.0 as equal, and the sign of a zero has to
    // match too.
    EXPECT_EQ(std::memcmp(&ours, &library, sizeof ours), 0) << v << ": " << ours << " for " << library;
  }
}

TEST(Rounding, AmountsInCentsAreWhatTheRoundingGives) {
  // the file's amounts skip the rounding when the text holds exact cents:
  // that must give the rounding's own double, to the bit
  struct Case {
    const char* text;
    // No value means that the text must go through the full rounding; it is not an error and
    // differs from 0, which a blank amount gives. A single decimal counts as tens of cents, so
    // 12.5 is 1250.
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
    // The whole part stays below 10^12, as the limit is either 10^12 or a power of two up to 2^39.
    // This is what lets the loop demand a cents value for each text it makes.
    std::string text = std::to_string(x / 5 % limit);
    // A multiple of 3 leaves the text whole, a remainder of 1 gives one decimal and a remainder of
    // 2 gives a number up to 99 without a leading zero: 5 becomes .5, which is 50 cents and not 5.
    if (x % 3 != 0) text += "." + std::to_string(x / 7 % (x % 3 == 1 ? 10 : 100));
    if (x % 2 == 0) text.insert(0, "-");
    const auto cents = records::centesimi(text);
    ASSERT_TRUE(cents) << text;
    // Cents below 10^14 are exact in a double, so the division by 100 is the single place where
    // this side rounds. For a text such as -0 the cents are 0 and the quotient is a positive zero,
    // which the rounding must give as well.
    const double rounded = records::arrotondato(records::textValue(text)),
                 fromCents = static_cast<double>(*cents) / 100;
    ASSERT_EQ(std::memcmp(&rounded, &fromCents, sizeof rounded), 0) << text;
    ASSERT_EQ(std::llround(rounded * 100), *cents) << text;  // what the totals add
  }
}

// Blanks are skipped even between digits, so 1 2 3 reads as 123. Reading stops at the first
// character that cannot continue the number and keeps what came before: 1.2.3 gives 1.2 and 5-3
// gives 5. D works as E, and an exponent without digits is dropped, so 1E- gives 1.
TEST(TextValue, ReadsTheNumberATextSpells) {
  struct Case {
    std::string text;
    double value;
  } cases[] = {
      {"07", 7},
      {"4L", 4},
      {" 12", 12},
      {"1 2 3", 123},
      {"1,5", 1},
      {"-3.5", -3.5},
      {"", 0},
      {"    ", 0},
      {"abc", 0},
      {".5", 0.5},
      {"1E3", 1000},
      {"1e-2", 0.01},
      {"2D2", 200},
      {"1E", 1},
      {"1E-", 1},
      {"+ 5", 5},
      {"- 5", -5},
      {"5-3", 5},
      {"+-5", 0},
      {"1.2.3", 1.2},
      {"12 34,56", 1234},
      {std::string("\0\0", 2), 0},
      {"E5", 0},
      {"1 E 2", 100},
      {"000000001234", 1234},
      {"\t7\n", 7},
      {"  1234.50  ", 1234.5},
      {"-", 0},
      {".", 0},
      {"12.", 12},
      {" -7 ", -7},
      {"--7", 0},
      {"7-", 7},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(textValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextValue, PlainAmountsReadExactlyAsStrtodReadsThem) {
  // every amount of up to twelve characters with two or three decimals
  std::uint64_t x = 88172645463325252ull;
  for (int i = 0; i < 20000; ++i) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    const std::string text =
        (i % 3 == 0 ? "-" : "") + std::to_string(x % 100000000) + "." + std::to_string(x / 7 % 1000);
    // The blanks go to textValue alone, which shows that they do not alter the result. The
    // equality is exact, with no tolerance.
    EXPECT_EQ(textValue("  " + text), std::strtod(text.c_str(), nullptr)) << text;
  }
}

TEST(TextValue, PlainDecimalsOfAnyLengthReadAsStrtodReadsThem) {
  // around the exact short path: up to 25 digits, the point anywhere, leading zeros
  std::uint64_t x = 2463534242ull;
  for (int i = 0; i < 20000; ++i) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    const std::size_t length = 1 + x % 25;
    std::string text;
    // Each digit comes from x shifted by two more bits than the last; with 25 digits at most the
    // shift ends at 48, well inside the 64 bits.
    for (std::size_t d = 0; d < length; ++d) text += static_cast<char>('0' + (x >> (d * 2 % 60)) % 10);
    // The order of these insertions matters: zeros first, so that the point may fall among them or
    // at either end, and the minus last, so that it stands in front of everything.
    if (x % 5 == 0) text.insert(0, "000");
    if (x % 4 != 0) text.insert(x / 3 % (text.size() + 1), ".");
    if (x % 7 == 0) text.insert(0, "-");
    EXPECT_EQ(textValue(text), std::strtod(text.c_str(), nullptr)) << text;
  }
}

// strtod would return an infinity for 1E400. textValue stops at the largest double with the sign
// kept, so later arithmetic starts from a finite number; a value too small to hold becomes 0.
TEST(TextValue, OverflowGivesAFiniteNumber) {
  EXPECT_EQ(textValue("1E400"), DBL_MAX);
  EXPECT_EQ(textValue("-1E400"), -DBL_MAX);
  EXPECT_EQ(textValue("1E-400"), 0.0);
}

TEST(InteroEntro, CutsTowardsZeroAndHoldsTheBounds) {
  // The table needs a 64-bit long, since 9007199254740993 would not fit in a narrower one.
  const long kMin = std::numeric_limits<long>::min(), kMax = std::numeric_limits<long>::max();
  const struct Caso {
    // The fraction is cut and the result is held between lo and hi, so 0.5 within 1 to 10 gives 1.
    // A NaN gives lo. Casting a double outside the range of long is undefined in C++, which is why
    // values at and past 2^63 are tried.
    double valore;
    long lo, hi, atteso;
  } casi[] = {
      {7.9, 0, 9999, 7},
      {-7.9, -10, 10, -7},
      {0.5, 1, 10, 1},
      {9999, 0, 9999, 9999},
      {12000, 0, 9999, 9999},
      {textValue("9E99"), 0, 9999, 9999},
      {textValue("-9E99"), 0, 9999, 0},
      {textValue("9E99"), kMin, kMax, kMax},
      {textValue("-9E99"), kMin, kMax, kMin},
      {textValue("1E400"), kMin, kMax, kMax},
      {9223372036854775807.0, kMin, kMax, kMax},  // 2^63: one past the type
      {-9223372036854775808.0, kMin, kMax, kMin},
      {9007199254740993.0, 0, 9007199254740993, 9007199254740992},
      {std::nan(""), 3, 8, 3},
      {HUGE_VAL, 3, 8, 8},
      {-HUGE_VAL, 3, 8, 3},
  };
  for (const Caso& c : casi) EXPECT_EQ(interoEntro(c.valore, c.lo, c.hi), c.atteso) << c.valore;
  EXPECT_EQ(interoEntro(textValue("9E99"), 0, 99), 99);  // an int as well
  EXPECT_EQ(interoEntro(-3e9, std::numeric_limits<int>::min(), 0), std::numeric_limits<int>::min());
}

// The first character is the place of the sign: a blank for zero and above, a minus below. The
// zero before the point is left out, and 15 digits are kept, so 0.1 + 0.2 shows as .3. A whole
// number of 15 digits stays plain, while 1e15 has 16 and turns to an exponent.
TEST(NumberText, WritesLikeTheMessagesShowNumbers) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0, " 0"},
      {1234.5, " 1234.5"},
      {0.5, " .5"},
      {-0.5, "-.5"},
      {-3, "-3"},
      {76, " 76"},
      {5, " 5"},
      {0.1 + 0.2, " .3"},
      {1e15, " 1E+15"},
      {123456789012345.0, " 123456789012345"},
      {1.5e-6, " 1.5E-06"},
      {100, " 100"},
      {12.35, " 12.35"},
  };
  for (const auto& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(NumberText, RoundsToFifteenDigitsAsPrintfDoes) {
  // a computed amount goes out through this text: its rounding is the
  // value the file carries
  std::uint64_t x = 88172645463325252ull;
  for (int i = 0; i < 50000; ++i) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    double v;
    if (i % 2 == 0) {
      std::memcpy(&v, &x, sizeof v);
      if (!std::isfinite(v)) continue;
    } else {
      // The odd rounds give values with thousandths from -1e9 to just under 9e9, which random bit
      // patterns would seldom hit.
      v = static_cast<double>(x % 10000000000000ull) / 1000.0 - 1e9;
    }
    char printf[64];
    std::snprintf(printf, sizeof printf, "%.15G", v);
    // The two texts are spelled differently, as .5 against 0.5, so both are read back and the
    // values compared.
    EXPECT_EQ(std::strtod(numberText(v).c_str(), nullptr), std::strtod(printf, nullptr)) << printf;
  }
}
