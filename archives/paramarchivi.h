#pragma once
// The archive parameters `paramarchivi`: record 2 of a set's FCU archive,
// stored as its first 14 characters.
#include <optional>
#include <string>
#include <string_view>

#include "records/canale.h"
#include "records/layout.h"

namespace archives {

inline constexpr long kRecordParamarchivi = 2;
// The maxima are four-character fields: no set holds more workers.
inline constexpr long kMassimoLavoratori = 9999;

// tipologiacu, maxdip, maxaut and maxritenute, labelled by their names.
const records::Layout& paramarchiviLayout();

// The values as texts: as stored when read (blanks included; readers take
// their numeric value), as typed when written.
struct Paramarchivi {
  std::string tipologiacu, maxdip, maxaut, maxritenute;
};

// The fields of a record 2 as stored.
Paramarchivi paramarchiviDa(std::string_view record);
// The 14-character image: "$" and the four values, each trimmed and padded
// or cut to its width.
std::string immagineParametri(const Paramarchivi& parametri);

// Record 2 of the open FCU archive; nothing when the read failed.
std::optional<Paramarchivi> leggiparamarchivi(records::Canale& fcu);
// Writes the image as record 2 of the open FCU archive.
bool scriviparamarchivi(records::Canale& fcu, const Paramarchivi& parametri);

// What a box says of the FCU archive at `percorso` when its record 2 is
// missing or not in use.
std::string parametriMancanti(const std::string& percorso);

}  // namespace archives
