#pragma once
// The archive parameters `paramarchivi`: record 2 of a set's FCU archive,
// stored as its first 14 characters.
#include <functional>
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
std::string immagineParamarchivi(const Paramarchivi& parametri);

// Record 2 of the open FCU archive; nothing when the read failed.
std::optional<Paramarchivi> leggiParamarchivi(records::Canale& fcu);
// Writes the image as record 2 of the open FCU archive.
bool scriviParamarchivi(records::Canale& fcu, const Paramarchivi& parametri);

// What a box says of the FCU archive at `percorso` when its record 1 or its
// record 2 is missing or not in use.
std::string frontespizioMancante(const std::string& percorso);
std::string parametriMancanti(const std::string& percorso);

// The check that every print and the telematic build make of the FCU archive
// open on `fcu` before they print or write anything: records 1 and 2 both in
// use, that is beginning with "$" (a record past the end of the file reads as
// blanks). Without them a print draws no agent and a build finds no
// employees. When one is not in use, `rifiuta` gets frontespizioMancante or
// parametriMancanti of the archive's path, record 1 first, to show in the
// caller's box; a read that fails has shown its own box. Returns whether both
// are in use; the file is only read.
bool sostitutoInUso(records::Canale& fcu, const std::function<void(const std::string&)>& rifiuta);

}  // namespace archives
