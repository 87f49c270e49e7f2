#pragma once
// The records of the supply itself, around the employees' D and G records:
// records A, B and Z of fixed columns, as tables of pieces (first column,
// width, what fills it), and record C, the agent's contacts of the quadro
// CT, as a table of codes like the employee's records.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/record.h"
#include "telematic/campi.h"

namespace telematic {

enum class Fornitura {
  ordinaria,     // every employee of the set
  singola,       // one employee, ordinary
  annullamento,  // one employee, cancellation: D record only
  sostituzione,  // one employee, replacement
};

// What the fixed records are made of: the agent record as the build holds
// it, the kind of supply, and the records counted for record Z.
struct DatiFornitura {
  const records::Record& sostituto;
  Fornitura fornitura = Fornitura::ordinaria;
  long recordB = 0, recordC = 0, recordD = 0, recordG = 0;
};

// Which agents a piece is for: record B lays out a company and a person
// apart.
enum class Per : std::uint8_t { tutti, ditta, persona };

// What fills a piece.
enum class Fonte : std::uint8_t {
  costante,   // `testo`, padded with blanks
  sostituto,  // the agent field named `testo`, cut or padded to the piece
  calcolo,    // `calcolo`'s text, cut or padded to the piece
};

struct Pezzo {
  std::uint16_t pos;  // first column, from 1
  std::uint16_t larghezza;
  Fonte fonte;
  std::string_view testo{};
  std::string (*calcolo)(const DatiFornitura& dati) = nullptr;
  Per per = Per::tutti;
};
constexpr Pezzo costante(std::uint16_t pos, std::uint16_t larghezza, std::string_view testo = {},
                         Per per = Per::tutti) {
  return {pos, larghezza, Fonte::costante, testo, nullptr, per};
}
constexpr Pezzo campo(std::uint16_t pos, std::uint16_t larghezza, std::string_view nome, Per per = Per::tutti) {
  return {pos, larghezza, Fonte::sostituto, nome, nullptr, per};
}
constexpr Pezzo calcolato(std::uint16_t pos, std::uint16_t larghezza, std::string (*calcolo)(const DatiFornitura&),
                          Per per = Per::tutti) {
  return {pos, larghezza, Fonte::calcolo, {}, calcolo, per};
}

// A record of fixed columns as a table of pieces. The table checks itself:
// for a company and for a person, its pieces follow one another from column
// 1 without a gap or an overlap up to the record's length, and every agent
// field it names is one of the agent record; std::logic_error otherwise.
class Tracciato {
 public:
  Tracciato(std::string_view nome, std::size_t lunghezza, std::span<const Pezzo> pezzi);

  std::size_t lunghezza() const { return lunghezza_; }
  std::span<const Pezzo> pezzi() const { return pezzi_; }
  // The record: each piece of the agent's kind at its columns.
  std::string componi(const DatiFornitura& dati) const;

 private:
  std::size_t lunghezza_;
  std::span<const Pezzo> pezzi_;
};

const Tracciato& tracciatoA();
const Tracciato& tracciatoB();
// The fixed part of record C, before its fields.
const Tracciato& tracciatoC();
const Tracciato& tracciatoZ();

// The fields of record C: the agent's contacts, then the channel of
// Entratel or Fisconline or the intermediary's.
std::span<const Campo> campiC();

}  // namespace telematic
