#pragma once
// The archive parameters `paramarchivi`: record 2 of a set's FCU archive,
// stored as its first 14 characters.
#include <string>
#include <string_view>

#include "records/layout.h"

namespace archives {

inline constexpr long kRecordParamarchivi = 2;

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

// Reads record 2 of the FCU archive open on the current slot into `parametri`;
// on a failed read `parametri` is left as it was and false is returned.
bool leggiparamarchivi(Paramarchivi& parametri);
// Writes the image as record 2 of the FCU archive open on the current slot.
bool scriviparamarchivi(const Paramarchivi& parametri);

}  // namespace archives
