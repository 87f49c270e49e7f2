#pragma once
// The quadro SX record `quadrosx`: record 4 of a set's FCU archive, kept by a
// companion program; the 770 print only reads it.
#include "records/layout.h"

namespace archives {

inline constexpr long kRecordQuadroSx = 4;

// 69 fields at positions 2 to 984, labelled by their numbers "1" to "86"
// (22, 26 to 35 and 53 to 58 are not used) and named sx1 to sx86; field k
// is campicu(k).
const records::Layout& quadrosxLayout();

}  // namespace archives
