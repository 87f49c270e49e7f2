#pragma once
// The withholding rows of quadri ST and SV: twelve rows a page, the rows of
// type "1" over 770_4, of type "2" over 770_5 and of type "3" over 770_8,
// each type starting on a page of its own. The rows printed get their mark,
// and the amounts that keep their value their print form, in the RCU archive.
#include <optional>
#include <string_view>
#include <vector>

#include "print770/corsa.h"
#include "records/record.h"

namespace print770 {

// A row record as the print rewrites it: its fields as stored (the amounts
// in the form a rewrite stores) when the record is in use; nothing otherwise.
std::optional<records::Record> leggiriga(std::string_view record);
// The image the print writes back: "$", the fields at their widths and the
// filler of code 0.
std::string scriviriga(const records::Record& riga);

// The templates of the row pages, one a row type.
std::vector<std::string_view> modelliRitenute();

// The section, in two steps. Before the document is begun: opens RCU (left
// open in the run; nothing is created when the archive does not exist) and
// reads its rows in use, once each; a row of no printed type gets its mark
// cleared. False, after the box, when the archive cannot be opened or a row
// read or rewritten.
bool preparaRitenute(Corsa770& corsa);
// Then the pages of the three row types, each row marked printed as it is
// drawn. False, after the box, when a row cannot be rewritten: the run
// abandons its document.
bool stampaRitenute(Corsa770& corsa);

}  // namespace print770
