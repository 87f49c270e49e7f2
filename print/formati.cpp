#include "print/formati.h"

#include <cmath>
#include <cstdlib>

#include "records/checks.h"
#include "records/numeri.h"
#include "records/text.h"

namespace print {

using records::mid;

std::string spaced(std::string_view text, std::size_t n) {
  std::string out;
  for (std::size_t k = 1; k <= n; ++k) out += mid(text, k, 1) + " ";
  return out;
}

std::string datePieces(std::string_view date, std::string_view first, std::string_view second) {
  return mid(date, 1, 2) + std::string(first) + mid(date, 3, 2) + std::string(second) + mid(date, 5, 4);
}

std::string dateFirstForm(std::string_view date) { return datePieces(date, " ", "  "); }
std::string dateSecondForm(std::string_view date) { return datePieces(date, "  ", " "); }
std::string slashedDate(std::string_view date) { return datePieces(date, "/", "/"); }

DateTexts dateTexts(std::string_view date) { return {mid(date, 1, 2), mid(date, 3, 2), mid(date, 5, 4)}; }

std::string dayAndMonth(std::string_view day, std::string_view month) {
  return std::string(day) + " " + std::string(month);
}

std::string spacedPat(std::string_view pat) {
  std::string out;
  for (std::size_t i = 1; i <= 11; ++i) {
    out += mid(pat, i, 1) + " ";
    if (i == 3 || i == 6) out += ' ';
  }
  return out;
}

std::string numberWithBlank(double value) { return records::numberText(value); }

std::string moduleNumber(int module) {
  const int m = std::abs(module) % 100;
  return {static_cast<char>('0' + m / 10), ' ', static_cast<char>('0' + m % 10)};
}

std::string indicatorChar(std::string_view indicatori, std::size_t n) { return mid(indicatori, n, 1); }

std::string formattaimporto(std::string_view amount) {
  const double value = records::textValue(amount);
  // Rounded as every amount of the program is, on the magnitude so that the
  // sign does not shift the rounding.
  const double magnitude = records::arrotondato(std::fabs(value));
  if (magnitude == 0) return std::string(kAmountWidth, ' ');
  if (!(magnitude < 1e10)) return records::padTo(amount, kAmountWidth);
  const long long cents = std::llround(magnitude * 100);
  const char decimals[] = {'.', static_cast<char>('0' + cents % 100 / 10), static_cast<char>('0' + cents % 10), 0};
  std::string digits(value < 0 ? "-" : "");
  digits += std::to_string(cents / 100);
  digits += decimals;
  if (digits.size() > kAmountWidth) return records::padTo(amount, kAmountWidth);
  return std::string(kAmountWidth - digits.size(), ' ') + digits;
}

bool importoLungo(std::string_view stored) {
  const double valore = records::textValue(stored);
  const double modulo = records::arrotondato(std::fabs(valore));
  if (modulo == 0) return false;
  if (!(modulo < 1e10)) return true;
  const std::size_t cifre = std::to_string(std::llround(modulo * 100) / 100).size();
  return cifre + 3 + (valore < 0 ? 1 : 0) > kAmountWidth;
}

std::string importoStampato(std::string_view stored) {
  return importoLungo(stored) ? std::string(stored) : formattaimporto(stored);
}

std::string formatta(const Formato& formato, std::string_view testo) {
  switch (formato.genere) {
    case Genere::testo:
      return std::string(testo);
    case Genere::spaziato:
      return spaced(testo, formato.n);
    case Genere::dataPezzi:
      return formato.n == 2 ? dateSecondForm(testo) : dateFirstForm(testo);
    case Genere::pezzoData: {
      const DateTexts pezzi = dateTexts(testo);
      return formato.n == 1 ? pezzi.day : formato.n == 2 ? pezzi.month : pezzi.year;
    }
    case Genere::importo770:
      return importoStampato(testo);
    case Genere::formaCorta:
      return shortForm(testo);
  }
  return std::string(testo);
}

std::string shortForm(std::string_view text) {
  std::string trimmed = records::trimBlanks(text);
  if (trimmed.size() > kAmountWidth) trimmed.resize(kAmountWidth);
  return (std::string(kAmountWidth - trimmed.size(), ' ') + trimmed).substr(0, 9);
}

}  // namespace print
