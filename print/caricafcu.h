#pragma once
// The agent's data of a print window: the agent record and the 770
// frontispiece record of the current set, loaded once when the window opens.
#include <optional>

#include "archives/frontespizio.h"
#include "archives/frontespizio770.h"
#include "records/canale.h"
#include "records/record.h"

namespace print {

// The two records as the prints read them; blank until loaded.
struct DatiSostituto {
  records::Record sostituto{archives::frontespiziocuLayout()};       // record 1, frontespiziocu
  records::Record dichiarazione{archives::frontespizio770Layout()};  // record 3, frontespizio770
};

// The current set's FCU archive on `slot` as every print opens it: opened
// when it exists (never created, archives::archivioEsistente) and only once
// its records 1 and 2 are in use (archives::sostitutoInUso, the telematic
// build's check), since over an archive without them a print would draw no
// agent. Nothing, after the box that says why, when it cannot be.
std::optional<records::Canale> archivioSostituto(int slot);

// The prints' loader: records 1 and 3 of the FCU archive open on `fcu`, each
// field as stored. Sets ragsoc; leaves numrec at 3. The 770 fields are blanks
// of their widths when record 3 is not in use; otherwise statosoc,
// situazione and naturagiur get the defaults of a company (partita IVA of 11
// characters) or are blanked for a person (codice fiscale of 16). A record
// whose read fails loads as blanks.
void caricafcu(records::Canale& fcu, DatiSostituto& dati);

}  // namespace print
