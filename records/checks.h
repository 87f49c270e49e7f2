#pragma once
// The check characters of a partita IVA and of a codice fiscale.
#include <string>

namespace records {

// Check digit of a partita IVA: false when it failed (after a message). The
// placeholder of an absent code is not checked and passes.
bool ctrlpiva(const std::string& codice);
// Check character of a codice fiscale; as above (an empty code is absent too).
bool ctrlcf(const std::string& codice);

}  // namespace records
