#pragma once
// Code checks, fiscal-code decoding and rounding. They report only through
// the process-wide state (esito, the decoded fields, importo).
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace records {

// Check digit of a partita IVA: false when it failed (after a message), and
// esito 1; a checked code that passed sets esito 0. The placeholder of an
// absent code is not checked and passes, esito unchanged.
bool ctrlpiva(const std::string& codice);
// Check character of a codice fiscale; as above (an empty code is absent too).
bool ctrlcf(const std::string& codice);
// Birth date, sex and birthplace of a codice fiscale, the place looked up in
// comici.dat through slot 10. Leaves canale 10 and numrec at the match (one
// past the record count when none matched). Returns whether the birthplace
// was found; when it was not, no result changes.
bool decodcf(const std::string& codice);
// Rounds importo in place to two decimals.
void arrotonda();
// The same rounding of any amount, leaving importo alone.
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

// Layout of a `comune` record of comici.dat.
namespace comune {
inline constexpr int kLength = 164;
inline constexpr int kCatastale = 2, kCatastaleWidth = 4;
inline constexpr int kNome = 11, kNomeWidth = 24;
inline constexpr int kProv = 36, kProvWidth = 2;
inline constexpr int kCap = 38, kCapWidth = 5;
}  // namespace comune

}  // namespace records
