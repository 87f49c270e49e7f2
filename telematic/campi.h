#pragma once
// The key-value fields of records D and G as tables: for each field its code,
// the stored field it comes from, how its value is made and when it is
// written. One loop reads every table, so a rule on a kind of value or on a
// condition is written once.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/layout.h"
#include "telematic/encoding.h"

namespace telematic {

class Createlematico;

// The record a source field belongs to.
enum class Archivio : std::uint8_t {
  nessuno,     // a constant
  sostituto,   // the agent record, as the build holds it in campifcu
  dipendente,  // the employee record loaded into campicu and campicu2
};

struct Sorgente {
  Archivio archivio = Archivio::nessuno;
  std::string_view nome;       // the field's name (or label) in its layout
  std::uint8_t carattere = 0;  // 0: the whole field; k: its character k alone
};
constexpr Sorgente sostituto(std::string_view nome) { return {Archivio::sostituto, nome, 0}; }
constexpr Sorgente dipendente(std::string_view nome, std::uint8_t carattere = 0) {
  return {Archivio::dipendente, nome, carattere};
}
inline constexpr Sorgente kCostante{};

enum class Genere : std::uint8_t {
  testo,          // as held
  rifilato,       // without leading and trailing blanks
  testoLungo,     // first 16 as held, then "+" and 17 to 31 of the trimmed text
  email,          // up to three fields of the trimmed address
  flag,           // 15 blanks and "1"
  data,           // 8 blanks and the date as held
  allineato,      // right-aligned in n
  zeri,           // trimmed, zeros on the left to n, right-aligned
  zeriTagliato,   // the same, cut to its first n characters
  giorni,         // days of the year: at most 365, zero-padded to 3
  importo,        // through campoimporto
  intero,         // through campointero
};

struct Tipo {
  Genere genere;
  std::uint8_t n = 0;  // width of right-aligned and zero-padded values
};
inline constexpr Tipo kTesto{Genere::testo}, kRifilato{Genere::rifilato}, kTestoLungo{Genere::testoLungo},
    kEmail{Genere::email}, kFlag{Genere::flag}, kData{Genere::data}, kGiorni{Genere::giorni},
    kImporto{Genere::importo}, kIntero{Genere::intero};
constexpr Tipo allineato(std::uint8_t n) { return {Genere::allineato, n}; }
constexpr Tipo zeri(std::uint8_t n) { return {Genere::zeri, n}; }
constexpr Tipo zeriTagliato(std::uint8_t n) { return {Genere::zeriTagliato, n}; }

// When a row is offered. Amounts and integers are left out by their own
// encoding when they are not above 0, whatever the condition.
enum class Condizione : std::uint8_t {
  sempre,
  positivo,        // the numeric value of the source is above 0
  nonVuoto,        // the trimmed source is not blank
  dueCaratteri,    // the trimmed source has at least 2 characters
  segnato,         // the source is "X"
  esclusione,      // the source is "1" or "2" (a cause of exclusion)
  estero,          // the employee lives abroad (a foreign state code above 0)
  esteroNonVuoto,  // estero, and nonVuoto
  esteroSegnato,   // estero, and segnato
  annoParziale,    // the days of DB001006 are below 365, and positivo
};

struct Campo {
  std::string_view codice;
  Sorgente sorgente;
  Tipo tipo;
  Condizione condizione = Condizione::sempre;
  // Entries of the build's totali that the rounded amount is added to, 0 for
  // none; added whether the amount was written or not.
  std::array<std::uint8_t, 2> totali{};
};

// A table of fields with its sources found in their layouts once.
class ElencoCampi {
 public:
  // Throws std::out_of_range for a source that names no field or a total
  // that the build does not keep.
  explicit ElencoCampi(std::span<const Campo> campi);

  std::span<const Campo> campi() const { return campi_; }
  // Position of the row with this code; the table's size when there is none.
  std::size_t posizione(std::string_view codice) const;

  // Appends rows [da, a) that their conditions let through to the record
  // under way, in the table's order, through the given form of the appender.
  void aggiungi(Createlematico& build, Forma forma, std::size_t da, std::size_t a) const;
  void aggiungi(Createlematico& build, Forma forma) const { aggiungi(build, forma, 0, campi_.size()); }

 private:
  std::span<const Campo> campi_;
  std::vector<const records::Field*> sorgenti_;  // nullptr for a constant
};

}  // namespace telematic
