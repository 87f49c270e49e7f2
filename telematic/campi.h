#pragma once
// The key-value fields of records D and G as tables in the shared field
// vocabulary: for each field its code, the stored field it comes from, how
// its value is made and when it is written. One loop reads every table, so a
// rule on a kind of value or on a condition is written once.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fields/sorgenti.h"
#include "telematic/encoding.h"
#include "telematic/totali.h"

namespace telematic {

using fields::Archivio;
using fields::Condizione;
using fields::dipendente;
using fields::kCostante;
using fields::Prova;
using fields::Sorgente;
using fields::sostituto;

// How a field's value is encoded in the file.
enum class TipoCodifica : std::uint8_t {
  testo,          // as held
  rifilato,       // without leading and trailing blanks
  testoLungo,     // first 16 as held, then "+" and 17 to 31 of the trimmed text
  email,          // up to three fields of the trimmed address
  flag,           // 15 blanks and "1"
  data,           // 8 blanks and the date as held
  allineato,      // right-aligned in n
  zeri,           // trimmed, zeros on the left to n, right-aligned
  zeriTagliato,   // the same, cut to its first n characters
  aDestra,        // trimmed, cut to its first n characters, right-aligned in n
  giorni,         // days of the year: at most 365, zero-padded to 3
  importo,        // an amount
  intero,         // an integer
  codiceFiscale,  // a fiscal code, written only when it has 11 or 16 characters
};
struct Codifica {
  TipoCodifica genere;
  std::uint8_t n = 0;  // width where the encoding needs one
};
inline constexpr Codifica kTesto{TipoCodifica::testo}, kRifilato{TipoCodifica::rifilato},
    kTestoLungo{TipoCodifica::testoLungo}, kEmail{TipoCodifica::email}, kFlag{TipoCodifica::flag},
    kData{TipoCodifica::data}, kGiorni{TipoCodifica::giorni}, kImporto{TipoCodifica::importo},
    kIntero{TipoCodifica::intero}, kCodiceFiscale{TipoCodifica::codiceFiscale};
constexpr Codifica allineato(std::uint8_t n) { return {TipoCodifica::allineato, n}; }
constexpr Codifica zeri(std::uint8_t n) { return {TipoCodifica::zeri, n}; }
constexpr Codifica zeriTagliato(std::uint8_t n) { return {TipoCodifica::zeriTagliato, n}; }
constexpr Codifica aDestra(std::uint8_t n) { return {TipoCodifica::aDestra, n}; }

// A value computed from employee fields, in the place of the field whose
// code it carries.
constexpr Sorgente calcolatoDa(std::string_view nome, fields::Calcolo calcolo) {
  return {Archivio::dipendente, nome, 0, calcolo};
}

// The conditions the tables use most.
inline constexpr Condizione sempre{},
    positivo = fields::quando(Prova::positivo), nonVuoto = fields::quando(Prova::nonVuoto),
    dueCaratteri = fields::quando(Prova::dueCaratteri), unCarattere = fields::quando(Prova::unCarattere),
    segnato = fields::quando(Prova::segnato), esclusione = fields::quando(Prova::esclusione);

struct Campo {
  std::string_view codice;  // empty: the row opens a group (see gruppo)
  Sorgente sorgente;
  Codifica codifica = kTesto;
  Condizione condizione = sempre;
  // Entries of the totals that the rounded amount is added to, 0 for none;
  // added whether the amount was written or not, when the row is offered.
  std::array<Totale, 2> totali{};
  // A second condition that must hold as well.
  Condizione anche = sempre;
};

// A row that opens a group: the rows after it, up to the next such row, are
// offered only when `cancello` holds.
constexpr Campo gruppo(Condizione cancello) { return {{}, {}, kTesto, cancello}; }

// A table of fields with its sources found in their layouts once.
class ElencoCampi {
 public:
  // Throws std::out_of_range for a source that names no field or a total
  // that the build does not keep.
  explicit ElencoCampi(std::span<const Campo> campi);

  std::span<const Campo> campi() const { return campi_; }
  // Position of the row with this code; the table's size when there is none.
  std::size_t posizione(std::string_view codice) const;

  // Appends rows [da, a) that their group and their conditions let through
  // to the record under way, in the table's order, through the given form
  // of the appender; amounts feed `totali`. A range that starts inside a
  // group takes that group's gate.
  void aggiungi(const fields::Lettore& dati, StatoTelematico& s, Totali& totali, Forma forma, std::size_t da,
                std::size_t a) const;
  void aggiungi(const fields::Lettore& dati, StatoTelematico& s, Totali& totali, Forma forma) const {
    aggiungi(dati, s, totali, forma, 0, campi_.size());
  }

 private:
  struct Risolta {
    fields::Risolta condizione, anche;
  };
  std::span<const Campo> campi_;
  std::vector<Risolta> risolte_;
};

// The records that the tables of one employee read: the agent as the build
// holds it, and the employee loaded into campicu and campicu2.
fields::Lettore datiDipendente(const StatoTelematico& s);

}  // namespace telematic
