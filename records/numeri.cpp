#include "records/numeri.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace records {

std::optional<PlainDecimal> plainDecimal(std::string_view text) {
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end && *p == ' ') ++p;
  while (end > p && end[-1] == ' ') --end;
  PlainDecimal d{0, 0, p < end && *p == '-'};
  p += d.negative;
  long count = 0;
  const auto digits = [&] {  // the run of digits at p, into d.digits
    const char* const from = p;
    for (unsigned c; p < end && (c = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9; ++p)
      d.digits = d.digits * 10 + c;
    count += p - from;
    return p - from;
  };
  digits();
  if (p < end && *p == '.') {
    ++p;
    d.decimals = static_cast<int>(digits());
  }
  // up to 19 digits the number cannot overflow
  if (p != end || count > 19) return std::nullopt;
  if (count == 0) d.negative = false;  // a sign or a point alone spells 0
  return d;
}

double arrotondato(double importo) {
  // a number that large is whole already; its thousandths would be infinite
  if (!std::isfinite(importo * 1000)) return importo;
  // each step is stored as a double before the next, as the amounts always were
  importo = importo * 1000;
  importo = floorOf(importo + 0.499);
  importo = importo / 1000;
  importo = importo * 100;
  importo = floorOf(importo + 0.499);
  importo = importo / 100;
  return importo;
}

std::optional<std::int64_t> centesimi(std::string_view text) {
  // Below 10^12 a double is within 2^-13 of the decimal, so each step of
  // arrotondato stays far from the floor's edges (at most 0.13 off a whole
  // number to which 0.499 is added) and gives back the decimal's nearest
  // double; that is cents / 100.0.
  constexpr std::uint64_t kLimite = 100000000000000;  // 10^12 in cents
  const auto d = plainDecimal(text);
  if (!d || d->decimals > 2) return std::nullopt;
  const std::uint64_t cents = d->digits * (d->decimals == 0 ? 100 : d->decimals == 1 ? 10 : 1);
  if (d->digits >= kLimite || cents >= kLimite) return std::nullopt;
  const auto c = static_cast<std::int64_t>(cents);
  return d->negative ? -c : c;
}

namespace {

// Powers of ten that a double holds exactly.
constexpr double kPotenze[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                               1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

namespace {

// Any other text, as textValue reads it; apart, so that the plain reading
// stays small.
[[gnu::noinline]] double generalValue(std::string_view text) {
  std::string number;
  bool digits = false, point = false, exponent = false, exponentDigits = false;
  bool signAllowed = true;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
    if ((c == '+' || c == '-') && signAllowed) {
      number += c;
      signAllowed = false;
      continue;
    }
    signAllowed = false;
    if (c >= '0' && c <= '9') {
      number += c;
      (exponent ? exponentDigits : digits) = true;
    } else if (c == '.' && !point && !exponent) {
      number += c;
      point = true;
    } else if ((c == 'E' || c == 'e' || c == 'D' || c == 'd') && digits && !exponent) {
      number += 'E';
      exponent = true;
      signAllowed = true;  // the exponent's own sign
    } else {
      break;
    }
  }
  if (!digits) return 0.0;
  if (exponent && !exponentDigits) {
    // "1E" or "1E-" count as the mantissa alone
    while (!number.empty() && (number.back() == 'E' || number.back() == '+' || number.back() == '-')) number.pop_back();
  }
  // from_chars rounds as strtod does, much faster; it takes no "+" and
  // leaves a value out of range to strtod
  const char* first = number.data() + (number[0] == '+' ? 1 : 0);
  double value = 0;
  const auto [end, ec] = std::from_chars(first, number.data() + number.size(), value);
  if (ec != std::errc() || end != number.data() + number.size()) value = std::strtod(number.c_str(), nullptr);
  if (std::isinf(value)) return value > 0 ? DBL_MAX : -DBL_MAX;
  return value;
}

}  // namespace

double textValue(std::string_view text) {
  const auto plain = plainDecimal(text);
  if (plain && plain->digits <= (std::uint64_t{1} << 53) && plain->decimals <= 22) {
    // both exact as doubles, so the one rounding of the division gives the
    // nearest double to the decimal: what strtod reads, without its cost
    const double value = static_cast<double>(plain->digits) / kPotenze[plain->decimals];
    return plain->negative ? -value : value;
  }
  return generalValue(text);
}

std::string numberText(double value) {
  if (value == 0.0) return " 0";
  // as printf's "%.15G" writes it, which to_chars is bound to match, a
  // tenth of its cost
  char buf[64];
  const auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::general, 15).ptr;
  for (char* c = buf; c < end; ++c)
    if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 'a' + 'A');
  std::string digits(buf, end);
  const std::size_t e = digits.find('E');
  std::string mantissa = digits.substr(0, e);
  std::string exponent = e == std::string::npos ? "" : digits.substr(e);
  if (mantissa.find('.') != std::string::npos) {
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  if (mantissa.rfind("0.", 0) == 0) mantissa.erase(0, 1);
  if (!exponent.empty()) {
    // "E+015" style is not ours: sign and at least two digits
    const char sign = exponent[1];
    std::string expDigits = exponent.substr(2);
    while (expDigits.size() > 2 && expDigits.front() == '0') expDigits.erase(0, 1);
    exponent = std::string("E") + sign + expDigits;
  }
  return (value < 0 ? "-" : " ") + mantissa + exponent;
}

}  // namespace records
