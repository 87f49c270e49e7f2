#pragma once
// The 770 print: what its window loads, and the run that writes the chosen
// sections into 770out.pdf (frontispiece pages, withholding rows, quadro SX).
#include <string>

#include "print/caricafcu.h"
#include "print770/corsa.h"

namespace print770 {

// What the window loads when it opens.
struct Dati770 {
  print::Campifcu campifcu{};
  long maxritenute = 0;
  std::string filepdf;  // disco\morvane\mv770\<anno>\770out.pdf
};

// The load step: anno, estensione, the drive, the current set; campifcu from
// records 1 and 3 of the set's FCU archive and maxritenute from its record 2.
// A missing archive is reported and not created; its fields load as blanks.
void carica770(Dati770& dati);

struct Sezioni770 {
  bool frontespizio = true, ritenute = true, quadrosx = true;
};

// The run: the writer set up for filepdf, the sections chosen in order, slots
// 2 and 4 closed, the document ended and opened only when written whole.
// Returns whether the document was written.
bool stampa770(const Dati770& dati, const Sezioni770& sezioni);

// The sections.
void stampaFrontespizio(Corsa770& corsa);
void stampaQuadroSx(Corsa770& corsa);

}  // namespace print770
