#pragma once
// The withholding row `rigaritenuta`: one 300-character record of a set's RCU
// archive, kept by a companion program. The 770 print reads it and writes
// back the printed mark and the amounts in print form.
#include <span>
#include <string>

#include "records/layout.h"

namespace archives {

inline constexpr std::size_t kLunghezzaRiga = 300;
inline constexpr int kCampiRiga = 18;

// Fields 1 to 18, labelled "1" to "18" (their campicu index), named rit1 to
// rit17 with `tiporiga` (11) and `stampato` (18).
const records::Layout& rigaritenutaLayout();

// The whole record as the print rewrites it: "$", fields 1 to 18 each at
// exactly its width, then characters of code 0 up to 300 (the companion
// program reads that filler).
std::string immagineRiga(std::span<const std::string> campi);

}  // namespace archives
