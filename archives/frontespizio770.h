#pragma once
// The 770 frontispiece record `frontespizio770`: record 3 of a set's FCU
// archive. A companion program writes it; this program only reads it.
#include <string_view>

#include "records/layout.h"

namespace archives {

inline constexpr long kRecordFrontespizio770 = 3;

// Fields 50 to 102, labelled by their number (the campifcu index), at
// positions 2 to 390 of a 1200-character record.
const records::Layout& frontespizio770Layout();

}  // namespace archives
