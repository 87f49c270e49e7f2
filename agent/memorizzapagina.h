#pragma once
// What the intermediary page and the CT page do with the agent record beyond
// their widgets: each stores only its own fields, into the set it shows.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace agent {

// A page's fields by their names in the agent layout, with the texts of their boxes.
using Valori = std::vector<std::pair<std::string_view, std::string>>;

// The page's store into set `codice` (the one the page shows, whatever codcu
// says by now). Nothing happens for a code that is not a number above 0; a
// set whose archive no longer exists is refused with a message, and nothing
// is created. Otherwise record 1 is read again on slot 1, each value of
// `valori` replaces its field (trimmed and fitted to the field's width; also
// in campicu), every other field is written back as the file held it, and
// "Memorizzazione effettuata" is shown once the record reached the disk. A
// failed read writes nothing. Returns whether the record was written.
bool memorizzaPagina(const std::string& codice, const Valori& valori);

}  // namespace agent
