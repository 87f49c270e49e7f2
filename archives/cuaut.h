#pragma once
// The self-employed record `cuaut`: one 800-character ACU record per payee,
// its layout, its loader and its writers.
#include <string>

#include "records/layout.h"

namespace archives {

// The 55 fields, labelled "1" to "55" (their campicu index), at positions 2
// to 584 of an 800-character record.
const records::Layout& cuautLayout();

// The image both pages' saves write, 584 characters: "$" and fields 1 to 55.
std::string immagineacu(const records::Fields& campicu);
// The blank record of a deleted payee: 800 blanks.
std::string recordvuotoacu();

// Loads record numrec of the current slot into campicu(1..55). A record that
// does not begin with "$" gives blank fields; otherwise each field is cut
// from the record, a field made only of NULs becomes blanks, and every field
// is turned to upper case. Returns false when the read failed (the fields then
// come from the buffer as the failed read left it and must not be saved back).
bool caricaacu();

// Loads record recdip of slot 1 again, as caricaacu does: a page's store
// starts from it, so that what another program wrote since the page loaded
// the record is kept. Returns false when the read failed.
bool rileggiacu();

// The record image write, the last step of both pages' saves (the pages first
// store their own boxes into campicu): slot 1, record recdip.
bool salvaacu();

// The blank record write of page 1: 800 blanks at record recdip of slot 1,
// then the record is loaded again. Returns whether both succeeded.
bool cancellaacu();

}  // namespace archives
