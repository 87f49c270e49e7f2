#include "records/checks.h"

#include <cmath>
#include <string_view>

#include "platform/ui.h"
#include "records/basew.h"
#include "records/canale.h"
#include "records/canali.h"
#include "records/text.h"

namespace records {
namespace {

// The stored placeholders of an absent code.
constexpr std::string_view kPivaAssente = "0          ";
constexpr std::string_view kCfAssente = "0               ";

int digitValue(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

// Characters at positions 1..n that are present and not blanks.
int countPresent(const std::string& text, std::size_t n) {
  int count = 0;
  for (std::size_t i = 0; i < n && i < text.size(); ++i)
    if (text[i] != ' ') ++count;
  return count;
}

constexpr std::string_view kOddLetters = "BAKPLCQDREVOSFTGUHMINJWZYX";

int oddValue(char c) {
  if (const auto p = kOddLetters.find(c); p != std::string_view::npos) return static_cast<int>(p);
  const int d = digitValue(c);
  int v = 2 * d + 1;
  if (d > 4) v += 2;
  if (d == 1) v -= 3;
  return v;
}

int evenValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  return static_cast<unsigned char>(c) - 65;
}

int monthOfLetter(char c) {
  constexpr std::string_view letters = "ABCDEHLMPRST";
  const auto p = letters.find(c);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

// n from 0 to 99 in two digits
std::string twoDigits(int n) { return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; }

// The value of two date characters made of digits and blanks (blanks count
// for nothing, as in the value of a text); -1 for anything else.
int dateValue(const std::string& t) {
  if (t.size() != 2) return -1;
  int value = 0;
  bool digit = false;
  for (char c : t) {
    if (c == ' ') continue;
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
    digit = true;
  }
  return digit ? value : -1;
}

}  // namespace

bool ctrlpiva(const std::string& codice) {
  Basew& bw = basew();
  if (codice == kPivaAssente) return true;
  bw.esito = 0;
  const int count = countPresent(codice, 11);
  int check = 0;
  if (count == 11) {
    int s1 = 0, s2 = 0;
    for (int pos = 1; pos <= 9; pos += 2) s1 += digitValue(codice[pos - 1]);
    for (int pos = 2; pos <= 10; pos += 2) {
      int doubled = 2 * digitValue(codice[pos - 1]);
      if (doubled >= 10) doubled -= 9;
      s2 += doubled;
    }
    check = 10 - (s1 + s2) % 10;
    if (check == 10) check = 0;
    if (digitValue(codice[10]) == check) return true;
  }
  platform::msgbox(count == 11 ? "Codice errato: il cin e'   " + numberText(check)
                               : std::string("Codice FORMALMENTE errato"));
  bw.esito = 1;
  return false;
}

bool ctrlcf(const std::string& codice) {
  Basew& bw = basew();
  if (codice.empty() || codice == kCfAssente) return true;
  bw.esito = 0;
  const int count = countPresent(codice, 16);
  char check = 0;
  if (count == 16) {
    int sum = 0;
    for (int pos = 1; pos <= 15; ++pos) sum += pos % 2 == 1 ? oddValue(codice[pos - 1]) : evenValue(codice[pos - 1]);
    check = static_cast<char>(65 + sum % 26);
    if (codice[15] == check) return true;
  }
  platform::msgbox(count == 16 ? "Codice errato: il cin e'   " + std::string(1, check)
                               : std::string("Codice FORMALMENTE errato"));
  bw.esito = 1;
  return false;
}

bool decodcf(const std::string& codice) {
  Basew& bw = basew();
  Canale comuni(canali::kInsieme.comuni, bw.tabcom("comici.dat"), comune::kLength);
  comuni.apri();
  const long records = comuni.recordsInteri();
  const std::string key = mid(codice, 12, 4);
  bool found = false;
  long n = 1;
  for (; n <= records; ++n) {
    const auto rec = comuni.leggi(n);
    if (!rec || (*rec)[0] != kMarker || mid(*rec, comune::kCatastale, comune::kCatastaleWidth) != key) continue;
    // a date that is not digits decodes nothing: no sign or letter reaches the date fields
    const int year = dateValue(mid(codice, 7, 2));
    int day = dateValue(mid(codice, 10, 2));
    if (year < 0 || day < 0) break;
    bw.descomune = mid(*rec, comune::kNome, comune::kNomeWidth);
    bw.provcomune = mid(*rec, comune::kProv, comune::kProvWidth);
    bw.capcomune = mid(*rec, comune::kCap, comune::kCapWidth);
    const bool female = day > 40;
    if (female) day -= 40;
    bw.sesso.assign(1, female ? 'F' : 'M');
    bw.gnas = twoDigits(day);
    bw.mnas = twoDigits(monthOfLetter(codice[8]));
    bw.anas = (year < 10 ? "20" : "19") + twoDigits(year);
    found = true;
    break;
  }
  bw.numrec = n;  // at the match, or one past the table
  return found;
}

void arrotonda() { basew().importo = arrotondato(basew().importo); }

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
