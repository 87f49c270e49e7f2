#pragma once
// What the prints of this folder share about the archives they read: a print
// whose archive cannot be opened or read prints nothing, and the file it
// printed before stays as it was.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "print/stampa.h"
#include "records/canale.h"

namespace print770 {

// The current set's archive `prefisso` opened on `slot` when it exists (never
// creating it), with its records `numeri` read in order, the last one left in
// recin(slot). Nothing at the first step that fails, after that step's box.
std::optional<records::Canale> leggiArchivio(int slot, std::string_view prefisso,
                                             std::initializer_list<long> numeri = {});

// The current set's FCU archive as every print opens it
// (print::archivioSostituto: records 1 and 2 in use; a missing record 3 only
// leaves the 770 data blank), with its records `numeri` read as leggiArchivio
// reads them. Nothing, after a box, when it cannot be.
std::optional<records::Canale> leggiSostituto(int slot, std::initializer_list<long> numeri);

// A print's run. `prepara` opens and reads what the print needs before the
// document is begun: when it fails, no document is begun. `disegna` then
// draws the document: when it fails (an archive that fails during the run),
// the document is abandoned, so the writer removes its temporary file, the
// earlier file stays and no viewer opens. Each step has shown its own box.
// Returns whether the document was written.
bool stampaLetta(print::Documento& documento, const std::string& percorso, const std::function<bool()>& prepara,
                 const std::function<bool()>& disegna);

}  // namespace print770
