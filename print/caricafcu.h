#pragma once
// The agent's data of a print window: the agent record and the 770
// frontispiece record of the current set, loaded once when the window opens.
#include <array>
#include <string>

namespace print {

// Entry k, 1 to 44, holds field k of `frontespiziocu`; entry k, 50 to 102,
// field k of `frontespizio770`; each exactly as stored. The other entries are
// never set.
using Campifcu = std::array<std::string, 201>;

// The CU print windows' loader: records 1 and 3 of the FCU archive open on
// the current slot. Sets ragsoc; leaves numrec at 3 and the slot open.
// Fields 50 to 102 are blanks of their widths when record 3 is not in use;
// otherwise statosoc, situazione and naturagiur get the defaults of a company
// (partita IVA of 11 characters) or are blanked for a person (codice fiscale
// of 16). A record whose read fails loads as blanks.
void caricafcu(Campifcu& campifcu);

// The 770 print window's loader: the same, with the FCU archive on slot 1,
// which it makes current.
void caricafcu770(Campifcu& campifcu);

// Every entry that the loaders set, blank at its field's width: the data of
// a set whose archive does not exist.
void campifcuVuoti(Campifcu& campifcu);

}  // namespace print
