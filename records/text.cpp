#include "records/text.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>

#include "records/numeri.h"

namespace records {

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

std::string_view trimmedView(std::string_view text) {
  // plain loops: find_first_not_of searches a set for every character
  std::size_t first = 0, end = text.size();
  while (first < end && text[first] == ' ') ++first;
  while (end > first && text[end - 1] == ' ') --end;
  return text.substr(first, end - first);
}

std::string trimBlanks(std::string_view text) { return std::string(trimmedView(text)); }

std::string trimLeft(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string trimRight(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string padTo(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::string fieldText(std::string_view value, std::size_t width) { return padTo(trimBlanks(value), width); }

std::string zeroPad(std::string_view text, std::size_t width) {
  std::string out = trimBlanks(text);
  if (out.size() < width) out.insert(0, width - out.size(), '0');
  return out;
}

void blankControls(std::string& text) {
  // without branches and over a plain pointer (a char store could alias the
  // string's own length), so that the compiler does whole vectors at a time
  char* p = text.data();
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto u = static_cast<unsigned char>(p[i]);
    const bool control = (u < 0x20) | (u == 0x7F);
    p[i] = control ? ' ' : p[i];
  }
}

std::string blankIfNul(std::string_view field) {
  if (field.find_first_not_of('\0') == std::string_view::npos) return std::string(field.size(), ' ');
  return std::string(field);
}

std::string_view midView(std::string_view text, std::size_t pos, std::size_t width) {
  if (pos < 1 || pos > text.size()) return {};
  return text.substr(pos - 1, width);
}

std::string mid(std::string_view text, std::size_t pos, std::size_t width) {
  return std::string(midView(text, pos, width));
}

}  // namespace records
