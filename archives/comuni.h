#pragma once
// The municipality table comici.dat of the suite's tabcom folder: the layout
// of its records, the table on its slot, and the decoding of a fiscal code
// whose birthplace it names.
#include <string>
#include <string_view>

#include "records/canale.h"
#include "records/layout.h"

namespace archives {

// catastale (cadastral code), nome, prov and cap, labelled by their names.
const records::Layout& comuneLayout();

// The fields of a record, as stored (blanks included).
struct Comune {
  std::string catastale, nome, prov, cap;
};
Comune comuneDa(std::string_view record);
// The record image of a municipality: "$", each field at its place, and
// blanks up to the record's length.
std::string immagineComune(const Comune& comune);

// comici.dat on the slot the fiscal-code decoding and the search share.
records::Canale tabellaComuni();

// Birth date, sex and birthplace of a codice fiscale, the place looked up in
// comici.dat. Leaves numrec at the match (one past the record count when
// none matched). Returns whether the birthplace was found; when it was not,
// no result changes.
bool decodcf(const std::string& codice);

}  // namespace archives
