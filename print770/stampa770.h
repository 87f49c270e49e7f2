#pragma once
// The 770 print: what its window loads, and the run that writes the chosen
// sections into 770out.pdf (frontispiece pages, withholding rows, quadro SX).
#include <string>
#include <string_view>
#include <vector>

#include "print/caricafcu.h"
#include "print770/corsa.h"

namespace print770 {

// What the window loads when it opens.
struct Dati770 {
  print::DatiSostituto sostituto;
  long maxritenute = 0;
  std::string filepdf;  // disco\morvane\mv770\<anno>\770out.pdf
  bool letto = false;   // records 1 to 3 of the FCU archive were read
};

// The load step: anno, estensione, the drive, the current set; the agent's
// records 1 and 3 of the set's FCU archive and maxritenute from its record 2.
// A missing archive is reported and not created; an archive that cannot be
// opened or read, or whose record 1 or 2 is not in use, is reported too.
// Either way its fields load as blanks and the print will print nothing.
void carica770(Dati770& dati);

// Whether the print can go on over what the window loaded; when the load
// failed, the load step's box again, and false.
bool stampabile(const Dati770& dati);

struct Sezioni770 {
  bool frontespizio = true, ritenute = true, quadrosx = true;
};

// The run: nothing over a load that failed; the archives of the sections
// chosen opened and read before the document is begun (RCU for the rows,
// record 4 of FCU for the quadro SX), nothing printed when one cannot be;
// then the writer set up for filepdf, the sections in order, the document
// ended and opened only when written whole, and every archive it opened
// closed. A row that cannot be rewritten during the run abandons the
// document. Returns whether the document was written.
bool stampa770(const Dati770& dati, const Sezioni770& sezioni);

// Every template the 770 print and the two commitment prints draw over, from
// their page tables.
std::vector<std::string_view> modelli770();

// The sections. The quadro SX's record is read into the run before the
// document is begun; false, after the box, when it cannot be.
void stampaFrontespizio(Corsa770& corsa);
bool leggiQuadroSx(Corsa770& corsa);
void stampaQuadroSx(Corsa770& corsa);

}  // namespace print770
