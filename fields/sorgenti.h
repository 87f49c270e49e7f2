#pragma once
// The vocabulary of field lists shared by the telematic tables and the print
// page tables: take this stored field (a source) when this holds (a condition,
// and the gate of the group the row stands in). A row of either table is data
// in these words and in the forms of its own table (the telematic encodings,
// the print forms); a value or a test that needs several fields is a named
// function the row points to.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "records/layout.h"
#include "records/record.h"

namespace fields {

// The record a source field belongs to.
enum class Archivio : std::uint8_t {
  nessuno,           // a constant or a computed value
  sostituto,         // the agent record frontespiziocu, as campifcu holds it
  dipendente,        // the employee record cudip, in campicu and campicu2
  autonomo,          // the self-employed record cuaut, in campicu
  dichiarazione770,  // the 770 frontispiece record frontespizio770, as campifcu holds it
  quadrosx,          // the quadro SX record, staged in campicu
};
inline constexpr std::size_t kArchivi = 6;

// The layout of an archive's record; nullptr for nessuno.
const records::Layout* layoutDi(Archivio archivio);

class Lettore;
// A value made from several fields.
using Calcolo = std::string (*)(const Lettore& dati);
// A test on several fields.
using Verifica = bool (*)(const Lettore& dati);

struct Sorgente {
  Archivio archivio = Archivio::nessuno;
  // The field's name (or label) in its layout; for a constant, its text.
  std::string_view nome;
  std::uint8_t carattere = 0;  // 0: the whole field; k: its character k alone
  Calcolo calcolo = nullptr;   // set: the value is computed
};
constexpr Sorgente sostituto(std::string_view nome) { return {Archivio::sostituto, nome}; }
constexpr Sorgente dipendente(std::string_view nome, std::uint8_t carattere = 0) {
  return {Archivio::dipendente, nome, carattere};
}
constexpr Sorgente autonomo(std::string_view nome, std::uint8_t carattere = 0) {
  return {Archivio::autonomo, nome, carattere};
}
constexpr Sorgente dichiarazione770(std::string_view nome) { return {Archivio::dichiarazione770, nome}; }
constexpr Sorgente quadrosx(std::string_view nome) { return {Archivio::quadrosx, nome}; }
constexpr Sorgente costante(std::string_view testo) { return {Archivio::nessuno, testo}; }
constexpr Sorgente calcolato(Calcolo calcolo) { return {Archivio::nessuno, {}, 0, calcolo}; }
inline constexpr Sorgente kCostante{};

// What a condition tests of its field.
enum class Prova : std::uint8_t {
  sempre,
  positivo,      // its numeric value is above 0
  nonVuoto,      // trimmed, it is not blank
  dueCaratteri,  // trimmed, it has at least 2 characters
  unCarattere,   // trimmed, it has exactly 1 character
  segnato,       // it is "X"
  esclusione,    // it is "1" or "2" (a cause of exclusion)
  vale,          // its numeric value is `valore`
  calcolata,     // `verifica` holds
  unoDi,         // trimmed, it is one character, one of `caratteri`
  nessunoDi,     // not unoDi
};

struct Condizione {
  Prova prova = Prova::sempre;
  // The field tested; none (the default) tests the row's own source value.
  Sorgente su{};
  double valore = 0;
  Verifica verifica = nullptr;
  std::string_view caratteri{};
};
inline constexpr Condizione kSempre{};
constexpr Condizione quando(Prova prova) { return {prova}; }
constexpr Condizione quando(Prova prova, Sorgente su) { return {prova, su}; }
constexpr Condizione vale(Sorgente su, double valore) { return {Prova::vale, su, valore}; }
constexpr Condizione se(Verifica verifica) { return {Prova::calcolata, {}, 0, verifica}; }
constexpr Condizione unoDi(std::string_view caratteri, Sorgente su = {}) {
  return {Prova::unoDi, su, 0, nullptr, caratteri};
}
constexpr Condizione nessunoDi(std::string_view caratteri, Sorgente su = {}) {
  return {Prova::nessunoDi, su, 0, nullptr, caratteri};
}

// A row's source and condition fields, found in their layouts once.
struct Risolta {
  const records::Field* sorgente = nullptr;
  const records::Field* provato = nullptr;  // the field a condition's `su` names
};
// Throws std::out_of_range for a name that its layout does not hold.
const records::Field* campoDi(const Sorgente& sorgente);
Risolta risolvi(const Sorgente& sorgente, const Condizione& condizione);

// The records a table reads, each as its field arrays hold it.
class Lettore {
 public:
  // `campi` holds the archive's fields in campicu order, `campi2` those kept
  // in campicu2 (the employee record only).
  void imposta(Archivio archivio, std::span<const std::string> campi, std::span<const std::string> campi2 = {});
  void imposta(Archivio archivio, const records::Record& record) { imposta(archivio, record.campi()); }

  // The stored text of a source as held (a computed value as made, a
  // constant as written), or its one character.
  std::string testo(const Sorgente& sorgente, const records::Field* campo) const;
  // The same text without a copy: a view of the loaded field, or of
  // `spazio` where the text is made (a computed value, a constant, one
  // character); valid while both stay as they are.
  std::string_view vista(const Sorgente& sorgente, const records::Field* campo, std::string& spazio) const {
    // most rows read a whole stored field: in line
    if (sorgente.calcolo == nullptr && campo != nullptr && sorgente.carattere == 0) {
      const Campi& a = archivi_[static_cast<std::size_t>(sorgente.archivio)];
      const auto& campi = campo->array == records::FieldArray::campicu ? a.campi : a.campi2;
      if (campo->index < campi.size()) return campi[campo->index];
    }
    return vistaFatta(sorgente, campo, spazio);
  }
  // The same, found by name (slower: for computed values and tests).
  std::string testo(const Sorgente& sorgente) const { return testo(sorgente, campoDi(sorgente)); }
  // The numeric value of a source's text.
  double valore(const Sorgente& sorgente) const;

  // Whether the condition holds; `proprio` is the text of the row's source.
  bool vale(const Condizione& condizione, const records::Field* provato, std::string_view proprio) const {
    return condizione.prova == Prova::sempre || valeProva(condizione, provato, proprio);  // most rows: always
  }

 private:
  bool valeProva(const Condizione& condizione, const records::Field* provato, std::string_view proprio) const;
  // vista of a computed value, a constant or one character (and the fault
  // of a record not loaded).
  std::string_view vistaFatta(const Sorgente& sorgente, const records::Field* campo, std::string& spazio) const;

  struct Campi {
    std::span<const std::string> campi, campi2;
  };
  std::array<Campi, kArchivi> archivi_{};
};

// Whether a text passes a test (every test but `calcolata`).
bool passa(Prova prova, std::string_view testo, double valore = 0, std::string_view caratteri = {});

}  // namespace fields
