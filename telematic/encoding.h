#pragma once
// The framing of the records of the telematic file and the encoding of their
// key-value fields. A record is 1897 characters of data followed by "A", CR
// and LF. Records C, D and G have an 89-character fixed part, then fields of
// an 8-character code and a 16-character value, at most 75 to a record.
// The record under way lives in recout of the build's output slot
// (records::canali::kTelematico.uscita).
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "archives/frontespizio.h"
#include "records/canale.h"
#include "records/record.h"

namespace telematic {

inline constexpr std::size_t kLunghezzaRecord = 1900;
inline constexpr std::size_t kDatiRecord = 1897;
inline constexpr std::size_t kParteFissa = 89;
inline constexpr std::size_t kLunghezzaCodice = 8;
inline constexpr std::size_t kLunghezzaValore = 16;
inline constexpr std::size_t kLunghezzaCampo = kLunghezzaCodice + kLunghezzaValore;
inline constexpr int kMaxCampi = 75;

// What the builders of one file share.
struct StatoTelematico {
  long numrecord = 0;       // records written so far
  int campid = 0;           // fields of the C or D record under way
  int campig = 0;           // fields of the G record under way
  std::string campo;        // the field to append: code and value
  std::string codicecampo;  // code for campoimporto and campointero
  double valorecampo = 0;   // number for campoimporto and campointero
  std::string cfcampo;      // fiscal code for normalizzacf, encoded in place
  int cferrato = 0;         // 1 when cfcampo may not be written
  std::string modulo = "00000001";
  std::string progressivo = "00000";  // the employee's number, 5 digits
  long numrecd = 0, numrecg = 0;
  records::Record campifcu{archives::frontespiziocuLayout()};  // the agent record as the build prepares it
  records::Canale* uscita = nullptr;                           // the file being written
  std::string lotto;  // records framed but not yet written, the last numrecord ones
  // A record could not be written: the file is lost, nothing more is written.
  bool fallito = false;
};

enum class Forma {
  CD,  // records C and D: counted in campid
  G,   // G records: counted in campig, continued after 75 fields
};

// The record under way: the write buffer of the build's output slot.
std::string& inCorso();
// Begins the record under way with `testa`, in the storage it already has
// (a record grows to 1,900 characters: it is not to grow again each time).
void iniziaRecord(std::string_view testa);

// Frames the record under way and adds it to the file as its next record;
// control characters in its data become blanks. Records are gathered and
// written a batch at a time: svuota writes what is left. False when a write
// failed (then, and after any earlier failure, nothing more is written).
bool scrivirecord(StatoTelematico& s);
// Writes the records gathered by scrivirecord; false as scrivirecord.
bool svuota(StatoTelematico& s);
// Appends campo, fitted to 24 characters, to the record under way.
void aggiungicampo(StatoTelematico& s, Forma forma);
// campo := codice followed by valore, then aggiungicampo.
void aggiungi(StatoTelematico& s, Forma forma, std::string_view codice, std::string_view valore);
// Each of `campi` (code and value) appended in turn.
void aggiungiCampi(StatoTelematico& s, Forma forma, const std::vector<std::string>& campi);
// Writes the full G record and begins its continuation, same fixed part.
void continuarecord(StatoTelematico& s);
// valorecampo rounded to two decimals (and left so); appended as a G field
// under codicecampo when it is greater than 0.
void campoimporto(StatoTelematico& s);
// The same for an amount of `centesimi` cents exactly (records::centesimi),
// under `codice`: valorecampo as campoimporto leaves it for cents / 100.
void campoimporto(StatoTelematico& s, std::string_view codice, std::int64_t centesimi);
void campointero(StatoTelematico& s);
// cfcampo trimmed and encoded in place; cferrato 0 when it may be written.
void normalizzacf(StatoTelematico& s);

// The 46 characters that records D and G begin with: the record letter, the
// agent's fiscal code, modulo, the employee's fiscal code (campicu(1)) and
// progressivo.
std::string intestazione(char tipo, const StatoTelematico& s);
// Begins a G record of the module in `modulo` as the record under way (the
// heading and 43 blanks) and counts it.
void iniziaRecordG(StatoTelematico& s);

// --- values, each 16 characters ---
// A value made in place, without allocating: the tables make some hundreds
// an employee.
struct Valore {
  std::array<char, kLunghezzaValore> c;
  std::string_view testo() const { return {c.data(), c.size()}; }
};
// The values of a text that takes more than one field: at most three.
struct Valori {
  std::array<Valore, 3> valori;
  std::size_t quanti = 0;
  std::span<const Valore> tutti() const { return std::span(valori).first(quanti); }
};
namespace valore {
// An amount greater than 0 and already rounded: the integer part right-aligned
// in 13 (13 zeros when 0), "," and 2 decimals.
Valore importo(double importo);
Valore importo(std::int64_t centesimi);  // above 0
Valore intero(double valore);            // right-aligned in 16; 16 blanks below 1
Valore flag();                           // 15 blanks and "1"
// 8 blanks and the 8-character date ggmmaaaa as held.
Valore data(std::string_view data);
// 16 - n blanks followed by the n-character value.
Valore allineato(std::string_view valore, std::size_t n);
// The trimmed value with zeros on its left up to n characters (cut to its
// first n when `taglia`), right-aligned as allineato.
Valore zeri(std::string_view valore, std::size_t n, bool taglia = false);
// The trimmed value cut to its first n characters, right-aligned in n, and
// that aligned as allineato.
Valore aDestra(std::string_view valore, std::size_t n);
// The first 16 characters as held; then, when the trimmed value is longer
// than 16, "+" and its characters 17 to 31.
Valori testoLungo(std::string_view valore);
// The trimmed address: one value up to 16 characters; else its first 16, "+"
// and characters 17 to 31, and "+" and characters 32 to 45 trimmed when they
// are not blank. None for a blank address.
Valori email(std::string_view valore);
}  // namespace valore

// 15 blanks and "1", as a string.
std::string valoreFlag();
// The fields of an address, code included (see valore::email).
std::vector<std::string> campiEmail(std::string_view codice, std::string_view valore);

}  // namespace telematic
