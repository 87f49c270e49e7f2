/*
 * Describes the fixed-width record of the activity-code table and gives the table's path.
 */
#include "archives/attivita.h"

#include "archives/percorsi.h"

namespace archives {

namespace {

constexpr auto A = records::FieldArray::campicu;

// label, name, array, index, position, width
constexpr records::Field kCampi[] = {
    {"codateco", "codateco", A, 1, 3, 6},
    {"descateco", "descateco", A, 2, 9, 50},
};

}  // namespace

// Built on the first call and kept, so the returned reference stays valid.
const records::Layout& attivitaLayout() {
  static const records::Layout layout("attivita", kLunghezzaAttivita, kCampi);
  return layout;
}

std::string fileAteco() { return cartellaAnno() + "ateco.dat"; }

}  // namespace archives
