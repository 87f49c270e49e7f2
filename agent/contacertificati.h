#pragma once
// The recount of a set's certificates into the agent record, done when the
// user leaves the agent page.
#include <initializer_list>
#include <string>
#include <string_view>

#include "records/layout.h"

namespace agent {

// Whether a worker record is a certificate: it is in use ("$") and the
// amounts `importi` of its layout do not add up to 0 (to the cent).
bool certificato(std::string_view record, const records::Layout& layout,
                 std::initializer_list<std::string_view> importi);
bool certificatoDip(std::string_view record);  // cudip: the six amounts of the recount
bool certificatoAut(std::string_view record);  // cuaut: aut22 to aut26

// For set codcu: counts the employee certificates among DCU records 1 to
// maxdip when the set's type is 1 or 3 (its slot), the self-employed ones among
// ACU records 1 to maxaut when it is 2 or 3 (its slot), and rewrites record 1
// with the counts in fields 14 and 15 and every other field as the file holds
// it. Nothing is written when there is no such set or any read fails (a count
// over records that could not be read would be wrong). Every slot it used is
// closed again. Returns whether record 1 was written.
bool contacertificati();

}  // namespace agent
