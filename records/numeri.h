#pragma once
// The shared rules on numbers: the value of a text, a computed number as
// text, reading a plain decimal, the rounding of amounts, exact cents, and a
// value taken as a count.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace records {

// The number a text spells, read from the left with blanks (spaces, tabs,
// line feeds) ignored wherever they stand: an optional sign, digits, a point
// as the decimal separator and an optional exponent (E or D). Reading stops
// at the first other character; a text without a number is 0. A value past
// the range of a double is held at the largest finite one.
double textValue(std::string_view text);

// A computed number as text: a leading blank when not negative, "-" when
// negative; at most 15 significant digits, no trailing zeros, no zero before
// the point (0.5 gives " .5"); exponent form past 15 digits.
std::string numberText(double value);

// A plain decimal between blanks ("  1234.50", "-7", ".5"): its digits as
// one number and how many of them follow the point. Nothing for any other
// text, or for more than 19 digits.
struct PlainDecimal {
  std::uint64_t digits;
  int decimals;
  bool negative;
};
std::optional<PlainDecimal> plainDecimal(std::string_view text);

// A value taken as a count, a record number or a page number: cut towards
// zero and held within [lo, hi] (not a number gives lo). A double beyond the
// integer's range cannot be converted at all, and a text such as "9E99" reads
// as one.
template <class Intero>
constexpr Intero interoEntro(double valore, Intero lo, Intero hi) {
  // the type's own bounds as doubles, exactly: 2^31, 2^63, 2^64, ...
  constexpr double kTetto = static_cast<double>(std::numeric_limits<Intero>::max() / 2 + 1) * 2;
  constexpr double kPavimento = std::numeric_limits<Intero>::is_signed ? -kTetto : -1.0;
  if (!(valore > kPavimento)) return lo;  // not a number too
  if (!(valore < kTetto)) return hi;
  const auto intero = static_cast<Intero>(valore);
  return intero < lo ? lo : intero > hi ? hi : intero;
}

// No record number beyond: a value past it names no record that could be in
// use, and is held at it.
inline constexpr long kMassimoRecord = 1000000000;

// An amount rounded to two decimals, as every amount of the program is.
double arrotondato(double importo);

// An amount held as a plain decimal of at most two decimals, below 10^12,
// as its exact cents: arrotondato(textValue(text)) is then cents / 100.0 to
// the bit, with no rounding to do (the file's amounts are almost all such).
// Nothing for any other text.
std::optional<std::int64_t> centesimi(std::string_view text);

// std::floor to the last bit (the sign of a zero included), in line: the
// baseline x86-64 build calls the library for it, and every amount of the
// telematic file takes three.
inline double floorOf(double x) {
  constexpr double kIntero = 4503599627370496.0;                 // 2^52: from here on every double is whole
  if (!(std::fabs(x) < kIntero)) return x;                       // whole already, infinite or not a number
  double t = static_cast<double>(static_cast<std::int64_t>(x));  // towards zero, exact
  if (t > x) t -= 1;
  return t == 0 ? std::copysign(0.0, x) : t;
}

}  // namespace records
