#pragma once
// The logic of the CT page `quact`: its fields and the office-code rule of
// its two sections.
#include <array>
#include <string>
#include <string_view>

namespace agent {

// The page's own fields, in the order it stores them; the first three of
// the section choice and the user flags are stored in upper case.
inline constexpr std::array<std::string_view, 10> kCampiQuadroct = {
    "cellsost",     "emailsost",   "tiposcelta", "fisconline", "entratel",
    "sedeentratel", "codfisinter", "cellinter",  "emailinter", "sedeinter"};
bool maiuscolo(std::string_view campo);

inline constexpr const char* kAvvisoQuadroct =
    "Non e' stata effettuata la scelta di presentazione del quadro CT nel Frontespizio";

// The office codes of the two sections: the agent's (section A, box 37) and
// the intermediary's (section B, box 38).
struct Sedi {
  std::string sostituto, intermediario;
};

// Entering the section choice (and opening the page): the chosen section
// ("A" or "B", in either case) gets "000" when its code is blank; a stored
// code is kept.
void proponiSede(const std::string& tiposcelta, Sedi& sedi);
// Leaving the section choice: as above, and the other section's code is
// emptied (three blanks), since only the chosen section carries one.
void sceltaSezione(const std::string& tiposcelta, Sedi& sedi);

}  // namespace agent
