#pragma once
// The import of the agent's data from the company file of the payroll, the
// maritime payroll or the accounting product (`importaditta` of the agent
// page): the sources, the list of their companies, and what a picked company
// puts into the page's fields. It reads the company files only.
#include <string>
#include <utility>

#include "records/layout.h"

namespace agent {

struct Fonte {
  int procedura;              // the value of box 24: 1, 2 or 3
  std::string_view cartella;  // under disco\morvane\ .
  std::string_view file;      // dittp or dittg
  int ultima;                 // the highest company number scanned
  long rappresentante;        // the record of the legal representative
  bool paghe;                 // a payroll source (checks, certification type)
  const records::Layout& (*ditta)();
};

// The source for the numeric value of box 24, or null for any other value.
const Fonte* fonte(double procedura);

// disco\morvane\<cartella>\<n>\<file><n><estensione>
std::string fileDitta(const Fonte& fonte, int n);

// elenco/nelenco := one line per company from 1 to the source's last number
// whose file exists and whose record 1 begins with "$": the number padded to
// three characters, a blank, the 34 characters of the name. Files are read on
// their slot, which is closed again; none is created.
void elencoDitte(const Fonte& fonte);

// Fields 5 and 6 (24 characters each) from an individual's 34-character name.
std::pair<std::string, std::string> dividinome(const std::string& nome);
// The same for a company: the first 24 characters, then the other 10 and 14 blanks.
std::pair<std::string, std::string> dividiDenominazione(const std::string& nome);

// Field 10 from the office-code byte: 0 gives blanks, 1 to 9 a leading zero,
// 10 to 99 its digits; a value that two digits cannot hold gives blanks.
std::string caricaDaByte(unsigned char byte);

enum class Importazione {
  nessuna,           // nothing read: the page and campicu are unchanged
  importata,         // the fields were filled
  controllofallito,  // filled, but the fiscal code failed its check (its message shown)
};

// The company of the picked line, read on its slot (closed again), into the
// entries of campicu that the import sets. `procedura` is box 24's text and
// `tipologia` the set's certification type; the code (the company number) is
// returned through `codice`. Texts taken from the file have their control
// characters turned into blanks. A company file that has gone, or whose
// record 1 is no longer in use, changes nothing.
Importazione importaditta(const Fonte& fonte, const std::string& scelta, const std::string& procedura, int tipologia,
                          records::Fields& campicu, std::string& codice);

}  // namespace agent
