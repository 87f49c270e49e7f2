#pragma once
// The self-employed record `cuaut`: one 800-character ACU record per payee,
// its layout, its loader and its writers.
#include <string>
#include <string_view>

#include "records/layout.h"

namespace archives {

// The 55 fields, labelled "1" to "55" (their campicu index), at positions 2
// to 584 of an 800-character record.
const records::Layout& cuautLayout();

// The image both pages' saves write, 584 characters: "$" and fields 1 to 55.
std::string immagineAcu(const records::Fields& campicu);
// The blank record of a deleted payee: 800 blanks.
std::string recordVuotoAcu();

// Loads a self-employed record as read into campicu(1..55). A record that
// does not begin with "$" gives blank fields; otherwise each field is cut from
// the record, a field made only of NULs becomes blanks, and every field is
// turned to upper case. Both pages load and re-read a record this way.
void caricaacu(std::string_view record);

}  // namespace archives
