#pragma once
// Code checks, fiscal-code decoding and rounding. They report only through
// the process-wide state (esito, the decoded fields, importo).
#include <string>

namespace records {

// Check digit of a partita IVA: false when it failed (after a message), and
// esito 1; a checked code that passed sets esito 0. The placeholder of an
// absent code is not checked and passes, esito unchanged.
bool ctrlpiva(const std::string& codice);
// Check character of a codice fiscale; as above (an empty code is absent too).
bool ctrlcf(const std::string& codice);
// Birth date, sex and birthplace of a codice fiscale, the place looked up in
// comici.dat through slot 10. Leaves canale 10 and numrec at the match (one
// past the record count when none matched). Returns whether the birthplace
// was found; when it was not, no result changes.
bool decodcf(const std::string& codice);
// Rounds importo in place to two decimals.
void arrotonda();
// The same rounding of any amount, leaving importo alone.
double arrotondato(double importo);

// Layout of a `comune` record of comici.dat.
namespace comune {
inline constexpr int kLength = 164;
inline constexpr int kCatastale = 2, kCatastaleWidth = 4;
inline constexpr int kNome = 11, kNomeWidth = 24;
inline constexpr int kProv = 36, kProvWidth = 2;
inline constexpr int kCap = 38, kCapWidth = 5;
}  // namespace comune

}  // namespace records
