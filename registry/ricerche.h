#pragma once
// The two look-ups of the registry pages: the municipality search over
// comici.dat and the choice of a foreign state from the built-in list. Both
// show their list in the pick list and answer with the pick.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "archives/comuni.h"

namespace registry {

// At most this many municipalities are listed by one search.
inline constexpr int kMaxComuni = 9000;

// Lists the municipalities in use whose names begin with `testo` (trimmed,
// upper case), in table order, and lets the user pick one: the record picked,
// read again from the table; nothing when the list was cancelled or could not
// be read. Uses slot 10: callers keep canale and numrec around the call.
std::optional<archives::Comune> cercacomune(const std::string& testo);

// The list line of a comune record: name, province, postal code and
// cadastral code, separated by blanks (38 characters).
std::string rigaComune(std::string_view record);

// The 283 foreign states, "code name", in list order.
std::span<const std::string_view> statiEsteri();

// Lets the user pick a foreign state: the chosen line, or nothing. Touches no
// file and no slot.
std::optional<std::string> sceltastato();
// The state code of a chosen line (its first 3 characters) and its name
// (from character 5, at most 24 characters).
std::string codiceStato(const std::string& riga);
std::string nomeStato(const std::string& riga);

}  // namespace registry
