#pragma once
// The totals report of a completed build.
#include <cstdint>
#include <string>

#include "telematic/totali.h"

namespace telematic {

class Createlematico;

// Writes the report of the build just completed and tells the user where;
// when it cannot be written, says so and returns false.
bool reportquadratura(const Createlematico& build);
// Removes the set's report before a new telematic file takes the place of
// the one it describes: false, after a box that says why, when it stays.
bool rimuoviReport();

// The report's text: every line ended by CR LF.
std::string testoReport(const Createlematico& build);

// A total as the report prints it, from whole cents: a blank or "-", the
// whole part (none when it is 0 and there are cents), a decimal comma and
// the cents without trailing zeros, then a blank. 0 gives " 0 ". At most 15
// significant digits: from 10^13 on, as a double prints (below).
std::string numeroReport(std::int64_t centesimi);
// A total as above, exact or held as a double; a double prints its 15
// significant digits at most, in exponent form past them ("9E+99").
std::string numeroReport(const Somma& totale);

}  // namespace telematic
