#pragma once
// The withholding rows of quadri ST and SV: twelve rows a page, the rows of
// type "1" over 770_4, of type "2" over 770_5 and of type "3" over 770_8,
// each type starting on a page of its own. The rows printed get their mark,
// and the amounts that keep their value their print form, in the RCU archive.
#include "print770/corsa.h"

namespace print770 {

// Splits the record read on slot 2 into campicu(1..18): the fields as stored
// when the record is in use (the amounts in the form a rewrite stores),
// blanks of their widths otherwise. Returns whether the record is in use.
bool leggiriga();
// Writes campicu(1..18) as the record numrec of slot 2: "$", the fields at
// their widths and the filler of code 0. Returns whether it was written.
bool scriviriga();

// The section, in two steps. Before the document is begun: opens RCU on slot
// 2 (left open; nothing is created when the archive does not exist), clears
// the printed mark of every row in use and counts the rows of each type.
// False, after the box, when the archive cannot be opened or a row read.
bool preparaRitenute(Corsa770& corsa);
// Then the pages of the three row types, each row marked printed as it is
// drawn. False, after the box, when a row cannot be read: the run abandons
// its document.
bool stampaRitenute(Corsa770& corsa);

}  // namespace print770
