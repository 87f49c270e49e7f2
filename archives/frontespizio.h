#pragma once
// The agent record `frontespiziocu`: record 1 of a set's FCU archive, its
// layout, its parse and its writers.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "records/layout.h"

namespace archives {

inline constexpr int kCampiFrontespizio = 46;
inline constexpr long kRecordFrontespizio = 1;

// The 46 fields, labelled "1" to "46" (the campicu index and the number of
// the box Tx(i) that shows the field), in a 1200-character record.
const records::Layout& frontespiziocuLayout();

// Agent field `nome` in an array that holds the agent record by field
// number: campicu after leggifrontespizio, a print's campifcu.
template <typename Campi>
auto& campoSostituto(Campi& campi, std::string_view nome) {
  return campi[frontespiziocuLayout().at(nome).index];
}

// The whole 1200-character record: "$", fields 1 to 46 of `campicu` each at
// exactly its width, then blanks.
std::string immaginefrontespizio(const records::Fields& campicu);

// Splits the record that leggirec has just read into recin(canale) into
// campicu(1) to campicu(46).
void leggifrontespizio();

// Slot 1 becomes current on the FCU archive of set `codice` (a code from 1 to
// 499) and is opened. False, with nothing opened or created, when the code
// names no set or its archive does not exist (a deleted set).
bool aprifrontespizio(const std::string& codice);

// Reads record 1 of set `codice` on slot 1 and splits it into campicu; slot 1
// is closed. False when the set does not exist or the read failed: campicu
// then holds nothing of this set.
bool caricafrontespizio(const std::string& codice);

// Page 1's writer. `tx` holds the texts of the boxes Tx(0) to Tx(47); slot 1
// holds the set's FCU archive open. codcu := Tx(47) trimmed; campicu(i) :=
// Tx(i) trimmed and fitted to field i, for i from 1 to 46, field 17 being
// always "X"; the record is written as record 1 of slot 1, "Memorizzazione
// effettuata" is shown once the write succeeded, and slot 1 is closed.
// Returns whether the record was written.
bool scrivifrontespizio(const std::array<std::string, 48>& tx);

// The other writers (the recount, the intermediary page, the CT page): with
// slot 1 holding the set's FCU archive open, record 1 is read again and
// split, `sostituisci` replaces the writer's own fields in campicu (through
// records::store, so each has its width), and the whole record is written
// back with every other field as the file held it. When the read fails
// nothing is written, since the buffer then holds no record of this set.
// Returns whether the record was read and written. Slot 1 stays open.
bool riscrivifrontespizio(const std::function<void(records::Fields& campicu)>& sostituisci);

}  // namespace archives
