#include "records/numeri.h"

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

}  // namespace records
