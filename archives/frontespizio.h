#pragma once
// The agent record `frontespiziocu`: record 1 of a set's FCU archive, its
// layout, its parse and its writers.
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "records/canale.h"
#include "records/layout.h"
#include "records/record.h"

namespace archives {

inline constexpr int kCampiFrontespizio = 46;
inline constexpr long kRecordFrontespizio = 1;

// The 46 fields, labelled "1" to "46" (the campicu index and the number of
// the box Tx(i) that shows the field), in a 1200-character record.
const records::Layout& frontespiziocuLayout();

// The agent's name as the windows and prints compose it from its surname
// (cognomesost) and name (nomesost), in an array holding the agent record at
// its fields' entries (campicu, a record value's campi()); one function for
// each way:
std::string nomeUnito(std::span<const std::string> sostituto);     // as stored, one after the other
std::string nomeSpaziato(std::span<const std::string> sostituto);  // as stored, a blank between
std::string nomeRifilato(std::span<const std::string> sostituto);  // each trimmed, a blank between
// the surname without trailing blanks, a blank, the name without leading ones
std::string nomeAccostato(std::span<const std::string> sostituto);
// each without its leading blanks, one after the other
std::string nomeAllineato(std::span<const std::string> sostituto);

// The whole 1200-character record: "$", fields 1 to 46 of `campicu` each at
// exactly its width, then blanks.
std::string immagineFrontespizio(const records::Fields& campicu);

// The agent record of the FCU archive open on `fcu`, or nothing when the
// read failed (its box shown).
std::optional<records::Record> leggifrontespizio(records::Canale& fcu);

// Slot 1 on the FCU archive of set `codice` (a code from 1 to 499), opened.
// Nothing, with nothing opened or created, when the code names no set or its
// archive does not exist (a deleted set).
std::optional<records::Canale> apriFrontespizio(const std::string& codice);

// Reads record 1 of set `codice` and splits it into campicu; the slot is
// closed again. False when the set does not exist or the read failed: campicu
// then holds nothing of this set.
bool caricaFrontespizio(const std::string& codice);

// Page 1's writer, into the set's FCU archive open on `fcu`. `tx` holds the
// texts of the boxes Tx(0) to Tx(47). codcu := Tx(47) trimmed; campicu(i) :=
// Tx(i) trimmed and fitted to field i, for i from 1 to 46, field 17 being
// always "X"; the record is written as record 1, the archive closed, and
// "Memorizzazione effettuata" is shown once both succeeded. Returns whether
// the record was written.
bool scrivifrontespizio(records::Canale& fcu, const std::array<std::string, 48>& tx);

// The other writers (the recount, the intermediary page, the CT page): with
// the set's FCU archive open on `fcu`, record 1 is read again and split into
// campicu, `sostituisci` replaces the writer's own fields in campicu (through
// records::store, so each has its width), and the whole record is written
// back with every other field as the file held it. When the read fails
// nothing is written, since the buffer then holds no record of this set.
// Returns whether the record was read and written; the archive stays open.
bool riscriviFrontespizio(records::Canale& fcu, const std::function<void(records::Fields& campicu)>& sostituisci);

}  // namespace archives
