#pragma once
// What the agent page `bascu` does with the agent record beyond its widgets:
// loading a set into its boxes, storing its boxes, today's date.
#include <array>
#include <string>

#include "records/layout.h"

namespace agent {

// The texts of the page's boxes Tx(0) to Tx(47): box i from 1 to 46 shows
// field i, box 0 the company code in the source product of field 24, box 47
// the set code.
using Caselle = std::array<std::string, 48>;
inline constexpr int kCasellaDitta = 0;
inline constexpr int kCasellaCodice = 47;

// Whether field i is one that the page edits (1 to 17, 24 to 32, 44 to 46);
// the others sit in hidden boxes and belong to the intermediary and CT pages.
bool campoPagina(int i);

// Reads record 1 of set codcu's FCU archive on slot 1 into campicu, with
// field 17 set to "X", and the set's certification type (the value of
// tipologiacu in record 2) into `tipologia` (0 when it cannot be read);
// slot 1 is closed. Returns false when record 1 could not be read: campicu
// then holds no record of this set.
bool caricaSostituto(int& tipologia);

// The boxes for the loaded record: fields 1 to 46 as stored, codcu in box 47;
// with a payroll source (field 24 worth 1 or 2) box 0 shows field 25 and box
// 44 three blanks, otherwise both show field 44.
Caselle caselleSostituto(const records::Fields& campicu, const std::string& codcu);

// The agent's name as the page shows it: field 5, a blank and field 6 as
// stored, or "Nuova Certificazione" while field 5 is all blank.
std::string nomeSostituto(const records::Fields& campicu);

// The page's store into set codcu, which must be the set whose record 1
// campicu holds. Box 47 must hold a set code from 1 to 499 (it becomes codcu
// and names the archives from then on): anything else is refused with a
// message and nothing is written. Otherwise campicu takes the page's own
// fields from `tx` (field 17 always "X"), the boxes 1 to 46 take campicu, and
// archives::scrivifrontespizio writes record 1 and confirms it. Returns whether the
// record was written; `tx` is left as the page must show it.
bool memorizzaSostituto(Caselle& tx);

// Today's date as ggmmaaaa.
std::string dataOdierna();

}  // namespace agent
