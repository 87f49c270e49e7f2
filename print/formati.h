#pragma once
// The print formats of the certificate and 770 pages. "As stored" is the
// field's text itself, untrimmed: no function. Fields are Windows-1252 texts;
// a position past the end of a text gives an empty piece.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace print {

// The forms a page table draws a field in; each is one of the functions below.
enum class TipoFormato : std::uint8_t {
  testo,       // as stored
  spaziato,    // caratteriSpaziati, n characters
  dataPezzi,   // dataPrimaForma (n 1) or dataSecondaForma (n 2)
  pezzoData,   // one piece of ggmmaaaa: n 1 the day, 2 the month, 3 the year
  importo770,  // importoStampato
  formaCorta,  // the quadro SX short form, formaCorta
};
struct Formato {
  TipoFormato genere = TipoFormato::testo;
  std::uint8_t n = 0;
};
inline constexpr Formato kTesto{}, kImporto770{TipoFormato::importo770}, kFormaCorta{TipoFormato::formaCorta};
inline constexpr Formato kGiorno{TipoFormato::pezzoData, 1}, kMese{TipoFormato::pezzoData, 2},
    kAnno{TipoFormato::pezzoData, 3};
constexpr Formato spaziato(std::uint8_t n) { return {TipoFormato::spaziato, n}; }
constexpr Formato dataPezzi(std::uint8_t dopoGiorno) { return {TipoFormato::dataPezzi, dopoGiorno}; }

// The text a field of this form draws.
std::string formatta(const Formato& formato, std::string_view testo);

// Characters 1 to n, each followed by one blank (2n characters).
std::string caratteriSpaziati(std::string_view testo, std::size_t n);

// Day (1-2), first separator, month (3-4), second separator, year (5-8);
// the separators are drawn even when the text is short.
std::string dataSeparata(std::string_view data, std::string_view primo, std::string_view secondo);
// "gg mm  aaaa": agent pages and personal data pages.
std::string dataPrimaForma(std::string_view data);
// "gg  mm aaaa": the tax data pages.
std::string dataSecondaForma(std::string_view data);
// "gg/mm/aaaa".
std::string dataConBarre(std::string_view data);

// A date drawn as three texts at three places, without separators.
struct PezziData {
  std::string giorno, mese, anno;
  bool operator==(const PezziData&) const = default;
};
PezziData dividiData(std::string_view data);

// The day field, one blank, the month field, each as stored.
std::string giornoEMese(std::string_view giorno, std::string_view mese);

// The INAIL PAT one character per box: characters 1 to 11 each followed by a
// blank, one more blank after the third and the sixth (24 characters).
std::string patSpaziato(std::string_view pat);

// Drawn at the one place that a field's value chooses, nowhere otherwise.
inline constexpr std::string_view kSegnoX = "X";

// A number the print computes: a leading blank unless negative (12 gives " 12").
std::string numeroConSpazio(double valore);

// Character n (from 1) of `indicatori`, empty past its end.
std::string carattereIndicatori(std::string_view indicatori, std::size_t n);

// The 770 amount form: the text's value rounded to cents (arrotondato), as
// digits, ".", two decimals, right-aligned in 12 characters; 12 blanks for 0.
// A negative amount keeps its "-". An amount that the 12 characters cannot
// hold comes back as stored (cut or padded to 12), so no digit is lost.
std::string formattaimporto(std::string_view importo);
inline constexpr std::size_t kLarghezzaImporto = 12;

// The 770 print form of a stored amount as the page shows it: right-aligned
// in 12 characters with two decimals, 12 blanks for 0, a negative amount with
// its "-"; an amount the 12 characters cannot hold is drawn as stored, whole.
std::string importoStampato(std::string_view importo);
// Whether the 12 characters cannot hold the amount's print form.
bool importoLungo(std::string_view importo);

// The quadro SX short form: the text trimmed, right-aligned in 12 characters,
// and its first 9 characters (an amount with two decimals loses ".dd").
std::string formaCorta(std::string_view testo);

}  // namespace print
