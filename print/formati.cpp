/*
 * Turns stored field texts into the strings that the pages draw. formatta picks the form named by
 * a Formato and passes the text to the matching function. The date and character forms cut by
 * positions counted from 1. The amount forms share importoAllineato, whose empty result means that
 * the amount does not fit; formattaimporto and importoStampato differ only in what they return
 * then.
 */
#include "print/formati.h"

#include <cmath>
#include <optional>

#include "records/numeri.h"
#include "records/text.h"

namespace print {

using records::mid;

std::string caratteriSpaziati(std::string_view testo, std::size_t n) {
  std::string fuori;
  // The blank is added even past the end of the text: "AB" with n 4 gives "A B" and three more
  // blanks.
  for (std::size_t k = 1; k <= n; ++k) fuori += mid(testo, k, 1) + " ";
  return fuori;
}

std::string dataSeparata(std::string_view data, std::string_view primo, std::string_view secondo) {
  return mid(data, 1, 2) + std::string(primo) + mid(data, 3, 2) + std::string(secondo) + mid(data, 5, 4);
}

std::string dataPrimaForma(std::string_view data) { return dataSeparata(data, " ", "  "); }
std::string dataSecondaForma(std::string_view data) { return dataSeparata(data, "  ", " "); }
std::string dataConBarre(std::string_view data) { return dataSeparata(data, "/", "/"); }

PezziData dividiData(std::string_view data) { return {mid(data, 1, 2), mid(data, 3, 2), mid(data, 5, 4)}; }

std::string giornoEMese(std::string_view giorno, std::string_view mese) {
  return std::string(giorno) + " " + std::string(mese);
}

std::string patSpaziato(std::string_view pat) {
  std::string fuori;
  for (std::size_t i = 1; i <= 11; ++i) {
    fuori += mid(pat, i, 1) + " ";
    if (i == 3 || i == 6) fuori += ' ';
  }
  return fuori;
}

std::string numeroConSpazio(double valore) { return records::numberText(valore); }

std::string carattereIndicatori(std::string_view indicatori, std::size_t n) { return mid(indicatori, n, 1); }

namespace {

// The amount rounded to cents, as the 770 prints it: right-aligned in
// kLarghezzaImporto characters, blanks for zero; nothing when it does not fit.
std::optional<std::string> importoAllineato(std::string_view importo) {
  const double valore = records::textValue(importo);
  // Rounded as every amount of the program is, on the magnitude so that the
  // sign does not shift the rounding.
  const double modulo = records::arrotondato(std::fabs(valore));
  // Tested after rounding, so an amount that rounds to zero prints as blanks too, without a sign.
  if (modulo == 0) return std::string(kLarghezzaImporto, ' ');
  // The negated comparison also turns away NaN; the bound keeps the cents well within long long
  // for llround.
  if (!(modulo < 1e10)) return std::nullopt;
  const long long centesimi = std::llround(modulo * 100);
  // The two decimals are built digit by digit to keep a leading zero: 123405 cents give "1234" and
  // ".05".
  const char decimali[] = {'.', static_cast<char>('0' + centesimi % 100 / 10), static_cast<char>('0' + centesimi % 10),
                           0};
  // The sign comes from the unrounded value, since modulo has lost it.
  std::string cifre(valore < 0 ? "-" : "");
  cifre += std::to_string(centesimi / 100);
  cifre += decimali;
  // The sign takes one of the 12 places: 999999999.99 just fits, while the same amount below zero
  // does not.
  if (cifre.size() > kLarghezzaImporto) return std::nullopt;
  return std::string(kLarghezzaImporto - cifre.size(), ' ') + cifre;
}

}  // namespace

std::string formattaimporto(std::string_view importo) {
  return importoAllineato(importo).value_or(records::padTo(importo, kLarghezzaImporto));
}

bool importoLungo(std::string_view importo) { return !importoAllineato(importo); }

std::string importoStampato(std::string_view importo) {
  return importoLungo(importo) ? std::string(importo) : formattaimporto(importo);
}

std::string formatta(const Formato& formato, std::string_view testo) {
  switch (formato.genere) {
    case TipoFormato::testo:
      return std::string(testo);
    case TipoFormato::spaziato:
      return caratteriSpaziati(testo, formato.n);
    case TipoFormato::dataPezzi:
      return formato.n == 2 ? dataSecondaForma(testo) : dataPrimaForma(testo);
    case TipoFormato::pezzoData: {
      const PezziData pezzi = dividiData(testo);
      // Any n other than 1 or 2 gives the year.
      return formato.n == 1 ? pezzi.giorno : formato.n == 2 ? pezzi.mese : pezzi.anno;
    }
    case TipoFormato::importo770:
      return importoStampato(testo);
    case TipoFormato::formaCorta:
      return formaCorta(testo);
  }
  return std::string(testo);
}

std::string formaCorta(std::string_view testo) {
  std::string rifilato = records::trimBlanks(testo);
  // Cut on the right first, so that the padding below cannot underflow.
  if (rifilato.size() > kLarghezzaImporto) rifilato.resize(kLarghezzaImporto);
  // "1234.56" gets five blanks in front, and the first 9 characters are then those blanks and
  // "1234".
  return (std::string(kLarghezzaImporto - rifilato.size(), ' ') + rifilato).substr(0, 9);
}

}  // namespace print
