/*
 * Recomputes the final check character of each code from the characters before it and compares the
 * two. A code with a blank or missing position gets the formal error box; a wrong check character
 * gets a box showing the computed one.
 */
#include "records/checks.h"

#include <string_view>

#include "platform/ui.h"
#include "records/numeri.h"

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

// A letter's place in this string is its value at odd positions: B is 0, A is 1, K is 2.
constexpr std::string_view kOddLetters = "BAKPLCQDREVOSFTGUHMINJWZYX";

int oddValue(char c) {
  if (const auto p = kOddLetters.find(c); p != std::string_view::npos) return static_cast<int>(p);
  const int d = digitValue(c);
  // Digits 0 to 9 become 1, 0, 5, 7, 9, 13, 15, 17, 19, 21; the two corrections below produce the
  // 0 for 1 and the jump from 9 to 13.
  int v = 2 * d + 1;
  if (d > 4) v += 2;
  if (d == 1) v -= 3;
  return v;
}

int evenValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  return static_cast<unsigned char>(c) - 65;
}

}  // namespace

bool ctrlpiva(const std::string& codice) {
  if (codice == kPivaAssente) return true;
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
    // For 12345678903, s1 is 25 and s2 is 4 + 8 + 3 + 7 + 0 = 22; 47 leaves 7, so the digit is 3.
    // A sum ending in 0 gives 10, which becomes 0.
    check = 10 - (s1 + s2) % 10;
    if (check == 10) check = 0;
    if (digitValue(codice[10]) == check) return true;
  }
  platform::msgBox(count == 11 ? "Codice errato: il cin e'   " + numberText(check)
                               : std::string("Codice FORMALMENTE errato"));
  return false;
}

bool ctrlcf(const std::string& codice) {
  if (codice.empty() || codice == kCfAssente) return true;
  const int count = countPresent(codice, 16);
  char check = 0;
  if (count == 16) {
    int sum = 0;
    for (int pos = 1; pos <= 15; ++pos) sum += pos % 2 == 1 ? oddValue(codice[pos - 1]) : evenValue(codice[pos - 1]);
    // A sum of 46 leaves 20, which is the letter U.
    check = static_cast<char>(65 + sum % 26);
    if (codice[15] == check) return true;
  }
  platform::msgBox(count == 16 ? "Codice errato: il cin e'   " + std::string(1, check)
                               : std::string("Codice FORMALMENTE errato"));
  return false;
}

}  // namespace records
