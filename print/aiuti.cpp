/*
 * Copies the entries of a fixed table numbered up to caselle: 2 gives boxes 1 and 2, 0 an empty
 * map, above 4 all four.
 */
#include "print/aiuti.h"

namespace print {

std::map<int, std::string> aiutiStampa(int caselle) {
  static const std::map<int, std::string> tutti = {
      {1, " Digitare n.record del 1^ dipendente "},
      {2, " N.record finale dipendenti"},
      {3, " Data rilascio ggmmaaaa"},
      {4, " N = No     S = Si"},
  };
  std::map<int, std::string> aiuti;
  for (const auto& [i, testo] : tutti)
    if (i <= caselle) aiuti.emplace(i, testo);
  return aiuti;
}

}  // namespace print
