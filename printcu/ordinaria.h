#pragma once
// The ordinary certificate print: the load step of its window and the run
// `stampacuo` that writes the certificates of a range of employee records.
#include <string>

#include "print/caricafcu.h"

namespace printcu {

// What the load step gives the window.
struct CaricamentoOrdinaria {
  print::DatiSostituto dati;
  std::string nome;      // Tx(0): the agent's surname and name
  std::string dal;       // Tx(1): "1"
  std::string al;        // Tx(2): maxdip as a whole number
  std::string rilascio;  // Tx(3): dataconsegna as stored
  std::string percorso;  // the output file, in the program's folder
  bool trovato = false;  // the set was read, as Insieme::trovato
};

// Reads the drive, the current set, its archive parameters and its agent
// data (on its slot, closed afterwards). A set of self-employed certificates only
// is warned of, and can be printed all the same. A set whose agent archive
// does not exist is named and not created, one whose records 1 and 2 are
// not in use is refused; their boxes stay empty and 0.
CaricamentoOrdinaria caricaOrdinaria();

// "cuo2020-" followed by the set code and ".pdf": the file this print and the
// self-employed print write in the program's folder.
std::string fileCertificati(const std::string& codcu);

// The run: the employee archive on its slot (left open), the records from `dal`
// to `al` (box texts, by their numeric value, kept within 1 and the archive's
// last record) that are in use and whose codice fiscale does not begin with
// nine blanks, each loaded with caricacu and printed in record order; the
// front page once before the first one. The document opens in the viewer
// when it was written whole. Returns whether it was written; a missing
// employee archive is named, nothing is written and no viewer opens.
bool stampacuo(const print::DatiSostituto& sostituto, const std::string& dal, const std::string& al,
               const std::string& percorso);

}  // namespace printcu
